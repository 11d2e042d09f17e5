// The grid search on its own: shortest eight-way paths with no corner
// cutting, checked against a plain Dijkstra search on random maps; the
// straight-line test and the smoothing built on it.
#include <gtest/gtest.h>

#include <cmath>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "engine/nav/AStar.h"

namespace pt::test {
namespace {

constexpr float kSqrt2 = 1.41421356f;

// A map drawn as text, top row first: '#' blocked, 'S' start, 'G' goal.
struct Drawn {
  GridMap map;
  GridCell start, goal;
};
Drawn Draw(const std::vector<std::string>& rows) {
  Drawn d;
  int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  d.map.Resize(w, h);
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < w; ++x) {
      GridCell c{x, h - 1 - r};
      char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
      if (ch == '#') d.map.SetBlocked(c, true);
      if (ch == 'S') d.start = c;
      if (ch == 'G') d.goal = c;
    }
  return d;
}

// Every step a legal move: to a free neighbour, diagonals with both sides
// free. Returns the path's cost.
float CheckMoves(const GridMap& map, const std::vector<GridCell>& path) {
  float cost = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    EXPECT_TRUE(map.Free(path[i])) << "step " << i << " on a blocked cell";
    if (i == 0) continue;
    int dx = path[i].x - path[i - 1].x, dy = path[i].y - path[i - 1].y;
    EXPECT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx || dy)) << "step " << i << " is not a move";
    if (dx && dy) {
      EXPECT_TRUE(map.Free({path[i - 1].x + dx, path[i - 1].y}) && map.Free({path[i - 1].x, path[i - 1].y + dy}))
          << "step " << i << " cuts a corner";
      cost += kSqrt2;
    } else {
      cost += 1;
    }
  }
  return cost;
}

// The reference: Dijkstra over the same moves, the cost of the cheapest path
// (infinity when there is none).
float DijkstraCost(const GridMap& map, GridCell s, GridCell g) {
  std::vector<float> dist(static_cast<std::size_t>(map.size()), INFINITY);
  using Item = std::pair<float, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> q;
  dist[static_cast<std::size_t>(map.Index(s))] = 0;
  q.push({0, map.Index(s)});
  while (!q.empty()) {
    auto [d, i] = q.top();
    q.pop();
    if (d > dist[static_cast<std::size_t>(i)]) continue;
    GridCell c = map.CellAt(i);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if (!dx && !dy) continue;
        GridCell n{c.x + dx, c.y + dy};
        if (map.Blocked(n)) continue;
        if (dx && dy && (map.Blocked({c.x + dx, c.y}) || map.Blocked({c.x, c.y + dy}))) continue;
        float nd = d + (dx && dy ? kSqrt2 : 1.0f);
        auto ni = static_cast<std::size_t>(map.Index(n));
        if (nd < dist[ni]) {
          dist[ni] = nd;
          q.push({nd, map.Index(n)});
        }
      }
  }
  return dist[static_cast<std::size_t>(map.Index(g))];
}

struct SearchCase {
  const char* name;
  std::vector<std::string> rows;
  PathStatus status;
  float cost;  // when found
};

TEST(AStarTest, DrawnMaps) {
  const SearchCase cases[] = {
      {"open ground: 4 diagonals and 2 straight", {"........", "........", "......G.", "........", "........", "........",
                                                    "S.......", "........"}, PathStatus::Found, 4 * kSqrt2 + 2},
      // S (0,0), G (8,0), the wall x = 4 for y = 0..4: through (4,5), which
      // is entered from (3,5) and left to (5,5) (the diagonals there would
      // clip the wall's top), so 3 sqrt2 + 2 to (3,5), 2 across, and
      // 3 sqrt2 + 2 down to G.
      {"around a wall", {".........", "....#....", "....#....", "....#....", "....#....", "S...#...G"},
       PathStatus::Found, 6 * kSqrt2 + 6},
      // S at (0,1), G at (2,0), (1,1) blocked: the diagonal (0,1)->(1,0)
      // would clip (1,1)'s corner, so down, right, right.
      {"a corner is not cut", {"S#.", "..G"}, PathStatus::Found, 3},
      {"no squeezing between corners", {"S#", "#G"}, PathStatus::NoPath, 0},
      {"a walled-in goal", {"S......", ".......", "..###..", "..#G#..", "..###..", "......."}, PathStatus::NoPath, 0},
      {"start and goal the same cell", {"...", ".S.", "..."}, PathStatus::Found, 0},
      {"goal on a blocked cell", {"S..", "...", "..#"}, PathStatus::NoGoalCell, 0},
  };
  AStarSearch search;
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    Drawn d = Draw(c.rows);
    if (std::string(c.name) == "start and goal the same cell") d.goal = d.start;
    if (std::string(c.name) == "goal on a blocked cell") d.goal = {2, 0};
    std::vector<GridCell> path;
    auto r = search.Find(d.map, d.start, d.goal, 0, path);
    EXPECT_EQ(r.status, c.status) << ToString(r.status);
    if (c.status != PathStatus::Found) {
      EXPECT_TRUE(path.empty());
      continue;
    }
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), d.start);
    EXPECT_EQ(path.back(), d.goal);
    EXPECT_NEAR(CheckMoves(d.map, path), c.cost, 1e-4);
    EXPECT_NEAR(r.cost, c.cost, 1e-4);
  }
}

TEST(AStarTest, ShortestOnRandomMapsAsDijkstraFinds) {
  // One search object across maps of two sizes: its kept arrays are reused
  // and resized without leaking one search's marks into the next.
  AStarSearch search;
  std::mt19937 rng(7);
  int found = 0, none = 0;
  for (int round = 0; round < 60; ++round) {
    int w = round % 2 ? 31 : 24, h = round % 2 ? 17 : 24;
    GridMap map(w, h);
    std::bernoulli_distribution wall(0.3);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) map.SetBlocked({x, y}, wall(rng));
    GridCell s{0, 0}, g{w - 1, h - 1};
    map.SetBlocked(s, false);
    map.SetBlocked(g, false);
    std::vector<GridCell> path;
    auto r = search.Find(map, s, g, 0, path);
    float best = DijkstraCost(map, s, g);
    SCOPED_TRACE("round " + std::to_string(round));
    if (std::isinf(best)) {
      EXPECT_EQ(r.status, PathStatus::NoPath);
      ++none;
    } else {
      ASSERT_EQ(r.status, PathStatus::Found);
      EXPECT_NEAR(CheckMoves(map, path), best, 1e-3);
      ++found;
    }
  }
  EXPECT_GT(found, 10);
  EXPECT_GT(none, 5);
}

TEST(AStarTest, TheBudgetStopsASearch) {
  GridMap map(50, 50);
  for (int y = 0; y < 49; ++y) map.SetBlocked({25, y}, true);  // a long wall to go round
  AStarSearch search;
  std::vector<GridCell> path;
  auto r = search.Find(map, {0, 0}, {49, 0}, 100, path);
  EXPECT_EQ(r.status, PathStatus::OutOfBudget);
  EXPECT_EQ(r.expanded, 100);
  EXPECT_TRUE(path.empty());
  r = search.Find(map, {0, 0}, {49, 0}, 0, path);
  EXPECT_EQ(r.status, PathStatus::Found);
  EXPECT_GT(r.expanded, 100);
}

TEST(AStarTest, LineOfSight) {
  // Cells (1,1) and (2,2) blocked; they touch at the corner (2,2).
  GridMap map(5, 5);
  map.SetBlocked({1, 1}, true);
  map.SetBlocked({2, 2}, true);
  struct Case {
    Vec2 a, b;
    bool clear;
    const char* why;
  };
  const Case cases[] = {
      {{0.5f, 0.5f}, {4.5f, 0.5f}, true, "along the free bottom row"},
      {{0.5f, 0.5f}, {0.5f, 4.5f}, true, "up the free left column"},
      {{0.5f, 0.5f}, {1.5f, 1.5f}, false, "into a blocked cell"},
      {{3.5f, 1.5f}, {1.5f, 3.5f}, false, "across the blocked (2,2)"},
      {{1.5f, 2.5f}, {2.5f, 1.5f}, false, "between the blocked cells, through the corner they share"},
      {{1.5f, 0.5f}, {3.5f, 2.5f}, false, "grazing the corner of (1,1)"},
      {{0.5f, 2.5f}, {1.5f, 3.5f}, true, "a diagonal between free cells"},
      {{0.5f, 1.5f}, {1.5f, 2.5f}, false, "a diagonal clipping (1,1)'s corner"},
      {{0.2f, 4.5f}, {4.8f, 3.6f}, true, "a shallow line over the top"},
      {{0.5f, 4.5f}, {9.5f, 4.5f}, false, "out of the map"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(map.LineOfSight(c.a, c.b), c.clear) << c.why;
    EXPECT_EQ(map.LineOfSight(c.b, c.a), c.clear) << c.why << " (backwards)";
  }
}

TEST(AStarTest, SmoothingKeepsTheEndsAndEverySegmentInSight) {
  Drawn d = Draw({
      "..........",
      "..........",
      "....####..",
      "....#G....",
      "....#.....",
      "S...#.....",
  });
  AStarSearch search;
  std::vector<GridCell> cells;
  ASSERT_EQ(search.Find(d.map, d.start, d.goal, 0, cells).status, PathStatus::Found);
  std::vector<Vec2> pts;
  for (GridCell c : cells) pts.push_back({static_cast<float>(c.x) + 0.5f, static_cast<float>(c.y) + 0.5f});
  std::vector<Vec2> smooth = SmoothPath(d.map, pts);
  EXPECT_LT(smooth.size(), pts.size());
  EXPECT_LE(smooth.size(), 5u) << "the start, over the wall, round the roof's end, the goal";
  EXPECT_EQ(smooth.front(), pts.front());
  EXPECT_EQ(smooth.back(), pts.back());
  for (std::size_t i = 1; i < smooth.size(); ++i)
    EXPECT_TRUE(d.map.LineOfSight(smooth[i - 1], smooth[i])) << "segment " << i;
}

TEST(AStarTest, NearestFreeCell) {
  GridMap map(6, 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 3; ++x) map.SetBlocked({x, y}, true);  // the left half
  GridCell c;
  ASSERT_TRUE(map.NearestFree({2.9f, 3.5f}, 1, c));
  EXPECT_EQ(c, (GridCell{3, 3}));
  EXPECT_FALSE(map.NearestFree({0.5f, 3.5f}, 2, c)) << "three cells into the block";
  ASSERT_TRUE(map.NearestFree({0.5f, 3.5f}, 3, c));
  EXPECT_EQ(c, (GridCell{3, 3}));
  ASSERT_TRUE(map.NearestFree({40, 2.5f}, 0, c)) << "outside: the nearest border cell";
  EXPECT_EQ(c, (GridCell{5, 2}));
}

}  // namespace
}  // namespace pt::test
