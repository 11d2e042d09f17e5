// Preference store speed: a burst of committed writes, and cached reads.
// "ratio" is the measured figure over its budget (at most 1 passes).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/object/Log.h"
#include "engine/object/Trace.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// Gives a benchmark a scratch folder for its store and deletes the folder with all its contents on
// destruction.
struct BenchFolder {
  std::string path;
  BenchFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "pt-prefs-bench-XXXXXX").string();
    // mkdtemp overwrites the X's inside tmpl, so it needs a mutable buffer; if it fails, path
    // becomes a fixed name relative to the working directory.
    path = mkdtemp(tmpl.data()) ? tmpl : "pt-prefs-bench";
  }
  ~BenchFolder() {
    // With an error_code, a failed removal is not thrown out of the destructor, which would end
    // the process.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

std::vector<std::string> Keys(int n) {
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) keys.push_back("level_fail_" + std::to_string(i));
  return keys;
}

// 10,000 SetInt calls, each committed to the database; budget 1 s in all.
void BM_Prefs_SetInt_10000(benchmark::State& state) {
  // Declared before prefs, so it is destroyed after it and the folder outlives the store.
  BenchFolder folder;
  pt::Log log;
  log.SetEcho(false);
  pt::Trace trace;
  pt::PlayerPrefs prefs(folder.path, log, trace);
  if (!prefs.persistent()) state.SkipWithError("no database");
  auto keys = Keys(10000);
  int round = 0;
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    ++round;
    // The round makes each key's value new: key 5 gets 10005, then 20005.
    for (int i = 0; i < 10000; ++i) prefs.SetInt(pt::PrefKey{keys[i]}, round * 10000 + i);
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Mean seconds per round of 10,000 writes over the 1 s budget.
  state.counters["ratio"] = seconds / static_cast<double>(state.iterations()) / 1.0;
}
BENCHMARK(BM_Prefs_SetInt_10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// GetInt of a cached key; budget 100 ns a call.
void BM_Prefs_GetInt_Cached(benchmark::State& state) {
  BenchFolder folder;
  pt::Log log;
  log.SetEcho(false);
  pt::Trace trace;
  pt::PlayerPrefs prefs(folder.path, log, trace);
  auto keys = Keys(1000);
  // Set before the clock starts, so the timed loop only reads.
  for (int i = 0; i < 1000; ++i) prefs.SetInt(pt::PrefKey{keys[i]}, i);
  std::size_t i = 0;
  std::int64_t sum = 0;
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    sum += prefs.GetInt(pt::PrefKey{keys[i]}, -1);
    i = (i + 1) % keys.size();
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Keeps the compiler from discarding the sum and the reads behind it.
  benchmark::DoNotOptimize(sum);
  // A mean of 50 ns a call gives 0.5.
  state.counters["ratio"] = seconds / static_cast<double>(state.iterations()) / 100e-9;
}
BENCHMARK(BM_Prefs_GetInt_Cached);

}  // namespace

BENCHMARK_MAIN();
