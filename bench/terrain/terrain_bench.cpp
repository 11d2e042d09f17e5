// Destructible ground, the two things the toilet game's modes do with it:
//   CutSprite40      one swipe through a static 40-point sprite (a wobbly
//                    disc 4 units across) that splits it in two falling pieces:
//                    the band clipped out, the islands found, two piece objects
//                    made with their triangles, convex fixtures and bodies.
//                    Goal: well under 1 ms (a frame at 60 FPS has 16.7 ms, and a
//                    cut happens once on release, beside the rest of the frame).
//   EraseStroke60    a dig stroke of 60 brush steps (radius 0.3, 0.1 apart) over
//                    10 x 10 units of ground in chunks of 2 units; one step is
//                    what a finger held down costs each frame. Counter
//                    "ms_per_step"; goal: well under 1 ms per step (under 0.3).
//   EraseStep60WithPhysics  the same stroke with a physics step (0.02 s) after
//                    each brush step, 20 boxes resting on the ground: the
//                    rebuilt fixtures' contacts found again. Same goal per step.
// Building the scene is not timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/terrain/DestructibleSprite.h"
#include "engine/terrain/Terrain.h"

namespace {

std::unique_ptr<pt::App> MakeApp() {
  pt::AppConfig config;
  config.headlessFrameTime = 0.02;
  config.logToStderr = false;
  auto app = std::make_unique<pt::App>(config);
  pt::InstallContent(*app);
  pt::InstallPhysics(*app);
  pt::InstallTerrain(*app);
  return app;
}

pt::DestructibleSprite* AddSprite(pt::App& app, std::vector<pt::Vec2> outline, float chunkSize) {
  auto* go = app.CreateGameObject("Sprite");
  go->SetActive(false);
  auto* s = go->AddComponent<pt::DestructibleSprite>();
  s->chunkSize = chunkSize;
  s->pictureRect = pt::PolygonSet::FromPolygon(outline).Bounds();
  s->outline = std::move(outline);
  go->SetActive(true);
  return s;
}

std::vector<pt::Vec2> Wobbly40() {
  std::vector<pt::Vec2> pts;
  for (int i = 0; i < 40; ++i) {
    float a = 2 * pt::kPi * static_cast<float>(i) / 40;
    float r = 2 + 0.2f * std::sin(5 * a);
    pts.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return pts;
}

void BM_CutSprite40(benchmark::State& state) {
  auto app = MakeApp();
  auto& terrain = app->GetService<pt::Terrain>();
  std::size_t pieces = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (auto* s : std::vector(terrain.sprites())) app->DestroyImmediate(s->gameObject());
    AddSprite(*app, Wobbly40(), 0);
    // A step between cuts, as in play: Box2D empties its list of moved
    // proxies there (without it that list, searched on every fixture
    // destroyed, only grows).
    app->GetService<pt::Physics2D>().Simulate(0.02f);
    state.ResumeTiming();
    pieces = terrain.Slice({-3, 0.3f}, {3, -0.2f}, 0.1f).pieces.size();
  }
  state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_CutSprite40)->Unit(benchmark::kMicrosecond);

template <bool kPhysics> void Stroke(benchmark::State& state) {
  constexpr int kSteps = 60;
  std::unique_ptr<pt::App> app;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    app = MakeApp();
    auto& t = app->GetService<pt::Terrain>();
    auto& p = app->GetService<pt::Physics2D>();
    AddSprite(*app, {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}, 2);
    if (kPhysics) {
      for (int i = 0; i < 20; ++i) {
        auto* box = app->CreateGameObject("Box");
        box->transform()->SetPosition({-4.75f + 0.5f * i, 5.2f});
        box->AddComponent<pt::Rigidbody2D>();
        box->AddComponent<pt::BoxCollider2D>()->SetSize({0.4f, 0.4f});
      }
      for (int i = 0; i < 50; ++i) p.Simulate(0.02f);
    }
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    // Down through the ground and across, as a finger digs a tunnel.
    for (int i = 0; i < kSteps; ++i) {
      pt::Vec2 at = i < 30 ? pt::Vec2{-1.0f, 4.8f - 0.1f * i} : pt::Vec2{-1.0f + 0.1f * (i - 30), 1.8f};
      t.Erase(at, 0.3f);
      if (kPhysics) p.Simulate(0.02f);
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ms_per_step"] =
      benchmark::Counter(seconds * 1000 / kSteps / static_cast<double>(state.iterations()));
}

void BM_EraseStroke60(benchmark::State& state) { Stroke<false>(state); }
void BM_EraseStep60WithPhysics(benchmark::State& state) { Stroke<true>(state); }
BENCHMARK(BM_EraseStroke60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EraseStep60WithPhysics)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
