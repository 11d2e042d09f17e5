#pragma once
// The dog game's lose menu: the level lost, a retry, a skip to the next level
// bought with a rewarded video (by the chapter rule; none on a custom level,
// which has no next level), and the two other games.
#include "dog/ui/UIMenu2.h"
#include "engine/ui/Graphic.h"

namespace pt::dog {

class MyLoseMenu : public UIMenu2 {
 public:
  Ref<ui::Label> levelTxt;
  Ref<ui::Image> bg;
  Ref<GameObject> skipBtn, retryBtn, btnToilet, btnMan;

  void Show() override;
  void Hide() override;

  void PressedSkipBtn();
  void PressedRetryBtn();
  void OnClickBtnToilet();
  void OnClickBtnMan();
};

}  // namespace pt::dog
