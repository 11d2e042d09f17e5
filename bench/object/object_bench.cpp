// Frame cost of many components, template copies, and checking all content.
// Goals: an empty Update costs at most 10 ns per component (the frame calls
// only the per-frame methods a type overrides, over a compact list);
// Instantiate + Destroy of a 20-object template at most 10 us per copy.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "app/Demo.h"
#include "app/Modules.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"

namespace pt {
namespace {

struct Empty : Component {
  void Update() override {}
};

void BM_FrameWithEmptyUpdates(benchmark::State& state) {
  App app;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) app.CreateGameObject("o")->AddComponent<Empty>();
  app.Frame();
  for (auto _ : state) app.Frame();
  // Seconds per component-update; shown in the unit of the table (here us).
  state.counters["per_component"] = benchmark::Counter(
      static_cast<double>(n) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Tagged : Component {
  int value = 0;
  Ref<GameObject> link;
};

std::string TwentyObjectTemplate() {
  std::string children;
  for (int i = 0; i < 19; ++i) {
    if (i) children += ",";
    children += R"({"name": "C)" + std::to_string(i) +
                R"(", "transform": {"position": [1, 2]}, "components": [{"type": "Tagged", "value": 3, "link": "#"}]})";
  }
  return R"({"name": "Prop", "components": [{"type": "Tagged", "value": 1}], "children": [)" + children + "]}";
}

void BM_InstantiateDestroy20(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "pt-bench-content";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "Prop.json") << TwentyObjectTemplate();
  AppConfig c;
  c.contentDir = dir.string();
  c.logToStderr = false;
  App app(c);
  InstallContent(app);
  app.GetService<ComponentRegistry>()
      .Register<Tagged>("Tagged")
      .Field("value", &Tagged::value)
      .Field("link", &Tagged::link);
  app.GetService<Resources>().LoadTemplate("Prop");
  for (auto _ : state) {
    GameObject* go = Instantiate(app, "Prop");
    app.DestroyImmediate(go);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_InstantiateDestroy20)->Unit(benchmark::kMicrosecond);

// Loading and checking every file of content/ with every module installed.
void BM_CheckAllContent(benchmark::State& state) {
  AppConfig c;
  c.contentDir = PT_CONTENT_DIR;
  c.logToStderr = false;
  int errors = 0, files = 0;
  for (auto _ : state) {
    App app(c);
    InstallModules(app);
    InstallDemo(app);
    ContentReport r = CheckContent(app);
    errors = static_cast<int>(r.errors.size());
    files = r.files;
  }
  state.counters["files"] = files;
  state.counters["errors"] = errors;
}
BENCHMARK(BM_CheckAllContent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pt

BENCHMARK_MAIN();
