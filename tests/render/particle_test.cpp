/*
 * Runs particle systems in a headless app and checks how many particles are alive, where they are
 * and how they move. A shared helper gives each system its settings, after which a test advances
 * it with Frame, RunFrames or Simulate and reads the particles back. The expected numbers rest on
 * a frame lasting a sixtieth of a second, so 60 frames make one second. Tests that need an exact
 * count set the emission rate to zero and create particles by bursts or Emit.
 */
#include <gtest/gtest.h>

#include "tests/render/Fixture.h"

namespace pt {
namespace {

ParticleSystem* AddSystem(App& app, const std::function<void(ParticleSystem&)>& setup) {
  auto* go = app.CreateGameObject("Particles");
  auto* ps = go->AddComponent<ParticleSystem>();  // Awake plays with the defaults
  // The system is already running at this point, so it is halted first; otherwise it could go on
  // from a state begun with the default settings.
  ps->Stop(true);
  setup(*ps);
  ps->Play();
  return ps;
}

TEST(ParticleTest, BurstParticlesLiveTheirLifetimeThenTheSystemStops) {
  auto app = test::MakeRenderApp();
  auto* ps = AddSystem(*app, [](ParticleSystem& p) {
    p.looping = false;
    p.duration = 1;
    p.rateOverTime = 0;
    p.bursts = {{0, FloatRange(20), 1, 0}};
    p.startLifetime = 0.5f;
  });
  app->Frame();
  EXPECT_EQ(ps->particleCount(), 20);
  EXPECT_TRUE(ps->isPlaying());
  // With the first frame this makes 26 frames, or 0.43 s, still short of the 0.5 s lifetime. Ten
  // more reach 0.6 s, when all 20 have died, and the last 40 reach about 1.27 s, past the 1 s
  // duration.
  app->RunFrames(25);  // ~0.43 s
  EXPECT_EQ(ps->particleCount(), 20);
  app->RunFrames(10);
  EXPECT_EQ(ps->particleCount(), 0);
  app->RunFrames(40);  // past the duration
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
}

TEST(ParticleTest, EmitsAtItsRateAndRepeatsBurstsEachLoop) {
  auto app = test::MakeRenderApp();
  auto* rate = AddSystem(*app, [](ParticleSystem& p) {
    p.rateOverTime = 30;
    p.startLifetime = 10;
  });
  auto* bursts = AddSystem(*app, [](ParticleSystem& p) {
    p.rateOverTime = 0;
    p.duration = 0.5f;
    p.looping = true;
    p.bursts = {{0.1f, FloatRange(5), 2, 0.1f}};  // two cycles per loop
    p.startLifetime = 10;
  });
  app->RunFrames(60);  // one second
  EXPECT_NEAR(rate->particleCount(), 30, 1);
  // Two loops of 0.5 s, two cycles in each and 5 particles a cycle give 20, at about 0.1, 0.2, 0.6
  // and 0.7 s. The 10 s lifetime keeps any from dying before the count.
  EXPECT_EQ(bursts->particleCount(), 2 * 2 * 5);
  rate->Stop();
  int before = rate->particleCount();
  app->RunFrames(10);
  EXPECT_EQ(rate->particleCount(), before);
  EXPECT_FALSE(rate->isEmitting());
  rate->Clear();
  EXPECT_EQ(rate->particleCount(), 0);
}

TEST(ParticleTest, StartValuesComeFromTheirRanges) {
  auto app = test::MakeRenderApp();
  auto* ps = AddSystem(*app, [](ParticleSystem& p) {
    p.rateOverTime = 0;
    p.startLifetime = FloatRange(1, 2);
    p.startSize = FloatRange(0.5f, 0.75f);
    p.startSpeed = FloatRange(3);
    p.shape = ParticleShape::Circle;
    p.radius = 1;
  });
  ps->Emit(200);
  // Both start outside the range 0.5 to 0.75, so the first particle replaces them.
  float minSize = 9, maxSize = 0;
  for (auto& p : ps->particles()) {
    EXPECT_GE(p.lifetime, 1);
    EXPECT_LE(p.lifetime, 2);
    EXPECT_NEAR(p.velocity.Length(), 3, 1e-3f);
    // No frame has run since Emit, so the particles are still where they were born, inside the
    // circle of radius 1.
    EXPECT_LE(p.position.Length(), 1 + 1e-4f);
    minSize = std::min(minSize, p.size), maxSize = std::max(maxSize, p.size);
  }
  // The sizes must spread over the range: some in its lowest fifth, below 0.55, and some in its
  // highest, above 0.7. With 200 even draws a miss is practically impossible.
  EXPECT_LT(minSize, 0.55f);
  EXPECT_GT(maxSize, 0.7f);
}

TEST(ParticleTest, GravitySimulateAndUnscaledTime) {
  auto app = test::MakeRenderApp();
  auto* ps = AddSystem(*app, [](ParticleSystem& p) {
    p.rateOverTime = 0;
    p.startSpeed = 0;
    p.startLifetime = 10;
    p.gravityModifier = 1;
    p.shape = ParticleShape::Point;
    p.useUnscaledTime = true;
  });
  ps->Emit(1);
  ps->Simulate(1);
  ASSERT_EQ(ps->particleCount(), 1);
  EXPECT_NEAR(ps->particles()[0].velocity.y, -9.81f, 1e-3f);
  // One second of free fall covers 9.81 / 2, about 4.9 units; -4 leaves room for the error of
  // stepping.
  EXPECT_LT(ps->particles()[0].position.y, -4);
  app->time().SetTimeScale(0);
  float y = ps->particles()[0].position.y;
  app->RunFrames(5);
  EXPECT_LT(ps->particles()[0].position.y, y);  // still moving with time frozen
}

TEST(ParticleTest, WorldSimulationLeavesParticlesBehindWhenTheObjectMoves) {
  auto app = test::MakeRenderApp();
  auto setup = [](SimulationSpace space) {
    return [space](ParticleSystem& p) {
      p.rateOverTime = 0;
      p.startSpeed = 0;
      p.startLifetime = 10;
      p.shape = ParticleShape::Point;
      p.simulationSpace = space;
    };
  };
  auto* world = AddSystem(*app, setup(SimulationSpace::World));
  auto* local = AddSystem(*app, setup(SimulationSpace::Local));
  world->Emit(1);
  local->Emit(1);
  world->transform()->SetPosition({3, 0, 0});
  local->transform()->SetPosition({3, 0, 0});
  app->Frame();
  EXPECT_NEAR(world->particles()[0].position.x, 0, 1e-4f);  // stays at the world origin
  EXPECT_NEAR(local->particles()[0].position.x, 0, 1e-4f);  // stays at the object's origin
  // A local x of 0 under an object at x 3 is x 3 in the world, so this particle travelled with its
  // object.
  EXPECT_NEAR(local->transform()->TransformPoint(local->particles()[0].position).x, 3, 1e-4f);
}

TEST(ParticleTest, CollisionsBounceAndTellTheObjectHit) {
  auto app = test::MakeRenderApp();
  struct Target : Component {
    int hits = 0;
    void OnParticleCollision(GameObject*) override { ++hits; }
  };
  auto* floor = app->CreateGameObject("Floor")->AddComponent<Target>();
  // A floor at y = -1, as the physics module would answer.
  app->GetService<ParticleSystem::CollisionQuery>() = [floor](Vec2 from, Vec2 delta, float, LayerMask,
                                                          ParticleSystem::Hit& hit) {
    Vec2 to = from + delta;
    // Only a path that reaches y = -1 from above counts. For a step from -0.9 to -1.1, t is 0.1 /
    // 0.2 = 0.5 and the hit lies halfway along.
    if (to.y > -1 || from.y < -1) return false;
    float t = (from.y + 1) / (from.y - to.y);
    hit.point = from + delta * t;
    hit.normal = {0, 1};
    hit.object = floor->gameObject();
    return true;
  };
  auto* ps = AddSystem(*app, [](ParticleSystem& p) {
    p.rateOverTime = 0;
    p.startSpeed = 0;
    p.startLifetime = 10;
    p.gravityModifier = 1;
    p.shape = ParticleShape::Point;
    p.collisionEnabled = true;
    p.bounce = 0.5f;
  });
  ps->Emit(1);
  // Falling one unit takes about 0.45 s, so half a second holds the first impact but is too short
  // for the particle to rebound and land again.
  app->RunFrames(30);
  EXPECT_EQ(floor->hits, 1);
  EXPECT_GE(ps->particles()[0].position.y, -1.01f);
}

}  // namespace
}  // namespace pt
