/*
 * Plays the panel motions as tweens on two separate targets, the backdrop image and a transform,
 * so a fade and a scale can run side by side. Opening writes a start value and tweens away from
 * it, while closing tweens from whatever value is current, so a half-open panel closes without a
 * jump.
 */
#include "core/ui/PanelMotions.h"

#include "engine/tween/Tweens.h"

namespace pt {

void BackdropFade(App& app, ui::Image* bg, float seconds) {
  if (!bg) return;
  auto* tweens = app.TryService<Tweens>();
  if (tweens) tweens->Kill(bg);
  bg->color = Color{0, 0, 0, 0};
  if (tweens) tweens->Fade(bg, PanelMotion::kBackdropAlpha, seconds).SetEase(Ease::Linear);
  else bg->SetAlpha(PanelMotion::kBackdropAlpha);
}

void ClosingFade(App& app, ui::Image* bg) {
  if (!bg) return;
  auto* tweens = app.TryService<Tweens>();
  if (!tweens) {
    bg->SetAlpha(0);
    return;
  }
  tweens->Kill(bg);
  tweens->Fade(bg, 0.0f, PanelMotion::kClosingSeconds).SetEase(Ease::Linear);
}

namespace {
void Grow(App& app, Transform* t, float delay, float seconds) {
  if (!t) return;
  auto* tweens = app.TryService<Tweens>();
  if (tweens) tweens->Kill(t);
  // Written at once even when there is a delay, so a late button stays at scale 0 until its wait
  // is over.
  t->SetLocalScale({0, 0, 1});
  if (!tweens) {
    t->SetLocalScale({1, 1, 1});
    return;
  }
  tweens->Scale(t, Vec3{1, 1, 1}, seconds).SetEase(Ease::OutBack).SetDelay(delay);
}
}  // namespace

void PopIn(App& app, Transform* board, float seconds) { Grow(app, board, 0, seconds); }

void PopOut(App& app, Transform* board, GameObject* deactivateWhenDone) {
  auto* tweens = app.TryService<Tweens>();
  // A panel that is already hidden has no motion to show and goes straight to the end state; with
  // no object given, the board counts as showing.
  bool showing = deactivateWhenDone ? deactivateWhenDone->activeInHierarchy() : true;
  if (!tweens || !board || !showing) {
    if (deactivateWhenDone) deactivateWhenDone->SetActive(false);
    return;
  }
  tweens->Kill(board);
  // The callback keeps a Ref and tests it, because the panel may be destroyed before the 0.25 s
  // are over.
  Ref<GameObject> done(deactivateWhenDone);
  tweens->Scale(board, Vec3{0, 0, 1}, PanelMotion::kPopOutSeconds).SetEase(Ease::InBack).OnComplete([done] {
    if (done) done->SetActive(false);
  });
}

void LateButtons(App& app, Transform* takeIt, Transform* skip, float skipDelay) {
  Grow(app, takeIt, PanelMotion::kTakeItDelay, PanelMotion::kLateButtonSeconds);
  Grow(app, skip, skipDelay, PanelMotion::kLateButtonSeconds);
}

}  // namespace pt
