// Cutting: a band `thickness` wide along a swipe splits a sprite into
// islands; what stays, what falls, with what mass and motion; swipes that
// miss or are degenerate change nothing or nothing harmful.
#include <gmock/gmock.h>

#include <cmath>

#include "Fixture.h"

namespace pt::test {
namespace {

double TotalArea(const std::vector<DestructibleSprite*>& sprites) {
  double a = 0;
  for (auto* s : sprites) a += s->area();
  return a;
}

TEST_F(TerrainTest, CutThroughARectangleMakesTwoFallingPiecesWithTheirMass) {
  // A static 4 x 1 plank, density 2, cut through the middle.
  auto* plank = Sprite("Plank", Rect(-2, -0.5f, 2, 0.5f), {0, 5});
  plank->density = 2;
  Ref<GameObject> original = plank->gameObject();
  SliceResult cut = terrain().Slice({0, 7}, {0, 3}, 0.1f);
  ASSERT_EQ(cut.cut.size(), 1u);
  ASSERT_EQ(cut.pieces.size(), 2u);
  // 4 square units less the band, 0.1 x 1; each half 1.95 x 1.
  EXPECT_NEAR(TotalArea(cut.pieces), 4 - 0.1, 1e-4);
  std::vector<float> ys;
  for (auto* piece : cut.pieces) {
    EXPECT_NEAR(piece->area(), 1.95, 1e-4);
    auto* rb = piece->GetComponent<Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    EXPECT_NEAR(rb->mass(), 2 * 1.95, 1e-3) << "density x area";
    // Centres at x = +-(0.05 + 1.95 / 2).
    EXPECT_NEAR(std::fabs(rb->worldCenterOfMass().x), 1.025f, 1e-3f);
    EXPECT_NEAR(rb->worldCenterOfMass().y, 5, 1e-3f);
    EXPECT_EQ(piece->gameObject()->layer(), 0);
  }
  EXPECT_TRUE(plank->shape().empty()) << "the plank itself let go of its shape at once";
  Steps(30);
  EXPECT_FALSE(original) << "nothing of the plank stayed";
  for (auto* piece : cut.pieces) {
    // 0.6 s of free fall: 0.5 g t^2 = 1.77 m.
    EXPECT_NEAR(piece->transform()->position().y, 5 - 0.5f * 9.81f * 0.6f * 0.6f, 0.1f);
  }
}

TEST_F(TerrainTest, CutsThatMissOrCannotCutChangeNothing) {
  auto* plank = Sprite("Plank", Rect(-2, -0.5f, 2, 0.5f));
  int rebuilds = plank->rebuildCount();
  struct Case {
    const char* name;
    Vec2 from, to;
    float thickness;
  };
  for (const Case& c : {Case{"above", {-3, 1}, {3, 1}, 0.1f},
                        Case{"short of it", {-3, 0}, {-2.2f, 0}, 0.1f},
                        Case{"zero length", {0, 0}, {0, 0}, 0.1f},
                        Case{"zero thickness", {0, -1}, {0, 1}, 0},
                        Case{"not a number", {NAN, 0}, {0, 1}, 0.1f}}) {
    SliceResult cut = terrain().Slice(c.from, c.to, c.thickness);
    EXPECT_TRUE(cut.cut.empty()) << c.name;
    EXPECT_TRUE(cut.pieces.empty()) << c.name;
    EXPECT_NEAR(plank->area(), 4, 1e-9) << c.name;
    EXPECT_EQ(plank->rebuildCount(), rebuilds) << c.name;
  }
}

TEST_F(TerrainTest, CutsThatLeaveOneIslandOnlyReshape) {
  // Along the top edge (half the band on the plank), a notch from the side,
  // and a cut that leaves only a fragment below minPieceArea (0.01).
  auto* plank = Sprite("Plank", Rect(-2, -0.5f, 2, 0.5f));
  struct Case {
    const char* name;
    Vec2 from, to;
    float thickness;
    double areaAfter;
  };
  double area = 4;
  for (const Case& c : {Case{"along the top edge", {-3, 0.5f}, {3, 0.5f}, 0.1f, area - 4 * 0.05},
                        Case{"a notch", {0, -1}, {0, 0}, 0.1f, area - 4 * 0.05 - 0.1 * 0.5},
                        Case{"a fragment off the end", {1.985f, -1}, {1.985f, 1}, 0.02f, 0}}) {
    SliceResult cut = terrain().Slice(c.from, c.to, c.thickness);
    EXPECT_EQ(cut.cut.size(), 1u) << c.name;
    EXPECT_TRUE(cut.pieces.empty()) << c.name;
    if (c.areaAfter > 0) {
      EXPECT_NEAR(plank->area(), c.areaAfter, 1e-4) << c.name;
    }
    EXPECT_EQ(plank->GetComponent<Rigidbody2D>(), nullptr) << c.name << ": still static ground";
  }
  // The fragment (0.005 x 0.9) was dropped: the plank ends at x = 1.975.
  EXPECT_NEAR(plank->shape().Bounds().x + plank->shape().Bounds().width, 1.975f, 1e-4f);
}

TEST_F(TerrainTest, CutThroughAUGivesThreePieces) {
  // 3 x 3 with a 1 x 2 notch from the top; a level cut at y = 2 takes the
  // tops off both arms.
  Sprite("U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
  SliceResult cut = terrain().Slice({-1, 2}, {4, 2}, 0.1f);
  ASSERT_EQ(cut.pieces.size(), 3u);
  std::vector<double> areas;
  for (auto* p : cut.pieces) areas.push_back(p->area());
  std::sort(areas.begin(), areas.end());
  EXPECT_NEAR(areas[0], 0.95, 1e-4);  // an arm's top: 1 x (3 - 2.05)
  EXPECT_NEAR(areas[1], 0.95, 1e-4);
  EXPECT_NEAR(areas[2], 7 - 2 * 0.95 - 2 * 0.1, 1e-4);
}

TEST_F(TerrainTest, PolygonWithAHole) {
  // A 4 x 4 frame around a 2 x 2 hole. A cut into the hole from below opens
  // the frame (one island); a cut right through makes two U pieces.
  auto* frame = Sprite("Frame", Rect(-2, -2, 2, 2));
  frame->SetShape(PolygonSet::FromOutlines({Rect(-2, -2, 2, 2), Rect(-1, -1, 1, 1)}));
  EXPECT_NEAR(frame->area(), 12, 1e-9);
  SliceResult open = terrain().Slice({0.5f, -3}, {0.5f, 0}, 0.1f);
  EXPECT_TRUE(open.pieces.empty());
  EXPECT_NEAR(frame->area(), 12 - 0.1, 1e-4);
  EXPECT_EQ(frame->shape().Islands().size(), 1u);
  auto* other = Sprite("Other", Rect(-2, 8, 2, 12));
  other->SetShape(PolygonSet::FromOutlines({Rect(-2, 8, 2, 12), Rect(-1, 9, 1, 11)}));
  SliceResult through = terrain().Slice({-0.5f, 7}, {-0.5f, 13}, 0.1f);
  ASSERT_EQ(through.pieces.size(), 2u);
  EXPECT_NEAR(TotalArea(through.pieces), 12 - 0.2, 1e-4) << "the band crosses two walls 1 unit thick";
  for (auto* p : through.pieces) EXPECT_EQ(p->shape().paths().size(), 1u) << "a U has no hole";
}

TEST_F(TerrainTest, AnchoredGroundKeepsTheIslandsItIsHeldBy) {
  // Ground cut in three; the anchor holds the left part.
  auto* ground = Sprite("Ground", Rect(-3, -0.5f, 3, 0.5f));
  ground->anchored = true;
  ground->anchors = {{-2.5f, 0}};
  SliceResult cut = terrain().Slice({1, -1}, {1, 1}, 0.1f);
  ASSERT_EQ(cut.pieces.size(), 1u);
  EXPECT_TRUE(cut.pieces[0]->shape().Contains({2, 0}));
  SliceResult again = terrain().Slice({-1, -1}, {-1, 1}, 0.1f);
  EXPECT_EQ(again.cut.size(), 1u);
  ASSERT_EQ(again.pieces.size(), 1u);
  EXPECT_TRUE(again.pieces[0]->shape().Contains({0, 0}));
  EXPECT_NEAR(ground->area(), 1.95, 1e-4) << "x from -3 to -1.05";
  EXPECT_EQ(ground->GetComponent<Rigidbody2D>(), nullptr);
  EXPECT_TRUE(ground->shape().Contains({-2.5f, 0}));
  Steps(20);
  EXPECT_NEAR(ground->transform()->position().y, 0, 1e-6f) << "the anchored part stays";

  // Without anchor points the largest island stays.
  auto* other = Sprite("Other", Rect(-3, 5, 3, 6));
  other->anchored = true;
  ASSERT_EQ(terrain().Slice({2, 4}, {2, 7}, 0.1f).pieces.size(), 1u);
  EXPECT_NEAR(other->area(), 4.95, 1e-4);
}

TEST_F(TerrainTest, DynamicPiecesCarryOnTheMotionOfTheirPart) {
  // A flying, spinning 4 x 1 board without gravity cut off-centre: the
  // larger part stays on the board, the smaller one moves as its part did.
  auto* board = Sprite("Board", Rect(-2, -0.5f, 2, 0.5f), {0, 0}, DestructibleBody::Dynamic);
  auto* rb = board->GetComponent<Rigidbody2D>();
  ASSERT_NE(rb, nullptr);
  rb->SetGravityScale(0);
  rb->SetVelocity({3, 1});
  rb->SetAngularVelocity(90);
  Steps(1);
  EXPECT_NEAR(rb->mass(), 4, 1e-3);
  Affine2 toWorld = board->transform()->localToWorldMatrix();
  Vec2 a = toWorld.Apply({1, -2}), b = toWorld.Apply({1, 2});
  // The part beyond local x = 1.05: 0.95 x 1, centred at local x = 1.525.
  Vec2 pieceCentre = toWorld.Apply({1.525f, 0});
  Vec2 expected = rb->GetPointVelocity(pieceCentre);
  float spin = rb->angularVelocity();  // 90 less a step of angular drag
  SliceResult cut = terrain().Slice(a, b, 0.1f);
  ASSERT_EQ(cut.pieces.size(), 1u);
  auto* piece = cut.pieces[0]->GetComponent<Rigidbody2D>();
  EXPECT_NEAR(cut.pieces[0]->area(), 0.95, 1e-4);
  EXPECT_NEAR(board->area(), 2.95, 1e-4);
  EXPECT_NEAR(piece->velocity().x, expected.x, 1e-3f);
  EXPECT_NEAR(piece->velocity().y, expected.y, 1e-3f);
  EXPECT_NEAR(piece->angularVelocity(), spin, 1e-3f);
  EXPECT_NEAR(piece->worldCenterOfMass().x, pieceCentre.x, 1e-3f);
  EXPECT_NEAR(piece->worldCenterOfMass().y, pieceCentre.y, 1e-3f);
  EXPECT_NEAR(rb->mass(), 2.95, 1e-3) << "the board's mass follows its shape";
}

TEST_F(TerrainTest, OnlySpritesOnTheMaskedLayersAreCut) {
  auto* a = Sprite("A", Rect(-2, -0.5f, 2, 0.5f));
  auto* b = Sprite("B", Rect(-2, 1.5f, 2, 2.5f));
  b->gameObject()->SetLayer(8);
  SliceResult cut = terrain().Slice({0, -3}, {0, 3}, 0.1f, LayerMask(1u << 8));
  ASSERT_EQ(cut.cut.size(), 1u);
  EXPECT_EQ(cut.cut[0], b);
  for (auto* p : cut.pieces) EXPECT_EQ(p->gameObject()->layer(), 8) << "pieces keep the layer";
  EXPECT_NEAR(a->area(), 4, 1e-9);
}

TEST_F(TerrainTest, ACutThatRemovesEverythingLeavesNothing) {
  auto* plank = Sprite("Plank", Rect(-2, -0.5f, 2, 0.5f));
  Ref<GameObject> go = plank->gameObject();
  SliceResult cut = terrain().Slice({-5, 0}, {5, 0}, 10);
  EXPECT_EQ(cut.cut.size(), 1u);
  EXPECT_TRUE(cut.pieces.empty());
  Steps(1);
  EXPECT_FALSE(go);
  EXPECT_TRUE(terrain().sprites().empty());
}

}  // namespace
}  // namespace pt::test
