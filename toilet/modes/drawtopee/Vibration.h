#pragma once
// The toilet game's feedback vibrations, in unscaled time (core's
// VibrationGate: requests closer than 0.1 s to the start of the running one
// only replace it when they are longer). On the
// desktop a vibration is a short shake of the view; every started vibration
// is written to the trace ("vibrate", ms).
#include "core/feedback/VibrationGate.h"

namespace pt {
class App;
namespace toilet {

class Vibration {
 public:
  static constexpr float kWindow = 0.1f;
  // The vibration helper of this App.
  static Vibration& Instance(App& app);
  static void Vibrate(App& app, int milliseconds) { Instance(app).Request(app, milliseconds); }

  void Request(App& app, int milliseconds);
  int runningMs() const { return static_cast<int>(gate_.runningMs()); }

 private:
  void Start(App& app, int milliseconds);
  VibrationGate gate_{kWindow};
};

}  // namespace toilet
}  // namespace pt
