#include "toilet/hub/Buttons.h"

#include "engine/object/App.h"
#include "toilet/manager/SoundManager.h"

namespace pt::toilet {

namespace {
// The mouse and the first finger both carry id 0.
constexpr int kPrimaryPointer = 0;

void ScaleBy(Transform* t, float f) {
  if (!t) return;
  Vec3 s = t->localScale();
  t->SetLocalScale({s.x * f, s.y * f, s.z});
}
}  // namespace

Transform* AnimatedButton::Target() const { return tf ? tf.get() : transform(); }

void AnimatedButton::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (e.pointerId != kPrimaryPointer || !IsInteractable() || isCLicked) return;
  ScaleBy(Target(), kPressedScale);
  isCLicked = true;
}

void AnimatedButton::OnPointerUp(PointerEventData& e) {
  Selectable::OnPointerUp(e);
  if (!IsInteractable()) return;
  Release();
}

void AnimatedButton::Release() {
  if (!isCLicked) return;
  ScaleBy(Target(), 1.0f / kPressedScale);
  isCLicked = false;
}

void AnimatedButton::OnDisable() {
  Selectable::OnDisable();
  Release();
}

void AnimatedButton::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) Click();
}

void AnimatedButton::Press() {
  if (isActiveAndEnabled()) Click();
}

void AnimatedButton::Click() {
  if (SoundManager* s = SoundManager::Find(app())) s->PlaySound("Button");
  m_OnClick.Invoke();
}

void DelayedCloseButton::OnEnable() {
  OnDisable();
  if (!ObjBtnClose) return;
  ObjBtnClose->SetActive(false);
  Ref<GameObject> close = ObjBtnClose;
  pending_ = TimedSequenceHelper::DelayInvoke(
      app(), [close] {
        if (close) close->SetActive(true);
      },
      kCloseDelay, true);
}

// A panel closed and opened again within the delay must wait the full delay
// again, not show its button early from the first opening.
void DelayedCloseButton::OnDisable() {
  if (pending_ != 0) TimedSequenceHelper::StopSequence(app(), pending_);
  pending_ = 0;
}

}  // namespace pt::toilet
