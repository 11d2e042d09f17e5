// Queries: rays, circle casts and overlaps, with layer masks, distances and triggers.
#include <gmock/gmock.h>

#include "Fixture.h"

namespace pt::test {
namespace {

class QueryTest : public PhysicsTest {
 protected:
  QueryTest() {
    app.layers().SetName(8, "Enemy");
    // Boxes of 1 m along the x axis at x = 3 (Default), 6 (Enemy) and a trigger at 9.
    near = Wall("Near", 3, 0);
    far = Wall("Far", 6, 8);
    zone = Wall("Zone", 9, 0);
    zone->GetComponent<Collider2D>()->SetIsTrigger(true);
  }
  // Builds a static box without a Rigidbody2D, 1 m wide and centred on y = 0, so its faces lie at
  // x - 0.5 and x + 0.5. The expected distances in the tests below come from these faces: 2.5 for
  // Near, 5.5 for Far and 8.5 for Zone.
  GameObject* Wall(const char* name, float x, int layer) {
    auto* go = app.CreateGameObject(name);
    go->transform()->SetPosition({x, 0});
    go->SetLayer(layer);
    go->AddComponent<BoxCollider2D>();
    return go;
  }
  GameObject *near, *far, *zone;
};

TEST_F(QueryTest, RaycastFindsTheNearestHitWithItsData) {
  auto hit = physics().Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject(), near);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-5f);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
  EXPECT_EQ(hit.rigidbody, nullptr);
  auto bounded = physics().Raycast({0, 0}, {2, 0}, 10);
  // The near face is 2.5 m away, and 2.5 / 10 = 0.25. If the direction's length of 2 counted as
  // well, the result would be 0.125.
  EXPECT_NEAR(bounded.fraction, 0.25f, 1e-4f) << "a fraction of the given distance; the direction is normalized";
}

// The distances lie 0.1 m on either side of a face: 2.4 and 2.6 around 2.5, and 5.4 just short of
// 5.5. With the enemy mask the ray passes through Near, which does not block it.
TEST_F(QueryTest, RaycastRespectsMaskAndDistance) {
  struct Case {
    const char* what;
    float distance;
    LayerMask mask;
    GameObject* expected;
  };
  LayerMask enemy = app.layers().GetMask({"Enemy"});
  const Case cases[] = {
      {"unbounded, everything", kInfinity, LayerMask::Everything(), near},
      {"too short", 2.4f, LayerMask::Everything(), nullptr},
      {"just long enough", 2.6f, LayerMask::Everything(), near},
      {"enemies only", kInfinity, enemy, far},
      {"enemies only, too short", 5.4f, enemy, nullptr},
      {"nothing", kInfinity, LayerMask(0), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto hit = physics().Raycast({0, 0}, {1, 0}, c.distance, c.mask);
    // A miss has no collider to ask for its object, so the hit is tested first and a miss compares
    // as null.
    EXPECT_EQ(hit ? hit.collider->gameObject() : nullptr, c.expected);
  }
  EXPECT_FALSE(physics().Raycast({0, 0}, {-1, 0})) << "nothing behind";
}

TEST_F(QueryTest, RaycastAllIsSortedAndTriggersCanBeSkipped) {
  // The lambda runs the query anew on each call, so the second call sees the changed trigger
  // setting.
  auto names = [&] {
    std::vector<std::string> out;
    for (auto& h : physics().RaycastAll({20, 0}, {-1, 0})) out.push_back(h.collider->name());
    return out;
  };
  // Seen from x = 20 the nearest box is the one created last, so the order of creation cannot pass
  // for sorting by distance.
  EXPECT_THAT(names(), ::testing::ElementsAre("Zone", "Far", "Near"));
  physics().queriesHitTriggers = false;
  EXPECT_THAT(names(), ::testing::ElementsAre("Far", "Near"));
  EXPECT_EQ(physics().OverlapPoint({9, 0}), nullptr);
}

TEST_F(QueryTest, CastsThatStartInsideAColliderHitItAtOnce) {
  auto inside = physics().Raycast({3, 0}, {1, 0});
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside.collider->gameObject(), near);
  EXPECT_EQ(inside.distance, 0);
  // A cast that starts inside has no surface to report, so the normal is the reversed direction
  // and the distance is exactly zero.
  EXPECT_EQ(inside.normal, (Vec2{-1, 0}));
  EXPECT_EQ(physics().CircleCast({3, 0}, 0.2f, {1, 0}).collider->gameObject(), near);
  physics().queriesStartInColliders = false;
  // With the setting off, the collider around the start is skipped and the cast goes on to the
  // next one, rather than failing.
  EXPECT_EQ(physics().Raycast({3, 0}, {1, 0}).collider->gameObject(), far);
  EXPECT_EQ(physics().CircleCast({3, 0}, 0.2f, {1, 0}).collider->gameObject(), far);
}

TEST_F(QueryTest, CircleCastStopsWhereTheCircleTouches) {
  auto hit = physics().CircleCast({0, 0}, 0.5f, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject(), near);
  EXPECT_NEAR(hit.distance, 2.0f, 0.02f) << "the centre stops half a metre before the face";
  EXPECT_NEAR(hit.point.x, 2.5f, 0.02f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
  // The centroid is the circle's centre when it stops, at 2.5 - 0.5 = 2, while `point` is where it
  // touches the face.
  EXPECT_NEAR(hit.centroid.x, 2.0f, 0.02f);
  // A ray would miss at this height; the circle grazes the box.
  EXPECT_FALSE(physics().Raycast({0, 0.8f}, {1, 0}, 4));
  // The box ends at y = 0.5 and the circle reaches down to 0.3. It meets the corner when its
  // centre is 0.4 m before the face, at x = 2.1, within the 4 m allowed.
  EXPECT_TRUE(physics().CircleCast({0, 0.8f}, 0.5f, {1, 0}, 4));
  EXPECT_FALSE(physics().CircleCast({0, 0}, 0.5f, {1, 0}, 1.9f)) << "distance bounds the cast";
  auto enemy = physics().CircleCast({0, 0}, 0.5f, {1, 0}, kInfinity, app.layers().GetMask({"Enemy"}));
  ASSERT_TRUE(enemy);
  EXPECT_EQ(enemy.collider->gameObject(), far);
  // The cast does not stop at the first box, and the trigger counts while queriesHitTriggers keeps
  // its default.
  EXPECT_EQ(physics().CircleCastAll({0, 0}, 0.5f, {1, 0}).size(), 3u);
}

TEST_F(QueryTest, OverlapsFindWhatIsInside) {
  auto name = [](Collider2D* c) { return c ? c->name() : std::string("none"); };
  LayerMask enemy = app.layers().GetMask({"Enemy"});
  EXPECT_EQ(name(physics().OverlapPoint({3.2f, 0.2f})), "Near");
  EXPECT_EQ(name(physics().OverlapPoint({4.5f, 0})), "none");
  // The gap runs from x = 3.5 to 5.5, so from its middle a radius of 0.9 stays clear of both boxes
  // and 1.1 reaches both.
  EXPECT_EQ(name(physics().OverlapCircle({4.5f, 0}, 0.9f)), "none") << "the gap between the boxes";
  EXPECT_EQ(name(physics().OverlapCircle({4.2f, 0}, 0.9f)), "Near");
  EXPECT_EQ(name(physics().OverlapCircle({4.2f, 0}, 0.9f, enemy)), "none");
  EXPECT_EQ(physics().OverlapCircleAll({4.5f, 0}, 1.1f).size(), 2u);
  // Sizes are full widths: 7 m around x = 6 spans 2.5 to 9.5 and takes in all three boxes.
  EXPECT_EQ(physics().OverlapBoxAll({6, 0}, {7, 0.5f}, 0).size(), 3u);
  EXPECT_EQ(name(physics().OverlapBox({4.5f, 0}, {0.5f, 0.5f}, 0)), "none");
  EXPECT_EQ(physics().OverlapBoxAll({4.5f, 0}, {2.5f, 0.1f}, 0).size(), 2u) << "lying flat it spans the gap";
  EXPECT_EQ(name(physics().OverlapBox({4.5f, 0}, {2.5f, 0.1f}, 90)), "none") << "turned upright it fits the gap";
}

TEST_F(QueryTest, QueriesSeeBodiesWhereTheyAre) {
  auto* ball = Ball("Ball", {0, 5});
  // No step has run since the ball was created, so a new body must be visible to queries at once.
  EXPECT_EQ(physics().OverlapPoint({0, 5}), ball->GetComponent<Collider2D>());
  auto hit = physics().Raycast({0, 10}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.rigidbody, ball->GetComponent<Rigidbody2D>());
  Steps(20);
  // 20 steps are 0.4 s, a fall of about 0.8 m, which takes the ball's upper edge below y = 5.
  EXPECT_EQ(physics().OverlapPoint({0, 5}), nullptr) << "it has fallen";
}

}  // namespace
}  // namespace pt::test
