#pragma once
// The seven-day bonus of the toilet game: one claim per calendar day, a
// growing reward of coins (three times as much after a rewarded video), a
// skin on the seventh day. `DayUI` is one day's card (core/ui/DayCard.h), `DailyToggle` switches
// between the normal and the video claim.
#include <array>
#include <vector>

#include "core/ui/DayCard.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "toilet/ui/UIManager.h"

namespace pt::toilet {

// The toilet game's day card in data.
class DayUI : public DayCard {};

class DailyToggle : public Component {
 public:
  Ref<ui::Button> BtnToggle;
  Ref<GameObject> ObjSign;       // the mark on the toggle while the video claim is chosen
  Ref<GameObject> ObjBtnClain;   // the normal claim button
  Ref<GameObject> ObjBtnClain3;  // the video claim button
  bool IsSelect = false;

  void Awake() override;
  void OnEnable() override;
  void ShowToogle(bool select);
  void OnClickBtnToogle();

 private:
  bool listening_ = false;
};

class DailyBonusMenu : public UIMenu {
 public:
  static constexpr int kDays = 7;
  static constexpr int kLastDaySkin = 5;
  static constexpr float kHideAfterClaimSeconds = 1;

  Ref<ui::Image> bg;
  Ref<GameObject> popup;
  Ref<GameObject> blockUI;  // takes every touch between a claim and the panel's close
  std::vector<Ref<DayUI>> dayUIs;  // day 1 first
  Ref<GameObject> vfx_collect;
  // The coins of each day, day 1 first, as the day cards say; a claim
  // watched as a video pays videoFactor times as much.
  std::array<int, kDays> rewards{50, 75, 100, 125, 150, 200, 300};
  int videoFactor = 3;

  // Coins of claim `day` (0-based: the number of claims before it); none
  // outside the seven days.
  int Reward(int day, bool triple) const;

  void Show() override;
  void Hide() override;
  void PressedClaimBtn();
  // Asks for a rewarded video; only a video watched to the end pays the triple.
  void PressedClaimBtn3();

 private:
  // Pays today's bonus once; a second press before the panel closes, or a
  // claim when none is due, pays nothing.
  void Claim(bool triple);
  void PlayCollect(Transform* at);
};

}  // namespace pt::toilet
