#include "core/ui/ScreenFade.h"

#include "engine/object/App.h"

namespace pt {

void ScreenTransition::EndFadeIn() {
  // The event runs once: a second marker (a replayed clip) finds nothing.
  auto e = std::move(evt);
  evt = nullptr;
  if (e) e();
}

void ScreenFade::HideLayer() {
  if (fadeMenu) fadeMenu->SetActive(false);
}

void ScreenFade::FadeIn(std::function<void()> event) {
  if (blockObj) blockObj->SetActive(true);
  if (!transitionUI) {
    // Without its picture the fade is only a pause; the event still runs.
    app().log().Error("{} has no transition: the screen is not covered", gameObject()->name());
    if (event) event();
    return;
  }
  transitionUI->evt = std::move(event);
  if (transitionUI->anim) transitionUI->anim->Play("FadeIn");
  else transitionUI->EndFadeIn();
}

void ScreenFade::FadeOut() {
  if (!transitionUI) return;
  if (transitionUI->anim) transitionUI->anim->Play("FadeOut");
  transitionUI->evt = nullptr;
}

Seq ScreenFade::FadeSequence(std::function<void()> event) {
  if (fadeMenu) fadeMenu->SetActive(true);
  FadeIn(std::move(event));
  co_await Wait(kCoveredSeconds);
  if (blockObj) blockObj->SetActive(false);
  FadeOut();
  co_await Wait(kFadeOutSeconds);
  if (fadeMenu) fadeMenu->SetActive(false);
}

void ScreenFade::Fade(std::function<void()> event) {
  // The sequence belongs to the persistent runner: the fade keeps going while
  // the scene under it changes.
  app().sequences().Start(FadeSequence(std::move(event)), this, liveness());
}

}  // namespace pt
