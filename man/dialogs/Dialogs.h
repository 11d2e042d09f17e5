#pragma once
// The man game's dialogs around a level: win, fail, pause, settings, the
// lottery wheel and its triple offer, the daily reward, collect star, the
// tips, the shop, the plain notices and the try-again countdown. Their
// layouts are content/Dialogs/Man/*.json (tools/ui/man_dialogs.py).
//
// Their buttons lead through the level flow (LevelManager for next and
// retry, the scene cover for the man game's screens).
#include <functional>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/seq/Sequence.h"
#include "engine/ui/Graphic.h"
#include "man/dialogs/Dialog.h"

namespace pt::man {

// A man-game screen ("Level", "Home") behind the scene cover.
void LoadManScene(App& app, const std::string& name);
// To the hub (build index 0) or the dog game (197): time runs again and the
// man game's kept objects go a second after the next game's scene.
void LeaveManGame(App& app, int buildIndex);

// Plain one-line notices: their layouts hold everything.
class DialogNoInternet : public Dialog {};
class DialogVideoLoading : public Dialog {};

class DialogWin : public Dialog {
 public:
  static constexpr int kNextVideoCoins = 200;

  Ref<ui::Label> title, starCountTxt;
  std::vector<Ref<Transform>> stars;
  Ref<Transform> videoBtn, retryBtn, nextBtn, levelBtn, homeBtn;
  Ref<GameObject> adIcon, hand;
  int starCount = 3;
  bool isVideoClicked = false;
  bool IsClick = false;

  void Start() override;
  void onNextClick();
  void onRetryClick();
  void onLevelsClick();
  void onHomeClick();
  void onVideoClick();
  void onToiletClick();
  void onDogClick();

 protected:
  void OnShown() override;

 private:
  Seq ShowSequence();
  Seq ShakeVideoButton();
};

class DialogFail : public Dialog {
 public:
  Ref<ui::Label> title, starCountTxt;
  Ref<GameObject> adIcon, hand;
  bool isVideoClicked = false;

  void Start() override;
  void onReplayClick();
  void onLevelsClick();
  void onHomeClick();
  void onVideoClick();
  void onToiletClick();
  void onDogClick();
};

// Sound and music switches shared by the pause and settings dialogs.
class SoundSwitches {
 public:
  static void Show(App& app, ui::Image* sound, ui::Image* music, const SpriteRef& soundOn, const SpriteRef& soundOff,
                   const SpriteRef& musicOn, const SpriteRef& musicOff);
  static void ToggleSound(App& app);
  static void ToggleMusic(App& app);
};

class DialogPause : public Dialog {
 public:
  Ref<ui::Label> title;
  Ref<ui::Image> soundImg, musicImg;
  SpriteRef soundOn, soundOff, musicOn, musicOff;

  void Start() override;
  void onResumeClick();
  void onLevelsClick();
  void onHomeClick();
  void onSoundClick();
  void onMusicClick();
};

class DialogSetting : public Dialog {
 public:
  static constexpr int kTestModeTaps = 10;
  static constexpr int kTestModeCoins = 1000;

  Ref<ui::Label> language;
  Ref<ui::Image> soundImg, musicImg;
  SpriteRef soundOn, soundOff, musicOn, musicOff;
  int testModeCount = 0;

  void Start() override;
  void OnDestroy() override;
  void onSoundClick();
  void onMusicClick();
  void onLanguageClick();
  // The hidden spot: from the tenth tap on, each tap opens every level and
  // pays the tester's coins.
  void onTestClick();

 private:
  int listener_ = 0;
};

class DialogLotteryTripple : public Dialog {
 public:
  Ref<ui::Label> coinTxt;
  int coins = 0;
  std::function<void(int)> onResult;

  void Start() override;
  void onClaimClick();
  void onVideoClick();
  void OnBackPressed() override { onClaimClick(); }

 private:
  void Report(int amount);
  bool reported_ = false;
};

class DialogLottery : public Dialog {
 public:
  static constexpr int COIN_ADD = 0, HINT_ADD = 1, MAN = 2;
  static constexpr int MAX_SPIN_COUNT = 2;
  // The first spin ever lands here, the second there, whatever the chances.
  static constexpr int kFirstSpinSegment = 4, kSecondSpinSegment = 6;
  static constexpr int kTrippleFrom = 500;
  static constexpr float kSpinSeconds = 5;

  Ref<GameObject> btnLater, btnSpin, btnSpin1;
  Ref<Transform> lottery;
  std::vector<Ref<ui::Label>> segmentTexts;
  std::vector<int> types, values, chance;
  bool spinning = false;
  int lastSegment = -1;

  void Start() override;
  void OnDestroy() override;
  void onSpinClick();
  void onVideoSpinClick();
  void onLaterClick() { Close(); }
  // The segment of a spin: the fixed ones for the first two ever, else the
  // first whose cumulative chance is above `roll` (0..99).
  int PickSegment(int spinCount, int roll) const;
  // The wheel's final angle for a segment (five turns back and to its middle).
  float SpinAngle(int segment) const;
  void ApplyPrize(int segment);

 private:
  void Spin();
};

class DialogDailyReward : public Dialog {
 public:
  static constexpr int COIN_ADD = 0, HINT_ADD = 1, MAN = 2, LOTTERY = 3;

  Ref<GameObject> btn1, btn2;
  Ref<Transform> group;
  TemplateRef dayTemplate;
  std::vector<int> types, values;
  bool doubled = false;

  // Due: nothing claimed yet, or a day since the last claim while the table
  // still has a day to give (and a rewarded video can be shown).
  static bool isShouldShow(App& app, int days);

  void Start() override;
  void onClaimClick();
  void onVideoClick();

 private:
  bool claimed_ = false;
};

class DailyRewardItem : public Component {
 public:
  Ref<ui::Label> text, value;
  Ref<ui::Image> background, icon;
  SpriteRef canClaim, hasClaimed, futureClaim;
  // The prize's picture by type; coins and hints show their amount beside it.
  SpriteRef coinIcon, hintIcon, manIcon, spinIcon;
  // index: the day (0-based); today: the claimed count.
  void Setup(int index, int today, int type, int amount);
};

class DialogCollectStar : public Dialog {
 public:
  std::vector<Ref<GameObject>> starIcons;
  int starCount = 1;

  void Start() override;
  void onSkipClick();
  void onCollectClick();
};

class DialogStarUnlockTip : public Dialog {
 public:
  Ref<ui::Label> unlockStar;
  int sectionIndex = -1;
  int unlockStarCount = 0;
  void Start() override;
};

class DialogLevelUnlockTip : public Dialog {};

class DialogShop : public Dialog {};

// The shop's video coin pack: a rewarded video, then its coins.
class ButtonVideo : public Component {
 public:
  int coins = 400;
  void OnClick();
};

// The level screen's try-again prompt: "3", "2", "1" a second apart, then the
// level starts again.
class FailToTry : public Component {
 public:
  Ref<ui::Label> text;
  std::function<void()> onReset;
  void OnEnable() override;

 private:
  Seq Count();
  bool started_ = false;
};

// Registers every dialog component and its fields for the templates.
void RegisterDialogs(App& app, ComponentRegistry& reg);

}  // namespace pt::man

namespace pt::man {

// The dialog showcase scene (--scene ManDialogShowcase): opens each dialog of
// `types` in turn for `seconds` of real time, to look at them in every
// language (the system language picks it: LANG=de_DE.UTF-8).
class DialogShowcase : public Component {
 public:
  std::vector<DialogType> types;
  float seconds = 2;
  void Start() override;

 private:
  Seq Run();
};

}  // namespace pt::man

namespace pt::man {

// The time-gold box inside the win dialog: it fills with coins over the day
// in `timeGold_count` fills of `timeGold_total` / `timeGold_count` coins, a
// share every 10 s, and pays what it holds when claimed.
class TimeGold : public Component {
 public:
  static constexpr int oneCircleTime = 10;
  static constexpr int kTrippleFrom = 100;

  // What the box shows at `used` seconds since its start.
  struct State {
    int maxTime = 0;              // seconds of one fill
    double oneCircleAddCoin = 0;  // coins per 10 s tick
    int used = 0;                 // seconds, within [0, maxTime]
    int coins = 0;
    bool full = false;
    bool canClaim = false;  // at least one tick's whole coins
    float progress = 0;     // of the current tick
  };
  static State Compute(double now, double start, int total, int count);
  // "01:59:50", or the localised "full".
  static std::string TimeLeft(App& app, const State& s);

  Ref<ui::Label> timeTxt, coinTxt;
  Ref<GameObject> claimBtn, shine;
  Ref<ui::Image> fill;

  void Start() override;
  void Update() override;
  void onClaimClick();

 private:
  State state_;
  int shownCoins_ = -1;
};

}  // namespace pt::man
