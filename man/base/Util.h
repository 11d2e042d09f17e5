#pragma once
// The man game's clocks: the device's local time counted from 1 January 1970
// 00:00 read as a local date, so day numbers change at local midnight (the
// daily reward, the collect-star count). Seconds are 64-bit: they run past
// 2038. A test sets the App's ManClock to a time of its choosing.
#include <cstdint>
#include <functional>

namespace pt {
class App;
}

namespace pt::man {

// Per App: when `now` is set it answers instead of the device's clock (local seconds with fractions).
struct ManClock {
  std::function<double()> now;
};

struct Util {
  static std::int64_t GetCurrentTime(App& app);
  static std::int64_t GetCurrentTimeInDays(App& app);
  static std::int64_t GetCurrentTimeInMills(App& app);
  static double GetCurrentTimeInDouble(App& app);
  // The local seconds of the device's clock now.
  static double LocalNow();
};

}  // namespace pt::man
