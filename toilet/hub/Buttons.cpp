#include "toilet/hub/Buttons.h"

#include "engine/object/App.h"

namespace pt::toilet {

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
