/*
 * Turns vibration requests into trace entries, with one gate per App judging from game time
 * whether a request starts, replaces the running one or is dropped.
 */
#include "dog/profile/Vibration2.h"

#include "dog/profile/UserConfig2.h"
#include "engine/object/App.h"

namespace pt::dog {

Vibration2& Vibration2::Instance(App& app) { return app.GetService<Vibration2>(); }

void Vibration2::Request(App& app, std::int64_t milliseconds) {
  if (!UserConfig2::Instance(app).Vibrate()) return;
  switch (gate_.Request(app.time().timeAsDouble(), milliseconds)) {
    case VibrationGate::eVerdict::Drop: return;
    // Cancelling comes first, so the trace shows vibrateCancel and then the new vibrate.
    case VibrationGate::eVerdict::Replace: Cancel(app); break;
    case VibrationGate::eVerdict::Start: break;
  }
  app.trace().Write("vibrate", {{"ms", milliseconds}});
}

void Vibration2::Request(App& app) {
  if (gate_.RequestDefault(app.time().timeAsDouble())) app.trace().Write("vibrate", nlohmann::json::object());
}

// Passes by both the setting and the gate, so the gate's running length does not change.
void Vibration2::Pattern(App& app, const std::vector<std::int64_t>& pattern, int repeat) {
  app.trace().Write("vibrate", {{"pattern", pattern}, {"repeat", repeat}});
}

void Vibration2::Cancel(App& app) { app.trace().Write("vibrateCancel", nlohmann::json::object()); }

}  // namespace pt::dog
