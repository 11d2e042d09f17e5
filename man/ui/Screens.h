#pragma once
// The man game's screens: the entry (loading) scene, home, the section and
// level lists with their entries, and a level's controller with its time bar
// and stars. Every scene controller derives from BaseController.
#include <functional>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "man/base/Buttons.h"

namespace pt::man {

class DialogCollectStar;

// The texts of the frame's screens by key ("Level", "time", a section's
// name); {0} in a text is replaced by `arg`. A missing key reads as the key.
std::string FrameText(App& app, const std::string& key, const std::string& arg = {});

// Leaves the man game for the hub (build index 0) or the dog game (197):
// game time runs again, the next game's scene loads, and `delay` seconds
// later (real time) DestroyItem2 ends what the man game kept.
void LeaveManGame(App& app, int buildIndex, float delay);

// Base of every man-game scene controller. When made it instantiates the
// game's persistent objects (`DontDestroy`) once a run and plays or stops the
// music: it plays when `enableSound` and the music switch is on.
class BaseController : public Component {
 public:
  TemplateRef DontDestroy;
  bool enableSound = true;
  void Awake() override;
};

class LoadingController : public BaseController {
 public:
  void Awake() override;
  void Start() override;
};

class HomeController : public BaseController {
 public:
  static constexpr float kDailyRewardDelay = 0.2f;
  void Start() override;
  void Play();
  void Levels();
  void Shop();
  void ToDogGame();
  void ToHub();

 private:
  void Leave(int buildIndex);
};

// One entry of the section list.
class SectionItem : public Component {
 public:
  Ref<ui::Label> title, levelRange, progress;
  Ref<ui::Image> picture;
  Ref<GameObject> lockObj, clearedObj;
  int sectionIndex = 0;
  void Setup(int index);
  void OnClick();
};

class SectionController : public BaseController {
 public:
  static constexpr float kTipDelay = 0.3f;
  Ref<ui::Label> starsTxt;
  Ref<RectTransform> content;
  TemplateRef itemTemplate, comingSoonTemplate;
  float itemSpacing = 330;
  std::vector<Ref<SectionItem>> items;
  void Start() override;
};

// One entry of the level list (registered as "ManLevelItem").
class LevelItem : public Component {
 public:
  Ref<ui::Label> levelTxt;
  Ref<ui::Image> picture;
  Ref<GameObject> lockObj;
  std::vector<Ref<ui::Image>> stars;
  SpriteRef starOn, starOff;
  int index = 0;
  void Setup(int levelIndex);
  // How many stars the entry shows (the most recently passed level shows 3 while its stored stars are 0).
  static int ShownStars(App& app, int section, int level);
  void OnClick();
};

class LevelController : public BaseController {
 public:
  Ref<ui::Label> titleTxt, starsTxt, sectionProgressTxt, levelProgressTxt;
  Ref<ui::Image> progressFill;
  Ref<RectTransform> content;
  TemplateRef itemTemplate;
  int columns = 3;
  Vec2 cell{300, 380};
  std::vector<Ref<LevelItem>> items;
  void Start() override;
};

// A level's three star windows, in seconds: the first Time3 seconds give 3
// stars, the next Time2 give 2, the last Time1 give 1.
class TimeLimit : public Component {
 public:
  float Time1 = 10, Time2 = 10, Time3 = 10;
  float total() const { return Time1 + Time2 + Time3; }
  // Stars and bar fill (1 = full) after `t` seconds; a window of 0 or less is
  // taken as empty instead of divided by.
  int Stars(float t) const;
  float Fill(float t) const;
};

// A level scene's controller: the time bar and stars, and the outcomes.
class GameController : public BaseController {
 public:
  static constexpr float kOutcomeDelay = 2.0f, kSkipDelay = 0.3f;

  Ref<ui::Label> timeLeft;
  Ref<ui::Image> progress;
  std::vector<Ref<GameObject>> stars;
  Ref<RectTransform> spark, sparkEnd;
  Ref<GameObject> failTry;
  Ref<TimeLimit> timeLimit;
  // Shown instead of a level dialog this build has no template for.
  Ref<GameObject> winPanel, losePanel;
  std::vector<Ref<GameObject>> winStars;

  float timeLimitTotal = 0;
  Vec2 sparkInitPos{0, 0};

  enum class State { Playing, Won, Lost };
  State state() const { return state_; }
  float timeUsed() const { return timeUsed_; }
  void updateTime(float t);

  void Start() override;
  void Update() override;
  void onLevelComplete();
  void onFail();
  void onFailDetected();
  void onSkip();
  void onMenu();
  void onReset();
  void onHint();
  void onNext();
  void onHome();
  // Which dialog opened for the outcome ("win", "collectStar", "lose"), once.
  const std::string& outcomeDialog() const { return outcomeDialog_; }

 private:
  void Outcome(bool won, float delay);
  void ShowOutcome(const std::string& dialog);
  State state_ = State::Playing;
  float timeUsed_ = 0;
  Ref<DialogCollectStar> collectStar_;
  std::string outcomeDialog_;
};

// In a stand-in level: the level counts its own time and its buttons end it.
class StandInLevel : public Component {
 public:
  Ref<ui::Label> levelTxt;
  void Start() override;
  void Update() override;
  // Win with a time in the 3-, 2- or 1-star window, or lose.
  void WinThreeStars();
  void WinTwoStars();
  void WinOneStar();
  void Fail();

 private:
  GameController* controller();
  void WinAt(float t);
};

// On an interface panel: on a screen of exactly 1125 x 2436 pixels (a phone
// with a notch and a home bar) the panel keeps clear of them, its top inset
// -75 and its bottom inset 70; on every other screen nothing changes.
class UIAdapter : public Component {
 public:
  static constexpr int kWidth = 1125, kHeight = 2436;
  static constexpr float kTopInset = -75, kBottomInset = 70;
  void Awake() override;
};

// A button that loads `scene` through the cover; with `acceptKeyBack` the
// Back (Escape) key does the same.
class ButtonGoToScene : public ButtonBase {
 public:
  std::string scene;
  bool acceptKeyBack = false;
  void OnClick() override;
  void Update() override;
};

}  // namespace pt::man
