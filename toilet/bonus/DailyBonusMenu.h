#pragma once
// The seven-day bonus of the toilet game: one claim per calendar day, a
// growing reward of coins (three times as much after a rewarded video), a
// skin on the seventh day. `DayUI` is one day's card, `DailyToggle` switches
// between the normal and the video claim.
#include <array>
#include <vector>

#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "toilet/ui/UIManager.h"

namespace pt::toilet {

class DayUI : public Component {
 public:
  Ref<GameObject> checkedObj;  // the check mark of a claimed day
  Ref<GameObject> currentObj;  // the highlight of the day that can be claimed now

  void OnClaimed();
  // Highlights the card and pulses it until it is claimed.
  void OnClaimable();
  void OnUnclaimable();
  // The moment of the claim: check mark on, pulse stopped at full size.
  void Claimed();
  bool pulsing() const;

 private:
  void Marks(bool checked, bool current);
  void StopPulse();
};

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
