#pragma once
// The offer after a win with fewer than three stars: the missing stars blink,
// and a rewarded video raises the level to three. Closing it, either way,
// goes on to the win menu.
#include <vector>

#include "dog/ui/UIMenu2.h"
#include "engine/ui/Graphic.h"

namespace pt::dog {

class AddMoreStarMenu2 : public UIMenu2 {
 public:
  std::vector<Ref<ui::Image>> stars;  // three
  bool getReward = false;
  Ref<Transform> board, takeItBtn, skipBtn;
  Ref<ui::Image> bg;
  Ref<ui::Label> totalStarTxt;
  float skipDelay = 1.5f;  // seconds before the no-thanks button shows

  void Show() override;
  void Hide() override;
  void PressedTakeItBtn();
};

}  // namespace pt::dog
