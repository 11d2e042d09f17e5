// Tween update cost: 5,000 running tweens advanced in one frame must stay
// under 1 ms. Reported as the frame time and its share of that budget.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "engine/tween/Tweens.h"

namespace {

void BM_Tween_5000RunningPerFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  pt::AppConfig config;
  config.logToStderr = false;
  pt::App app(config);
  pt::InstallContent(app);
  pt::InstallTween(app);
  auto& tweens = app.GetService<pt::Tweens>();
  // A realistic mix: moves, scales, rotations and a few sequences, all endless.
  for (int i = 0; i < count; ++i) {
    auto* go = app.CreateGameObject("T" + std::to_string(i));
    auto* t = go->transform();
    switch (i % 4) {
      case 0: tweens.LocalMove(t, {100, 50, 0}, 1.0f + i % 7 * 0.1f).SetLoops(-1, pt::LoopType::Yoyo); break;
      case 1: tweens.Scale(t, 2.0f, 0.7f).SetEase(pt::Ease::OutBack).SetLoops(-1, pt::LoopType::Restart); break;
      case 2: tweens.LocalRotate(t, 360, 2.0f).SetEase(pt::Ease::Linear).SetLoops(-1, pt::LoopType::Incremental); break;
      case 3: tweens.LocalMoveY(t, 30, 0.5f).SetEase(pt::Ease::InOutCubic).SetLoops(-1, pt::LoopType::Yoyo); break;
    }
  }
  const float dt = 1.0f / 60.0f;
  double seconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    tweens.Advance(dt, dt);
    benchmark::ClobberMemory();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["tweens"] = static_cast<double>(tweens.activeCount());
  // Share of the 1 ms budget one frame takes (must stay below 1).
  double msPerFrame = seconds * 1000.0 / static_cast<double>(state.iterations());
  state.counters["ms_per_frame"] = msPerFrame;
  state.counters["ratio"] = msPerFrame / 1.0;
}
BENCHMARK(BM_Tween_5000RunningPerFrame)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
