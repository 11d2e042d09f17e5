#pragma once
// Seeded random numbers. The mapping from the generator to ranges is ours, not
// the standard library's distributions, so a seed gives the same numbers everywhere.
#include <cstdint>
#include <random>

namespace pt {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void InitState(std::uint64_t seed) { engine_.seed(seed); }
  // [0, 1]
  float value() { return static_cast<float>(Next() * (1.0 / 4294967295.0)); }
  // Integers: min inclusive, max exclusive (max <= min returns min).
  int Range(int min, int max) {
    if (max <= min) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
  }
  // Floats: both ends inclusive.
  float Range(float min, float max) { return min + (max - min) * value(); }

 private:
  std::uint64_t Next() { return static_cast<std::uint32_t>(engine_()); }
  std::mt19937 engine_;
};

}  // namespace pt
