/*
 * Handles a button's hold and click as two separate paths. Pointer down saves the scale and
 * shrinks the target, and pointer up or disabling restores it through Release; a click neither
 * reads nor changes the held state.
 */
#include "core/ui/ButtonFeel.h"

#include "engine/object/App.h"

namespace pt {

namespace {
// The mouse and the first finger both carry id 0.
constexpr int kPrimaryPointer = 0;
}  // namespace

Transform* ButtonFeel::Target() const { return tf ? tf.get() : transform(); }

bool ButtonFeel::CanPress() const {
  if (!IsInteractable()) return false;
  auto* button = gameObject()->GetComponent<ui::Button>();
  return !button || button->IsInteractable();
}

void ButtonFeel::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  // Without the isCLicked check, a second press while held would save the shrunk scale as the rest
  // scale, and 1 would go to 0.9, then 0.81.
  if (e.pointerId != kPrimaryPointer || !CanPress() || isCLicked) return;
  Transform* t = Target();
  restScale_ = t->localScale();
  pressedScale_ = {restScale_.x * kPressedScale, restScale_.y * kPressedScale, restScale_.z};
  t->SetLocalScale(pressedScale_);
  isCLicked = true;
}

void ButtonFeel::OnPointerUp(PointerEventData& e) {
  Selectable::OnPointerUp(e);
  if (!CanPress()) return;
  Release();
}

void ButtonFeel::Release() {
  if (!isCLicked) return;
  isCLicked = false;
  // A pop-in tween that set its own scale meanwhile wins: only our shrink is undone.
  Transform* t = Target();
  Vec3 s = t->localScale();
  // Exact comparison works because pressedScale_ is the very value that was set.
  if (s.x == pressedScale_.x && s.y == pressedScale_.y) t->SetLocalScale(restScale_);
}

void ButtonFeel::OnDisable() {
  Selectable::OnDisable();
  Release();
}

void ButtonFeel::OnPointerClick(PointerEventData&) {
  if (CanPress()) Click();
}

void ButtonFeel::Press() {
  if (isActiveAndEnabled()) Click();
}

void ButtonFeel::Click() {
  ClickSound();
  m_OnClick.Invoke();
}

}  // namespace pt
