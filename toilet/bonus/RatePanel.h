#pragma once
// The panel that asks the player for a rating: five stars and a rate button.
// Nothing in the toilet game opens it on its own (UIManager::ShowRateMenu can).
#include <vector>

#include "engine/ui/Graphic.h"
#include "toilet/ui/UIManager.h"

namespace pt::toilet {

class RatePanel : public UIMenu {
 public:
  Ref<GameObject> popup;
  std::vector<Ref<GameObject>> stars;  // the lit star of each place, first one first
  Ref<ui::Image> bg;
  int scoreRate = 0;

  void Show() override;
  void Hide() override;
  // Lights the first n stars.
  void PressedStarBtn(int n);
  void PressedRateBtn();
};

// One star's button: tells the panel above it how many stars were chosen.
class RateStar : public Component {
 public:
  int score = 1;
  void Pressed();
};

}  // namespace pt::toilet
