#include "dog/ui/UIElement2.h"

namespace pt::dog {

void UIElement2::OnEnable() {
  // A sequence of the last showing was stopped with the object; a new one starts.
  if (co) StopSequence(co);
  co = StartSequence(PlayLater(Ref<UIElement2>(this)));
}

Seq UIElement2::PlayLater(Ref<UIElement2> self) {
  if (self && self->delay > 0) co_await Wait(self->delay);
  if (!self) co_return;
  self->co = 0;
  if (self->element && !self->anim.empty()) self->element->SetAnimation(0, self->anim, true);
}

}  // namespace pt::dog
