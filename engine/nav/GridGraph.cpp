#include "engine/nav/GridGraph.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/Navigation.h"
#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics2D.h"

namespace pt {

namespace {
// Box2D gives polygons a skin of 0.01 units, so ground that lies flush with
// a cell's border would count as overlapping the cell's square: the square
// tested is this much smaller.
constexpr float kTouchSlack = 0.025f;

// Turns the world's "queries hit triggers" off for the length of a scan:
// triggers (water, goal zones) never block a path.
class NoTriggers {
 public:
  explicit NoTriggers(Physics2D& p) : physics_(p), saved_(p.queriesHitTriggers) { p.queriesHitTriggers = false; }
  ~NoTriggers() { physics_.queriesHitTriggers = saved_; }
  NoTriggers(const NoTriggers&) = delete;
  NoTriggers& operator=(const NoTriggers&) = delete;

 private:
  Physics2D& physics_;
  bool saved_;
};
}  // namespace

void GridGraph::OnEnable() {
  if (auto* nav = app().TryService<Navigation>()) nav->Add(this);
}

void GridGraph::Start() {
  if (!scanned_) Scan();
}

void GridGraph::OnDisable() {
  if (auto* nav = app().TryService<Navigation>()) nav->Remove(this);
}

Rect GridGraph::WorldRect() const {
  Vec2 c = scanned_ ? corner_ : transform()->position().xy() + origin;
  return {c.x, c.y, static_cast<float>(width) * cellSize, static_cast<float>(height) * cellSize};
}

GridCell GridGraph::CellOf(Vec2 world) const {
  Vec2 c = ToCell(world);
  return {static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y))};
}

Vec2 GridGraph::CellCenter(GridCell c) const {
  return ToWorld({static_cast<float>(c.x) + 0.5f, static_cast<float>(c.y) + 0.5f});
}

void GridGraph::Scan() {
  if (!(cellSize > 0)) {
    app().log().Warn("GridGraph '{}': cellSize must be above 0 (it is {}); the grid is empty", name(), cellSize);
    map_.Resize(0, 0);
  } else {
    map_.Resize(width, height);
  }
  corner_ = transform()->position().xy() + origin;
  scanned_ = true;
  ++scans_;
  changed_.clear();
  ScanCells(0, 0, map_.width() - 1, map_.height() - 1);
}

bool GridGraph::CellsTouching(const Rect& r, int& x0, int& y0, int& x1, int& y1) const {
  if (map_.size() == 0) return false;
  // Every cell whose tested square reaches into the rectangle.
  float reach = cellSize * std::max(collisionSize, 1.0f) / 2;
  Vec2 lo = ToCell({r.x - reach, r.y - reach}), hi = ToCell({r.x + r.width + reach, r.y + r.height + reach});
  x0 = std::max(static_cast<int>(std::floor(lo.x)), 0);
  y0 = std::max(static_cast<int>(std::floor(lo.y)), 0);
  x1 = std::min(static_cast<int>(std::floor(hi.x)), map_.width() - 1);
  y1 = std::min(static_cast<int>(std::floor(hi.y)), map_.height() - 1);
  return x0 <= x1 && y0 <= y1;
}

void GridGraph::Rescan(const Rect& r) {
  if (!scanned_) {
    Scan();
    return;
  }
  int x0, y0, x1, y1;
  if (!CellsTouching(r, x0, y0, x1, y1)) return;
  rescanned_ += (x1 - x0 + 1) * (y1 - y0 + 1);
  ScanCells(x0, y0, x1, y1);
}

void GridGraph::MarkChanged(const Rect& worldRect) {
  if (!scanned_) return;  // the first scan sees it anyway
  Rect g = WorldRect();
  float reach = cellSize * std::max(collisionSize, 1.0f);
  if (worldRect.x > g.x + g.width + reach || g.x > worldRect.x + worldRect.width + reach ||
      worldRect.y > g.y + g.height + reach || g.y > worldRect.y + worldRect.height + reach)
    return;
  changed_.push_back(worldRect);
}

void GridGraph::ScanCells(int x0, int y0, int x1, int y1) {
  auto* physics = app().TryService<Physics2D>();
  if (!physics) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) map_.SetBlocked({x, y}, false);
    return;
  }
  NoTriggers noTriggers(*physics);
  float side = std::max(cellSize * collisionSize - kTouchSlack, cellSize * 0.1f);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      map_.SetBlocked({x, y}, physics->OverlapBox(CellCenter({x, y}), {side, side}, 0, obstacleMask) != nullptr);
}

void GridGraph::EnsureCurrent() {
  if (!scanned_) {
    Scan();
    return;
  }
  if (changed_.empty()) return;
  // A dig stroke marks the same chunks many times over: each cell is looked
  // at once, however many rectangles hold it.
  std::vector<std::uint8_t> marked(static_cast<std::size_t>(map_.size()), 0);
  for (const Rect& r : changed_) {
    int x0, y0, x1, y1;
    if (!CellsTouching(r, x0, y0, x1, y1)) continue;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) marked[static_cast<std::size_t>(map_.Index({x, y}))] = 1;
  }
  changed_.clear();
  for (int y = 0; y < map_.height(); ++y) {
    // Runs of marked cells along each row, scanned together.
    for (int x = 0; x < map_.width();) {
      if (!marked[static_cast<std::size_t>(map_.Index({x, y}))]) {
        ++x;
        continue;
      }
      int x0 = x;
      while (x < map_.width() && marked[static_cast<std::size_t>(map_.Index({x, y}))]) ++x;
      rescanned_ += x - x0;
      ScanCells(x0, y, x - 1, y);
    }
  }
}

bool GridGraph::IsBlocked(GridCell c) {
  EnsureCurrent();
  return map_.Blocked(c);
}

const GridMap& GridGraph::map() {
  EnsureCurrent();
  return map_;
}

bool GridGraph::LineOfSight(Vec2 from, Vec2 to) {
  EnsureCurrent();
  return map_.LineOfSight(ToCell(from), ToCell(to));
}

PathResult GridGraph::FindPath(Vec2 from, Vec2 to, bool smooth) {
  EnsureCurrent();
  PathResult result;
  if (map_.size() == 0) {
    result.status = PathStatus::EmptyGraph;
    return result;
  }
  int rings = cellSize > 0 ? static_cast<int>(std::ceil(snapDistance / cellSize)) : 0;
  Vec2 a = ToCell(from), b = ToCell(to);
  GridCell start, goal;
  if (!map_.NearestFree(a, rings, start)) {
    result.status = PathStatus::NoStartCell;
    return result;
  }
  if (!map_.NearestFree(b, rings, goal)) {
    result.status = PathStatus::NoGoalCell;
    return result;
  }
  std::vector<GridCell> cells;
  AStarSearch::Result found = search_.Find(map_, start, goal, searchBudget, cells);
  result.status = found.status;
  result.expanded = found.expanded;
  if (!result.ok()) return result;

  // In cell units: the exact ends where their cells are the ones searched
  // from and to, else the centres of the cells they were moved to.
  auto inCell = [](Vec2 p, GridCell c) {
    return static_cast<int>(std::floor(p.x)) == c.x && static_cast<int>(std::floor(p.y)) == c.y;
  };
  std::vector<Vec2> pts;
  pts.reserve(cells.size() + 1);
  for (GridCell c : cells) pts.push_back({static_cast<float>(c.x) + 0.5f, static_cast<float>(c.y) + 0.5f});
  if (inCell(a, start)) pts.front() = a;
  if (inCell(b, goal)) {
    if (pts.size() == 1) pts.push_back(b);
    else pts.back() = b;
  }
  if (smooth) pts = SmoothPath(map_, pts);
  result.points.reserve(pts.size());
  for (Vec2 p : pts) result.points.push_back(ToWorld(p));
  return result;
}

}  // namespace pt
