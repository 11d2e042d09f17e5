/*
 * Runs the man game's screens: loading, home, the section and level lists, and the level itself.
 * The lists and the level pass their state through LevelManager, whose section and level indices
 * must be set before a scene or level is started. During play GameController turns the time used
 * into stars, and the first outcome freezes them, stores them and opens a dialog after a delay.
 * Layout references may be empty, so most are tested before use, and a dialog without a template
 * makes the caller fall back or do nothing.
 */
#include "man/ui/Screens.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/events/EventManager.h"
#include "core/seq/TimedSequenceHelper.h"
#include "engine/content/Content.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "man/base/PrefManager.h"
#include "man/dialogs/DialogController.h"
#include "man/dialogs/Dialogs.h"
#include "man/lang/LocalizationManager.h"
#include "man/lang/RemoteConfig.h"
#include "man/base/SoundManager.h"
#include "man/base/Timer.h"
#include "man/flow/LevelManager.h"
#include "man/flow/SceneAnimCoverManager.h"
#include "man/flow/Scenes.h"
#include "platform/SDKManager.h"

namespace pt::man {

namespace {

// The game's persistent objects, made once a run.
struct PersistentSlot {
  // Kept apart from instance: it stays true when the object could not be made or is gone, so there
  // is one attempt per run.
  bool made = false;
  Ref<GameObject> instance;
};

void SetActive(const Ref<GameObject>& o, bool on) {
  // An unset or destroyed reference is passed over, which spares the callers a test of their own.
  if (auto* g = o.get()) g->SetActive(on);
}

}  // namespace

std::string FrameText(App& app, const std::string& key, const std::string& arg) {
  auto& lang = LocalizationManager::Instance(app);
  // A missing text shows its key, so section names without a translation still appear. Has is
  // asked because an empty lookup result could also be a text that is really empty.
  if (!lang.Has(key)) return key;
  return arg.empty() ? lang.getLocalizeString(key) : lang.getLocalizeStringFormat(key, arg);
}

namespace {
// Opens a dialog of the level dialogs; null when that dialog has no template in this build.
Dialog* ShowDialog(App& app, DialogType type, DialogShow show, const std::string& from = {}) {
  const char* path = DialogTemplatePath(type);
  // The null result matters to callers: onMenu then loads the level list, and ShowOutcome uses the
  // level's own panels.
  if (!path || !*path || !app.GetService<Resources>().Exists(path, kTemplateResource)) return nullptr;
  return DialogController::Instance(app).ShowDialog(type, show, from);
}
bool OpenDialog(App& app, DialogType type, DialogShow show, const std::string& from = {}) {
  return ShowDialog(app, type, show, from) != nullptr;
}

// The dialog controller of the App that the level's hook is on.
struct WinDialogHook {
  Ref<DialogController> controller;
};

// A win dialog shows the stars of the level just won, also one the
// collect-star dialog opens after it raised them.
void HookWinDialogs(App& app) {
  auto& hook = app.GetService<WinDialogHook>();
  auto& dc = DialogController::Instance(app);
  // The callback is added once for each controller. Without this test every level outcome would
  // add another one.
  if (hook.controller.get() == &dc) return;
  hook.controller = Ref<DialogController>(&dc);
  App* a = &app;
  // Keeps only the App and looks up the level's controller each time a dialog opens, because a new
  // level brings a new GameController while the hook stays.
  dc.onDialogsOpened.push_back([a] {
    auto* win = dynamic_cast<DialogWin*>(DialogController::Instance(*a).current());
    auto* gc = a->FindObjectOfType<GameController>();
    if (win && gc && gc->state() == GameController::State::Won) win->starCount = LevelManager::Instance(*a).starCount;
  });
}
// Whether the daily reward is due; its table is the dialog template's list of days.
bool DailyRewardDue(App& app) {
  const char* path = DialogTemplatePath(DialogType::dailyReward);
  auto text = app.GetService<Resources>().LoadText(path);
  if (!text) return false;
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  int days = 0;
  if (doc.is_object())
    for (auto& c : doc.value("components", nlohmann::json::array()))
      if (c.is_object() && c.value("type", "") == "DialogDailyReward" && c.contains("types") && c["types"].is_array())
        days = static_cast<int>(c["types"].size());
  // A template without a list of days gives 0, and the reward is then not due.
  return days > 0 && DialogDailyReward::isShouldShow(app, days);
}
}  // namespace

// BaseController.

void BaseController::Awake() {
  auto& slot = app().GetService<PersistentSlot>();
  if (!slot.made && !DontDestroy.path.empty()) {
    // Set before the object is made, so a controller waking inside that template does not make a
    // second one.
    slot.made = true;
    if (GameObject* go = Instantiate(app(), DontDestroy.path)) {
      app().DontDestroyOnLoad(go);
      slot.instance = Ref<GameObject>(go);
    }
  }
  auto& sound = SoundManager::Instance(app());
  // Each scene's controller decides anew: one with enableSound off, or with music turned off in
  // the preferences, stops what the last scene was playing.
  if (enableSound && PrefManager::Instance(app()).isBgMusiceEnable())
    sound.playBg();
  else
    sound.stopBg();
}

// LoadingController.

void LoadingController::Awake() {
  // The override hides the base method, so without this call the persistent object and the music
  // would be left out.
  BaseController::Awake();
  // The time scale outlives a scene, so a slowed or stopped value from before is undone here.
  app().time().SetTimeScale(1);
}

void LoadingController::Start() {
  App& a = app();
  a.log().Info("Start");
  PrefManager::Instance(a).setManPromoteBeginTime();
  // A true result leads to the home scene. A false one records the visit through SetNewUser and
  // starts section 0, level 0, so the next start takes the other branch.
  if (VexaTool::IsNewUser(a)) {
    SceneAnimCoverManager::loadScene(a, kHomeScene);
  } else {
    // The very first visit goes straight into the first level.
    VexaTool::SetNewUser(a);
    a.log().Info("playGame");
    auto& lm = LevelManager::Instance(a);
    // playGame takes no arguments, so the indices must be in place before the call.
    lm.sectionIndex = lm.levelIndex = 0;
    lm.playGame();
  }
}

// HomeController.

void HomeController::Start() {
  App* a = &app();
  // Whether the reward is due is asked when the timer fires, not when it is registered. The timer
  // belongs to this object, so leaving home drops it.
  Timer::Register(
      app(), kDailyRewardDelay,
      [a] {
        if (DailyRewardDue(*a)) OpenDialog(*a, DialogType::dailyReward, DialogShow::OVER_CURRENT);
      },
      nullptr, false, true, gameObject());
}

void HomeController::Play() { LevelManager::Instance(app()).continueGamePlay(); }
void HomeController::Levels() { SceneAnimCoverManager::loadScene(app(), kSectionScene); }
void HomeController::Shop() { OpenDialog(app(), DialogType::shop, DialogShow::OVER_CURRENT, "click"); }

void LeaveManGame(App& a, int buildIndex, float delay) {
  // Restored before leaving, so the next game does not start with a changed time scale.
  a.time().SetTimeScale(1);
  // The delayed event captures the App and nothing of this scene, since the scene is being
  // replaced while the delay runs.
  TimedSequenceHelper::DelayInvoke(
      a, [&a] { a.GetService<EventManager>().DispatchClientEvent(ClientEventType::DestroyItem2); }, delay, true);
  a.scenes().LoadScene(buildIndex);
}

void HomeController::Leave(int buildIndex) { LeaveManGame(app(), buildIndex, kDestroyItemDelay); }

void HomeController::ToDogGame() { Leave(kDogGameScene); }

void HomeController::ToHub() {
  app().log().Info("ManToHub");
  Leave(kToiletLoadingScene);
}

// SectionItem and SectionController.

void SectionItem::Setup(int index) {
  App& a = app();
  auto& lm = LevelManager::Instance(a);
  // Kept for OnClick, which has no other way to know which section the row stands for.
  sectionIndex = index;
  const auto& s = lm.getSection(index);
  int before = lm.getLevelCountBeforeSection(index);
  if (title) title->SetText(FrameText(a, s.name));
  if (picture) picture->SetSprite("LevelConfig/SectionImg/" + s.name);
  // Level numbers run on across sections: with 20 levels before and 10 in this one, the text is
  // "21-30".
  if (levelRange) levelRange->SetText(std::to_string(before + 1) + "-" + std::to_string(before + s.levelCount()));
  if (progress) progress->SetText(std::to_string(s.starGeted) + "/" + std::to_string(s.totalStars));
  SetActive(lockObj, !lm.isSectionOpen(index));
  SetActive(clearedObj, lm.isSectionCleared(index));
}

void SectionItem::OnClick() {
  App& a = app();
  auto& lm = LevelManager::Instance(a);
  SoundManager::Instance(a).playSound(Sound::button);
  // openEdit lets a locked section be entered as well. The chosen index goes into the manager
  // because the level list reads it from there.
  if (lm.isSectionOpen(sectionIndex) || lm.openEdit) {
    lm.sectionIndex = sectionIndex;
    SceneAnimCoverManager::loadScene(a, kLevelScene);
  } else {
    a.log().Info("man game: section {} needs {} stars", sectionIndex, lm.getSection(sectionIndex).unlockStarCount);
    // ShowDialog has no argument for the section, so its index is left in the manager before the
    // dialog opens.
    lm.tipSectionIndex = sectionIndex;
    OpenDialog(a, DialogType::starUnlockTip, DialogShow::REPLACE_CURRENT);
  }
}

void SectionController::Start() {
  App& a = app();
  auto& lm = LevelManager::Instance(a);
  SDKManager::Instance(a).ShowBanner("0");
  SDKManager::Instance(a).ShowInters();
  if (starsTxt) starsTxt->SetText(std::to_string(lm.totalStarGeted) + "/" + std::to_string(lm.totalStars));
  items.clear();
  float y = 0;
  // Rows go downward from 0: with a spacing of 100 they sit at 0, -100 and -200. The reference to
  // y carries the position on to the row added after the loop.
  auto place = [&](GameObject* go) {
    if (auto* rt = go->GetComponent<RectTransform>()) rt->SetAnchoredPosition({0, y});
    y -= itemSpacing;
  };
  for (int i = 0; i < lm.getSectionCount() && content && !itemTemplate.path.empty(); ++i) {
    GameObject* go = Instantiate(a, itemTemplate.path, content.get());
    // The same template is used for every row, so the loop ends at the first failure.
    if (!go) break;
    place(go);
    if (auto* item = go->GetComponent<SectionItem>()) {
      item->Setup(i);
      items.emplace_back(item);
    }
  }
  if (content && !comingSoonTemplate.path.empty())
    if (GameObject* go = Instantiate(a, comingSoonTemplate.path, content.get())) place(go);
  if (lm.showStarUnlockTip) {
    // Cleared before the timer is set, so the tip comes once and not on each return to the list.
    lm.showStarUnlockTip = false;
    Timer::Register(
        a, kTipDelay,
        [&a] {
          auto& l = LevelManager::Instance(a);
          l.tipSectionIndex = l.sectionIndex;
          OpenDialog(a, DialogType::starUnlockTip, DialogShow::REPLACE_CURRENT);
        },
        nullptr, false, false, gameObject());
  }
}

// LevelItem and LevelController.

int LevelItem::ShownStars(App& app, int section, int level) {
  auto& pm = PrefManager::Instance(app);
  int stars = pm.getStar(section, level);
  // The level at the edge of what is unlocked shows three stars while none are stored. With an
  // unlock value of 4, index 3 returns 3 and index 2 its stored count. Nothing is written, so
  // records and totals do not change.
  if (stars == 0 && level + 1 == pm.getUnlockLevel(section)) return 3;
  return stars;
}

void LevelItem::Setup(int levelIndex) {
  App& a = app();
  auto& lm = LevelManager::Instance(a);
  index = levelIndex;
  const auto& s = lm.getCurrentSection();
  // index counts from 0 within the section. With 20 levels before it, index 4 is shown as level
  // 25.
  int number = lm.getLevelCountBeforeSection(lm.sectionIndex) + index + 1;
  if (levelTxt) levelTxt->SetText(FrameText(a, "Level") + " " + std::to_string(number));
  bool locked = !lm.isLevelOpen(lm.sectionIndex, index);
  SetActive(lockObj, locked);
  int shown = ShownStars(a, lm.sectionIndex, index);
  // Lit stars come first: with 2 to show, stars 0 and 1 get starOn and the third gets starOff. A
  // locked level hides them all.
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (auto* img = stars[i].get()) {
      img->SetSprite(static_cast<int>(i) < shown ? starOn.path : starOff.path);
      img->gameObject()->SetActive(!locked);
    }
  if (picture && index < s.levelCount())
    picture->SetSprite("LevelConfig/LevelImg/" + s.name + "/" + std::to_string(s.sceneName[index]));
}

void LevelItem::OnClick() {
  App& a = app();
  auto& lm = LevelManager::Instance(a);
  SoundManager::Instance(a).playSound(Sound::button);
  if (lm.isLevelOpen(lm.sectionIndex, index) || lm.openEdit) {
    // sectionIndex was set when the section was opened, so the level index is all that is missing
    // for playGame.
    lm.levelIndex = index;
    lm.playGame();
  } else {
    OpenDialog(a, DialogType::levelUnlockTip, DialogShow::REPLACE_CURRENT);
  }
}

void LevelController::Start() {
  App& a = app();
  auto& lm = LevelManager::Instance(a);
  auto& pm = PrefManager::Instance(a);
  SDKManager::Instance(a).ShowBanner("0");
  SDKManager::Instance(a).ShowInters();
  const auto& s = lm.getCurrentSection();
  int unlocked = pm.getUnlockLevel(lm.sectionIndex);
  if (titleTxt) titleTxt->SetText(FrameText(a, s.name));
  if (starsTxt) starsTxt->SetText(std::to_string(lm.totalStarGeted) + "/" + std::to_string(lm.totalStars));
  if (sectionProgressTxt) sectionProgressTxt->SetText(std::to_string(s.starGeted) + "/" + std::to_string(s.totalStars));
  // The test for zero levels avoids a division by zero and leaves the bar empty.
  if (progressFill)
    progressFill->SetFillAmount(s.levelCount() ? static_cast<float>(unlocked) / s.levelCount() : 0.0f);
  // The unlock value can run past the last level, so it is capped: 11 of 10 reads "10/10".
  if (levelProgressTxt) levelProgressTxt->SetText(std::to_string(std::min(unlocked, s.levelCount())) + "/" +
                                                  std::to_string(s.levelCount()));
  items.clear();
  for (int i = 0; i < s.levelCount() && content && !itemTemplate.path.empty(); ++i) {
    GameObject* go = Instantiate(a, itemTemplate.path, content.get());
    if (!go) break;
    // The division uses at least one column, so a layout value of 0 does not divide by zero. With
    // 3 columns, item 4 is in column 1 of row 1, which puts it in the middle at x = 0, one cell
    // height down.
    int col = i % std::max(1, columns), row = i / std::max(1, columns);
    if (auto* rt = go->GetComponent<RectTransform>())
      rt->SetAnchoredPosition({(col - (columns - 1) / 2.0f) * cell.x, -row * cell.y});
    if (auto* item = go->GetComponent<LevelItem>()) {
      item->Setup(i);
      items.emplace_back(item);
    }
  }
}

// TimeLimit.

int TimeLimit::Stars(float t) const {
  // The windows are used up from Time3 to Time1, and an end point belongs to the better window.
  // With Time3 = 10, Time2 = 20 and a total of 60, t = 10 gives 3 stars, 30 gives 2, 59 gives 1
  // and 60 gives 0.
  if (t <= Time3 && Time3 > 0) return 3;
  if (t <= Time3 + Time2 && Time2 > 0) return 2;
  if (total() - t > 0) return 1;
  return 0;
}

// Each window takes a third of the bar whatever its length, so the bar moves at a different speed
// in each. With Time3 = 10 and Time2 = 20, t = 5 gives 0.5 / 3 + 2/3, about 0.83, and t = 20 gives
// 0.5 / 3 + 1/3 = 0.5. At t = 10 both formulas give 2/3, so there is no jump.
float TimeLimit::Fill(float t) const {
  const float third = 1.0f / 3.0f;
  if (t <= Time3 && Time3 > 0) return (Time3 - t) / Time3 / 3 + 2 * third;
  if (t <= Time3 + Time2 && Time2 > 0) return (Time2 - (t - Time3)) / Time2 / 3 + third;
  if (total() - t > 0 && Time1 > 0) return (Time1 - (t - Time3 - Time2)) / Time1 / 3;
  return 0;
}

// GameController.

void GameController::Start() {
  // A limit set in the layout wins; the search is for levels that leave it empty.
  if (!timeLimit) timeLimit = Ref<TimeLimit>(app().FindObjectOfType<TimeLimit>());
  timeLimitTotal = timeLimit ? timeLimit->total() : 0;
  // Must be read before the updateTime(0) below, which places the spark relative to this position.
  if (spark) sparkInitPos = spark->anchoredPosition();
  SetActive(failTry, false);
  SetActive(winPanel, false);
  SetActive(losePanel, false);
  SDKManager::Instance(app()).ShowBanner("0");
  updateTime(0);
  if (PrefManager::Instance(app()).getLevelPassed() > 1 && DailyRewardDue(app()))
    OpenDialog(app(), DialogType::dailyReward, DialogShow::OVER_CURRENT);
}

void GameController::updateTime(float t) {
  if (state_ != State::Playing) return;  // the stars freeze with the countdown
  timeUsed_ = t;
  auto& lm = LevelManager::Instance(app());
  float fill = 0;
  if (timeLimit) {
    // The count lives in the manager, where Outcome and the dialogs read it later; the last call
    // before the outcome decides the stars.
    lm.starCount = timeLimit->Stars(t);
    fill = timeLimit->Fill(t);
  } else {
    lm.starCount = 0;
  }
  // Rounded up, so 59.2 seconds left shows 60 and 0 appears only when the time is used up. The
  // lower bound of 0 keeps a late step from showing a negative number.
  if (timeLeft)
    timeLeft->SetText(FrameText(app(), "time", std::to_string(static_cast<int>(std::ceil(std::max(0.0f, timeLimitTotal - t))))));
  if (progress) progress->SetFillAmount(fill);
  for (std::size_t i = 0; i < stars.size(); ++i) SetActive(stars[i], static_cast<int>(i) < lm.starCount);
  // The spark travels with the bar: at fill 1 it is at its starting place, at 0.5 halfway, and at
  // 0 on sparkEnd.
  if (spark && sparkEnd) {
    Vec2 end = sparkEnd->anchoredPosition();
    float f = std::clamp(fill, 0.0f, 1.0f);
    spark->SetAnchoredPosition({end.x + (sparkInitPos.x - end.x) * f, end.y + (sparkInitPos.y - end.y) * f});
  }
}

void GameController::Outcome(bool won, float delay) {
  // Only the first outcome counts. A fail reported after a win, or the reverse, during the delay
  // changes nothing.
  if (state_ != State::Playing) return;
  state_ = won ? State::Won : State::Lost;
  SetActive(failTry, false);
  App& a = app();
  auto& lm = LevelManager::Instance(a);
  // The records belong to this level: written now, not when a dialog opens,
  // so a dialog that opens late can never write them for another level.
  if (won) lm.recordCompletion(lm.starCount);
  Ref<GameController> self(this);
  // The level owns the timer: leaving the level drops it unrun.
  Timer::Register(
      a, delay,
      [self, won] {
        GameController* gc = self.get();
        if (!gc) return;
        if (!won) return gc->ShowOutcome("lose");
        App& app = gc->app();
        auto& pm = PrefManager::Instance(app);
        // A win with fewer than 3 stars offers the collect-star dialog until the limit is reached:
        // with a limit of 5, stored counts 0 to 4 offer it and 5 leads to the plain win dialog.
        if (pm.getCollectStarShowCount() < RemoteConfig::Instance(app).collectStarShowCount &&
            LevelManager::Instance(app).starCount < 3) {
          // Raised before the dialog is opened, so it counts the offer, whatever the player does
          // with it.
          pm.setCollectStarShowCount(pm.getCollectStarShowCount() + 1);
          gc->ShowOutcome("collectStar");
        } else {
          gc->ShowOutcome("win");
        }
      },
      nullptr, false, false, gameObject());
}

void GameController::ShowOutcome(const std::string& dialog) {
  // One result per level: once a dialog name is set, later calls return.
  if (!outcomeDialog_.empty()) return;
  outcomeDialog_ = dialog;
  DialogType type = dialog == "lose" ? DialogType::lose : dialog == "win" ? DialogType::win : DialogType::collectStar;
  // Hooked before the dialog is shown, so the callback is already there for this opening and for a
  // win dialog that follows a collect-star one.
  HookWinDialogs(app());
  if (Dialog* d = ShowDialog(app(), type, DialogShow::REPLACE_CURRENT, "level")) {
    int stars = LevelManager::Instance(app()).starCount;
    if (auto* win = dynamic_cast<DialogWin*>(d)) win->starCount = stars;
    if (auto* collect = dynamic_cast<DialogCollectStar*>(d)) {
      collect->starCount = stars;
      // Remembered so that Update can watch the dialog's star count.
      collectStar_ = Ref<DialogCollectStar>(collect);
    }
    return;
  }
  // Until this build has the dialog: the level's own result board.
  bool won = dialog != "lose";
  // "collectStar" is also a win, so it uses the win panel here.
  SetActive(winPanel, won);
  SetActive(losePanel, !won);
  int n = LevelManager::Instance(app()).starCount;
  for (std::size_t i = 0; i < winStars.size(); ++i) SetActive(winStars[i], static_cast<int>(i) < n);
}

void GameController::Update() {
  // The collect-star dialog's video raises the level to 3 stars: stored at once.
  if (auto* collect = collectStar_.get()) {
    auto& lm = LevelManager::Instance(app());
    // Raising the manager's count to the dialog's makes the test false on the next step, so the
    // better result is stored once and not every frame.
    if (collect->starCount > lm.starCount) {
      lm.starCount = collect->starCount;
      lm.recordCompletion(lm.starCount);
    }
  }
}

void GameController::onLevelComplete() { Outcome(true, kOutcomeDelay); }
void GameController::onFail() { Outcome(false, kOutcomeDelay); }
// A warning only: the state stays Playing, so the level can still be won or lost. Outcome hides
// the sign again.
void GameController::onFailDetected() {
  if (state_ == State::Playing) SetActive(failTry, true);
}

void GameController::onSkip() {
  Ref<GameController> self(this);
  SDKManager::Instance(app()).ShowReward(
      [self] {
        GameController* gc = self.get();
        // The video can end after the level was left or decided; the reward then has no effect.
        if (!gc || gc->state_ != State::Playing) return;
        gc->app().time().SetTimeScale(1);
        // Set before Outcome, which records whatever count the manager holds. No updateTime may
        // come between them, as it would work out the stars from the time again.
        LevelManager::Instance(gc->app()).starCount = 3;
        gc->Outcome(true, kSkipDelay);
      },
      [] {});
}

void GameController::onMenu() {
  if (!OpenDialog(app(), DialogType::pause, DialogShow::REPLACE_CURRENT)) SceneAnimCoverManager::loadScene(app(), kLevelScene);
}
void GameController::onReset() { LevelManager::Instance(app()).playGame(); }
void GameController::onNext() { LevelManager::Instance(app()).playNext(); }
void GameController::onHome() { SceneAnimCoverManager::loadScene(app(), kHomeScene); }

void GameController::onHint() {
  auto& lm = LevelManager::Instance(app());
  // The very first level does not mark a hint as used.
  if (lm.sectionIndex == 0 && lm.levelIndex == 0) return;
  PrefManager::Instance(app()).setHintUsed();
}

// StandInLevel.

GameController* StandInLevel::controller() { return app().FindObjectOfType<GameController>(); }

void StandInLevel::Start() {
  if (levelTxt) levelTxt->SetText(FrameText(app(), "Level") + " " + LevelManager::Instance(app()).getLevelName());
}

void StandInLevel::Update() {
  // Stands for the man's countdown, which reports the time used every step.
  if (auto* gc = controller()) gc->updateTime(gc->timeUsed() + app().time().deltaTime());
}

void StandInLevel::WinAt(float t) {
  auto* gc = controller();
  if (!gc || gc->state() != GameController::State::Playing) return;
  // The time comes first because it sets the star count that onLevelComplete then records.
  gc->updateTime(t);
  gc->onLevelComplete();
}

void StandInLevel::WinThreeStars() {
  // Aims at the middle of a window, away from its edges. With windows of 10, 20 and 30 seconds the
  // three wins fall at 5, 20 and 45, which give 3, 2 and 1 stars.
  if (auto* tl = app().FindObjectOfType<TimeLimit>()) WinAt(tl->Time3 / 2);
}
void StandInLevel::WinTwoStars() {
  if (auto* tl = app().FindObjectOfType<TimeLimit>()) WinAt(tl->Time3 + tl->Time2 / 2);
}
void StandInLevel::WinOneStar() {
  if (auto* tl = app().FindObjectOfType<TimeLimit>()) WinAt(tl->Time3 + tl->Time2 + tl->Time1 / 2);
}
void StandInLevel::Fail() {
  if (auto* gc = controller()) gc->onFail();
}

// UIAdapter.

void UIAdapter::Awake() {
  // The insets apply to this one exact size; at any other the layout stays as it was made.
  if (app().config().width != kWidth || app().config().height != kHeight) return;
  if (auto* rt = dynamic_cast<RectTransform*>(transform())) {
    // Only the vertical offsets change; the horizontal ones are read back and written unchanged.
    rt->SetOffsetMax({rt->offsetMax().x, kTopInset});
    rt->SetOffsetMin({rt->offsetMin().x, kBottomInset});
  }
}

// ButtonGoToScene.

void ButtonGoToScene::OnClick() {
  SoundManager::Instance(app()).playSound(Sound::button);
  SceneAnimCoverManager::loadScene(app(), scene);
}

void ButtonGoToScene::Update() {
  // While a dialog is showing the key is ignored here, so one press does not also change the scene
  // beneath it.
  if (acceptKeyBack && app().GetService<Input>().GetKeyDown(KeyCode::Escape) &&
      !DialogController::Instance(app()).IsDialogShowing())
    OnClick();
}

}  // namespace pt::man
