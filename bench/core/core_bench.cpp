// Cost of the shared runtime services: an emit and a dispatch to a handful of
// listeners, scheduling delayed actions, and a pooled spawn + recycle against
// building and destroying the same template.
// Goals: an emit or dispatch to 10 listeners in under 2 us; a delayed action
// (schedule, wait, run) under 2 us; a pooled spawn + recycle at least 3 times
// cheaper than Instantiate + Destroy (counter "ratio" = fresh / pooled).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/Core.h"
#include "engine/content/Content.h"

namespace pt {
namespace {

struct Counter : Component {
  int n = 0;
  void OnEvent() { ++n; }
};

struct CountingListener : IClientEventListener {
  int n = 0;
  void OnClientEventHandler(ClientEventType, const ClientEventParams&) override { ++n; }
};

std::unique_ptr<App> MakeApp(const std::string& contentDir = "") {
  AppConfig c;
  c.contentDir = contentDir;
  c.logToStderr = false;
  auto app = std::make_unique<App>(c);
  InstallContent(*app);
  InstallCore(*app);
  return app;
}

void BM_GameBusEmitWithData(benchmark::State& state) {
  auto app = MakeApp();
  auto& bus = app->GetService<GameEventBus>();
  for (int i = 0; i < state.range(0); ++i) {
    auto* c = app->CreateGameObject("listener")->AddComponent<Counter>();
    bus.StartListening(EventName{"CountDown5"}, c, &Counter::OnEvent);
  }
  int v = 0;
  for (auto _ : state) bus.EmitWithData(EventName{"CountDown5"}, ++v);
}
BENCHMARK(BM_GameBusEmitWithData)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_ClientEventDispatch(benchmark::State& state) {
  auto app = MakeApp();
  auto& bus = app->GetService<EventManager>();
  std::vector<CountingListener> listeners(static_cast<std::size_t>(state.range(0)));
  for (auto& l : listeners) bus.RegisterClientEventListener(ClientEventType::Changepage, &l);
  for (auto _ : state) bus.DispatchClientEvent(ClientEventType::Changepage, {std::int32_t{2}});
}
BENCHMARK(BM_ClientEventDispatch)->Arg(10)->Unit(benchmark::kMicrosecond);

// 100 delays of one frame scheduled and run; the figure is per delayed action.
void BM_DelayInvoke(benchmark::State& state) {
  auto app = MakeApp();
  int ran = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) TimedSequenceHelper::DelayInvoke(*app, [&ran] { ++ran; }, 0.0f, false);
    app->RunFrames(2);
  }
  state.counters["per_action"] = benchmark::Counter(100.0 * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DelayInvoke)->Unit(benchmark::kMicrosecond);

std::string WriteCoinTemplate() {
  auto dir = std::filesystem::temp_directory_path() / "pt-core-bench-content";
  std::filesystem::create_directories(dir / "Fx");
  std::string children;
  for (int i = 0; i < 9; ++i) children += std::string(i ? "," : "") + R"({"name": "Part)" + std::to_string(i) + R"("})";
  std::ofstream(dir / "Fx/Coin.json") << R"({"name": "Coin", "children": [)" + children + "]}";
  return dir.string();
}

// A 10-object template: a pooled spawn + recycle per iteration, and the same
// number of Instantiate + Destroy (with the frame that destroys) for the ratio.
void BM_PoolSpawnRecycle(benchmark::State& state) {
  auto app = MakeApp(WriteCoinTemplate());
  ObjectPool::CreatePool(*app, "Fx/Coin", 4);
  const int kFresh = 2000;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kFresh; ++i) {
    app->Destroy(Instantiate(*app, "Fx/Coin"));
    if (i % 100 == 99) app->Frame();
  }
  app->Frame();
  double freshSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / kFresh;

  t0 = std::chrono::steady_clock::now();
  for (auto _ : state) ObjectPool::Recycle(ObjectPool::Spawn(*app, "Fx/Coin"));
  double pooledSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / static_cast<double>(state.iterations());
  state.counters["ratio"] = freshSeconds / pooledSeconds;
  state.counters["fresh_us"] = freshSeconds * 1e6;
}
BENCHMARK(BM_PoolSpawnRecycle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pt

BENCHMARK_MAIN();
