// AreaEffector2D: a zone that pushes the bodies inside it along a direction
// every fixed step, and may slow them down.
#include <gmock/gmock.h>

#include <cmath>

#include "Fixture.h"
#include "engine/physics/AreaEffector2D.h"

namespace pt::test {
namespace {

// A 4 x 4 m trigger zone at the origin, without gravity.
AreaEffector2D* Zone(App& app, float rotation = 0) {
  app.GetService<Physics2D>().SetGravity({0, 0});
  auto* go = app.CreateGameObject("Wind");
  go->transform()->SetRotationZ(rotation);
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize({4, 4});
  box->SetIsTrigger(true);
  return go->AddComponent<AreaEffector2D>();
}

GameObject* Puck(App& app, std::string name, Vec2 at, int layer = 0) {
  auto* go = app.CreateGameObject(std::move(name));
  go->SetLayer(layer);
  go->transform()->SetPosition(at);
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetMass(1);
  rb->SetAngularDrag(0);
  go->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
  return go;
}

TEST_F(PhysicsTest, AreaEffectorPushesWhatIsInsideAlongItsDirection) {
  struct Case {
    const char* name;
    float zoneRotation, forceAngle;
    bool global;
    Vec2 direction;
  } cases[] = {
      {"along +x", 0, 0, false, {1, 0}},
      {"up", 0, 90, false, {0, 1}},
      {"a turned zone turns its local angle", 90, 0, false, {0, 1}},
      {"a global angle ignores the zone's turn", 90, 0, true, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App fresh(Config());
    InstallContent(fresh);
    InstallPhysics(fresh);
    fresh.layers().SetName(9, "Calm");
    auto* wind = Zone(fresh, c.zoneRotation);
    wind->forceAngle = c.forceAngle;
    wind->useGlobalAngle = c.global;
    wind->forceMagnitude = 2;  // 2 N on 1 kg: 2 m/s^2
    wind->colliderMask = LayerMask(~(1u << 9));
    auto* inside = Puck(fresh, "Inside", {0, 0});
    auto* outside = Puck(fresh, "Outside", {6, 6});
    auto* masked = Puck(fresh, "Masked", {0.5f, -0.5f}, 9);
    EXPECT_NEAR((wind->forceDirection() - c.direction).Length(), 0, 1e-5f);
    fresh.RunFrames(25);  // half a second: the force acts from the second step on
    Vec2 v = inside->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_NEAR((v - c.direction * (2 * 0.48f)).Length(), 0, 0.03f) << "a = F / m for 24 steps";
    EXPECT_NEAR(outside->GetComponent<Rigidbody2D>()->velocity().Length(), 0, 1e-6f) << "outside";
    EXPECT_NEAR(masked->GetComponent<Rigidbody2D>()->velocity().Length(), 0, 1e-6f) << "masked out";
  }
}

TEST_F(PhysicsTest, AreaEffectorDragSlowsAndStopsAtItsEdge) {
  auto* wind = Zone(app);
  wind->drag = 2;
  wind->angularDrag = 2;
  auto* puck = Puck(app, "Puck", {-1, 0});
  auto* rb = puck->GetComponent<Rigidbody2D>();
  rb->SetVelocity({1, 0});
  rb->SetAngularVelocity(90);
  auto* free = Puck(app, "Free", {-1, 5});
  free->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
  Steps(51);  // the first step finds the puck inside, 50 more slow it
  // v = v0 / (1 + dt c)^n = 1 / 1.04^50 = 0.141 m/s, with one step without drag.
  EXPECT_NEAR(rb->velocity().x, 1 / std::pow(1.04f, 50.0f), 0.01f);
  EXPECT_NEAR(rb->angularVelocity(), 90 / std::pow(1.04f, 50.0f), 1.0f);
  EXPECT_NEAR(free->GetComponent<Rigidbody2D>()->velocity().x, 1, 1e-5f) << "no drag outside";

  // Pushed out of the zone, a body keeps the speed it left with.
  wind->drag = 0;
  wind->forceMagnitude = 5;
  ASSERT_TRUE(app.RunUntil([&] { return puck->transform()->position().x > 3; }, 300));
  float leaving = rb->velocity().x;
  Steps(20);
  EXPECT_NEAR(rb->velocity().x, leaving, 1e-4f);
}

TEST_F(PhysicsTest, AreaEffectorOnColliderTargetTurnsTheBody) {
  // A bar whose right half pokes into an upward wind: pushed at its inner
  // collider's centre, it turns; pushed at its centre of mass, it does not.
  for (auto target : {EffectorSelection2D::Rigidbody, EffectorSelection2D::Collider}) {
    SCOPED_TRACE(static_cast<int>(target));
    App fresh(Config());
    InstallContent(fresh);
    InstallPhysics(fresh);
    auto* wind = Zone(fresh);
    wind->forceAngle = 90;
    wind->forceMagnitude = 4;
    wind->forceTarget = target;
    auto* bar = fresh.CreateGameObject("Bar");
    bar->transform()->SetPosition({-2, 0});
    auto* rb = bar->AddComponent<Rigidbody2D>();
    rb->SetAngularDrag(0);
    for (float x : {-1.0f, 1.0f}) {
      auto* half = fresh.CreateGameObject("Half", bar->transform());
      half->transform()->SetLocalPosition({x, 0});
      half->AddComponent<BoxCollider2D>()->SetSize({1.8f, 0.2f});
    }
    fresh.RunFrames(10);
    if (target == EffectorSelection2D::Collider) EXPECT_GT(rb->angularVelocity(), 5) << "lifted on the right";
    else EXPECT_NEAR(rb->angularVelocity(), 0, 1e-3f);
    EXPECT_GT(rb->velocity().y, 0.1f);
  }
}

}  // namespace
}  // namespace pt::test
