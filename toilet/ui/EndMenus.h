#pragma once
// The menus at the end of a toilet-game level: the win menu pays the level's
// coins, records progress and leads on; the lose menu offers replay and a skip.
#include <string>

#include "engine/ui/Graphic.h"
#include "toilet/manager/LevelConfig.h"
#include "toilet/ui/UIManager.h"

namespace pt::toilet {

// The result picture of a level: "Icons/Win/" or "Icons/Lose/" with the
// characters of the level in skin `skin` (0-based, as stored).
std::string ResultPicturePath(bool win, eTypeSex sex, int skin);

// Builds the current level in the scene that is already running and opens
// the in-level menu on it (next, skip and replay when the mode stays).
// isNewLevel is false for a replay of the level just played.
void StartLevelInThisScene(App& app, bool isNewLevel);
// The skip bought with a rewarded video: marks the level in play skipped and
// unlocked and moves the progress pointer to the next one. Past the last level
// it shows the notice, keeps the player on the level in play and returns false.
bool SkipLevelInPlay(App& app);
// Goes on with level CurLevel: in this scene behind the fade when its mode is
// the one playing, otherwise in its mode's play scene. `menu` is closed.
void ContinueWithCurrentLevel(App& app, Ref<GameObject> menu);

class WinMenu : public UIMenu {
 public:

  Ref<ui::Image> bg;
  Ref<ui::Label> levelTxt;
  Ref<ui::Label> coinTxt;  // its parent is the reward box
  Ref<GameObject> adsBtn, btnDog, btnMan, nextBtn, retryBtn, backBtn, content;
  Ref<ui::Image> contentImg;
  Ref<GameObject> confettiVFX;
  int coinBonus = 10;
  int videoFactor = 5;  // the video button multiplies coinBonus by this, as it says
  bool getReward = false;

  void Show() override;
  void PressedNextBtn();
  void PressedRetryBtn();
  void PressedBackBtn();
  void PressedSkinBtn();
  void PressedCoinBonusAdsBtn();
  void OnClickBtnDog();
  void OnClickBtnMan();

 private:
  static Seq WinSequence(App& app, Ref<WinMenu> self);
};

class LoseMenu : public UIMenu {
 public:
  Ref<GameObject> btnDog, btnMan;
  Ref<ui::Label> levelTxt;
  Ref<ui::Image> bg;
  Ref<GameObject> nextBtn, replayBtn, backBtn, content;
  Ref<ui::Image> contentImg;

  void Show() override;
  void PressedReplayBtn();
  void PressedSkipBtn();
  void PressedBackBtn();
  void OnClickBtnDog();
  void OnClickBtnMan();
};

}  // namespace pt::toilet
