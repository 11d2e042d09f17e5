#pragma once
// The dog game's feedback vibrations, gated by the dog profile's vibration
// setting and, in game time, by core's VibrationGate: a request within 0.1 s
// after the last one started only replaces it when it is longer. The desktop has no vibrator: every
// request the vibrator would get is written to the trace ("vibrate" with ms,
// or "vibrateCancel").
#include <cstdint>
#include <vector>

#include "core/feedback/VibrationGate.h"

namespace pt {
class App;
namespace dog {

class Vibration2 {
 public:
  static constexpr float kWindow = 0.1f;
  // The vibration helper of this App.
  static Vibration2& Instance(App& app);
  static void Vibrate(App& app, std::int64_t milliseconds) { Instance(app).Request(app, milliseconds); }

  // Does nothing when the profile's vibration is off.
  void Request(App& app, std::int64_t milliseconds);
  // The same window, the vibrator's default length, whatever the setting.
  void Request(App& app);
  void Pattern(App& app, const std::vector<std::int64_t>& pattern, int repeat);
  void Cancel(App& app);
  static bool HasVibrator() { return true; }

  std::int64_t currentStrengthVibrate() const { return gate_.runningMs(); }

 private:
  VibrationGate gate_{kWindow};
};

}  // namespace dog
}  // namespace pt
