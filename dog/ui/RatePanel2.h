#pragma once
// The dog game's rating popup (core/ui/RatePopup.h): five stars, all lit at
// first, and a rate button. Nothing in the dog game opens it by itself; a
// control in a scene may (UIManager2::ShowRateMenu).
#include "core/ui/RatePopup.h"
#include "dog/ui/UIMenu2.h"

namespace pt::dog {

class RatePanel2 : public RatePopup<UIMenu2> {
 public:
  RatePanel2() { scoreRate = 5; }

 protected:
  void StoreRated() override;
};

class RateStar2 : public RateStarOf<RatePanel2> {};

}  // namespace pt::dog
