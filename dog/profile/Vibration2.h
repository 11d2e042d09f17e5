#pragma once
// The dog game's feedback vibrations, gated by the dog profile's vibration
// setting. A request within 0.1 s of game time after the last one started
// only replaces it when it is longer. The desktop has no vibrator: every
// request the vibrator would get is written to the trace ("vibrate" with ms,
// or "vibrateCancel").
#include <cstdint>
#include <vector>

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

  std::int64_t currentStrengthVibrate() const { return currentStrengthVibrate_; }

 private:
  bool InWindow(App& app) const;
  void Start(App& app, std::int64_t milliseconds);

  double timeVibrate_ = 0;  // game time at which the window ends
  std::int64_t currentStrengthVibrate_ = 0;
};

}  // namespace dog
}  // namespace pt
