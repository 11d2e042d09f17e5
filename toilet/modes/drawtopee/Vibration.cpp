#include "toilet/modes/drawtopee/Vibration.h"

#include <cmath>

#include "engine/object/App.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "toilet/profile/UserConfig.h"

namespace pt::toilet {

namespace {
constexpr const char* kShakeId = "toilet.vibration";
constexpr float kShakeAmplitude = 0.04f;  // world units: felt, not seen as a jump

// The desktop has no vibrator: the view trembles for the vibration's length.
void ShakeView(App& app, int milliseconds) {
  auto* tweens = app.TryService<Tweens>();
  Camera* cam = Camera::main(app);
  if (!tweens || !cam) return;
  tweens->KillById(kShakeId, true);  // the running shake puts the view back first
  Transform* t = cam->transform();
  Vec3 rest = t->position();
  tweens->To<float>([] { return 0.0f; },
                    [t, rest](const float& v) {
                      float off = std::sin(v * 6.2831853f) * kShakeAmplitude * (1 - v);
                      t->SetPosition(rest + Vec3{off, off * 0.5f, 0});
                    },
                    1.0f, milliseconds / 1000.0f, t)
      .SetId(kShakeId)
      .SetUpdate(true)
      .OnKill([t, rest] { t->SetPosition(rest); })
      .OnComplete([t, rest] { t->SetPosition(rest); });
}
}  // namespace

Vibration& Vibration::Instance(App& app) { return app.GetService<Vibration>(); }

void Vibration::Request(App& app, int milliseconds) {
  if (!UserConfig::Instance(app).Vibrate()) return;
  if (gate_.Request(app.time().unscaledTimeAsDouble(), milliseconds) == VibrationGate::eVerdict::Drop) return;
  Start(app, milliseconds);
}

void Vibration::Start(App& app, int milliseconds) {
  app.trace().Write("vibrate", {{"ms", milliseconds}});
  ShakeView(app, milliseconds);
}

}  // namespace pt::toilet
