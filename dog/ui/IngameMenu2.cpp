/*
 * Runs the HUD of a level in play, from the reset at its start to the end badge or the way out
 * through home and replay. The countdown is driven by bus events: CountDown starts it,
 * StopCountDown ends it early, and running out sends EndGame with true. The manager's canControlUI
 * gates the home and replay buttons: Show turns it on, EndGame and either press turn it off.
 */
#include "dog/ui/IngameMenu2.h"

#include "dog/Events.h"
#include "dog/manager/GameManager2.h"
#include "dog/manager/SoundManager2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/FadeMenu2.h"
#include "dog/ui/LevelFlow2.h"
#include "dog/ui/MineSDKManager2.h"
#include "dog/ui/UIManager2.h"
#include "engine/tween/Tweens.h"

namespace pt::dog {

namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
// The try-skin offer comes every fifth level start...
constexpr int kTrySkinEvery = 5;
// ...except when that start is also the one on which the rate popup is due
// (every sixth, once six levels were passed and the game is not rated).
constexpr int kRateEvery = 6;
constexpr int kRateFromBestLevel = 6;
}  // namespace

IngameMenu2* IngameMenu2::Find(App& app) {
  auto* ui = UIManager2::Find(app);
  return ui ? dynamic_cast<IngameMenu2*>(ui->ingameMenu.get()) : nullptr;
}

void IngameMenu2::Start() {
  UIMenu2::Start();
  Listen();
}

// Both Start and Show call this, so the HUD hears the bus whichever comes first; the flag prevents
// a double registration.
void IngameMenu2::Listen() {
  if (listening_) return;
  Bus(app()).StartListening(events::CountDown, this, &IngameMenu2::CountDown);
  Bus(app()).StartListening(events::StopCountDown, this, &IngameMenu2::StopCountDown);
  listening_ = true;
}

void IngameMenu2::OnDestroy() {
  StopCountDown();
  if (!listening_) return;
  if (auto* bus = app().TryService<GameEventBus>()) {
    bus->StopListening(events::CountDown, this, &IngameMenu2::CountDown);
    bus->StopListening(events::StopCountDown, this, &IngameMenu2::StopCountDown);
  }
  listening_ = false;
}

// Show counts the start before asking, so n includes the current one. Starts 5, 10 and 15 qualify;
// at 30, also a multiple of 6, the offer gives way if the rate popup is due.
bool IngameMenu2::TrySkinDue() const {
  auto& user = UserConfig2::Instance(app());
  int n = user.amountPlay;
  if (n % kTrySkinEvery != 0 || !user.CanShowTrySkin()) return false;
  bool rateDue = n % kRateEvery == 0 && user.BestLevel() >= kRateFromBestLevel && !user.Rate();
  return !rateDue;
}

void IngameMenu2::Show() {
  App& a = app();
  UIMenu2::Show();
  Listen();
  auto& user = UserConfig2::Instance(a);
  // A replay comes through Show too and counts as another start.
  user.amountPlay += 1;
  GameManager2::Instance(a).canControlUI = true;
  SetActive(winObj, false);
  SetActive(loseObj, false);
  if (TrySkinDue()) UIManager2::Instance(a).ShowTrySkinMenu();
  if (user.CustomLevel()) {
    if (levelTxt) levelTxt->SetText(user.CustomLevel()->Name);
    SetActive(hintBtn, false);
  } else {
    if (levelTxt) levelTxt->SetText(LevelCaption(user.CurLevel()));
    SetActive(hintBtn, true);
  }
}

void IngameMenu2::Hide() {
  UIMenu2::Hide();
  if (!destroyRequested()) gameObject()->SetActive(false);
}

// With a quarter of the ink used (0.25) the bar is filled to 0.75.
void IngameMenu2::SetProgress(float progress) {
  if (progressImg) progressImg->SetFillAmount(1 - progress);
}

// The bar is centred on 0, so x runs from -L/2 to L/2 and each threshold lies at the running sum
// of the shares. With L = 573 and shares 0.5, 0.3 and 0.2 the markers go to 0, 171.9 and 286.5,
// and the stars midway between neighbours: -143.25, 85.95 and 229.2.
void IngameMenu2::SetStarAnchor(const std::array<float, 3>& star) {
  if (GameObject* box = CountDownBox()) box->SetActive(false);
  if (progressImg) progressImg->SetFillAmount(1);
  float L = lengthProgress;
  float sum = 0, prev = -L / 2;
  for (int i = 0; i < 3; ++i) {
    sum += star[i];
    float x = -L / 2 + L * sum;
    if (i < static_cast<int>(barRT.size()) && barRT[i]) {
      Vec2 p = barRT[i]->anchoredPosition();
      barRT[i]->SetAnchoredPosition({x, p.y});
    }
    // The last star sits between the second threshold and the bar's end.
    float right = i == 2 ? L / 2 : x;
    if (i < static_cast<int>(starRT.size()) && starRT[i]) {
      Vec2 p = starRT[i]->anchoredPosition();
      starRT[i]->SetAnchoredPosition({(prev + right) / 2, p.y});
    }
    prev = x;
  }
}

GameObject* IngameMenu2::CountDownBox() const {
  if (!countDownTxt) return nullptr;
  Transform* parent = countDownTxt->transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

// The handle keeps its value after a countdown ends by itself, so the sequence runner is asked as
// well.
bool IngameMenu2::countdownRunning() const { return countDown_ != 0 && app().sequences().IsRunning(countDown_); }

Seq IngameMenu2::CountDownSequence(App& app, Ref<IngameMenu2> self) {
  int seconds = self->timeCountDown;
  if (GameObject* box = self->CountDownBox()) box->SetActive(true);
  if (self->countDownTxt) self->countDownTxt->SetText(std::to_string(seconds));
  if (self->fillCountDown) {
    self->fillCountDown->SetFillAmount(1);
    if (auto* tweens = app.TryService<Tweens>())
      tweens->FillAmount(self->fillCountDown.get(), 0.0f, static_cast<float>(seconds)).SetEase(Ease::Linear);
  }
  // From 6 the label steps through 5 to 0, one second apart, and the win is sent as soon as 0
  // shows. The HUD may be destroyed during a wait, hence the check after each one.
  for (int n = seconds - 1; n >= 0; --n) {
    co_await Wait(1.0f);
    if (!self) co_return;
    if (self->countDownTxt) self->countDownTxt->SetText(std::to_string(n));
  }
  // The dogs lasted the whole countdown.
  Bus(app).EmitWithData(events::EndGame, true);
}

void IngameMenu2::CountDown() {
  // A repeated event restarts the count in full instead of running two countdowns, each of which
  // would send EndGame.
  StopCountDown();
  countDown_ = TimedSequenceHelper::StartSequence(app(), CountDownSequence(app(), Ref<IngameMenu2>(this)));
}

void IngameMenu2::StopCountDown() {
  if (fillCountDown)
    if (auto* tweens = app().TryService<Tweens>()) tweens->Kill(fillCountDown.get());
  if (countDown_ != 0) TimedSequenceHelper::StopSequence(app(), countDown_);
  countDown_ = 0;
}

void IngameMenu2::StopLoopingSound() {
  if (auto* s = SoundManager2::Find(app())) s->StopSoundMedium();
}

void IngameMenu2::EndGame(bool isWin) {
  StopLoopingSound();
  GameManager2::Instance(app()).canControlUI = false;
  SetActive(isWin ? loseObj : winObj, false);
  const Ref<GameObject>& badge = isWin ? winObj : loseObj;
  if (!badge) return;
  badge->SetActive(true);
  // The badge starts flat and grows to full size; without a tween service it is set to full size
  // directly.
  badge->transform()->SetLocalScale({0, 0, 1});
  if (auto* tweens = app().TryService<Tweens>())
    tweens->Scale(badge->transform(), 1.0f, 0.2f).SetEase(Ease::OutBack);
  else
    badge->transform()->SetLocalScale({1, 1, 1});
}

void IngameMenu2::PressedHintBtn() {
  App& a = app();
  MineSDKManager2::Get(a).ShowReward([&a] {
    // Looked up when the reward arrives, since the level may have changed or gone during the
    // video.
    if (auto* gm = GameManager2::Find(a))
      if (gm->currentLevel) gm->currentLevel->ActiveHint(true);
  });
}

void IngameMenu2::PressedSettingBtn() {
  App& a = app();
  auto& gm = GameManager2::Instance(a);
  if (!gm.canControlUI) return;
  // Closes the gate before the fade, so a second press does nothing. The countdown stops here too,
  // or it could run out and declare a win while the screen is being covered.
  gm.canControlUI = false;
  StopCountDown();
  StopLoopingSound();
  Ref<IngameMenu2> self(this);
  FadeMenu2::Fade(a, [&a, self] {
    if (self) self->Hide();
    GameManager2::Instance(a).RecycleLevel();
    auto& user = UserConfig2::Instance(a);
    auto& ui = UIManager2::Instance(a);
    if (user.CustomLevel()) {
      // Leaving a custom level clears it from the profile, so the next start is a numbered level
      // again.
      user.SetCustomLevel({});
      ui.ShowMainMenu();
      return;
    }
    // Back to the page of the level left; the main menu while there is no level list.
    if (!ui.ShowLevelMenu(ChapterOf(ClampToNumberedLevel(user.CurLevel())))) ui.ShowMainMenu();
  });
}

void IngameMenu2::PressedReplayBtn() {
  App& a = app();
  auto& gm = GameManager2::Instance(a);
  if (!gm.canControlUI) return;
  gm.canControlUI = false;
  StopCountDown();
  StopLoopingSound();
  Ref<IngameMenu2> self(this);
  FadeMenu2::Fade(a, [&a, self] {
    // The level is reloaded before Show resets the HUD, whose Show also reopens the gate closed
    // above.
    GameManager2::Instance(a).LoadLevel();
    if (self) self->Show();
  });
  auto& sdk = MineSDKManager2::Get(a);
  sdk.ShowInters();
  sdk.ShowBanner("0");
}

}  // namespace pt::dog
