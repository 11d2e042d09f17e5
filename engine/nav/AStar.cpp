/*
 * Holds a grid of free and blocked cells, searches it with A* and straightens the resulting
 * points. The search reads the grid's raw bytes and expands cells from a binary heap until it pops
 * the goal, then follows parent links back to build the path. Its node array outlives a search,
 * and generation marks tell which entries belong to the current one. Smoothing works on points
 * rather than cells and relies on the grid's line-of-sight walk, whose corner rule matches the
 * search's diagonal rule, so a shortcut obeys the same limits as a move.
 */
#include "engine/nav/AStar.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace pt {

namespace {
constexpr float kSqrt2 = 1.41421356f;

struct Move {
  int dx, dy;
  float cost;
};
// The order matters: sides first, then diagonals. Find's `open` array lists its flags in this
// order, and its `k >= 4` test means "diagonal".
constexpr Move kMoves[8] = {{1, 0, 1},      {-1, 0, 1},     {0, 1, 1},      {0, -1, 1},
                            {1, 1, kSqrt2}, {-1, 1, kSqrt2}, {1, -1, kSqrt2}, {-1, -1, kSqrt2}};
}  // namespace

// ---------------------------------------------------------------- map

void GridMap::Resize(int width, int height) {
  // Negative sides become 0, which leaves an empty map where every cell counts as blocked. Earlier
  // contents are wiped, not carried over.
  width_ = std::clamp(width, 0, kMaxSide);
  height_ = std::clamp(height, 0, kMaxSide);
  blocked_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
}

int GridMap::BlockedCount() const { return static_cast<int>(std::count(blocked_.begin(), blocked_.end(), 1)); }

// Rings grow outward and the first one holding a free cell ends the search, so `maxRings` of 0
// tests only the point's own cell. `out` is left alone on failure.
bool GridMap::NearestFree(Vec2 point, int maxRings, GridCell& out) const {
  if (width_ <= 0 || height_ <= 0) return false;
  GridCell c{std::clamp(static_cast<int>(std::floor(point.x)), 0, width_ - 1),
             std::clamp(static_cast<int>(std::floor(point.y)), 0, height_ - 1)};
  if (Free(c)) {
    out = c;
    return true;
  }
  for (int r = 1; r <= maxRings; ++r) {
    bool found = false;
    float best = std::numeric_limits<float>::max();
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        if (std::abs(dx) != r && std::abs(dy) != r) continue;  // the ring only
        GridCell n{c.x + dx, c.y + dy};
        if (Blocked(n)) continue;
        Vec2 centre{static_cast<float>(n.x) + 0.5f, static_cast<float>(n.y) + 0.5f};
        // Measured from the original point, not from the clamped cell, so the exact position
        // decides between cells of a ring. On a tie the first one scanned stays.
        float d = (centre - point).SqrLength();
        if (d < best) {
          best = d;
          out = n;
          found = true;
        }
      }
    if (found) return true;
  }
  return false;
}

bool GridMap::LineOfSight(Vec2 a, Vec2 b) const {
  // Cell by cell along the segment (Amanatides and Woo's traversal).
  int x = static_cast<int>(std::floor(a.x)), y = static_cast<int>(std::floor(a.y));
  const int endX = static_cast<int>(std::floor(b.x)), endY = static_cast<int>(std::floor(b.y));
  if (Blocked({x, y})) return false;
  const float dx = b.x - a.x, dy = b.y - a.y;
  const int stepX = dx > 0 ? 1 : dx < 0 ? -1 : 0;
  const int stepY = dy > 0 ? 1 : dy < 0 ? -1 : 0;
  constexpr float inf = std::numeric_limits<float>::infinity();
  const float deltaX = stepX ? 1.0f / std::fabs(dx) : inf;
  const float deltaY = stepY ? 1.0f / std::fabs(dy) : inf;
  // tx and ty are the fractions of the segment, 0 at a and 1 at b, where it next crosses a column
  // or row border. From (0.5, 0.5) to (2.5, 0.5), dx is 2, so tx starts at 0.25 and grows by
  // deltaX = 0.5, while ty stays infinite and no row step is taken.
  float tx = stepX > 0 ? (static_cast<float>(x) + 1 - a.x) / dx : stepX < 0 ? (a.x - static_cast<float>(x)) / -dx : inf;
  float ty = stepY > 0 ? (static_cast<float>(y) + 1 - a.y) / dy : stepY < 0 ? (a.y - static_cast<float>(y)) / -dy : inf;
  // Each step moves one cell closer to the end; the bound only guards
  // against rounding.
  int steps = std::abs(endX - x) + std::abs(endY - y) + 2;
  while ((x != endX || y != endY) && steps-- > 0) {
    if (std::fabs(tx - ty) < 1e-5f) {
      // Through a corner: the two cells beside it as well, as a diagonal move.
      if (Blocked({x + stepX, y}) || Blocked({x, y + stepY})) return false;
      x += stepX;
      y += stepY;
      tx += deltaX;
      ty += deltaY;
    } else if (tx < ty) {
      x += stepX;
      tx += deltaX;
    } else {
      y += stepY;
      ty += deltaY;
    }
    if (Blocked({x, y})) return false;
  }
  return true;
}

float OctileDistance(GridCell a, GridCell b) {
  float dx = static_cast<float>(std::abs(a.x - b.x)), dy = static_cast<float>(std::abs(a.y - b.y));
  // Takes min(dx, dy) diagonal steps and goes straight for the rest. For dx 5 and dy 2: 7 - 0.586
  // * 2 = 5.83, the same as 3 sides plus 2 diagonals.
  return dx + dy + (kSqrt2 - 2) * std::min(dx, dy);
}

const char* ToString(PathStatus s) {
  switch (s) {
    case PathStatus::Found: return "found";
    case PathStatus::NoPath: return "no path";
    case PathStatus::OutOfBudget: return "out of budget";
    case PathStatus::NoStartCell: return "no free cell near the start";
    case PathStatus::NoGoalCell: return "no free cell near the goal";
    case PathStatus::EmptyGraph: return "empty graph";
  }
  return "?";
}

// ---------------------------------------------------------------- search

AStarSearch::Result AStarSearch::Find(const GridMap& map, GridCell start, GridCell goal, int maxExpanded,
                                      std::vector<GridCell>& path) {
  path.clear();
  Result result;
  if (map.size() == 0) {
    result.status = PathStatus::EmptyGraph;
    return result;
  }
  // Cells outside the map count as blocked too, so past these two checks both indexes are valid
  // for the raw arrays.
  if (map.Blocked(start)) {
    result.status = PathStatus::NoStartCell;
    return result;
  }
  if (map.Blocked(goal)) {
    result.status = PathStatus::NoGoalCell;
    return result;
  }
  const auto n = static_cast<std::size_t>(map.size());
  if (nodes_.size() != n) {
    // Fresh marks are 0 and the generation is raised to at least 1 before use, so no new node
    // looks seen or closed.
    nodes_.assign(n, Node{0, -1, 0, 0});
    generation_ = 0;
  }
  if (++generation_ == 0) {  // wrapped: every mark is stale again
    for (Node& node : nodes_) node.seen = node.closed = 0;
    generation_ = 1;
  }
  const std::uint32_t gen = generation_;
  // Lowest f first; among equal f the one nearer the goal, which keeps
  // straight runs from fanning out on open ground.
  auto later = [](const Open& a, const Open& b) { return a.key > b.key; };
  // f fills the high half and h the low half, so h only matters when f is equal: (5, 2) comes out
  // before (5, 3). This needs both values to be non-negative.
  auto key = [](float f, float h) {
    return (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f)) << 32) | std::bit_cast<std::uint32_t>(h);
  };
  open_.clear();
  const int w = map.width(), h = map.height();
  const std::uint8_t* blocked = map.data();
  const int startIndex = map.Index(start), goalIndex = map.Index(goal);
  // Parent -1 marks the start and ends the walk back from the goal.
  nodes_[static_cast<std::size_t>(startIndex)] = Node{0, -1, gen, 0};
  float h0 = OctileDistance(start, goal);
  open_.push_back({key(h0, h0), startIndex, static_cast<std::int16_t>(start.x), static_cast<std::int16_t>(start.y)});
  // The eight moves as index steps (the map is row by row).
  int step[8];
  for (int k = 0; k < 8; ++k) step[k] = kMoves[k].dy * w + kMoves[k].dx;

  while (!open_.empty()) {
    std::pop_heap(open_.begin(), open_.end(), later);
    // A copy, since pushes further down may reallocate `open_`. The node reference below stays
    // valid because `nodes_` is not resized during the loop.
    const Open cur = open_.back();
    open_.pop_back();
    Node& cn = nodes_[static_cast<std::size_t>(cur.index)];
    // An entry left behind when the cell was reached more cheaply comes out
    // after the cheaper one (its f is higher), when the cell is closed.
    if (cn.closed == gen) continue;
    cn.closed = gen;
    ++result.expanded;
    if (cur.index == goalIndex) {
      for (int i = goalIndex; i >= 0; i = nodes_[static_cast<std::size_t>(i)].parent) path.push_back(map.CellAt(i));
      std::reverse(path.begin(), path.end());
      result.status = PathStatus::Found;
      result.cost = cn.g;
      return result;
    }
    // Tested after the goal check, so a goal popped as the last cell of the budget still counts as
    // found.
    if (maxExpanded > 0 && result.expanded >= maxExpanded) {
      result.status = PathStatus::OutOfBudget;
      return result;
    }
    const int cx = cur.x, cy = cur.y;
    // Which sides lead out of the map or into blocked cells; a diagonal
    // needs both of its sides open (no corner cutting).
    const bool right = cx + 1 < w && !blocked[cur.index + 1];
    const bool left = cx > 0 && !blocked[cur.index - 1];
    const bool up = cy + 1 < h && !blocked[cur.index + w];
    const bool down = cy > 0 && !blocked[cur.index - w];
    const bool open[8] = {right, left, up, down, right && up, left && up, right && down, left && down};
    for (int k = 0; k < 8; ++k) {
      if (!open[k]) continue;
      const int ni = cur.index + step[k];
      // The flags of the sides already cover their target cell, but those of a diagonal cover only
      // the two cells beside it. No bounds test is needed: if both sides are inside the map, so is
      // the diagonal.
      if (k >= 4 && blocked[ni]) continue;
      Node& nn = nodes_[static_cast<std::size_t>(ni)];
      if (nn.closed == gen) continue;
      const float ng = cn.g + kMoves[k].cost;
      // `g` may be left from an earlier search, so it is compared only when `seen` matches. A
      // cheaper route pushes a second entry instead of changing the one in the heap.
      if (nn.seen == gen && ng >= nn.g) continue;
      nn.seen = gen;
      nn.g = ng;
      nn.parent = cur.index;
      const int nx = cx + kMoves[k].dx, ny = cy + kMoves[k].dy;
      const float hn = OctileDistance({nx, ny}, goal);
      open_.push_back({key(ng + hn, hn), ni, static_cast<std::int16_t>(nx), static_cast<std::int16_t>(ny)});
      std::push_heap(open_.begin(), open_.end(), later);
    }
  }
  result.status = PathStatus::NoPath;
  return result;
}

// ---------------------------------------------------------------- smoothing

std::vector<Vec2> SmoothPath(const GridMap& map, const std::vector<Vec2>& points) {
  if (points.size() <= 2) return points;
  std::vector<Vec2> out{points.front()};
  std::size_t i = 0;
  while (i + 1 < points.size()) {
    // The next point is accepted without a sight test, so each round advances by at least one. The
    // scan stops at the first point out of sight: if point 0 sees 2 but not 3, and 2 sees 4, then
    // five points become 0, 2, 4.
    std::size_t j = i + 1;
    while (j + 1 < points.size() && map.LineOfSight(points[i], points[j + 1])) ++j;
    out.push_back(points[j]);
    i = j;
  }
  return out;
}

}  // namespace pt
