/*
 * Gives local time in days, seconds or milliseconds, all rounded down from one value in seconds:
 * the ManClock's if set, else the device's.
 */
#include "man/base/Util.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/object/App.h"

namespace pt::man {

double Util::LocalNow() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t secs = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  double utc = duration<double>(now.time_since_epoch()).count();
  // The offset includes daylight saving; two hours ahead of UTC adds 7200.
  return utc + static_cast<double>(local.tm_gmtoff);
}

double Util::GetCurrentTimeInDouble(App& app) {
  auto& clock = app.GetService<ManClock>();
  return clock.now ? clock.now() : LocalNow();
}

std::int64_t Util::GetCurrentTime(App& app) {
  return static_cast<std::int64_t>(std::floor(GetCurrentTimeInDouble(app)));
}

std::int64_t Util::GetCurrentTimeInDays(App& app) {
  // 90000 s is day 1; floor puts -1 s in day -1, where a bare cast would give 0.
  return static_cast<std::int64_t>(std::floor(GetCurrentTimeInDouble(app) / 86400.0));
}

std::int64_t Util::GetCurrentTimeInMills(App& app) {
  return static_cast<std::int64_t>(std::floor(GetCurrentTimeInDouble(app) * 1000.0));
}

}  // namespace pt::man
