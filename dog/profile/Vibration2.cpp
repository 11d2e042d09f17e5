#include "dog/profile/Vibration2.h"

#include "dog/profile/UserConfig2.h"
#include "engine/object/App.h"

namespace pt::dog {

Vibration2& Vibration2::Instance(App& app) { return app.GetService<Vibration2>(); }

bool Vibration2::InWindow(App& app) const { return app.time().timeAsDouble() < timeVibrate_; }

void Vibration2::Start(App& app, std::int64_t milliseconds) {
  currentStrengthVibrate_ = milliseconds;
  app.trace().Write("vibrate", {{"ms", milliseconds}});
}

void Vibration2::Request(App& app, std::int64_t milliseconds) {
  if (!UserConfig2::Instance(app).Vibrate()) return;
  if (!InWindow(app)) {
    timeVibrate_ = app.time().timeAsDouble() + kWindow;
    Start(app, milliseconds);
    return;
  }
  // A stronger request replaces the running one; the window is not restarted.
  if (milliseconds <= currentStrengthVibrate_) return;
  Cancel(app);
  Start(app, milliseconds);
}

void Vibration2::Request(App& app) {
  if (InWindow(app)) return;
  timeVibrate_ = app.time().timeAsDouble() + kWindow;
  app.trace().Write("vibrate", nlohmann::json::object());
}

void Vibration2::Pattern(App& app, const std::vector<std::int64_t>& pattern, int repeat) {
  app.trace().Write("vibrate", {{"pattern", pattern}, {"repeat", repeat}});
}

void Vibration2::Cancel(App& app) { app.trace().Write("vibrateCancel", nlohmann::json::object()); }

}  // namespace pt::dog
