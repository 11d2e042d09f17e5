/*
 * Drives the menu shown during a level: its countdown, reward videos, skin offers and the skip,
 * replay and home buttons. Start or Show hooks it to the GameEventBus; a CountDown event starts a
 * sequence that ends the game as lost when it reaches 0. canControlUI guards the skip, replay and
 * home buttons: the LoadLevel event opens it, while EndGame or leaving the level closes it, so a
 * level is left once. Those buttons stop the countdown and the transition sounds before fading to
 * what comes next.
 */
#include "toilet/ui/IngameMenu.h"

#include "toilet/ui/UIManager.h"

#include "core/events/GameEventBus.h"
#include "engine/object/App.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "platform/SDKManager.h"
#include "toilet/manager/FadeMenu.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/GameSwitch.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/ui/EconomyMenu.h"
#include "toilet/ui/EndMenus.h"
#include "toilet/ui/GameText.h"
#include "toilet/Events.h"

namespace pt::toilet {

namespace {
GameEventBus& Bus(App& app) { return app.GetService<GameEventBus>(); }
EventManager& MenuEvents(App& app) { return app.GetService<EventManager>(); }
void SetActiveIfAny(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace



void IngameMenu::Start() {
  UIMenu::Start();
  Listen();
}

// Called from Start and Show, whichever comes first; listening_ keeps the handlers from being
// registered twice, and OnDestroy removes the same six.
void IngameMenu::Listen() {
  if (listening_) return;
  auto& bus = Bus(app());
  bus.StartListening(events::CountDown, this, &IngameMenu::OnCountDown);
  bus.StartListening(events::StopCountDown, this, &IngameMenu::OnStopCountDown);
  bus.StartListening(events::StartDraw, this, &IngameMenu::OnStartDraw);
  bus.StartListening(events::EndDraw, this, &IngameMenu::OnEndDraw);
  bus.StartListening(events::EndGame, this, &IngameMenu::OnEndGame);
  bus.StartListening(events::LoadLevel, this, &IngameMenu::OnLoadLevel);
  listening_ = true;
}

void IngameMenu::OnDestroy() {
  StopCountDown();
  if (!listening_) return;
  auto& bus = Bus(app());
  bus.StopListening(events::CountDown, this, &IngameMenu::OnCountDown);
  bus.StopListening(events::StopCountDown, this, &IngameMenu::OnStopCountDown);
  bus.StopListening(events::StartDraw, this, &IngameMenu::OnStartDraw);
  bus.StopListening(events::EndDraw, this, &IngameMenu::OnEndDraw);
  bus.StopListening(events::EndGame, this, &IngameMenu::OnEndGame);
  bus.StopListening(events::LoadLevel, this, &IngameMenu::OnLoadLevel);
  listening_ = false;
}

// Every call counts as one level start: it raises amountPlay and asks for a skin offer, so call it
// once per level.
void IngameMenu::Show() {
  App& a = app();
  UIMenu::Show();
  Listen();
  SetActiveIfAny(adsObj, true);
  auto& user = UserConfig::Instance(a);
  user.amountPlay += 1;
  a.log().Info("删除评价面板");
  // With an offer on screen, neither the delayed ShowTimer event nor the ads are started here.
  if (!ShowSkinOffer()) {
    TimedSequenceHelper::DelayInvoke(
        a, [&a] { MenuEvents(a).DispatchClientEvent(ClientEventType::ShowTimer); }, 1.0f, false);
    auto& sdk = SDKManager::Instance(a);
    sdk.ShowBanner("0");
    sdk.ShowInters();
  }
  VexaToolState& st = VexaTool(a).state();
  if (st.IsTryLevelEndGame) {
    if (levelTxt) levelTxt->SetText(LevelCaption(a, st.TryLevel));
    SetActiveIfAny(objSkipBtn, false);
    a.log().Info("体验关卡：{}", st.TryLevel);
  } else {
    if (levelTxt) levelTxt->SetText(LevelCaption(a, user.CurLevel()));
    SetActiveIfAny(objSkipBtn, true);
  }
  if (GameObject* box = CountDownBox()) box->SetActive(false);
  // The buttons go by the mode of the level built (on a try level CurLevel is
  // already the player's own level again, which may be of another mode).
  bool slice = GameManager::Instance(a).eMode == eMode::SliceToPee;
  SetActiveIfAny(hintBtn, !slice);
  SetActiveIfAny(coinBtn, slice);
}

// Returns what the panel's show call reports, so a panel that did not open lets Show go on with
// the timer and ads.
bool IngameMenu::ShowSkinOffer() {
  App& a = app();
  auto& user = UserConfig::Instance(a);
  // The offer counter advances on every level start, offer or not.
  if (!VexaTool(a).CanShowChangeSkinPanel()) return false;
  auto& ui = UIManager::Instance(a);
  if (user.SkinOwned().size() >= kOwnedForChangeOffer) {
    a.log().Info("弹出切换皮肤面板");
    return ui.ShowChangeSkinMenu();
  }
  // With every skin owned there is nothing to try: the level starts as without an offer.
  return user.CanShowTrySkin() && ui.ShowTrySkinMenu();
}

void IngameMenu::Hide() {
  UIMenu::Hide();
  if (!destroyRequested()) gameObject()->SetActive(false);
}

GameObject* IngameMenu::CountDownBox() const {
  if (!countDownTxt) return nullptr;
  Transform* parent = countDownTxt->transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

// countDown_ keeps its id after the sequence ends or is stopped, so a nonzero id alone does not
// mean it is running.
bool IngameMenu::countdownRunning() const { return countDown_ != 0 && app().sequences().IsRunning(countDown_); }

void IngameMenu::StopCountDown() {
  if (countDown_ != 0) TimedSequenceHelper::StopSequence(app(), countDown_);
}

void IngameMenu::StopTransitionSounds() {
  if (SoundManager* s = SoundManager::Find(app())) s->StopSoundMedium();
}

// Shows the first number at once, then one lower after each second: 3 gives 3, 2, 1, 0 and the
// game is lost after 3 seconds. With 0 the loop is skipped and it is lost at once. The end events
// go through app, so they need no menu.
Seq IngameMenu::CountDownSequence(App& app, Ref<IngameMenu> self, int seconds) {
  auto show = [&self](int n) {
    if (self && self->countDownTxt) self->countDownTxt->SetText(std::to_string(n));
  };
  if (self) {
    if (GameObject* box = self->CountDownBox()) box->SetActive(true);
  }
  show(seconds);
  for (int n = seconds - 1; n >= 0; --n) {
    co_await Wait(1.0f);
    show(n);
  }
  app.log().Info("计时结束，游戏失败！");
  Bus(app).EmitWithData(events::EndGame, false);
  MenuEvents(app).DispatchClientEvent(ClientEventType::Timer_GameFailed);
}

void IngameMenu::OnCountDown() {
  app().log().Info("开始倒计时");
  timeCountDown = Bus(app()).GetDataInt(events::CountDown);
  // The old sequence is stopped first; two running would both write the label and each end the
  // game.
  StopCountDown();
  countDown_ = TimedSequenceHelper::StartSequence(app(), CountDownSequence(app(), Ref<IngameMenu>(this), timeCountDown));
}

void IngameMenu::OnStopCountDown() { StopCountDown(); }
void IngameMenu::OnLoadLevel() { canControlUI = true; }
void IngameMenu::OnStartDraw() { app().log().Info("开始画线"); }
void IngameMenu::OnEndDraw() { app().log().Info("结束画线"); }

// Blocks replay, home and a skip whose video is still playing until the next LoadLevel.
void IngameMenu::OnEndGame() {
  app().log().Info("=====EndGame======");
  canControlUI = false;
  SetActiveIfAny(adsObj, false);
}

void IngameMenu::PressedHintBtn() {
  App& a = app();
  SDKManager::Instance(a).ShowReward(
      [&a] {
        // Looked up when the video ends, since the mode or its level may have changed since the
        // press.
        ModeManager* mode = ModeManager::Current(a);
        if (mode && mode->levelController) mode->levelController->ActiveHint(true);
      },
      {});
}

void IngameMenu::PressedCoinBonusAdsBtn() {
  App& a = app();
  Ref<IngameMenu> self(this);
  int coins = videoCoins;  // paid even when the menu is gone by the time the video ends
  SDKManager::Instance(a).ShowReward(
      [&a, self, coins] { EconomyMenu::AddGold(a, coins, self && self->coinBtn ? self->coinBtn->transform() : nullptr); },
      {});
}

void IngameMenu::PressedSkipBtn() {
  App& a = app();
  Ref<IngameMenu> self(this);
  SDKManager::Instance(a).ShowReward(
      [&a, self] {
        // Checked when the video ends, not at the press, as the level may have ended meanwhile.
        // SkipLevelInPlay comes next because it returns false on the last level, where play goes
        // on and nothing may be stopped.
        if (!self || !self->canControlUI) return;
        if (!SkipLevelInPlay(a)) return;
        self->canControlUI = false;
        Bus(a).Emit(events::RecycleLevel);
        self->StopCountDown();
        self->StopTransitionSounds();
        // The play scene's mode manager builds the level and opens that
        // scene's menu; showing this one too, on its way out, would count a
        // second level start and start a second countdown.
        FadeMenu::Instance(a).Fade([&a] {
          GameManager::Instance(a).LoadScene2(PlayScene(GameManager::ModeOfLevel(a, UserConfig::Instance(a).CurLevel())));
        });
      },
      {});
}

void IngameMenu::PressedReplayBtn() {
  if (!canControlUI) return;
  App& a = app();
  a.log().Info("游戏点击重来");
  VexaToolState& st = VexaTool(a).state();
  if (st.IsTryLevelEndGame) {
    a.log().Info("体验关卡重玩");
    // CurLevel has gone back to the player's own level during a try, so it is pointed at TryLevel
    // again.
    st.IsTryLevel = true;
    UserConfig::Instance(a).SetCurLevel(st.TryLevel);
  }
  StopCountDown();
  StopTransitionSounds();
  // Closed before the fade so that a second press cannot start another replay.
  canControlUI = false;
  Bus(a).Emit(events::RecycleLevel);
  Ref<IngameMenu> self(this);
  FadeMenu::Instance(a).Fade([&a, self] {
    // Read before LoadLevel: on a try level CurLevel is the player's own again by the time Show
    // runs, and that level may be of another mode.
    eMode mode = GameManager::ModeOfLevel(a, UserConfig::Instance(a).CurLevel());
    GameObject* level = GameManager::Instance(a).LoadLevel();
    if (ModeManager* manager = ModeManager::Current(a, mode)) manager->OnStartLevel(level, false);
    if (self) self->Show();
  });
}

void IngameMenu::PressedHomeBtn() {
  if (!canControlUI) return;
  App& a = app();
  // Stops further presses during the fade; its callback then hides this menu and recycles the
  // level before the main menu opens.
  canControlUI = false;
  StopCountDown();
  StopTransitionSounds();
  Ref<IngameMenu> self(this);
  FadeMenu::Instance(a).Fade([&a, self] {
    if (self) self->Hide();
    GameManager::Instance(a).RecycleLevel();
    UIManager::Instance(a).ShowMainMenu();
  });
}

}  // namespace pt::toilet
