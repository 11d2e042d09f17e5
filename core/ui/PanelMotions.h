#pragma once
// The show and hide motions the menu panels share, so every popup of both
// games opens and closes with the same feel:
// - backdrop fade: the panel's dark backdrop from transparent to alpha 0.85;
// - closing fade: the backdrop back to transparent over 0.1 s;
// - pop in: the board grows from nothing with a little overshoot;
// - pop out: the board shrinks away and the panel switches off at the end;
// - late buttons: an offer's take-it button pops in after 0.5 s and its
//   no-thanks button only later, so the player sees the offer first.
// Each motion first stops what the same object was still doing (a closing
// motion still running would switch off a panel that was just opened
// again). Without the tween service the end state is set at once.
#include "engine/object/App.h"
#include "engine/ui/Graphic.h"

namespace pt {

struct PanelMotion {
  static constexpr float kBackdropAlpha = 0.85f;
  static constexpr float kBackdropSeconds = 0.25f;
  static constexpr float kClosingSeconds = 0.1f;
  static constexpr float kPopInSeconds = 0.5f;
  static constexpr float kPopOutSeconds = 0.25f;
  static constexpr float kTakeItDelay = 0.5f;
  static constexpr float kLateButtonSeconds = 0.5f;
};

void BackdropFade(App& app, ui::Image* bg, float seconds = PanelMotion::kBackdropSeconds);
void ClosingFade(App& app, ui::Image* bg);
void PopIn(App& app, Transform* board, float seconds = PanelMotion::kPopInSeconds);
// `deactivateWhenDone` is switched off when the board has shrunk (at once
// without tweens); it may be null.
void PopOut(App& app, Transform* board, GameObject* deactivateWhenDone);
// Either button may be null.
void LateButtons(App& app, Transform* takeIt, Transform* skip, float skipDelay);

}  // namespace pt
