#pragma once
// The two rewarded offers of a locked chapter (UnlockLevel2 when the player
// has reached it, Jumpoff2 when the player jumps ahead of it): the same board,
// the same reward (the chapter opens from its first level), different words.
#include "dog/ui/UIMenu2.h"

namespace pt::dog {

class ChapterOffer2 : public UIMenu2 {
 public:
  int id = 0;  // the chapter offered
  Ref<Transform> board, takeItBtn, skipBtn;
  float skipDelay = 2.5f;  // seconds before the no-thanks button shows

  using UIMenu2::Show;
  void Show(int chapter);
  void Hide() override;
  void PressedTakeItBtn();
  void PressedNoThanksBtn();
};

}  // namespace pt::dog
