#pragma once
// The rule the games' feedback vibrations share: hits and landings come in
// bursts, and a phone that restarted its motor for each would buzz without a
// pause. A request within `window` seconds of the start of the running
// vibration only replaces it when it is longer, and a replacement does not
// restart the window. Each game feeds it its own clock and setting.
#include <cstdint>

namespace pt {

class VibrationGate {
 public:
  enum class eVerdict { Start, Replace, Drop };

  explicit VibrationGate(double window) : window_(window) {}

  eVerdict Request(double now, std::int64_t milliseconds) {
    if (!InWindow(now)) {
      windowStart_ = now;
      runningMs_ = milliseconds;
      return eVerdict::Start;
    }
    if (milliseconds <= runningMs_) return eVerdict::Drop;
    runningMs_ = milliseconds;
    return eVerdict::Replace;
  }
  // A request of the vibrator's own length: it only starts outside the window.
  bool RequestDefault(double now) {
    if (InWindow(now)) return false;
    windowStart_ = now;
    return true;
  }
  bool InWindow(double now) const { return now - windowStart_ < window_; }
  std::int64_t runningMs() const { return runningMs_; }

 private:
  double window_;
  double windowStart_ = -1e9;
  std::int64_t runningMs_ = 0;
};

}  // namespace pt
