#include "toilet/ui/ButtonFeedback.h"

#include "engine/object/App.h"
#include "engine/ui/Controls.h"
#include "toilet/manager/SoundManager.h"

namespace pt::toilet {

namespace {
// The mouse and the first finger both carry id 0.
constexpr int kPrimaryPointer = 0;
}  // namespace

bool ButtonFeedback::Interactable() const {
  auto* button = gameObject()->GetComponent<ui::Button>();
  return button && button->isActiveAndEnabled() && button->IsInteractable();
}

void ButtonFeedback::OnPointerDown(PointerEventData& e) {
  if (e.pointerId != kPrimaryPointer || held_ || !Interactable()) return;
  restScale_ = transform()->localScale();
  pressedScale_ = {restScale_.x * kPressedScale, restScale_.y * kPressedScale, restScale_.z};
  transform()->SetLocalScale(pressedScale_);
  held_ = true;
}

void ButtonFeedback::OnPointerUp(PointerEventData& e) {
  if (e.pointerId == kPrimaryPointer) Release();
}

void ButtonFeedback::Release() {
  if (!held_) return;
  held_ = false;
  // A pop-in tween that set its own scale meanwhile wins: only our shrink is undone.
  Vec3 s = transform()->localScale();
  if (s.x == pressedScale_.x && s.y == pressedScale_.y) transform()->SetLocalScale(restScale_);
}

void ButtonFeedback::OnPointerClick(PointerEventData&) {
  if (!Interactable()) return;
  if (SoundManager* s = SoundManager::Find(app())) s->PlaySound("Button");
}

}  // namespace pt::toilet
