#pragma once
// The dog game's main menu, part of the gameplay scene: play the current
// level, the chapter list, the skin shop (with its badge while a skin can be
// bought), the custom maps, the online notice, the remove-ads buttons, the
// settings tray with the music, sound and vibration switches, and the
// buttons to the toilet and man games.
#include "dog/ui/UIMenu2.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"

namespace pt::dog {

class MainMenu2 : public UIMenu2 {
 public:
  static constexpr const char* kMoreLevelsSoon = "我们正在更新更多关卡，请稍候";
  static constexpr const char* kOnlineSoon = "马上就来";
  static constexpr float kHintEvery = 5.0f;
  static constexpr float kHintFirstAfterStart = 1.0f, kHintFirstAfterShow = 2.0f;

  Ref<GameObject> noticeSkin;  // the badge on the skin button
  Ref<Animator> hintPlay;      // its "Hint" state draws the eye to the play button
  Ref<GameObject> onMusic, offMusic, onSound, offSound, onVibrate, offVibrate;
  Ref<GameObject> boardSettingExpand;
  Ref<RectTransform> musicBtn, soundBtn, vibrateBtn;
  Ref<GameObject> btnToilet, btnMan;
  bool expandSetting = false;

  void Start() override;
  void Show() override;
  void Hide() override;

  void PressedPlayBtn();
  void PressedChapterBtn();
  void PressedSkinBtn();
  void PressedEditorBtn();
  void PressedOnlineBtn();
  void PressedRemoveAdsBtn();
  void PressedSettingBtn();
  void PressedMusicBtn();
  void PressedSoundBtn();
  void PressedVibrateBtn();
  void OnClickBtnToilet();
  void OnClickBtnMan();

  // The skin badge from the profile.
  void SetNotice();
  void HintPlay();

 private:
  void ShowSwitchIcons();
  void StartHints(float firstAfter);
  void StopHints();
  // Leaves the main menu for another panel; stays when that panel cannot be shown.
  template <class F> void GoTo(F show, const char* what);
  static Seq HintLoop(Ref<MainMenu2> self, float firstAfter);

  SeqId hints_ = 0;
};

}  // namespace pt::dog
