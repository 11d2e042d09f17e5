#pragma once
// The dog game's seven-day bonus: one claim per calendar day, a growing number
// of coins flying from the day's card, and on the seventh day dog skin 9 as
// well. After the seventh claim it never opens again.
#include <array>
#include <vector>

#include "dog/ui/DayUI2.h"
#include "dog/ui/UIMenu2.h"
#include "engine/ui/Graphic.h"

namespace pt::dog {

class DailyBonusMenu2 : public UIMenu2 {
 public:
  static constexpr int kDays = 7;
  static constexpr float kFadeSeconds = 0.1f, kPopSeconds = 0.25f;
  static constexpr float kHideAfterClaimSeconds = 1;

  std::vector<Ref<DayUI2>> dayUIs;  // day 1 first
  Ref<ui::Image> bg;
  Ref<GameObject> popup;
  Ref<GameObject> blockUI;  // takes every touch between a claim and the close
  Ref<GameObject> vfx_collect;
  // The coins of each day, day 1 first, and the skin of the last day, as the
  // cards show them (written into the panel with the cards).
  std::array<int, kDays> rewards{50, 75, 100, 125, 150, 200, 300};
  int lastDaySkin = 9;

  void Show() override;
  void Hide() override;
  void PressedClaimBtn();
};

}  // namespace pt::dog
