#pragma once
// The in-level HUD of the dog game: the ink bar with the three star
// thresholds, the countdown the dogs must survive (its end is the win), the
// level caption, the hint, home and replay buttons, and the end badges.
#include <array>
#include <vector>

#include "core/seq/TimedSequenceHelper.h"
#include "dog/ui/UIMenu2.h"
#include "engine/ui/Graphic.h"

namespace pt::dog {

class IngameMenu2 : public UIMenu2 {
 public:
  Ref<ui::Image> progressImg;           // the ink left
  std::vector<Ref<RectTransform>> starRT;  // three star markers over the bar
  std::vector<Ref<RectTransform>> barRT;   // three threshold markers on the bar
  float lengthProgress = 573;          // the bar's length in UI units
  Ref<ui::Label> countDownTxt;         // its parent is the countdown box
  Ref<ui::Image> fillCountDown;        // the ring around the number
  Ref<ui::Label> levelTxt;
  Ref<GameObject> hintBtn, winObj, loseObj;
  int timeCountDown = 6;               // seconds the dogs must survive

  // The HUD of this App's registry, if it has one.
  static IngameMenu2* Find(App& app);

  void Start() override;
  void OnDestroy() override;
  void Show() override;
  void Hide() override;

  // `progress` = ink used over the total: the bar shows what is left.
  void SetProgress(float progress);
  // The share of the total ink of each star threshold (they sum to 1).
  void SetStarAnchor(const std::array<float, 3>& star);
  void CountDown();
  void StopCountDown();
  void EndGame(bool isWin);
  bool countdownRunning() const;

  void PressedHintBtn();
  void PressedSettingBtn();  // home
  void PressedReplayBtn();

 private:
  void Listen();
  // Whether this start of a level opens the try-skin offer.
  bool TrySkinDue() const;
  GameObject* CountDownBox() const;
  void StopLoopingSound();
  static Seq CountDownSequence(App& app, Ref<IngameMenu2> self);
  SequenceHandle countDown_ = 0;
  bool listening_ = false;
};

}  // namespace pt::dog
