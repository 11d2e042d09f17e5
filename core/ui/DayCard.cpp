/*
 * Moves a card between its states by ending the pulse and then switching the marks; the pulse is
 * an endless tween on the card's own transform, so pulsing() asks the tween service instead of
 * keeping a flag.
 */
#include "core/ui/DayCard.h"

#include "engine/tween/Tweens.h"

namespace pt {

namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void DayCard::Marks(bool checked, bool current) {
  SetActive(checkedObj, checked);
  SetActive(currentObj, current);
}

void DayCard::StopPulse() {
  if (auto* tweens = app().TryService<Tweens>()) tweens->Kill(transform());
  // The yoyo can be cut off anywhere between 1 and 1.05, so full size is set by hand.
  transform()->SetLocalScale({1, 1, 1});
}

bool DayCard::pulsing() const {
  auto* tweens = app().TryService<Tweens>();
  return tweens && tweens->IsTweening(transform());
}

void DayCard::OnClaimed() {
  StopPulse();
  Marks(true, false);
}

void DayCard::OnClaimable() {
  StopPulse();
  Marks(false, true);
  if (auto* tweens = app().TryService<Tweens>())
    tweens->Scale(transform(), Vec3{kPulseScale, kPulseScale, 1}, kPulseSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
}

void DayCard::OnUnclaimable() {
  StopPulse();
  Marks(false, false);
}

void DayCard::Claimed() {
  StopPulse();
  // Unlike OnClaimed, this leaves the highlight as it was.
  SetActive(checkedObj, true);
}

}  // namespace pt
