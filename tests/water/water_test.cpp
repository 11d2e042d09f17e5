// Water volumes: what floats and where it settles, what sinks and how fast,
// drag, bodies leaving and dying inside, enter / exit / splash events once per
// body, and a surface whose ripples die away.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/object/App.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/water/Water2D.h"
#include "engine/water/WaterVolume2D.h"
#include "tests/support/TempDir.h"

namespace pt::test {
namespace {

// A 20 m wide, 5 m deep pool whose surface is at y = 0, on a floor at y = -5,
// one fixed step (0.02 s) per frame, gravity 9.81 m/s² down.
class WaterTest : public ::testing::Test {
 protected:
  WaterTest() : app(Config()) {
    InstallContent(app);
    InstallPhysics(app);
    InstallWater(app);
    auto* floor = app.CreateGameObject("Floor");
    floor->transform()->SetPosition({0, -5.5f});
    floor->AddComponent<BoxCollider2D>()->SetSize({40, 1});
    pool = app.CreateGameObject("Pool");
    pool->transform()->SetPosition({0, -2.5f});
    pool->SetActive(false);
    auto* box = pool->AddComponent<BoxCollider2D>();
    box->SetSize({20, 5});
    box->SetIsTrigger(true);
    water = pool->AddComponent<WaterVolume2D>();
    water->surface.waveAmplitude = 0;  // only ripples move the surface
    pool->SetActive(true);
  }
  static AppConfig Config() {
    AppConfig c;
    c.headlessFrameTime = 0.02;
    c.logToStderr = false;
    return c;
  }
  Rigidbody2D* Box(std::string name, Vec2 at, float mass, Vec2 size = {1, 1}) {
    auto* go = app.CreateGameObject(std::move(name));
    go->transform()->SetPosition(at);
    auto* rb = go->AddComponent<Rigidbody2D>();
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    rb->SetMass(mass);
    return rb;
  }
  Rigidbody2D* Ball(std::string name, Vec2 at, float mass, float radius = 0.5f) {
    auto* go = app.CreateGameObject(std::move(name));
    go->transform()->SetPosition(at);
    auto* rb = go->AddComponent<Rigidbody2D>();
    go->AddComponent<CircleCollider2D>()->SetRadius(radius);
    rb->SetMass(mass);
    return rb;
  }
  void Steps(int n) { app.RunFrames(n); }

  App app;
  GameObject* pool = nullptr;
  WaterVolume2D* water = nullptr;
};

// Dropped from 2 m above, a light body goes under, bobs, and rests where
// its weight equals the water it displaces. The boxes are planks 2 m wide and
// 0.5 m tall (a square of middling density would float on a corner): one of
// mass m sinks to depth m / 2, so its centre rests at 0.25 - m / 2.
struct FloatCase {
  const char* what;
  bool ball;
  float mass;
  float startY;  // 2: dropped from above; -4: let go at the bottom
  float restY;   // of the centre
};

TEST_F(WaterTest, LightBodiesFloatUpAndSettleAtTheSurface) {
  const FloatCase cases[] = {
      {"plank, half the water's density", false, 0.5f, 2, 0.0f},
      {"plank, a quarter of it", false, 0.25f, 2, 0.125f},
      {"plank, nine tenths", false, 0.9f, 2, -0.2f},
      {"plank, a quarter, from the bottom", false, 0.25f, -4, 0.125f},
      // Half as dense: by symmetry the centre rests on the surface.
      {"ball, half the water's density", true, 0.5f * 3.14159265f * 0.25f, 2, 0.0f},
  };
  float x = -8;
  std::vector<Rigidbody2D*> bodies;
  for (const FloatCase& c : cases) {
    bodies.push_back(c.ball ? Ball(c.what, {x, c.startY}, c.mass) : Box(c.what, {x, c.startY}, c.mass, {2, 0.5f}));
    x += 4;
  }
  const int kSteps = 1500;  // 30 s
  std::vector<float> lowest(bodies.size(), 1e9f), early(bodies.size(), 0), late(bodies.size(), 0);
  std::vector<float> settledAt(bodies.size(), 0), jitter(bodies.size(), 0);
  for (int step = 0; step < kSteps; ++step) {
    Steps(1);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      float y = bodies[i]->position().y;
      ASSERT_TRUE(std::isfinite(y));
      lowest[i] = std::min(lowest[i], y);
      float off = std::fabs(y - cases[i].restY);
      if (step >= 100 && step < 250) early[i] = std::max(early[i], off);
      if (step >= 500) late[i] = std::max(late[i], off);
      if (step == kSteps - 100) settledAt[i] = y;
      if (step > kSteps - 100) jitter[i] = std::max(jitter[i], std::fabs(y - settledAt[i]));
    }
  }
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_GT(lowest[i], cases[i].startY < -3 ? -4.5f : -4.0f) << "a light body never sinks to the bottom";
    EXPECT_LT(lowest[i], cases[i].restY - 0.1f) << "it went under first";
    // Bounded, dying oscillation: after 10 s it stays within a few cm of rest
    // and over the last 2 s of 30 it moves less than a millimetre.
    EXPECT_LT(late[i], 0.05f) << "settled at the surface";
    EXPECT_LT(late[i], early[i]);
    EXPECT_LT(jitter[i], 1e-3f) << "at rest, no jitter";
    EXPECT_NEAR(bodies[i]->position().y, cases[i].restY, 0.02f);
    EXPECT_LT(bodies[i]->velocity().Length(), 0.02f);
    EXPECT_NEAR(std::fabs(bodies[i]->rotation()), 0, 2) << "upright";
    float height = cases[i].ball ? 1.0f : 0.5f;
    EXPECT_NEAR(water->SubmergedFraction(bodies[i]), 0.5f - cases[i].restY / height, 0.04f)
        << "the share of its height below the surface";
    EXPECT_TRUE(water->IsInWater(bodies[i]));
  }
}

TEST_F(WaterTest, AHeavyBodySinksSlowlyToTheBottom) {
  water->quadraticDrag = 0;  // the speed worked out below is the linear drag's
  auto* heavy = Box("Heavy", {0, -0.6f}, 2.0f);  // twice the water's density, let go just under
  auto* control = Box("Control", {30, -0.6f}, 2.0f);  // beside the pool, falling through air
  float fastest = 0;
  ASSERT_TRUE(app.RunUntil([&] {
    fastest = std::max(fastest, -heavy->velocity().y);
    return heavy->position().y < -4.4f;
  }, 600)) << "it reaches the floor";
  // Under water it falls with g (1 - 1/2) against a drag of 3/s. Each step
  // adds 4.9 dt after the drag took v dt 3 / (1 + 3 dt): the speed after a
  // step tends to 4.9 (1 + 3 dt) / 3 = 1.73 m/s, reached within a second;
  // in air it would pass 20 m/s.
  EXPECT_LT(fastest, 1.74f);
  EXPECT_GT(fastest, 1.6f) << "it still sinks";
  EXPECT_LT(control->velocity().y, -3 * fastest) << "out of the water nothing holds it back";
  Steps(100);
  EXPECT_NEAR(heavy->position().y, -4.5f, 0.05f) << "it rests on the bottom";
  EXPECT_FLOAT_EQ(water->SubmergedFraction(heavy), 1.0f);
}

TEST_F(WaterTest, DragSlowsBodiesByTheShareUnderWater) {
  water->density = 0;  // no lift: only the drag acts
  water->linearDrag = 3;
  water->angularDrag = 2;
  water->quadraticDrag = 0;
  auto* under = Box("Under", {-5, -2.5f}, 1);
  auto* half = Box("Half", {0, 0}, 1);  // half of it above the surface
  auto* dry = Box("Dry", {0, 3}, 1);
  for (auto* rb : {under, half, dry}) {
    rb->SetGravityScale(0);
    rb->SetVelocity({2, 0});
    rb->SetAngularVelocity(90);
  }
  Steps(50);  // 1 s; the first step only finds who is inside
  // v *= 1 / (1 + dt drag fraction) for each of the 49 steps after the first.
  EXPECT_NEAR(under->velocity().x, 2 * std::pow(1 / (1 + 0.02f * 3), 49.0f), 0.02f);
  EXPECT_NEAR(half->velocity().x, 2 * std::pow(1 / (1 + 0.02f * 1.5f), 49.0f), 0.02f);
  EXPECT_NEAR(under->angularVelocity(), 90 * std::pow(1 / (1 + 0.02f * 2), 49.0f) * std::pow(1 / (1 + 0.02f * 0.05f), 50.0f), 1.0f);
  EXPECT_NEAR(dry->velocity().x, 2, 1e-4f) << "out of the water: untouched";

  // Drag growing with speed: ten times as fast loses more than ten times as
  // much speed in the first step, and a slow body hardly feels the difference.
  water->linearDrag = 0.5f;
  water->quadraticDrag = 1;
  auto* fast = Box("Fast", {-5, -1}, 1);
  auto* slow = Box("Slow", {5, -1}, 1);
  for (auto* rb : {fast, slow}) rb->SetGravityScale(0), rb->SetAngularDrag(0);
  Steps(1);  // found inside
  fast->SetVelocity({10, 0});
  slow->SetVelocity({0.1f, 0});
  Steps(1);
  EXPECT_NEAR(fast->velocity().x, 10 / (1 + 0.02f * (0.5f + 10)), 1e-3f);
  EXPECT_NEAR(slow->velocity().x, 0.1f / (1 + 0.02f * (0.5f + 0.1f)), 1e-5f);
}

TEST_F(WaterTest, ABodyThatLeavesTheWaterGetsNoMoreForce) {
  // Light and weightless: the water lifts it straight out at a growing speed.
  auto* rb = Box("Cork", {0, -2}, 0.25f);
  rb->SetGravityScale(0);
  int exits = 0;
  water->onBodyExit.AddListener([&](Rigidbody2D& body) {
    EXPECT_EQ(&body, rb);
    ++exits;
  });
  std::vector<WaterSplash> splashes;
  water->onSplash.AddListener([&](const WaterSplash& s) { splashes.push_back(s); });
  ASSERT_TRUE(app.RunUntil([&] { return exits > 0; }, 300));
  ASSERT_EQ(splashes.size(), 1u) << "it left fast, through the surface";
  EXPECT_FALSE(splashes[0].entering);
  EXPECT_GT(splashes[0].speed, 1.0f);
  EXPECT_FALSE(water->IsInWater(rb));
  EXPECT_FALSE(app.GetService<Water2D>().IsInWater(rb));
  Steps(1);  // the step the exit was heard in may still have lifted it
  Vec2 v = rb->velocity();
  EXPECT_GT(v.y, 1.0f);
  Steps(20);
  EXPECT_NEAR(rb->velocity().y, v.y, 1e-4f) << "no lift and no drag once out";
  EXPECT_EQ(water->SubmergedFraction(rb), 0.0f);
  EXPECT_EQ(exits, 1);
}

TEST_F(WaterTest, ABodyDestroyedInsideIsDroppedQuietly) {
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
    auto* rb = Box("Doomed", {0, -1}, 0.5f);
    auto* other = Box("Other", {3, -1}, 0.5f);
    int exits = 0;
    int id = water->onBodyExit.AddListener([&](Rigidbody2D&) { ++exits; });
    Steps(5);
    ASSERT_EQ(water->bodies().size(), 2u);
    if (immediate) app.DestroyImmediate(rb->gameObject());
    else app.Destroy(rb->gameObject());
    Steps(10);
    EXPECT_EQ(exits, 0) << "dying is not leaving";
    ASSERT_EQ(water->bodies().size(), 1u);
    EXPECT_EQ(water->bodies()[0], other) << "the others keep floating";
    water->onBodyExit.RemoveListener(id);
    app.DestroyImmediate(other->gameObject());
    Steps(1);
    EXPECT_TRUE(water->bodies().empty());
  }
}

TEST_F(WaterTest, EnterExitAndSplashComeOncePerBody) {
  water->density = 0;  // it falls right through and out of the bottom
  water->linearDrag = 0;
  water->quadraticDrag = 0;
  pool->transform()->SetPosition({0, 2.5f});  // surface at 5, bottom at 0, over the floor's gap
  // Two colliders on one body: one body in, one body out.
  auto* go = app.CreateGameObject("Crate");
  go->transform()->SetPosition({0, 10});
  auto* rb = go->AddComponent<Rigidbody2D>();
  go->AddComponent<BoxCollider2D>()->SetSize({1, 0.5f});
  auto* lid = app.CreateGameObject("Lid", go->transform());
  lid->transform()->SetLocalPosition({0, 0.5f});
  lid->AddComponent<BoxCollider2D>()->SetSize({1, 0.5f});
  std::vector<std::string> events;
  std::vector<WaterSplash> splashes;
  water->onBodyEnter.AddListener([&](Rigidbody2D& b) {
    events.push_back("enter:" + b.gameObject()->name());
    EXPECT_TRUE(water->IsInWater(&b)) << "already counted inside";
  });
  water->onBodyExit.AddListener([&](Rigidbody2D& b) { events.push_back("exit:" + b.gameObject()->name()); });
  water->onSplash.AddListener([&](const WaterSplash& s) { splashes.push_back(s); });
  ASSERT_EQ(water->waves().rippleEnergy(), 0.0f);
  float rippled = 0;
  ASSERT_TRUE(app.RunUntil([&] {
    rippled = std::max(rippled, water->waves().rippleEnergy());
    return rb->position().y < -3;
  }, 300));
  EXPECT_EQ(events, (std::vector<std::string>{"enter:Crate", "exit:Crate"}));
  ASSERT_EQ(splashes.size(), 1u) << "falling out of the bottom does not splash";
  EXPECT_TRUE(splashes[0].entering);
  EXPECT_EQ(splashes[0].body, rb);
  EXPECT_NEAR(splashes[0].point.y, 5, 1e-4f);
  EXPECT_NEAR(splashes[0].speed, std::sqrt(2 * 9.81f * 4.75f), 0.6f) << "the speed of a 4.75 m fall";
  EXPECT_GT(rippled, 0.1f) << "the splash moved the surface";
  EXPECT_LT(water->SurfaceHeight(0), 5 + water->surface.maxDisplacement + 1e-4f);
}

TEST_F(WaterTest, SlowBodiesMakeNoSplashAndRipplesDieAway) {
  auto* rb = Box("Slow", {0, 0.6f}, 0.5f);  // lowered in at rest
  rb->SetGravityScale(0.2f);
  int splashes = 0;
  water->onSplash.AddListener([&](const WaterSplash&) { ++splashes; });
  Steps(50);
  EXPECT_EQ(splashes, 0);
  EXPECT_TRUE(water->IsInWater(rb));

  water->Splash(-2, 2, -3);  // a big one by hand
  float highest = 0;
  for (int i = 0; i < 400; ++i) {
    Steps(1);
    float e = water->waves().rippleEnergy();
    ASSERT_TRUE(std::isfinite(e));
    highest = std::max(highest, e);
  }
  EXPECT_GT(highest, 0.1f);
  EXPECT_LE(highest, water->surface.maxDisplacement);
  EXPECT_LT(water->waves().rippleEnergy(), 1e-3f) << "calm again after 8 s";
}

TEST_F(WaterTest, TheServiceFindsTheVolumeOfABodyOrPoint) {
  auto& service = app.GetService<Water2D>();
  auto* rb = Box("Swimmer", {0, -1}, 0.5f);
  auto* dry = Box("Dry", {15, 1}, 0.5f);
  Steps(2);
  EXPECT_EQ(service.VolumeOf(rb), water);
  EXPECT_EQ(service.VolumeOf(dry), nullptr);
  EXPECT_GT(service.SubmergedFraction(rb), 0.9f);
  EXPECT_EQ(service.VolumeAt({0, -1}), water);
  EXPECT_EQ(service.VolumeAt({0, 1}), nullptr);
  int exits = 0;
  water->onBodyExit.AddListener([&](Rigidbody2D&) { ++exits; });
  pool->SetActive(false);
  EXPECT_EQ(exits, 1) << "a water switched off lets go of what was in it";
  EXPECT_EQ(service.VolumeOf(rb), nullptr);
  EXPECT_TRUE(service.volumes().empty());
}

// A pool from a template, and the errors of a bad one naming the file, the
// field and the reason.
TEST(WaterTemplate, FieldsLoadAndBadSurfaceSettingsAreNamed) {
  TempDir dir;
  dir.Write("Props/Pool.json", R"({"components": [
      {"type": "BoxCollider2D", "size": [6, 2], "isTrigger": true},
      {"type": "WaterVolume2D", "density": 1.5, "quadraticDrag": 0, "colliderMask": 1,
       "surface": {"tension": 12, "waveAmplitude": 0}, "color": "#10203040"}]})");
  dir.Write("Props/Bad.json", R"({"components": [
      {"type": "WaterVolume2D", "surface": {"tension": -1, "wobble": 2, "columnSpacing": 0}}]})");
  AppConfig c;
  c.contentDir = dir.str();
  c.logToStderr = false;
  c.headlessFrameTime = 0.02;
  App app(c);
  InstallContent(app);
  InstallPhysics(app);
  InstallWater(app);

  GameObject* pool = Instantiate(app, "Props/Pool", Vec3{0, 1, 0}, 0);
  ASSERT_NE(pool, nullptr);
  auto* water = pool->GetComponent<WaterVolume2D>();
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(water->density, 1.5f);
  EXPECT_EQ(water->surface.tension, 12);
  EXPECT_EQ(water->surface.damping, WaterSurfaceSettings{}.damping) << "keys left out keep their defaults";
  EXPECT_EQ(water->color, Color::FromRGBA8(0x10203040));
  Rect area = water->area();
  EXPECT_FLOAT_EQ(area.x, -3);
  EXPECT_FLOAT_EQ(area.y, 0);
  EXPECT_FLOAT_EQ(water->surfaceLevel(), 2);
  EXPECT_EQ(app.GetService<Water2D>().volumes().size(), 1u);

  ContentReport report = CheckContent(app);
  std::string all;
  for (auto& e : report.errors) all += e.ToString() + "\n";
  ASSERT_EQ(report.errors.size(), 3u) << all;
  EXPECT_NE(all.find("Bad.json"), std::string::npos) << all;
  EXPECT_NE(all.find("tension"), std::string::npos) << all;
  EXPECT_NE(all.find("must not be negative"), std::string::npos) << all;
  EXPECT_NE(all.find("unknown key \"wobble\""), std::string::npos) << all;
  EXPECT_NE(all.find("columnSpacing"), std::string::npos) << all;
  // Built anyway (the content check is what refuses it), the bad values never land.
  if (GameObject* bad = Instantiate(app, "Props/Bad")) {
    auto* w = bad->GetComponent<WaterVolume2D>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->surface.tension, WaterSurfaceSettings{}.tension);
    EXPECT_EQ(w->surface.columnSpacing, WaterSurfaceSettings{}.columnSpacing);
  }
}

}  // namespace
}  // namespace pt::test
