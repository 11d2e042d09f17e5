#pragma once
// The dog game's rating popup: five stars and a rate button. Nothing in the
// dog game opens it by itself; a control in a scene may (UIManager2::ShowRateMenu).
#include <vector>

#include "dog/ui/UIMenu2.h"
#include "engine/ui/Graphic.h"

namespace pt::dog {

class RatePanel2 : public UIMenu2 {
 public:
  std::vector<Ref<GameObject>> stars;  // the lit star of each place, first one first
  int scoreRate = 5;
  Ref<GameObject> popup;
  Ref<ui::Image> bg;

  void Show() override;
  void Hide() override;
  // Lights stars 0 to n - 1.
  void PressedStarBtn(int n);
  // Stores that the player rated the game, then closes.
  void PressedRateBtn();
};

// One star's button: tells the popup above it how many stars were chosen.
class RateStar2 : public Component {
 public:
  int score = 1;
  void Pressed();
};

}  // namespace pt::dog
