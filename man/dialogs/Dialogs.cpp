/*
 * Turns taps on the man game's dialogs into saved preferences, coins, hints and level or scene
 * changes. State that must outlive a dialog sits in services fetched through App, so one dialog
 * can leave work for another: a collect-star video writes the star count that the win dialog reads
 * when it starts. Rewarded videos report back through callbacks that test a Ref to the dialog or
 * hold just the App, because the dialog may be gone by then. The wheel and the time-gold box pass
 * large coin prizes to the triple offer, which needs its coins and result callback before it is
 * shown.
 */
#include "man/dialogs/Dialogs.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/events/EventManager.h"
#include "core/seq/TimedSequenceHelper.h"
#include "engine/content/Resources.h"
#include "engine/tween/Tweens.h"
#include "man/base/Coins.h"
#include "man/base/PrefManager.h"
#include "man/base/SoundManager.h"
#include "man/base/Util.h"
#include "man/dialogs/DialogController.h"
#include "man/flow/LevelManager.h"
#include "man/flow/SceneAnimCoverManager.h"
#include "man/flow/Scenes.h"
#include "man/lang/LocalizationManager.h"
#include "man/lang/RemoteConfig.h"
#include "platform/AdsControl.h"
#include "platform/SDKManager.h"

namespace pt::man {

namespace {
// The outcome dialogs' video button: the lucky wheel over the dialog. While
// the wheel is free (no video asked) it opens once; after that the button
// shows its video mark.
void OpenLotteryFromResult(App& app, GameObject* adIcon, GameObject* hand, const char* from) {
  auto& pm = PrefManager::Instance(app);
  if (RemoteConfig::Instance(app).freePrize_status == 0) {
    // DialogLottery::Spin sets the same flag, so a spin made from elsewhere also uses up this free
    // opening.
    if (pm.isLotteryUsed()) return;
    pm.setLotteryUsed();
    if (adIcon) adIcon->SetActive(true);
  }
  if (hand) hand->SetActive(false);
  // With any other freePrize_status the flag is left alone here, and DialogLottery::Start reads it
  // to choose between the free and the video spin button.
  DialogController::Instance(app).ShowDialog(DialogType::lottery, DialogShow::OVER_CURRENT, from);
}

void Play(App& app, Sound s) {
  // Find may give null, in which case the sound is simply dropped.
  if (auto* sm = SoundManager::Find(app)) sm->playSound(s);
}

LocalizationManager& Lang(App& app) { return LocalizationManager::Instance(app); }

std::string LevelNumber(App& app) { return LevelManager::Instance(app).getLevelName(); }

std::string StarTotals(App& app) {
  auto& lm = LevelManager::Instance(app);
  return std::to_string(lm.totalStarGeted) + "/" + std::to_string(lm.totalStars);
}

void SetShown(const Ref<Transform>& t, bool on) {
  if (t) t->gameObject()->SetActive(on);
}

// A real-time scale step of the win dialog's reveal.
Tween* ScaleTo(App& app, const Ref<Transform>& t, float to, float seconds) {
  auto* tweens = app.TryService<Tweens>();
  if (!t) return nullptr;
  // Without a tween service the scale jumps straight to its end value. Callers time themselves
  // with their own waits, so the reveal keeps its rhythm either way. The result is null on this
  // path and for an unset transform.
  if (!tweens) {
    t->SetLocalScale({to, to, 1});
    return nullptr;
  }
  return &tweens->Scale(t.get(), Vec3{to, to, 1}, seconds).SetUpdate(true);
}

// The lottery and triple rewards are spent here, with the source the
// game's records name.
void AddCoins(App& app, int amount, const char* source) { Coins::updateCoin(app, amount, source); }
void AddHints(App& app, int amount) {
  auto& pm = PrefManager::Instance(app);
  pm.setHintCount(pm.getHintCount() + amount);
}

}  // namespace

void LoadManScene(App& app, const std::string& name) { SceneAnimCoverManager::loadScene(app, name); }

void LeaveManGame(App& app, int buildIndex) {
  app.time().SetTimeScale(1);
  App* a = &app;
  // The callback holds the App and no dialog, since the dialog that asked belongs to the scene
  // being left. The last argument asks for real time.
  TimedSequenceHelper::DelayInvoke(
      app, [a] { a->GetService<EventManager>().DispatchClientEvent(ClientEventType::DestroyItem2); }, 1.0f, true);
  app.scenes().LoadScene(buildIndex);
}

// ---- Win ----

void DialogWin::Start() {
  Dialog::Start();
  // The stars the level earned (three after a collect-star video).
  starCount = std::clamp(LevelManager::Instance(app()).starCount, 0, 3);
  Play(app(), Sound::win);
  StartSequence(ShowSequence());
}

// Re-arms the Next button for a new showing; onNextClick leaves the flag set after its first tap.
void DialogWin::OnShown() { IsClick = false; }

Seq DialogWin::ShowSequence() {
  App& a = app();
  if (title) title->SetText(Lang(a).getLocalizeStringFormat("LEVEL_dialog_title", LevelNumber(a)));
  // True once the free wheel has been used and no video is asked for it, the same state in which
  // OpenLotteryFromResult refuses to open the wheel again.
  bool lotteryDone = PrefManager::Instance(a).isLotteryUsed() && RemoteConfig::Instance(a).freePrize_status == 0;
  if (adIcon) adIcon->SetActive(lotteryDone);
  // Everything is hidden before the first wait, so no button shows ahead of its turn. With three
  // stars the video button comes after 0.9 s, and the other buttons about 1.2 s after that.
  for (auto* t : {&videoBtn, &retryBtn, &nextBtn, &levelBtn, &homeBtn}) SetShown(*t, false);
  for (auto& s : stars) SetShown(s, false);
  if (starCountTxt) starCountTxt->SetText(StarTotals(a));
  for (int i = 0; i < starCount && i < static_cast<int>(stars.size()); ++i) {
    Play(a, Sound::star);
    SetShown(stars[i], true);
    // Each star grows from nothing to 1.4 and settles at 1.0. The wait matches the length of the
    // first tween, so the second starts as the first ends and the two don't pull on the same
    // transform together.
    stars[i]->SetLocalScale({0, 0, 1});
    ScaleTo(a, stars[i], 1.4f, 0.2f);
    co_await WaitRealtime(0.2f);
    ScaleTo(a, stars[i], 1.0f, 0.1f);
    co_await WaitRealtime(0.1f);
  }
  if (videoBtn) {
    SetShown(videoBtn, true);
    videoBtn->SetLocalScale({0, 0, 1});
    ScaleTo(a, videoBtn, 1.2f, 0.12f);
    co_await WaitRealtime(0.12f);
    ScaleTo(a, videoBtn, 1.0f, 0.083f);
    co_await WaitRealtime(0.083f);
  }
  auto& pm = PrefManager::Instance(a);
  if (!pm.isWinHandShowed()) {
    if (hand) hand->SetActive(false);
    pm.setWinHandShowed();
  }
  // The shake loops without end, so it runs as its own sequence. Awaiting it here would keep the
  // remaining buttons from ever appearing.
  StartSequence(ShakeVideoButton());
  co_await WaitRealtime(1.0f);
  for (auto* t : {&nextBtn, &retryBtn, &levelBtn, &homeBtn}) {
    // An unset button must be skipped because its scale is set directly below. The settling loop
    // further down needs no such test, as ScaleTo accepts an unset transform.
    if (!*t) continue;
    SetShown(*t, true);
    (*t)->SetLocalScale({0, 0, 1});
    ScaleTo(a, *t, 1.2f, 0.12f);
  }
  co_await WaitRealtime(0.12f);
  for (auto* t : {&nextBtn, &retryBtn, &levelBtn, &homeBtn}) ScaleTo(a, *t, 1.0f, 0.083f);
}

Seq DialogWin::ShakeVideoButton() {
  // One round is 0.267 s of shaking and 2 s of rest. The loop has no exit of its own and lasts as
  // long as the sequence is kept running.
  while (true) {
    ScaleTo(app(), videoBtn, 0.8f, 0.1f);
    co_await WaitRealtime(0.1f);
    ScaleTo(app(), videoBtn, 1.1f, 0.1f);
    co_await WaitRealtime(0.1f);
    ScaleTo(app(), videoBtn, 1.0f, 0.067f);
    co_await WaitRealtime(0.067f);
    co_await WaitRealtime(2.0f);
  }
}

void DialogWin::onNextClick() {
  // A second tap before the dialog has gone would otherwise ask for another video and advance the
  // level twice.
  if (IsClick) return;
  IsClick = true;
  // The reward callback takes the App pointer instead of the dialog, which is closed right after
  // the request and may not exist when the video ends.
  App* a = &app();
  // The hidden video pays a bonus when it plays; the next level opens at once.
  SDKManager::Instance(app()).ShowReward([a] { AddCoins(*a, kNextVideoCoins, "shop"); }, {});
  Close();
  LevelManager::Instance(app()).playNext();
}

void DialogWin::onRetryClick() {
  Close();
  LevelManager::Instance(app()).playGame();
}

void DialogWin::onLevelsClick() { LoadManScene(app(), kLevelScene); }
void DialogWin::onHomeClick() { LoadManScene(app(), kHomeScene); }
void DialogWin::onToiletClick() { LeaveManGame(app(), kToiletLoadingScene); }
void DialogWin::onDogClick() { LeaveManGame(app(), kDogGameScene); }

void DialogWin::onVideoClick() {
  isVideoClicked = true;
  OpenLotteryFromResult(app(), adIcon.get(), hand.get(), "win");
}

// ---- Fail ----

void DialogFail::Start() {
  Dialog::Start();
  App& a = app();
  if (title) title->SetText(Lang(a).getLocalizeStringFormat("LEVEL_dialog_title", LevelNumber(a)));
  if (starCountTxt) starCountTxt->SetText(StarTotals(a));
  bool lotteryDone = PrefManager::Instance(a).isLotteryUsed() && RemoteConfig::Instance(a).freePrize_status == 0;
  if (adIcon) adIcon->SetActive(lotteryDone);
  auto& pm = PrefManager::Instance(a);
  // The flag is shared with DialogWin::ShowSequence, which sets it too, so this hand is turned on
  // only if neither dialog has set it before.
  if (!pm.isWinHandShowed()) {
    if (hand) hand->SetActive(true);
    pm.setWinHandShowed();
  }
  Play(a, Sound::fail);
}

void DialogFail::onReplayClick() {
  Close();
  LevelManager::Instance(app()).playGame();
}
void DialogFail::onLevelsClick() { LoadManScene(app(), kLevelScene); }
void DialogFail::onHomeClick() { LoadManScene(app(), kHomeScene); }
void DialogFail::onToiletClick() { LeaveManGame(app(), kToiletLoadingScene); }
void DialogFail::onDogClick() { LeaveManGame(app(), kDogGameScene); }

void DialogFail::onVideoClick() {
  isVideoClicked = true;
  OpenLotteryFromResult(app(), adIcon.get(), hand.get(), "lose");
}

// ---- Pause and settings ----

void SoundSwitches::Show(App& app, ui::Image* sound, ui::Image* music, const SpriteRef& soundOn,
                         const SpriteRef& soundOff, const SpriteRef& musicOn, const SpriteRef& musicOff) {
  // The pictures are picked from the saved preferences and not from a state of their own, so
  // callers toggle first and call Show afterwards.
  auto& pm = PrefManager::Instance(app);
  if (sound) sound->SetSprite(pm.isSoundEnable() ? soundOn.path : soundOff.path);
  if (music) music->SetSprite(pm.isBgMusiceEnable() ? musicOn.path : musicOff.path);
}

void SoundSwitches::ToggleSound(App& app) {
  auto& pm = PrefManager::Instance(app);
  pm.setSoundEnable(pm.isSoundEnable() ? 0 : 1);
}

void SoundSwitches::ToggleMusic(App& app) {
  auto& pm = PrefManager::Instance(app);
  // The new state is worked out before it is stored, because the same value then decides whether
  // the background music starts or stops. The preference is saved even when there is no
  // SoundManager to act on.
  bool on = !pm.isBgMusiceEnable();
  pm.setBgMusiceEnable(on ? 1 : 0);
  if (auto* sm = SoundManager::Find(app)) {
    if (on) sm->playBg();
    else sm->stopBg();
  }
}

void DialogPause::Start() {
  Dialog::Start();
  if (title) title->SetText(Lang(app()).getLocalizeStringFormat("LEVEL_dialog_title", LevelNumber(app())));
  SoundSwitches::Show(app(), soundImg.get(), musicImg.get(), soundOn, soundOff, musicOn, musicOff);
}
void DialogPause::onResumeClick() { Close(); }
void DialogPause::onLevelsClick() {
  // Must be cleared before Close, which is where the dialog begins to go away. Resume leaves the
  // value alone, while the two buttons that change the scene reset it.
  hidingAnimation = 0;
  Close();
  LoadManScene(app(), kLevelScene);
}
void DialogPause::onHomeClick() {
  hidingAnimation = 0;
  Close();
  LoadManScene(app(), kHomeScene);
}
void DialogPause::onSoundClick() {
  SoundSwitches::ToggleSound(app());
  SoundSwitches::Show(app(), soundImg.get(), musicImg.get(), soundOn, soundOff, musicOn, musicOff);
}
void DialogPause::onMusicClick() {
  SoundSwitches::ToggleMusic(app());
  SoundSwitches::Show(app(), soundImg.get(), musicImg.get(), soundOn, soundOff, musicOn, musicOff);
}

void DialogSetting::Start() {
  Dialog::Start();
  SoundSwitches::Show(app(), soundImg.get(), musicImg.get(), soundOn, soundOff, musicOn, musicOff);
  if (language) language->SetText(Lang(app()).getLanguageName());
  // The listener lives in the localization service and could be called after this dialog is gone,
  // so it tests a Ref instead of using a bare this.
  Ref<DialogSetting> self(this);
  listener_ = Lang(app()).AddLanguageListener([self] {
    if (self && self->language) self->language->SetText(Lang(self->app()).getLanguageName());
  });
}
void DialogSetting::OnDestroy() {
  // The id kept from Start takes the listener out before the base class tears the dialog down.
  Lang(app()).RemoveLanguageListener(listener_);
  Dialog::OnDestroy();
}
void DialogSetting::onSoundClick() {
  SoundSwitches::ToggleSound(app());
  SoundSwitches::Show(app(), soundImg.get(), musicImg.get(), soundOn, soundOff, musicOn, musicOff);
}
void DialogSetting::onMusicClick() {
  SoundSwitches::ToggleMusic(app());
  SoundSwitches::Show(app(), soundImg.get(), musicImg.get(), soundOn, soundOff, musicOn, musicOff);
}
void DialogSetting::onLanguageClick() { Lang(app()).changeLanguage(); }
void DialogSetting::onTestClick() {
  // Every level open and free coins: a developer's switch, never a player's.
  if (!app().config().developer) return;
  // The count goes up before the test, so taps 1 to 9 return and tap 10 passes. Every later tap
  // pays again: after 12 taps, 3000 coins have been added. The count belongs to this dialog
  // object.
  if (++testModeCount < kTestModeTaps) return;
  LevelManager::Instance(app()).openEdit = true;
  app().log().Info("open test mode");
  AddCoins(app(), kTestModeCoins, "Administrator");
}

// ---- Lottery and the triple offer ----

void DialogLotteryTripple::Start() {
  Dialog::Start();
  // The amount is read once, so whoever opens the offer must set coins before Start runs.
  // ApplyPrize and TimeGold::onClaimClick do this between GetDialog and ShowDialog.
  if (coinTxt) coinTxt->SetText(std::to_string(coins));
  Play(app(), Sound::rewardx3);
}
void DialogLotteryTripple::Report(int amount) {
  // Claim, back and the video callback all end here and the first one wins. If the player claims
  // 500 and a video callback comes in later, its 1500 is ignored.
  if (reported_) return;
  reported_ = true;
  Close();
  if (onResult) onResult(amount);
}
void DialogLotteryTripple::onClaimClick() { Report(coins); }
void DialogLotteryTripple::onVideoClick() {
  Ref<DialogLotteryTripple> self(this);
  App* a = &app();
  SDKManager::Instance(app()).ShowReward(
      [self, a] {
        // The watched video is counted even if the offer has closed meanwhile; the tripled amount
        // needs the dialog to be there still.
        VexaTool::AddVideoWatchedCount(*a, 1);
        if (self) self->Report(self->coins * 3);
      },
      {});
}

void DialogLottery::Start() {
  Dialog::Start();
  // The spelling "dialyReward" must match the source that DialogDailyReward::onClaimClick passes.
  // With it, a wheel won as a daily reward shows the free spin button even when the free spin has
  // been used.
  bool videoSpin = RemoteConfig::Instance(app()).freePrize_status == 1 && PrefManager::Instance(app()).isLotteryUsed() &&
                   from != "dialyReward";
  if (btnSpin1) btnSpin1->SetActive(videoSpin);
  if (btnSpin) btnSpin->SetActive(!videoSpin);
  if (btnLater) btnLater->SetActive(true);
  for (std::size_t i = 0; i < segmentTexts.size() && i < values.size(); ++i)
    if (segmentTexts[i]) segmentTexts[i]->SetText(std::to_string(values[i]));
}

void DialogLottery::OnDestroy() { Dialog::OnDestroy(); }

int DialogLottery::PickSegment(int spinCount, int roll) const {
  if (spinCount == 0) return kFirstSpinSegment;
  if (spinCount == 1) return kSecondSpinSegment;
  // Chances must be running totals in rising order. With 30, 60, 100 a roll of 29 gives segment 0,
  // while 30 and 45 give segment 1. A roll that no entry exceeds falls back to segment 0.
  for (std::size_t i = 0; i < chance.size(); ++i)
    if (roll < chance[i]) return static_cast<int>(i);
  return 0;
}

float DialogLottery::SpinAngle(int segment) const {
  // An empty table counts as 8 segments, which avoids a division by zero. With 8 segments a step
  // is 45 degrees, so segment 4 ends at -1800 - (180 + 22.5) = -2002.5.
  float n = static_cast<float>(types.empty() ? 8 : types.size());
  float step = 360.0f / n;
  return -1800.0f - (step * static_cast<float>(segment) + step * 0.5f);
}

void DialogLottery::onSpinClick() { Spin(); }

void DialogLottery::onVideoSpinClick() {
  Ref<DialogLottery> self(this);
  App* a = &app();
  SDKManager::Instance(app()).ShowReward(
      [self, a] {
        VexaTool::AddVideoWatchedCount(*a, 1);
        if (self) self->Spin();
      },
      {});
}

void DialogLottery::Spin() {
  // Stays set until ApplyPrize clears it, so a tap or a late video callback can't start a second
  // spin while the wheel turns.
  if (spinning) return;
  spinning = true;
  auto& pm = PrefManager::Instance(app());
  pm.setLotteryUsed();
  for (auto* g : {&btnSpin, &btnSpin1, &btnLater})
    if (*g) (*g)->SetActive(false);
  // The pick uses the count before this spin, so 0 means the first ever. It is raised before the
  // wheel turns, and ApplyPrize therefore reads 1 for that first spin. The result is settled here;
  // the animation just shows it.
  int count = pm.getLotteryCount();
  int segment = PickSegment(count, app().random().Range(0, 100));
  // The fixed first and second segments can lie beyond a short table: with 4 types, segment 4
  // becomes 0.
  if (segment >= static_cast<int>(types.size())) segment = 0;
  pm.setLotteryCount(count + 1);
  lastSegment = segment;
  Play(app(), Sound::freeprize);
  Ref<DialogLottery> self(this);
  auto* tweens = app().TryService<Tweens>();
  if (lottery && tweens) {
    // SpinAngle is an absolute angle, so the wheel goes back to zero first to make the full turns.
    lottery->SetLocalEulerAngles({0, 0, 0});
    tweens->LocalRotate(lottery.get(), SpinAngle(segment), kSpinSeconds)
        .SetEase(Ease::InOutCubic)
        .SetUpdate(true)
        .OnComplete([self, segment] {
          if (self) self->ApplyPrize(segment);
        });
  } else {
    // With no wheel or no tween service the prize is given at once; otherwise spinning would stay
    // set and no button would come back.
    ApplyPrize(segment);
  }
}

void DialogLottery::ApplyPrize(int segment) {
  spinning = false;
  // A segment must have both a type and a value. One outside either table ends the spin without a
  // prize.
  if (segment < 0 || segment >= static_cast<int>(types.size()) || segment >= static_cast<int>(values.size())) return;
  int type = types[segment], value = values[segment];
  int spins = PrefManager::Instance(app()).getLotteryCount();
  // The spin count already includes this spin, so the first spin ever is paid directly even at 500
  // coins or more. From the second on, 500 leads to the triple offer and 499 does not.
  if (type == COIN_ADD && value >= kTrippleFrom && spins != 1) {
    auto* d = DialogController::Instance(app()).GetDialog(DialogType::lotteryTripple, "lottery");
    // If the offer can't be had, or is of another class, the cast gives null and control falls
    // through to the plain payment below.
    if (auto* t = dynamic_cast<DialogLotteryTripple*>(d)) {
      t->coins = value;
      Ref<DialogLottery> self(this);
      App* a = &app();
      // The coins go through the App and arrive even if the wheel has closed. The Later button
      // waits for the offer's result, which is why this branch returns early.
      t->onResult = [self, a](int amount) {
        AddCoins(*a, amount, "LotteryTripple");
        if (self && self->btnLater) self->btnLater->SetActive(true);
      };
      DialogController::Instance(app()).ShowDialog(t, DialogShow::OVER_CURRENT);
      return;
    }
  }
  if (type == HINT_ADD) AddHints(app(), value);
  else if (type == COIN_ADD) AddCoins(app(), value, "Lottery");
  else if (type == MAN) PrefManager::Instance(app()).unlockMan(std::to_string(value));
  // Spin hid all three buttons and just this one comes back, so one opening of the wheel gives one
  // spin.
  if (btnLater) btnLater->SetActive(true);
}

// ---- Daily reward ----

bool DialogDailyReward::isShouldShow(App& app, int days) {
  auto& pm = PrefManager::Instance(app);
  int claimed = pm.getDailyRewardClaimCount();
  if (claimed >= days) return false;
  // The first reward skips both the day test and the check for an available video.
  if (claimed == 0) return true;
  // Compares day numbers: after a claim stored as day 100, the rest of day 100 gives less than 1
  // and day 101 is due.
  if (Util::GetCurrentTimeInDays(app) - pm.getLastDailyRewardClaim() < 1) return false;
  return AdsControl::Instance(app).GetRewardAvailable();
}

void DialogDailyReward::Start() {
  Dialog::Start();
  // The number of claims made so far is also the index of the day to claim next: after two claims
  // it is 2, the third entry.
  int today = PrefManager::Instance(app()).getDailyRewardClaimCount();
  // A man or a wheel can't be multiplied by a video, so those days get the second button set in
  // place of the first.
  bool special = today < static_cast<int>(types.size()) && (types[today] == MAN || types[today] == LOTTERY);
  if (btn1) btn1->SetActive(!special);
  if (btn2) btn2->SetActive(special);
  if (group && !dayTemplate.empty()) {
    for (std::size_t i = 0; i < types.size() && i < values.size(); ++i) {
      GameObject* go = Instantiate(app(), dayTemplate.path, group.get());
      if (auto* item = go ? go->GetComponent<DailyRewardItem>() : nullptr)
        item->Setup(static_cast<int>(i), today, types[i], values[i]);
    }
  }
}

void DialogDailyReward::onClaimClick() {
  if (claimed_) return;
  auto& pm = PrefManager::Instance(app());
  int today = pm.getDailyRewardClaimCount();
  // Tested before claimed_ is set, so a day outside the tables records nothing and leaves the
  // dialog's buttons as they are.
  if (today >= static_cast<int>(types.size()) || today >= static_cast<int>(values.size())) return;
  claimed_ = true;
  for (auto* g : {&btn1, &btn2})
    if (*g) (*g)->SetActive(false);
  int type = types[today], value = values[today];
  // The count and the day are saved before the prize is handed out; both feed isShouldShow.
  pm.setDailyRewardClaimCount(today + 1);
  pm.setLastDailyRewardClaim(static_cast<int>(Util::GetCurrentTimeInDays(app())));
  auto& dc = DialogController::Instance(app());
  if (type == MAN) {
    pm.unlockMan(std::to_string(value));
    Close();
  } else if (type == LOTTERY) {
    // The wheel takes this dialog's place, so there is no Close on this path. The source string is
    // what DialogLottery::Start compares.
    dc.ShowDialog(DialogType::lottery, DialogShow::REPLACE_CURRENT, "dialyReward");
  } else {
    // Despite its name, doubled pays three times the value: 50 becomes 150. It affects coins and
    // hints, not the other prizes.
    int amount = value * (doubled ? 3 : 1);
    if (type == COIN_ADD) Coins::updateCoin(app(), amount, "dailyReward");
    else AddHints(app(), amount);
    // The dialog stays for 0.8 s of real time after paying. The Ref covers the case that something
    // else closes it first.
    Ref<DialogDailyReward> self(this);
    TimedSequenceHelper::DelayInvoke(
        app(), [self] {
          if (self) self->Close();
        },
        0.8f, true);
  }
}

void DialogDailyReward::onVideoClick() {
  Ref<DialogDailyReward> self(this);
  SDKManager::Instance(app()).ShowReward(
      [self] {
        if (!self) return;
        // Must be set before the claim, which reads it for the amount. If the day was claimed
        // while the video ran, onClaimClick returns and nothing more is paid.
        self->doubled = true;
        self->onClaimClick();
      },
      {});
}

void DailyRewardItem::Setup(int index, int today, int type, int amount) {
  auto& lm = Lang(app());
  // Indices start at 0 but players count from 1, so index 2 is shown as day 3. It is the claimable
  // one when two rewards have been taken.
  if (text) text->SetText(lm.getLocalizeStringFormat("Day", index + 1));
  if (background)
    background->SetSprite(index == today ? canClaim.path : index < today ? hasClaimed.path : futureClaim.path);
  if (value) {
    std::string v = type == DialogDailyReward::COIN_ADD || type == DialogDailyReward::HINT_ADD
                        ? "+" + std::to_string(amount)
                    : type == DialogDailyReward::MAN ? lm.getLocalizeString("daily_prize_man")
                                                     : lm.getLocalizeString("daily_prize_lottery");
    value->SetText(v);
  }
  if (icon) {
    const SpriteRef& pic = type == DialogDailyReward::COIN_ADD   ? coinIcon
                           : type == DialogDailyReward::HINT_ADD ? hintIcon
                           : type == DialogDailyReward::MAN      ? manIcon
                                                                 : spinIcon;
    // A type without a picture keeps the sprite the template came with.
    if (!pic.empty()) icon->SetSprite(pic.path);
  }
  if (index < today) {
    for (Graphic* g : std::initializer_list<Graphic*>{text.get(), value.get(), background.get(), icon.get()})
      if (g) g->SetAlpha(0.3f);
  }
}

// ---- Collect star, tips, shop ----

void DialogCollectStar::Start() {
  Dialog::Start();
  for (std::size_t i = 0; i < starIcons.size(); ++i)
    if (starIcons[i]) starIcons[i]->SetActive(static_cast<int>(i) < starCount);
}

void DialogCollectStar::onSkipClick() {
  Close();
  App* a = &app();
  // The short real-time delay lets this dialog's Close go first, before the win dialog is opened.
  // The callback holds just the App, since this dialog is closing.
  TimedSequenceHelper::DelayInvoke(
      app(), [a] { DialogController::Instance(*a).ShowDialog(DialogType::win, DialogShow::REPLACE_CURRENT, "collectStar"); },
      0.05f, true);
}

void DialogCollectStar::onCollectClick() {
  Ref<DialogCollectStar> self(this);
  App* a = &app();
  SDKManager::Instance(app()).ShowReward(
      [self, a] {
        PrefManager::Instance(*a).setCollectStarShowCount(0);
        auto& lm = LevelManager::Instance(*a);
        // Has to be written before the win dialog opens, because DialogWin::Start takes its stars
        // from here. The completion is recorded even if this dialog is gone by then.
        lm.starCount = 3;
        lm.recordCompletion(3);
        if (!self) return;
        self->starCount = 3;
        // Goes on along the same path as skipping: close, then show the win dialog, now with three
        // stars.
        self->onSkipClick();
      },
      {});
}

void DialogStarUnlockTip::Start() {
  Dialog::Start();
  if (unlockStar) unlockStar->SetText(Lang(app()).getLocalizeStringFormat("star_unlock_des", unlockStarCount));
}

void ButtonVideo::OnClick() {
  App* a = &app();
  // The amount is copied now, so the payment doesn't depend on the button still existing when the
  // video ends.
  int c = coins;
  SDKManager::Instance(app()).ShowReward(
      [a, c] {
        Coins::updateCoin(*a, c, "timeGold");
        VexaTool::AddVideoWatchedCount(*a, 1);
      },
      {});
}

// ---- Try again ----

void FailToTry::OnEnable() {
  // OnEnable can run again when the object is hidden and shown. The flag is not reset, so each
  // component counts down once.
  if (started_) return;
  started_ = true;
  StartSequence(Count());
}

Seq FailToTry::Count() {
  for (const char* n : {"3", "2", "1"}) {
    if (text) text->SetText(n);
    co_await Wait(1.0f);
  }
  // Reached three seconds after "3" appears, when "1" has had its full second.
  if (onReset) onReset();
}

}  // namespace pt::man

namespace pt::man {

void DialogShowcase::Start() { StartSequence(Run()); }

Seq DialogShowcase::Run() {
  auto& dc = DialogController::Instance(app());
  for (DialogType t : types) {
    dc.ShowDialog(t, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING, "showcase");
    co_await WaitRealtime(seconds);
    dc.CloseCurrentDialog();
    // The pause gives the closed dialog time to go. The next is shown with
    // DONT_SHOW_IF_OTHERS_SHOWING and would be refused while another is still up.
    co_await WaitRealtime(0.4f);
  }
}

}  // namespace pt::man

namespace pt::man {

TimeGold::State TimeGold::Compute(double now, double start, int total, int count) {
  State s;
  count = std::clamp(count, 1, RemoteConfigData::kMaxTimeGoldCount);
  s.maxTime = 86400 / count;
  // At least one tick, so the share below never divides by zero even if a fill is shorter than 10
  // s.
  int ticks = std::max(1, s.maxTime / oneCircleTime);
  s.oneCircleAddCoin = (static_cast<double>(std::max(total, 0)) / count) / ticks;
  // A clock set back before the start counts as zero, and time past a full box adds nothing.
  double used = std::clamp(now - start, 0.0, static_cast<double>(s.maxTime));
  s.used = static_cast<int>(used);
  s.full = s.used >= s.maxTime;
  // Whole ticks are counted, then rounded up. With total 4320 and count 1 a tick is worth 0.5
  // coins, so 25 s is 2 ticks and 1 coin, and 35 s is 1.5 rounded up to 2. The small subtraction
  // stops floating-point error from lifting a whole result to the next coin.
  s.coins = static_cast<int>(std::ceil(s.oneCircleAddCoin * (s.used / oneCircleTime) - 1e-9));
  // A share below one coin truncates to 0, so the second test is what keeps an empty box from
  // being claimable.
  s.canClaim = s.coins >= static_cast<int>(s.oneCircleAddCoin) && s.coins > 0;
  // A full box is set to 1 explicitly, because the remainder at the end of a tick is 0 and would
  // show an empty ring.
  s.progress = s.full ? 1.0f : static_cast<float>(std::fmod(used, oneCircleTime) / oneCircleTime);
  return s;
}

std::string TimeGold::TimeLeft(App& app, const State& s) {
  if (s.full) return Lang(app).getLocalizeString("full");
  int left = s.maxTime - s.used;
  // With 7190 s left: 7190 / 3600 = 1, 119 % 60 = 59 and 7190 % 60 = 50, giving 01:59:50.
  return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

void TimeGold::Start() {
  auto& pm = PrefManager::Instance(app());
  // Without a stored start, the time since zero would make the box look full on its first showing.
  if (pm.getTimeGoldBeginTime() <= 0) pm.setTimeGoldBeginTime();
  Update();
}

void TimeGold::Update() {
  auto& rc = RemoteConfig::Instance(app());
  state_ = Compute(Util::GetCurrentTimeInDouble(app()), PrefManager::Instance(app()).getTimeGoldBeginTime(),
                   rc.timeGold_total, rc.timeGold_count);
  if (timeTxt) timeTxt->SetText(TimeLeft(app(), state_));
  // The text is rewritten only when the amount changes. shownCoins_ starts at -1, so the first
  // update writes even a 0.
  if (coinTxt && state_.coins != shownCoins_) {
    shownCoins_ = state_.coins;
    coinTxt->SetText(std::to_string(state_.coins));
  }
  if (claimBtn) claimBtn->SetActive(state_.canClaim);
  if (shine) shine->SetActive(state_.full);
  if (fill) fill->SetFillAmount(state_.progress);
}

void TimeGold::onClaimClick() {
  // Recomputed so that the claim pays what the box holds now and not what the last frame showed.
  Update();
  if (!state_.canClaim) return;
  // Copied before the box restarts, as the Update at the end overwrites state_ with the emptied
  // box.
  int coins = state_.coins;
  PrefManager::Instance(app()).setTimeGoldBeginTime();
  // 99 coins are paid directly, while 100 open the offer, which reports 100 or, after a video,
  // 300.
  if (coins < kTrippleFrom) {
    Coins::updateCoin(app(), coins, "timeGold");
  } else {
    auto& dc = DialogController::Instance(app());
    if (auto* t = dynamic_cast<DialogLotteryTripple*>(dc.GetDialog(DialogType::lotteryTripple, "timeGoldTripple"))) {
      t->coins = coins;
      App* a = &app();
      t->onResult = [a](int amount) { Coins::updateCoin(*a, amount, "timeGold"); };
      dc.ShowDialog(t, DialogShow::OVER_CURRENT);
    }
  }
  // Shows the restarted box at once, with its claim button hidden, instead of waiting for the next
  // frame.
  Update();
}

}  // namespace pt::man
