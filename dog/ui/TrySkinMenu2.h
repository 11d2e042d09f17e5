#pragma once
// The try-skin offer the in-level HUD may open at the start of a level: a dog
// skin the player does not own, shown on the dog, free for a rewarded video;
// the no-thanks button comes later, after the player has seen the offer.
#include "dog/ui/UIMenu2.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/ui/Graphic.h"

namespace pt::dog {

class TrySkinMenu2 : public UIMenu2 {
 public:
  static constexpr float kSkipDelay = 3.5f;

  int eTabSkin = 0;
  int id = 0;  // the offered skin
  int typeSkinBonus = 0;
  Ref<SkeletonGraphic> skeletonGraphic;
  Ref<GameObject> board, takeItBtn, skipBtn;
  Ref<ui::Image> bg;

  void Show() override;
  void Hide() override;
  void PressedTakeItBtn();
  void PressedNoThankBtn() { Hide(); }
};

}  // namespace pt::dog
