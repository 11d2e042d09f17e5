// The grid over the physics world: which cells a scan blocks, paths around
// walls, walled-in goals, and the grid following walls that go and ground
// that is dug away.
#include <gtest/gtest.h>

#include <algorithm>

#include "Fixture.h"
#include "engine/terrain/DestructibleSprite.h"

namespace pt::test {
namespace {

TEST_F(NavTest, AScanBlocksTheCellsThatObstaclesOverlap) {
  Wall(0, 0, 1, 1);                               // cells x 10..11, y 10..11
  Wall(-3, -3, -2, -2)->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  Wall(2, -4, 3, -3, kWallLayer + 1, "Other layer");
  Wall(-4.2f, 3.1f, -4.1f, 3.2f, kWallLayer, "Speck");  // inside cell (1, 16)
  GridGraph* g = Graph();
  const GridMap& m = g->map();
  EXPECT_EQ(g->scanCount(), 1) << "the first question scans";
  for (GridCell c : {GridCell{10, 10}, GridCell{11, 10}, GridCell{10, 11}, GridCell{11, 11}, GridCell{1, 16}})
    EXPECT_TRUE(m.Blocked(c)) << c.x << "," << c.y;
  // Ground flush with a cell's border does not block it.
  for (GridCell c : {GridCell{9, 10}, GridCell{12, 11}, GridCell{10, 9}, GridCell{11, 12}})
    EXPECT_FALSE(m.Blocked(c)) << c.x << "," << c.y;
  EXPECT_EQ(m.BlockedCount(), 5) << "a trigger and another layer's box block nothing";
  EXPECT_TRUE(g->IsBlockedAt({0.5f, 0.5f}));
  EXPECT_TRUE(g->IsBlocked({-1, 3})) << "outside the grid";
  app.RunFrames(2);
  EXPECT_EQ(g->scanCount(), 1) << "Start does not scan a scanned grid again";
}

TEST_F(NavTest, TheGridSitsAtItsObjectsPosition) {
  GridGraph* g = Graph();
  g->transform()->SetPosition({100, 20, 0});
  Wall(100, 20, 101, 21);
  EXPECT_EQ(g->WorldRect(), (Rect{95, 15, 10, 10}));
  EXPECT_TRUE(g->IsBlockedAt({100.5f, 20.5f}));
  EXPECT_EQ(g->map().BlockedCount(), 4);
  EXPECT_EQ(g->CellCenter(g->CellOf({96.1f, 16.9f})), (Vec2{96.25f, 16.75f}));
}

// A wall x -0.25..0.25 from the bottom up to y = 3, open above.
struct WallCase {
  const char* name;
  bool smooth;
};

TEST_F(NavTest, APathGoesRoundAWall) {
  Wall(-0.25f, -5, 0.25f, 3);
  GridGraph* g = Graph();
  for (WallCase c : {WallCase{"smoothed", true}, WallCase{"cell by cell", false}}) {
    SCOPED_TRACE(c.name);
    PathResult r = g->FindPath({-3, -3}, {3, -3}, c.smooth);
    ASSERT_TRUE(r.ok()) << ToString(r.status);
    EXPECT_EQ(r.points.front(), (Vec2{-3, -3}));
    EXPECT_EQ(r.points.back(), (Vec2{3, -3}));
    float top = -5;
    for (Vec2 p : r.points) top = std::max(top, p.y);
    EXPECT_GT(top, 3) << "over the wall's end";
    for (std::size_t i = 1; i < r.points.size(); ++i)
      EXPECT_TRUE(g->LineOfSight(r.points[i - 1], r.points[i])) << "segment " << i << " crosses the wall";
    // The wall blocks the two columns of cells x -0.5..0.5 up to y = 3: up
    // to the top of one, across, and down again from the other.
    float least = 2 * Vec2::Distance({-3, -3}, {-0.5f, 3}) + 1;
    EXPECT_GT(Length(r.points), least);
    EXPECT_LT(Length(r.points), least * (c.smooth ? 1.1f : 1.25f));
  }
  EXPECT_LT(g->FindPath({-3, -3}, {3, -3}, true).points.size(), g->FindPath({-3, -3}, {3, -3}, false).points.size());
}

TEST_F(NavTest, AWalledInGoalHasNoPath) {
  // A closed square around (3, 3), walls a cell thick.
  Wall(2, 2, 4, 2.5f);
  Wall(2, 3.5f, 4, 4);
  Wall(2, 2, 2.5f, 4);
  Wall(3.5f, 2, 4, 4);
  GridGraph* g = Graph();
  EXPECT_EQ(g->FindPath({-3, -3}, {3, 3}).status, PathStatus::NoPath);
  EXPECT_EQ(g->FindPath({3, 3}, {-3, -3}).status, PathStatus::NoPath);
  EXPECT_TRUE(g->FindPath({3.1f, 3.1f}, {2.9f, 2.9f}).ok()) << "inside the box";
  g->searchBudget = 10;
  EXPECT_EQ(g->FindPath({-4, -4}, {4, 4}).status, PathStatus::OutOfBudget);
}

TEST_F(NavTest, BoxesTouchingAtTheirCornersAreAWall) {
  // Twenty half-unit boxes from the bottom left to the top right, each on
  // one cell of the diagonal and touching the next only at a corner: a path
  // that cut corners would slip between any two of them.
  for (int i = 0; i < 20; ++i) {
    float x = -5 + 0.5f * static_cast<float>(i);
    Wall(x, x, x + 0.5f, x + 0.5f);
  }
  GridGraph* g = Graph();
  EXPECT_EQ(g->map().BlockedCount(), 20) << "the diagonal cells only";
  EXPECT_EQ(g->FindPath({-4, 4}, {4, -4}).status, PathStatus::NoPath);
  EXPECT_FALSE(g->LineOfSight({-0.25f, 0.25f}, {0.25f, -0.25f})) << "straight through a corner";
  EXPECT_TRUE(g->FindPath({-4, 4}, {-1, 4.5f}).ok()) << "on the same side";
}

TEST_F(NavTest, AGoalInAWallEndsAtTheNearestFreeCell) {
  Wall(0, 0, 1, 1);
  GridGraph* g = Graph();
  // (0.1, 0.6) lies in cell (10, 11); the nearest free cell is (9, 11).
  PathResult r = g->FindPath({-3, 0.6f}, {0.1f, 0.6f});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.points.back(), (Vec2{-0.25f, 0.75f}));
  g->snapDistance = 0;
  EXPECT_EQ(g->FindPath({-3, 0.6f}, {0.1f, 0.6f}).status, PathStatus::NoGoalCell);
  EXPECT_EQ(g->FindPath({0.5f, 0.5f}, {-3, 0}).status, PathStatus::NoStartCell);
}

TEST_F(NavTest, RescanFindsTheWayAWallLeft) {
  GameObject* wall = Wall(-0.25f, -5, 0.25f, 3);
  GridGraph* g = Graph();
  float around = Length(g->FindPath({-3, -3}, {3, -3}).points);
  ASSERT_GT(around, 12);
  app.DestroyImmediate(wall);
  EXPECT_NEAR(Length(g->FindPath({-3, -3}, {3, -3}).points), around, 1e-4)
      << "the grid is what the last scan saw";
  g->Rescan({-0.25f, -5, 0.5f, 8});
  PathResult r = g->FindPath({-3, -3}, {3, -3});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.points.size(), 2u);
  EXPECT_NEAR(Length(r.points), 6, 1e-4) << "straight across now";
  EXPECT_EQ(g->scanCount(), 1);
  EXPECT_LT(g->rescannedCells(), 100) << "only the cells round the wall, of 400";
  EXPECT_EQ(g->map().BlockedCount(), 0);
}

TEST_F(NavTest, DiggingThroughGroundOpensAPathWithoutAskingForARescan) {
  // Destructible ground from x -0.5 to 0.5 across the whole grid.
  GameObject* go = app.CreateGameObject("Ground");
  go->SetLayer(kWallLayer);
  go->SetActive(false);
  auto* ground = go->AddComponent<DestructibleSprite>();
  ground->outline = {{-0.5f, -6}, {0.5f, -6}, {0.5f, 6}, {-0.5f, 6}};
  ground->pictureRect = {-0.5f, -6, 1, 12};
  go->SetActive(true);
  GridGraph* g = Graph();
  ASSERT_EQ(g->FindPath({-3, 0}, {3, 0}).status, PathStatus::NoPath);
  ASSERT_EQ(g->rescannedCells(), 0);

  auto& terrain = app.GetService<Terrain>();
  for (int i = 0; i <= 8; ++i) terrain.Erase({-0.8f + 0.2f * static_cast<float>(i), 0}, 0.7f);
  EXPECT_EQ(terrain.Erase({40, 40}, 1), 0);
  PathResult r = g->FindPath({-3, 0}, {3, 0});
  ASSERT_TRUE(r.ok()) << ToString(r.status);
  for (Vec2 p : r.points) EXPECT_LT(std::fabs(p.y), 0.7f) << "through the tunnel";
  EXPECT_EQ(g->scanCount(), 1);
  EXPECT_GT(g->rescannedCells(), 0);
  EXPECT_LT(g->rescannedCells(), 400) << "the chunks dug, not the whole grid";
  // The tunnel is about 1.4 high: its middle rows are free, the rows above
  // and below still blocked.
  EXPECT_FALSE(g->IsBlockedAt({0, 0.25f}));
  EXPECT_TRUE(g->IsBlockedAt({0, 2}));
  EXPECT_TRUE(g->IsBlockedAt({0, -2}));
}

}  // namespace
}  // namespace pt::test
