/*
 * Shows a rating popup with scoreRate stars lit, takes a new choice from the star buttons, and
 * stores the rated flag before closing.
 */
#include "dog/ui/RatePanel2.h"

#include "core/ui/PanelMotions.h"
#include "dog/profile/UserConfig2.h"

namespace pt::dog {

void RatePanel2::Show() {
  UIMenu2::Show();
  BackdropFade(app(), bg.get());
  if (popup) PopIn(app(), popup->transform());
  PressedStarBtn(scoreRate);
}

// A choice of 3 lights indexes 0 to 2 and darkens the rest; scoreRate keeps it for the next Show.
void RatePanel2::PressedStarBtn(int n) {
  scoreRate = n;
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < n);
}

void RatePanel2::PressedRateBtn() {
  UserConfig2::Instance(app()).SetRate(true);
  Hide();
}

void RatePanel2::Hide() {
  UIMenu2::Hide();
  if (destroyRequested()) return;
  ClosingFade(app(), bg.get());
  PopOut(app(), popup ? popup->transform() : nullptr, gameObject());
}

void RateStar2::Pressed() {
  if (auto* panel = GetComponentInParent<RatePanel2>(true)) panel->PressedStarBtn(score);
}

}  // namespace pt::dog
