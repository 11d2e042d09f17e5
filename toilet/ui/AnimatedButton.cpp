#include "toilet/ui/AnimatedButton.h"

#include "engine/object/App.h"
#include "toilet/manager/SoundManager.h"

namespace pt::toilet {

namespace {
// The mouse and the first finger both carry id 0.
constexpr int kPrimaryPointer = 0;
}  // namespace

Transform* AnimatedButton::Target() const { return tf ? tf.get() : transform(); }

bool AnimatedButton::CanPress() const {
  if (!IsInteractable()) return false;
  auto* button = gameObject()->GetComponent<ui::Button>();
  return !button || button->IsInteractable();
}

void AnimatedButton::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (e.pointerId != kPrimaryPointer || !CanPress() || isCLicked) return;
  Transform* t = Target();
  restScale_ = t->localScale();
  pressedScale_ = {restScale_.x * kPressedScale, restScale_.y * kPressedScale, restScale_.z};
  t->SetLocalScale(pressedScale_);
  isCLicked = true;
}

void AnimatedButton::OnPointerUp(PointerEventData& e) {
  Selectable::OnPointerUp(e);
  if (!CanPress()) return;
  Release();
}

void AnimatedButton::Release() {
  if (!isCLicked) return;
  isCLicked = false;
  // A pop-in tween that set its own scale meanwhile wins: only our shrink is undone.
  Transform* t = Target();
  Vec3 s = t->localScale();
  if (s.x == pressedScale_.x && s.y == pressedScale_.y) t->SetLocalScale(restScale_);
}

void AnimatedButton::OnDisable() {
  Selectable::OnDisable();
  Release();
}

void AnimatedButton::OnPointerClick(PointerEventData&) {
  if (CanPress()) Click();
}

void AnimatedButton::Press() {
  if (isActiveAndEnabled()) Click();
}

void AnimatedButton::Click() {
  if (SoundManager* s = SoundManager::Find(app())) s->PlaySound("Button");
  m_OnClick.Invoke();
}

}  // namespace pt::toilet
