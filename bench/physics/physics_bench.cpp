// The engine's physics against Box2D coded directly: a pyramid 20 boxes high
// (210 boxes) on a ground plus 300 circles falling onto it, 600 steps of
// 0.02 s. Only the steps are timed; building the scene is not.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>

#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Decompose.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kRows = 20;
constexpr int kCircles = 300;
constexpr int kSteps = 600;
constexpr float kStep = 0.02f;
constexpr float kRadius = 0.25f;

// The scene, as positions shared by both versions.
template <class Box, class Circle> void Layout(Box box, Circle circle) {
  for (int row = 0; row < kRows; ++row)
    for (int i = 0; i < kRows - row; ++i) box(-0.5f * (kRows - row - 1) + i * 1.0f, 0.5f + row * 1.0f);
  for (int i = 0; i < kCircles; ++i) circle(-7.0f + (i % 15) * 1.0f, 24.0f + (i / 15) * 0.8f + (i % 2) * 0.2f);
}

using Clock = std::chrono::steady_clock;

struct Result {
  double seconds;
  int awake;
};

// The engine's scene; optionally every body interpolated (frames of 1/60 s
// over the 0.02 s step, 720 frames for the same 600 steps) and a wind zone
// over the falling circles.
Result RunEngine(bool interpolated = false, bool wind = false) {
  pt::AppConfig config;
  config.headlessFrameTime = interpolated ? 1.0 / 60 : kStep;
  config.logToStderr = false;
  pt::App app(config);
  pt::InstallContent(app);
  pt::InstallPhysics(app);
  auto* ground = app.CreateGameObject("Ground");
  ground->transform()->SetPosition({0, -0.5f});
  ground->AddComponent<pt::BoxCollider2D>()->SetSize({80, 1});
  Layout(
      [&](float x, float y) {
        auto* go = app.CreateGameObject("Box");
        go->transform()->SetPosition({x, y});
        auto* rb = go->AddComponent<pt::Rigidbody2D>();
        if (interpolated) rb->SetInterpolation(pt::RigidbodyInterpolation2D::Interpolate);
        go->AddComponent<pt::BoxCollider2D>();
      },
      [&](float x, float y) {
        auto* go = app.CreateGameObject("Ball");
        go->transform()->SetPosition({x, y});
        auto* rb = go->AddComponent<pt::Rigidbody2D>();
        if (interpolated) rb->SetInterpolation(pt::RigidbodyInterpolation2D::Interpolate);
        go->AddComponent<pt::CircleCollider2D>()->SetRadius(kRadius);
      });
  if (wind) {
    auto* zone = app.CreateGameObject("Wind");
    zone->transform()->SetPosition({0, 28});
    auto* box = zone->AddComponent<pt::BoxCollider2D>();
    box->SetSize({20, 12});
    box->SetIsTrigger(true);
    auto* fan = zone->AddComponent<pt::AreaEffector2D>();
    fan->forceAngle = 90;
    fan->forceMagnitude = 5;
    fan->drag = 0.5f;
  }
  app.Frame();  // Start() and the first step happen outside the timing
  auto t0 = Clock::now();
  app.RunFrames(interpolated ? kSteps * 6 / 5 : kSteps);
  double s = std::chrono::duration<double>(Clock::now() - t0).count();
  int awake = 0;
  for (const b2Body* b = app.GetService<pt::Physics2D>().world().GetBodyList(); b; b = b->GetNext())
    awake += b->IsAwake() ? 1 : 0;
  return {s, awake};
}

Result RunBox2D() {
  b2World world(b2Vec2(0, -9.81f));
  b2BodyDef groundDef;
  groundDef.position.Set(0, -0.5f);
  b2PolygonShape groundShape;
  groundShape.SetAsBox(40, 0.5f);
  world.CreateBody(&groundDef)->CreateFixture(&groundShape, 0);
  auto add = [&](float x, float y, const b2Shape& shape, float density) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x, y);
    def.angularDamping = 0.05f;  // the engine's default angular drag
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = density;  // a mass of 1, as the engine's default mass
    fd.friction = 0.4f;
    world.CreateBody(&def)->CreateFixture(&fd);
  };
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  b2CircleShape circle;
  circle.m_radius = kRadius;
  Layout([&](float x, float y) { add(x, y, box, 1.0f); },
         [&](float x, float y) { add(x, y, circle, 1.0f / (b2_pi * kRadius * kRadius)); });
  world.Step(kStep, 8, 3);
  auto t0 = Clock::now();
  for (int i = 0; i < kSteps; ++i) world.Step(kStep, 8, 3);
  double s = std::chrono::duration<double>(Clock::now() - t0).count();
  int awake = 0;
  for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) awake += b->IsAwake() ? 1 : 0;
  return {s, awake};
}

void BM_PyramidAndCircles_Engine(benchmark::State& state) {
  for (auto _ : state) {
    Result r = RunEngine();
    state.SetIterationTime(r.seconds);
    state.counters["awake"] = r.awake;
  }
}

void BM_PyramidAndCircles_Box2D(benchmark::State& state) {
  for (auto _ : state) {
    Result r = RunBox2D();
    state.SetIterationTime(r.seconds);
    state.counters["awake"] = r.awake;
  }
}

// Both, one after the other in each iteration; the time reported is the
// engine's, the counter "ratio" is engine time over Box2D time (target <= 1.3).
void BM_PyramidAndCircles_Ratio(benchmark::State& state) {
  double engine = 0, raw = 0;
  for (auto _ : state) {
    Result e = RunEngine();
    Result b = RunBox2D();
    engine += e.seconds;
    raw += b.seconds;
    state.SetIterationTime(e.seconds);
  }
  auto n = static_cast<double>(state.iterations());
  state.counters["engine_ms"] = engine / n * 1e3;
  state.counters["box2d_ms"] = raw / n * 1e3;
  state.counters["ratio"] = engine / raw;
}

// The same 600 steps with every body interpolated and drawn at 60 Hz (no
// renderer: the cost of placing and restoring the drawn poses), and with a
// wind zone over the circles. Compare with BM_PyramidAndCircles_Engine.
void BM_PyramidAndCircles_Interpolated(benchmark::State& state) {
  for (auto _ : state) {
    Result r = RunEngine(true, false);
    state.SetIterationTime(r.seconds);
    state.counters["awake"] = r.awake;
  }
}

void BM_PyramidAndCircles_Wind(benchmark::State& state) {
  for (auto _ : state) {
    Result r = RunEngine(false, true);
    state.SetIterationTime(r.seconds);
    state.counters["awake"] = r.awake;
  }
}

// Splitting a cut-ground outline of 2,000 points into convex pieces (a
// PolygonCollider2D rebuild); goal: well under a frame (16 ms).
void BM_DecomposeGroundOutline(benchmark::State& state) {
  std::vector<pt::Vec2> outline;
  for (int i = 0; i < 1998; ++i)
    outline.push_back({i * 0.02f, 3 + std::sin(i * 0.7f) + 0.5f * std::sin(i * 0.013f)});
  outline.push_back({39.94f, 0});
  outline.push_back({0, 0});
  for (auto _ : state) benchmark::DoNotOptimize(pt::DecomposeConvex(outline));
}
BENCHMARK(BM_DecomposeGroundOutline)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PyramidAndCircles_Engine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PyramidAndCircles_Box2D)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PyramidAndCircles_Ratio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PyramidAndCircles_Interpolated)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PyramidAndCircles_Wind)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
