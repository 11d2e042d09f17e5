/*
 * Switches a day's card between claimed, claimable and waiting. Each state first stops the pulse,
 * then sets the two marks; the claimable state alone starts a new pulse.
 */
#include "dog/ui/DayUI2.h"

#include "dog/ui/ListPieces2.h"
#include "engine/tween/Tweens.h"

namespace pt::dog {

void DayUI2::Marks(bool checked, bool current) {
  SetActive2(checkedObj, checked);
  SetActive2(currentObj, current);
}

// Killing the tween leaves the scale wherever the pulse had got to, so it is put back to 1.
void DayUI2::StopPulse() {
  if (auto* tweens = app().TryService<Tweens>()) tweens->Kill(transform());
  transform()->SetLocalScale({1, 1, 1});
}

bool DayUI2::pulsing() const {
  auto* tweens = app().TryService<Tweens>();
  return tweens && tweens->IsTweening(transform());
}

void DayUI2::OnClaimed() {
  StopPulse();
  Marks(true, false);
}

void DayUI2::OnClaimable() {
  StopPulse();
  Marks(false, true);
  // The loop has no end of its own (-1) and runs until StopPulse.
  if (auto* tweens = app().TryService<Tweens>())
    tweens->Scale(transform(), Vec3{kPulseScale, kPulseScale, 1}, kPulseSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
}

void DayUI2::OnUnclaimable() {
  StopPulse();
  Marks(false, false);
}

void DayUI2::Claimed() {
  StopPulse();
  Marks(true, false);
}

}  // namespace pt::dog
