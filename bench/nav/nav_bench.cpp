// Grid path-finding, what a chasing monster costs at each of its searches:
//   Search200Scattered  A* corner to corner on a 200 x 200 grid with 20% of
//                       the cells blocked at random (seed 3), smoothing
//                       included (GridGraph::FindPath does both).
//   Search200Walls      the same grid crossed by 9 long walls, each with one
//                       gap at alternate ends: the search must wind through
//                       nearly the whole map (the bad case; counter
//                       "expanded").
//   Search200Near       a 20-cell chase on the scattered grid: what a
//                       monster's repath usually is.
//   Rescan8x8           an 8 x 8 cell rescan through physics overlaps (a dig
//                       step touching one chunk of ground).
//   Scan200             the whole 200 x 200 grid scanned through physics
//                       overlaps, 200 boxes in the world: once when a level
//                       starts (goal: under 20 ms, a frame or so).
// Goal: a typical search (a monster's chase, Near) well under 1 ms; a search
// across the whole 200 x 200 grid (Scattered) under 1 ms too, and the walls
// case under 2 ms. A monster searches twice a second, so even the bad case
// is a small part of one 16.7 ms frame. Figures in docs/perf.md (the whole-
// grid searches do not meet their goal yet). Building the maps is not timed.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "engine/content/Content.h"
#include "engine/nav/AStar.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/Navigation.h"
#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/terrain/Terrain.h"

namespace {

constexpr int kSize = 200;

pt::GridMap Scattered() {
  pt::GridMap map(kSize, kSize);
  std::mt19937 rng(3);
  std::bernoulli_distribution wall(0.2);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) map.SetBlocked({x, y}, wall(rng));
  map.SetBlocked({0, 0}, false);
  map.SetBlocked({kSize - 1, kSize - 1}, false);
  return map;
}

pt::GridMap Walls() {
  pt::GridMap map(kSize, kSize);
  for (int i = 1; i <= 9; ++i) {
    int x = i * 20;
    for (int y = 0; y < kSize; ++y) map.SetBlocked({x, y}, true);
    map.SetBlocked({x, i % 2 ? kSize - 1 : 0}, false);
  }
  return map;
}

// The search and the smoothing, as FindPath runs them, on a map in cell units.
void Search(benchmark::State& state, const pt::GridMap& map, pt::GridCell from, pt::GridCell to) {
  pt::AStarSearch search;
  std::vector<pt::GridCell> cells;
  std::vector<pt::Vec2> pts;
  int expanded = 0;
  for (auto _ : state) {
    auto r = search.Find(map, from, to, 0, cells);
    if (r.status != pt::PathStatus::Found) state.SkipWithError("no path");
    pts.clear();
    for (pt::GridCell c : cells) pts.push_back({static_cast<float>(c.x) + 0.5f, static_cast<float>(c.y) + 0.5f});
    auto smooth = pt::SmoothPath(map, pts);
    benchmark::DoNotOptimize(smooth.data());
    expanded = r.expanded;
  }
  state.counters["expanded"] = expanded;
}

void Search200Scattered(benchmark::State& state) {
  static const pt::GridMap map = Scattered();
  Search(state, map, {0, 0}, {kSize - 1, kSize - 1});
}
BENCHMARK(Search200Scattered)->Unit(benchmark::kMicrosecond);

void Search200Walls(benchmark::State& state) {
  static const pt::GridMap map = Walls();
  Search(state, map, {0, 0}, {kSize - 1, kSize - 1});
}
BENCHMARK(Search200Walls)->Unit(benchmark::kMicrosecond);

void Search200Near(benchmark::State& state) {
  static const pt::GridMap map = [] {
    pt::GridMap m = Scattered();
    m.SetBlocked({90, 100}, false);
    m.SetBlocked({110, 100}, false);
    return m;
  }();
  Search(state, map, {90, 100}, {110, 100});
}
BENCHMARK(Search200Near)->Unit(benchmark::kMicrosecond);

std::unique_ptr<pt::App> BoxWorld(pt::GridGraph*& grid) {
  pt::AppConfig config;
  config.logToStderr = false;
  auto owned = std::make_unique<pt::App>(config);
  pt::App& app = *owned;
  pt::InstallContent(app);
  pt::InstallPhysics(app);
  pt::InstallTerrain(app);
  pt::InstallNav(app);
  // 200 boxes over a 50 x 50 unit world, cells of 0.25.
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> at(-25, 25);
  for (int i = 0; i < 200; ++i) {
    pt::GameObject* go = app.CreateGameObject("Box");
    go->transform()->SetPosition({at(rng), at(rng), 0});
    go->AddComponent<pt::BoxCollider2D>()->SetSize({1.5f, 0.7f});
  }
  auto* g = app.CreateGameObject("Grid")->AddComponent<pt::GridGraph>();
  g->origin = {-25, -25};
  g->cellSize = 0.25f;
  g->width = g->height = kSize;
  grid = g;
  return owned;
}

void Rescan8x8(benchmark::State& state) {
  pt::GridGraph* g = nullptr;
  auto app = BoxWorld(g);
  g->Scan();
  for (auto _ : state) g->Rescan({0, 0, 2, 2});
}
BENCHMARK(Rescan8x8)->Unit(benchmark::kMicrosecond);

void Scan200(benchmark::State& state) {
  pt::GridGraph* g = nullptr;
  auto app = BoxWorld(g);
  for (auto _ : state) g->Scan();
  state.counters["blocked"] = g->map().BlockedCount();
}
BENCHMARK(Scan200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
