#pragma once
// The hub's main menu: the title and the two characters running in, the play
// button with the level to play, the way to the skin shop and the level
// select, the settings tray with the music, sound and vibration switches, the
// no-ads button and the buttons to the other two games.
#include <vector>

#include "core/events/EventManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "toilet/ui/UIManager.h"

namespace pt::toilet {

class MainMenu : public UIMenu, public IClientEventListener {
 public:
  static constexpr int kLastLevel = GameManager::MAX_LEVEL;
  // The level the M key asks for: past the last one, so it shows the notice.
  static constexpr int kKeyLevel = 61;
  static constexpr float kHintEvery = 5.0f;
  static constexpr float kHintFirstAfterStart = 1.0f, kHintFirstAfterShow = 2.0f;
  // Where the entrance ends (anchored, in reference-canvas units); it starts
  // from the places of the fields below, where the panel draws them.
  static constexpr float kCharacterToX = 150, kCharacterRunSeconds = 1;
  static constexpr float kTitleToY = -343, kSkinBtnToX = 76, kLevelBtnToX = -85;

  Ref<GameObject> btnDog, btnMan;
  Ref<GameObject> noticeSkin;  // shown while a skin can be bought
  Ref<GameObject> noAdsBtn;
  Ref<Animator> hintPlay;  // its "Hint" state draws the eye to the play button
  Ref<ui::Label> levelTxt;
  Ref<SkeletonGraphic> characterAnim;
  Ref<RectTransform> characterRect;
  Ref<SkeletonGraphic> femaleAnim;
  Ref<RectTransform> femaleRect;
  std::vector<Ref<GameObject>> bubbles, bubbleFemales;
  Ref<RectTransform> playBtn, skinBtn, levelBtn, settingBtn, title, titleLogo;
  Ref<GameObject> onMusic, offMusic, onSound, offSound, onVibrate, offVibrate;
  Ref<GameObject> boardSettingExpand;
  Ref<RectTransform> musicBtn, soundBtn, vibrateBtn;
  bool expandSetting = false;
  // The entrance's start places: the boy's (the girl runs in mirrored), the
  // side buttons', the title's and the logo's.
  Vec2 characterFrom{600, 691};
  Vec2 skinBtnFrom{-400, 894}, levelBtnFrom{276, 894}, titleFrom{0, 400}, logoFrom{0, 302};

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Show() override;
  void Hide() override;
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;

  void PressedPlayBtn();
  void GetToGameByLevel(int level);
  void PressedSkinBtn();
  void PressedLevelMenu();
  void PressedSettingBtn();
  void PressedMusicBtn();
  void PressedSoundBtn();
  void PressedVibrateBtn();
  void PressedNoAdsBtn();
  void PressedRemoveAdsBtn() { PressedNoAdsBtn(); }
  void OnClickBtnDog();
  void OnClickBtnMan();
  void HintPlay();

  void SetNotice();
  void ApplySkins();

 private:
  void PrepareEntrance();
  void CharacterEntrance();
  void RunIn(const Ref<SkeletonGraphic>& anim, const Ref<RectTransform>& rect,
             const std::vector<Ref<GameObject>>& bubbleList, float side, bool thenInterface);
  void InterfaceAnimation();
  void ShowSwitchIcons();
  void ShowLevel();
  void StartHints(float firstAfter);
  void StopHints();
  void CloseSettingsAtOnce();
  void StartLevel();
  void BindGameSwitch(const Ref<GameObject>& button, void (MainMenu::*handler)());
  static Seq HintLoop(Ref<MainMenu> self, float firstAfter);

  SeqId hints_ = 0;
  bool listening_ = false;
};

}  // namespace pt::toilet
