// Headless speed: how fast the game runs without a display.
//   DrawToPeeLevel/SkipUnseenFrames   the shipped DrawToPee level 1 played to its win with its
//                                     solution, as --validate-levels plays it (no frame rasterized).
//                                     Counter "sim_per_wall": game seconds of the level per wall
//                                     second of its play (target >= 50 on one core);
//                                     "with_setup": the same counting the fresh app and the level's load
//   DrawToPeeLevel/DrawEveryFrame     the same play rasterizing every frame (what headless runs did before)
//   ValidateDrawToPee/jobs:N          --validate-levels DrawToPee over the shipped levels with N
//                                     processes at once; counter "levels_per_s"
// Run the level figures pinned to one core (taskset -c N) for the one-core goal.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/LevelValidator.h"

namespace pt {
namespace {

LevelSolution Solution(int level) {
  std::string file = std::string(PT_CONTENT_DIR) + "/Solutions/DrawToPee/Level" + std::to_string(level) + ".json";
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  LevelSolution s;
  std::string error;
  if (!ParseLevelSolution(text.str(), file, s, error)) std::abort();
  return s;
}

void DrawToPeeLevel(benchmark::State& state, bool drawAll) {
  LevelSolution solution = Solution(1);
  LevelPlayOptions options;
  options.drawAllFrames = drawAll;
  double simSeconds = 0, playSeconds = 0, setupSeconds = 0;
  for (auto _ : state) {
    LevelPlayResult r = PlayDrawToPee(PT_CONTENT_DIR, 1, solution.strokes, options);
    if (!r.error.empty() || r.endings.empty() || !r.endings.front()) {
      state.SkipWithError("the level was not won");
      return;
    }
    state.SetIterationTime(r.playSeconds);
    simSeconds += static_cast<double>(r.playFrames) / 60.0;
    playSeconds += r.playSeconds;
    setupSeconds += r.setupSeconds;
  }
  state.counters["sim_per_wall"] = simSeconds / playSeconds;
  state.counters["with_setup"] = simSeconds / (playSeconds + setupSeconds);
  state.counters["setup_ms"] = setupSeconds * 1000 / static_cast<double>(state.iterations());
  state.counters["level_s"] = simSeconds / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(DrawToPeeLevel, SkipUnseenFrames, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawToPeeLevel, DrawEveryFrame, true)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

void ValidateDrawToPee(benchmark::State& state) {
  ValidateOptions options;
  options.jobs = static_cast<int>(state.range(0));
  int levels = 0;
  for (auto _ : state) {
    std::ostringstream out;
    if (ValidateLevels(PT_CONTENT_DIR, "DrawToPee", out, options) != 0) {
      state.SkipWithError("a level failed");
      return;
    }
    std::istringstream lines(out.str());
    for (std::string l; std::getline(lines, l);) levels += l.find(": ok") != std::string::npos;
  }
  state.counters["levels_per_s"] = benchmark::Counter(levels, benchmark::Counter::kIsRate);
}
BENCHMARK(ValidateDrawToPee)->ArgName("jobs")->Arg(1)->Arg(4)->Arg(8)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pt

BENCHMARK_MAIN();
