/*
 * Drives the in-level menu and opens the game's other panels. IngameMenu reacts to bus events for
 * the countdown and the end of a level, while its buttons go through a reward video, a fade or
 * both before they act. canControlUI is the lock between them: it drops when a level ends or a
 * button begins to change the level, and LoadLevel5 raises it again. UIManager creates panels from
 * templates under one of two parents and shows them, and it also answers simple touch queries.
 */
#include "toilet/manager/UIManager.h"

#include "core/events/GameEventBus.h"
#include "core/global/GlobalObject.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "platform/SDKManager.h"
#include "toilet/manager/DrawToPeeManager.h"
#include "toilet/manager/EconomyMenu.h"
#include "toilet/manager/EndMenus.h"
#include "toilet/manager/FadeMenu.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/GameSwitch.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/manager/UserConfig.h"
#include "toilet/manager/VexaTool.h"

namespace pt::toilet {

namespace {
GameEventBus& Bus(App& app) { return app.GetService<GameEventBus>(); }
EventManager& ClientEvents(App& app) { return GlobalObject<EventManager>::Instance(app); }
void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

// --- UIMenu ---

void UIMenu::Show() {
  gameObject()->SetActive(true);
  transform()->SetAsLastSibling();
}

void UIMenu::Hide() {
  // A cached panel is left as it is here; a class that wants it out of sight deactivates it
  // itself, as IngameMenu::Hide does.
  if (!canCache) app().Destroy(gameObject());
}

void UIMenu::Start() {
  if (!rect) rect = Ref<RectTransform>(dynamic_cast<RectTransform*>(transform()));
  if (!rect) return;
  // Anchors in opposite corners with zero offsets stretch the panel over its whole parent,
  // whatever the parent's size.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
}

// --- IngameMenu ---

void IngameMenu::Start() {
  UIMenu::Start();
  Listen();
}

void IngameMenu::Listen() {
  // Start and Show both call this, and Show runs again on each replay; the flag keeps the handlers
  // from being registered twice.
  if (listening_) return;
  auto& bus = Bus(app());
  bus.StartListening("CountDown5", this, &IngameMenu::OnCountDown);
  bus.StartListening("StopCountDown5", this, &IngameMenu::OnStopCountDown);
  bus.StartListening("StartDraw5", this, &IngameMenu::OnStartDraw);
  bus.StartListening("EndDraw5", this, &IngameMenu::OnEndDraw);
  bus.StartListening("EndGame5", this, &IngameMenu::OnEndGame);
  bus.StartListening("LoadLevel5", this, &IngameMenu::OnLoadLevel);
  listening_ = true;
}

void IngameMenu::OnDestroy() {
  // The countdown runs in the App's sequences, not in this component, so without this it would go
  // on and emit EndGame5 after the menu is gone.
  StopCountDown();
  if (!listening_) return;
  auto& bus = Bus(app());
  bus.StopListening("CountDown5", this, &IngameMenu::OnCountDown);
  bus.StopListening("StopCountDown5", this, &IngameMenu::OnStopCountDown);
  bus.StopListening("StartDraw5", this, &IngameMenu::OnStartDraw);
  bus.StopListening("EndDraw5", this, &IngameMenu::OnEndDraw);
  bus.StopListening("EndGame5", this, &IngameMenu::OnEndGame);
  bus.StopListening("LoadLevel5", this, &IngameMenu::OnLoadLevel);
  listening_ = false;
}

// Each call counts as a level start: it raises amountPlay and consults the skin offer, so call it
// once per start and not merely to bring the menu back.
void IngameMenu::Show() {
  App& a = app();
  UIMenu::Show();
  Listen();
  SetActive(adsObj, true);
  auto& user = UserConfig::Instance(a);
  user.amountPlay += 1;
  a.log().Info("删除评价面板");
  if (!ShowSkinOffer()) {
    // The lambda holds the App and not the menu, so it stays valid if the menu is destroyed within
    // that second.
    TimedSequenceHelper::DelayInvoke(
        a, [&a] { ClientEvents(a).DispatchClientEvent(ClientEventType::ShowTimer); }, 1.0f, false);
    auto& sdk = SDKManager::Instance(a);
    sdk.ShowBanner("0");
    sdk.ShowInters();
  }
  VexaToolState& st = VexaTool(a).state();
  if (st.IsTryLevelEndGame) {
    if (levelTxt) levelTxt->SetText("关卡 " + std::to_string(st.TryLevel));
    SetActive(objSkipBtn, false);
    a.log().Info("体验关卡：{}", st.TryLevel);
  } else {
    if (levelTxt) levelTxt->SetText("关卡 " + std::to_string(user.CurLevel()));
    SetActive(objSkipBtn, true);
  }
  // The box stays hidden until a CountDown5 event starts a countdown.
  if (GameObject* box = CountDownBox()) box->SetActive(false);
  bool slice = GameManager::ModeOfLevel(a, user.CurLevel()) == eMode::SliceToPee;
  // The two buttons exclude each other: SliceToPee levels get the coin button, the other modes the
  // hint button.
  SetActive(hintBtn, !slice);
  SetActive(coinBtn, slice);
}

// Returns true only when a panel was opened; Show then leaves out the ShowTimer event, the banner
// and the ShowInters call.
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
  // UIMenu::Hide may just have asked for this object's destruction; only a cached menu is left to
  // deactivate.
  if (!destroyRequested()) gameObject()->SetActive(false);
}

GameObject* IngameMenu::CountDownBox() const {
  if (!countDownTxt) return nullptr;
  Transform* parent = countDownTxt->transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

bool IngameMenu::countdownRunning() const { return countDown_ != 0 && app().sequences().IsRunning(countDown_); }

void IngameMenu::StopCountDown() {
  if (countDown_ != 0) TimedSequenceHelper::StopSequence(app(), countDown_);
}

void IngameMenu::StopTransitionSounds() {
  if (SoundManager* s = SoundManager::instance(app())) s->StopSoundMedium();
}

// Works from the App and a Ref instead of `this`, so if the menu goes away the text updates are
// skipped while the count itself carries on.
Seq IngameMenu::CountDownSequence(App& app, Ref<IngameMenu> self, int seconds) {
  auto show = [&self](int n) {
    if (self && self->countDownTxt) self->countDownTxt->SetText(std::to_string(n));
  };
  if (self) {
    if (GameObject* box = self->CountDownBox()) box->SetActive(true);
  }
  show(seconds);
  // For 3 seconds the text shows 3 at once, then 2, 1 and 0 after 1, 2 and 3 s, and the game is
  // lost as 0 appears. A start value of 0 loses without waiting.
  for (int n = seconds - 1; n >= 0; --n) {
    co_await Wait(1.0f);
    show(n);
  }
  app.log().Info("计时结束，游戏失败！");
  Bus(app).EmitWithData("EndGame5", false);
  ClientEvents(app).DispatchClientEvent(ClientEventType::Timer_GameFailed);
}

void IngameMenu::OnCountDown() {
  app().log().Info("开始倒计时");
  timeCountDown = Bus(app()).GetDataInt("CountDown5");
  // Keeps a single countdown alive; two at once would both write the text and each end the game.
  StopCountDown();
  countDown_ = TimedSequenceHelper::StartSequence(app(), CountDownSequence(app(), Ref<IngameMenu>(this), timeCountDown));
}

void IngameMenu::OnStopCountDown() { StopCountDown(); }
// Raises the lock that OnEndGame and the skip, replay and home buttons drop. Until this event
// arrives, replay and home ignore presses.
void IngameMenu::OnLoadLevel() { canControlUI = true; }
void IngameMenu::OnStartDraw() { app().log().Info("开始画线"); }
void IngameMenu::OnEndDraw() { app().log().Info("结束画线"); }

void IngameMenu::OnEndGame() {
  app().log().Info("=====EndGame======");
  canControlUI = false;
  SetActive(adsObj, false);
}

void IngameMenu::PressedHintBtn() {
  App& a = app();
  SDKManager::Instance(a).ShowReward(
      [&a] {
        // Checked when the reward arrives and not on the press, because the mode or the level may
        // have changed during the video.
        if (GameManager::Instance(a).eMode != eMode::DrawToPee || !DrawToPeeManager::HasInstance(a)) return;
        auto& controller = DrawToPeeManager::Instance(a).levelController;
        if (controller) controller->ActiveHint(true);
      },
      {});
}

void IngameMenu::PressedCoinBonusAdsBtn() {
  App& a = app();
  Ref<IngameMenu> self(this);
  SDKManager::Instance(a).ShowReward(
      [&a, self] { EconomyMenu::AddGold(a, kVideoCoins, self && self->coinBtn ? self->coinBtn->transform() : nullptr); },
      {});
}

void IngameMenu::PressedSkipBtn() {
  App& a = app();
  Ref<IngameMenu> self(this);
  SDKManager::Instance(a).ShowReward(
      [&a, self] {
        // The lock is tested after the video, because the level may have ended or been left in the
        // meantime.
        if (!self || !self->canControlUI) return;
        if (!SkipLevelInPlay(a)) return;
        self->canControlUI = false;
        Bus(a).Emit("RecycleLevel5");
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
    // Replaying a trial level marks it as a trial again and puts its number back into CurLevel,
    // which the fade callback reads to find the mode.
    st.IsTryLevel = true;
    UserConfig::Instance(a).SetCurLevel(st.TryLevel);
  }
  StopCountDown();
  StopTransitionSounds();
  // Dropped before the fade starts, so a second press during the fade cannot load the level twice.
  canControlUI = false;
  Bus(a).Emit("RecycleLevel5");
  Ref<IngameMenu> self(this);
  FadeMenu::Instance(a).Fade([&a, self] {
    eMode mode = GameManager::ModeOfLevel(a, UserConfig::Instance(a).CurLevel());
    GameObject* level = GameManager::Instance(a).LoadLevel();
    // Points the manager at the controller inside the newly loaded level, since PressedHintBtn
    // reaches the hint through it. If the level failed to load, the Ref becomes empty and the hint
    // does nothing.
    if (mode == eMode::DrawToPee && DrawToPeeManager::HasInstance(a))
      DrawToPeeManager::Instance(a).levelController =
          Ref<LevelControllerBase>(level ? level->GetComponentInChildren<LevelControllerBase>(true) : nullptr);
    // Runs last, once the new level is in place, and counts the replay as another level start.
    if (self) self->Show();
  });
}

void IngameMenu::PressedHomeBtn() {
  if (!canControlUI) return;
  App& a = app();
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

// --- UIManager ---

void UIManager::Start() {
  app().log().Info("UIManager 控制游戏中的面板:{}", gameObject()->name());
  if (!ingameMenu) ingameMenu = Ref<IngameMenu>(app().FindObjectOfType<IngameMenu>(true));
  // The day's bonus greets the player in the hub. A play scene's manager
  // leaves it alone: its level's countdown would run behind the panel.
  if (!ingameMenu && UserConfig::Instance(app()).CanShowDailyBonus()) ShowDailyBonusMenu();
}

// Leaves the new object in created_ and reports success. Position and scale are reset so that
// values stored in the template do not shift or resize the panel under its parent.
bool UIManager::CreatePanel(const char* name, Transform* parent) {
  created_ = Instantiate(app(), std::string("UI/") + name, parent);
  if (!created_) {
    app().log().Error("UIManager: no panel template \"UI/{}\"", name);
    return false;
  }
  created_->transform()->SetLocalPosition({0, 0, 0});
  created_->transform()->SetLocalScale({1, 1, 1});
  return true;
}

void UIManager::ShowMainMenu() {
  if (mainMenu) {
    mainMenu->Show();
    return;
  }
  // A scene without a main menu of its own goes back to scene 1 instead.
  GameManager::Instance(app()).LoadScene2(1);
}

IngameMenu* UIManager::FindIngameMenu() {
  // Searched for when first needed, and again whenever the Ref is empty.
  if (!ingameMenu) ingameMenu = Ref<IngameMenu>(app().FindObjectOfType<IngameMenu>(true));
  return ingameMenu.get();
}

void UIManager::ShowIngameMenu() {
  if (IngameMenu* hud = FindIngameMenu()) hud->Show();
}

void UIManager::ShowNoticeMenu(const std::string& text) {
  NoticePanel* notice = Panel(noticeMenu, "NoticeMenu", parentUI2.get());
  // Logged before the null check, so the message is kept even when the panel could not be created.
  app().log().Info("{}", text);
  if (!notice) return;
  notice->content = text;
  notice->Show();
  notice->transform()->SetAsLastSibling();
}

void UIManager::ShowWinMenu() {
  if (IngameMenu* hud = FindIngameMenu()) hud->Hide();
  if (SoundManager* s = SoundManager::instance(app())) s->PlaySound("Win");
  if (WinMenu* menu = Panel(winMenu, "WinMenu", parentUI1.get())) menu->Show();
}

void UIManager::ShowLoseMenu() {
  if (IngameMenu* hud = FindIngameMenu()) hud->Hide();
  if (SoundManager* s = SoundManager::instance(app())) s->PlaySound("Lose");
  if (LoseMenu* menu = Panel(loseMenu, "LoseMenu", parentUI1.get())) menu->Show();
}

namespace {
// The first touch, when a finger is on the screen.
bool FirstTouch(App& app, Touch& out) {
  // On false, `out` is left untouched, so callers test the result before reading the touch.
  auto* in = app.TryService<Input>();
  if (!in || in->touchCount() == 0) return false;
  out = in->GetTouch(0);
  return true;
}
}  // namespace

bool UIManager::IsPoiterUI() {
  Touch t;
  if (!FirstTouch(app(), t)) return false;
  auto* ui = app().TryService<UISystem>();
  return ui && ui->Raycast(t.position) != nullptr;
}

bool UIManager::OnPointerDown() {
  Touch t;
  return FirstTouch(app(), t) && t.phase == TouchPhase::Began;
}

bool UIManager::OnPointerUp() {
  Touch t;
  // A cancelled touch counts as a release too, so an action that waits for the finger to lift
  // still ends.
  return FirstTouch(app(), t) && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled);
}

Vec3 UIManager::PositionTouch() {
  Touch t;
  if (!FirstTouch(app(), t)) return {0, 0, 0};
  return {t.position.x, t.position.y, 0};
}

namespace {
bool ShowPanel(UIMenu* panel) {
  if (panel) panel->Show();
  // ShowSkinOffer passes this result on: false means no panel opened, and the level starts as it
  // does without an offer.
  return panel != nullptr;
}
}  // namespace

bool UIManager::ShowShopSkinMenu() { return ShowPanel(Panel(shopSkinMenu, "ShopSkinMenu", parentUI1.get())); }
bool UIManager::ShowLevelMenu() { return ShowPanel(Panel(levelMenu, "LevelMenu", parentUI1.get())); }
bool UIManager::ShowDailyBonusMenu() { return ShowPanel(Panel(dailyBonusMenu, "DailyBonusMenu", parentUI1.get())); }
bool UIManager::ShowRateMenu() { return ShowPanel(Panel(rateMenu, "RateMenu", parentUI2.get())); }
bool UIManager::ShowTrySkinMenu() { return ShowPanel(Panel(trySkinMenu, "TrySkinMenu", parentUI1.get())); }
bool UIManager::ShowChangeSkinMenu() { return ShowPanel(Panel(changeSkinMenu, "ChangeSkinMenu", parentUI1.get())); }

}  // namespace pt::toilet
