#pragma once
// One day's card of a daily bonus, for both games' bonus panels: checked once
// claimed, highlighted and pulsing while it is the day that can be claimed,
// plain while its day is still to come. Each game names it in data (DayUI,
// DayUI2).
#include "engine/object/App.h"

namespace pt {

class DayCard : public Component {
 public:
  static constexpr float kPulseScale = 1.05f, kPulseSeconds = 0.25f;

  Ref<GameObject> checkedObj;  // the check mark of a claimed day
  Ref<GameObject> currentObj;  // the highlight of the day that can be claimed now

  void OnClaimed();
  // Highlights the card and pulses it until it is claimed.
  void OnClaimable();
  void OnUnclaimable();
  // The moment of the claim: check mark on, pulse stopped at full size.
  void Claimed();
  bool pulsing() const;

 private:
  void Marks(bool checked, bool current);
  void StopPulse();
};

}  // namespace pt
