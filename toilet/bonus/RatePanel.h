#pragma once
// The panel that asks the player for a rating (core/ui/RatePopup.h): five
// stars and a rate button. Nothing in the toilet game opens it on its own
// (UIManager::ShowRateMenu can).
#include "core/ui/RatePopup.h"
#include "toilet/ui/UIManager.h"

namespace pt::toilet {

class RatePanel : public RatePopup<UIMenu> {
 protected:
  void StoreRated() override;
};

class RateStar : public RateStarOf<RatePanel> {};

}  // namespace pt::toilet
