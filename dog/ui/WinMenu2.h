#pragma once
// The dog game's win menu: the stars of the level one by one, confetti, the
// level's coins (5 for a first win, 1 for a replay) with a video that pays
// five times as much, the skin shop, and on to the next level (by the chapter
// rule), back home, or to the other two games.
#include <vector>

#include "dog/ui/UIMenu2.h"
#include "engine/seq/Sequence.h"
#include "engine/ui/Graphic.h"

namespace pt::dog {

class WinMenu2 : public UIMenu2 {
 public:
  // Coins of a win: a level won for the first time pays more than a replay.
  int coinNewLevel = 5;
  int coinReplay = 1;
  int videoFactor = 5;  // the ads button pays coinBonus times this
  int coinBonus = 0;
  std::vector<Ref<GameObject>> stars, vfx_stars;  // three each
  Ref<GameObject> nextBtn, retryBtn, backBtn, adsBtn, skinBtn, noticeSkin, confettiVFX;
  Ref<GameObject> btnToilet, btnMan;
  Ref<ui::Label> levelTxt, coinTxt, totalStarTxt;
  Ref<ui::Image> bg;

  void Awake() override;
  void OnDestroy() override;
  void Show() override;
  void Hide() override;

  void PressedNextBtn();
  void PressedRetryBtn();
  void PressedBackBtn();
  void PressedSkinBtn();
  void PressedCoinBonusAdsBtn();
  void OnClickBtnToilet();
  void OnClickBtnMan();

  void RefreshSkinBadge();

 private:
  static Seq ResultSequence(App& app, Ref<WinMenu2> self, int score);
  bool listening_ = false;
};

}  // namespace pt::dog
