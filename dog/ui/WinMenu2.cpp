/*
 * Presents a won level and pays for it. Show resets the reused panel, hides the HUD and starts
 * ResultSequence, which reveals the stars, pays the coins and brings the buttons in by stages. The
 * sequence also sets coinBonus, which the video button later multiplies. By this time CurLevel
 * already points past a won regular level, so the caption and the retry step back by one, while a
 * custom level has no caption and no next button.
 */
#include "dog/ui/WinMenu2.h"

#include "core/seq/TimedSequenceHelper.h"
#include "core/ui/PanelMotions.h"
#include "dog/Events.h"
#include "dog/manager/GameManager2.h"
#include "dog/manager/SoundManager2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/EconomyMenu2.h"
#include "dog/ui/IngameMenu2.h"
#include "dog/ui/LevelFlow2.h"
#include "dog/ui/MineSDKManager2.h"
#include "dog/ui/UIManager2.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "platform/VexaToolDog.h"

namespace pt::dog {

namespace {

void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
// Shows `go` growing from nothing with the popup ease.
void GrowIn(App& app, const Ref<GameObject>& go, float seconds) {
  // The scale starts at zero in x and y and overshoots slightly on its way to 1. Without a Tweens
  // service the object appears at full size at once, or it would stay invisible.
  if (!go) return;
  go->SetActive(true);
  Transform* t = go->transform();
  t->SetLocalScale({0, 0, 1});
  if (auto* tweens = app.TryService<Tweens>()) tweens->Scale(t, 1.0f, seconds).SetEase(Ease::OutBack);
  else t->SetLocalScale({1, 1, 1});
}
// The cast turns the stored custom level into a plain yes or no; PressedBackBtn stores an empty
// one.
bool IsCustom(App& app) { return static_cast<bool>(UserConfig2::Instance(app).CustomLevel()); }
std::string StarTotal(App& app) {
  return std::to_string(UserConfig2::Instance(app).TotalStar()) + "/" + std::to_string(kMaxLevel * kMaxStarsPerLevel);
}
}  // namespace

void WinMenu2::Awake() {
  app().GetService<GameEventBus>().StartListening(events::SpendCoin, this, &WinMenu2::RefreshSkinBadge);
  listening_ = true;
}

void WinMenu2::OnDestroy() {
  // Unsubscribes only if Awake subscribed, and copes with a bus that is no longer there.
  if (!listening_) return;
  if (auto* bus = app().TryService<GameEventBus>()) bus->StopListening(events::SpendCoin, this, &WinMenu2::RefreshSkinBadge);
  listening_ = false;
}

void WinMenu2::RefreshSkinBadge() { SetActive(noticeSkin, UserConfig2::Instance(app()).CanBuySkin()); }

void WinMenu2::Show() {
  App& a = app();
  UIMenu2::Show();
  VexaToolDog::DogPass_Event(a);
  if (IsCustom(a)) SetActive(nextBtn, false);
  BackdropFade(a, bg.get());
  if (totalStarTxt) totalStarTxt->SetText(StarTotal(a));
  // The video button was disabled if its reward was taken during an earlier showing, so a reused
  // panel has to enable it again.
  if (adsBtn)
    if (auto* b = adsBtn->GetComponent<ui::Selectable>()) b->interactable = true;
  if (auto* hud = IngameMenu2::Find(a)) hud->Hide();
  // The score is passed by value, so a later change of scoreLevel does not alter the stars of this
  // showing.
  TimedSequenceHelper::StartSequence(a, ResultSequence(a, Ref<WinMenu2>(this), GameManager2::Instance(a).scoreLevel));
  RefreshSkinBadge();
  auto& sdk = MineSDKManager2::Get(a);
  sdk.ShowInters();
  sdk.ShowBigNative();
}

Seq WinMenu2::ResultSequence(App& app, Ref<WinMenu2> self, int score) {
  bool custom = IsCustom(app);
  // Everything the sequence reveals is switched off first, since a kept panel still has the state
  // of its last showing.
  for (auto* go : {&self->skinBtn, &self->retryBtn, &self->backBtn, &self->adsBtn}) SetActive(*go, false);
  if (!custom) SetActive(self->nextBtn, false);
  if (self->coinTxt && self->coinTxt->transform()->parent()) self->coinTxt->transform()->parent()->gameObject()->SetActive(false);
  if (self->levelTxt) self->levelTxt->SetText(custom ? "" : LevelCaption(UserConfig2::Instance(app).CurLevel() - 1));
  SetActive(self->confettiVFX, false);
  for (auto& s : self->stars) SetActive(s, false);
  for (auto& s : self->vfx_stars) SetActive(s, false);
  co_await Wait(0.5f);

  // With a score of 3 the stars come at about 0.5, 1.0 and 1.5 seconds, the coins at 2.0 and the
  // last buttons at 5.0. The size tests keep a high score within the lists.
  for (int i = 0; i < score && i < static_cast<int>(self->stars.size()); ++i) {
    if (!self) co_return;
    if (auto* sound = SoundManager2::Find(app)) sound->PlaySound("Star");
    if (i < static_cast<int>(self->vfx_stars.size())) SetActive(self->vfx_stars[i], true);
    GrowIn(app, self->stars[i], 0.1f);
    co_await Wait(0.5f);
  }
  if (!self) co_return;

  SetActive(self->confettiVFX, true);
  if (self->coinTxt && self->coinTxt->transform()->parent()) self->coinTxt->transform()->parent()->gameObject()->SetActive(true);
  // Set before the video button appears, because its reward is computed from this value: by
  // default 5 coins lead to 25, and 1 to 5.
  self->coinBonus = GameManager2::Instance(app).isNewLevel ? self->coinNewLevel : self->coinReplay;
  if (self->coinTxt) self->coinTxt->SetText("+" + std::to_string(self->coinBonus));
  EconomyMenu2::AddGold(app, self->coinBonus, self->coinTxt ? self->coinTxt->transform() : nullptr);
  GrowIn(app, self->adsBtn, 0.25f);
  GrowIn(app, self->skinBtn, 0.25f);
  co_await Wait(3.0f);
  if (!self) co_return;

  if (!custom) GrowIn(app, self->nextBtn, 0.25f);
  GrowIn(app, self->backBtn, 0.25f);
}

void WinMenu2::PressedNextBtn() {
  App& a = app();
  auto& user = UserConfig2::Instance(a);
  // Past the last level there is nothing to go on to, so a notice appears and the win menu stays
  // open.
  if (user.CurLevel() > kMaxLevel) {
    UIManager2::Instance(a).ShowNoticeMenu(kMoreLevelsNotice);
    return;
  }
  GoOnFromResult(a, user.NextLevel(GameManager2::Instance(a).playingToGetEnoughStar), this);
}

// After a win on level 7 CurLevel is 8, so it goes back to 7 before LoadLevel runs.
void WinMenu2::PressedRetryBtn() {
  App& a = app();
  auto& user = UserConfig2::Instance(a);
  // The win moved the pointer on; a custom level keeps it where it is.
  if (!user.CustomLevel()) user.SetCurLevel(user.CurLevel() - 1);
  GameManager2::Instance(a).LoadLevel();
  UIManager2::Instance(a).ShowIngameMenu();
  Hide();
}

void WinMenu2::PressedCoinBonusAdsBtn() {
  App& a = app();
  Ref<WinMenu2> self(this);
  MineSDKManager2::Get(a).ShowReward([&a, self] {
    // The panel may have gone while the video ran, which the Ref reveals. The button is then
    // disabled and hidden before the coins are paid, so one showing offers the bonus once.
    if (!self || !self->adsBtn) return;
    if (auto* b = self->adsBtn->GetComponent<ui::Selectable>()) b->interactable = false;
    self->adsBtn->SetActive(false);
    EconomyMenu2::AddGold(a, self->coinBonus * self->videoFactor, self->adsBtn->transform());
  });
}

void WinMenu2::PressedSkinBtn() { UIManager2::Instance(app()).ShowShopSkinMenu(); }

void WinMenu2::PressedBackBtn() {
  // The App is fetched before Hide, which may request this panel's destruction; the remaining
  // steps need nothing else from it.
  App& a = app();
  Hide();
  GameManager2::Instance(a).RecycleLevel();
  UIManager2::Instance(a).ShowMainMenu();
  // Clearing the custom level makes IsCustom false again, so the next regular win gets its caption
  // and next button.
  UserConfig2::Instance(a).SetCustomLevel({});
}

void WinMenu2::Hide() {
  MineSDKManager2::Get(app()).ShowBanner("0");
  UIMenu2::Hide();
  if (!destroyRequested()) gameObject()->SetActive(false);
}

void WinMenu2::OnClickBtnToilet() { LeaveForToiletGame(app()); }
void WinMenu2::OnClickBtnMan() { LeaveForManGame(app()); }

}  // namespace pt::dog
