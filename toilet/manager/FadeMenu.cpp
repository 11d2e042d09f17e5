#include "toilet/manager/FadeMenu.h"

namespace pt::toilet {

void TransitionUI::EndFadeIn() {
  // The event runs once: a second marker (a replayed clip) finds nothing.
  auto e = std::move(evt);
  evt = nullptr;
  if (e) e();
}

void FadeMenu::OnAwake() {
  if (fadeMenu) fadeMenu->SetActive(false);
}

void FadeMenu::FadeIn(std::function<void()> event) {
  if (blockObj) blockObj->SetActive(true);
  if (!transitionUI) {
    // Without its picture the fade is only a pause; the event still runs.
    app().log().Error("FadeMenu has no TransitionUI: the screen is not covered");
    if (event) event();
    return;
  }
  transitionUI->evt = std::move(event);
  if (transitionUI->anim) transitionUI->anim->Play("FadeIn");
  else transitionUI->EndFadeIn();
}

void FadeMenu::FadeOut() {
  if (!transitionUI) return;
  if (transitionUI->anim) transitionUI->anim->Play("FadeOut");
  transitionUI->evt = nullptr;
}

Seq FadeMenu::FadeSequence(std::function<void()> event) {
  if (fadeMenu) fadeMenu->SetActive(true);
  FadeIn(std::move(event));
  co_await Wait(1.0f);
  if (blockObj) blockObj->SetActive(false);
  FadeOut();
  co_await Wait(0.5f);
  if (fadeMenu) fadeMenu->SetActive(false);
}

void FadeMenu::Fade(std::function<void()> event) {
  // The sequence belongs to the persistent runner: the fade keeps going while
  // the scene under it changes.
  app().sequences().Start(FadeSequence(std::move(event)), this, liveness());
}

}  // namespace pt::toilet
