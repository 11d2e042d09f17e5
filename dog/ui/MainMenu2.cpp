/*
 * Drives the main menu: its badge, the repeating play hint, the settings tray and the ways out to
 * other panels and games. Start and Show both refresh the badge and switch icons and restart the
 * hint, while Hide stops the hint and folds the tray. The switches write to the profile first and
 * then redraw their icons from it, so the menu keeps no copy of those settings. expandSetting is
 * the menu's own record of whether the tray is open.
 */
#include "dog/ui/MainMenu2.h"

#include "core/events/EventManager.h"
#include "core/events/GameEventBus.h"
#include "core/seq/TimedSequenceHelper.h"
#include "core/ui/SettingsTray.h"
#include "dog/Events.h"
#include "dog/manager/GameManager2.h"
#include "dog/manager/Scenes2.h"
#include "dog/manager/SoundManager2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/FadeMenu2.h"
#include "dog/ui/UIManager2.h"

namespace pt::dog {

namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
SettingsTray::Switches SwitchesOf(MainMenu2& m) { return {m.musicBtn.get(), m.soundBtn.get(), m.vibrateBtn.get()}; }
}  // namespace

void MainMenu2::Start() {
  UIMenu2::Start();
  App& a = app();
  SetNotice();
  if (auto* sound = SoundManager2::Find(a))
    sound->PlayBGMusic(SoundManager2::kMusics[a.random().Range(0, 2)], true, true);
  a.GetService<GameEventBus>().StartListening(events::SpendCoin, this, &MainMenu2::SetNotice);
  StartHints(kHintFirstAfterStart);
  ShowSwitchIcons();
  // A custom level just saved in the editor is played at once.
  if (UserConfig2::Instance(a).CustomLevel()) {
    // The HUD comes before the level here too, because the level's start hands it the ink targets.
    UIManager2::Instance(a).ShowIngameMenu();
    gameObject()->SetActive(false);
    GameManager2::Instance(a).LoadLevel();
  }
}

void MainMenu2::Show() {
  UIMenu2::Show();
  SetNotice();
  StartHints(kHintFirstAfterShow);
  ShowSwitchIcons();
}

void MainMenu2::Hide() {
  StopHints();
  UIMenu2::Hide();
  if (destroyRequested()) return;
  gameObject()->SetActive(false);
  // The tray and its flag are reset together. Were the flag left true, the first press after the
  // next Show would ask a closed tray to close.
  if (expandSetting) {
    SettingsTray::CloseAtOnce(app(), boardSettingExpand.get(), SwitchesOf(*this));
    expandSetting = false;
  }
}

void MainMenu2::SetNotice() { SetActive(noticeSkin, UserConfig2::Instance(app()).CanBuySkin()); }

void MainMenu2::HintPlay() {
  if (hintPlay) hintPlay->Play("Hint", 0);
}

// Takes a Ref instead of using this, so the loop ends once the menu is gone. After Start the hint
// plays at about 1, 6 and 11 s; after Show at about 2, 7 and 12 s.
Seq MainMenu2::HintLoop(Ref<MainMenu2> self, float firstAfter) {
  co_await Wait(firstAfter);
  while (self) {
    self->HintPlay();
    co_await Wait(kHintEvery);
  }
}

// Stops the running loop first, so Start and Show in turn do not leave two loops playing hints. An
// inactive or disabled menu gets no loop.
void MainMenu2::StartHints(float firstAfter) {
  StopHints();
  if (isActiveAndEnabled()) hints_ = StartSequence(HintLoop(Ref<MainMenu2>(this), firstAfter));
}

// An id of 0 means no loop is running, which makes a repeated call harmless.
void MainMenu2::StopHints() {
  if (hints_ != 0) StopSequence(hints_);
  hints_ = 0;
}

// --- the ways out of the menu ---

void MainMenu2::PressedPlayBtn() {
  App& a = app();
  // Checked before the fade: past the last level the player gets the notice and the menu stays as
  // it is.
  if (UserConfig2::Instance(a).CurLevel() > GameManager2::MAX_LEVEL) {
    UIManager2::Instance(a).ShowNoticeMenu(kMoreLevelsSoon);
    return;
  }
  Ref<MainMenu2> self(this);
  // The change from menu to level happens inside the fade's callback, and the Ref covers a menu
  // destroyed before it runs.
  FadeMenu2::Fade(a, [&a, self] {
    if (self) self->Hide();
    UIManager2::Instance(a).ShowIngameMenu();
    GameManager2::Instance(a).LoadLevel();
  });
}

// Hides the menu after the other panel has reported that it is shown; hiding first could leave the
// player with no panel at all.
template <class F> void MainMenu2::GoTo(F show, const char* what) {
  if (show(UIManager2::Instance(app()))) Hide();
  else app().log().Info("MainMenu2: {} cannot be shown in this build; the main menu stays", what);
}

void MainMenu2::PressedChapterBtn() {
  GoTo([](UIManager2& ui) { return ui.ShowChapterMenu(); }, "the chapter list");
}

void MainMenu2::PressedSkinBtn() {
  GoTo([](UIManager2& ui) { return ui.ShowShopSkinMenu(); }, "the skin shop");
}

void MainMenu2::PressedEditorBtn() {
  GoTo([](UIManager2& ui) { return ui.ShowEditorMenu(); }, "the custom map list");
}

void MainMenu2::PressedOnlineBtn() { UIManager2::Instance(app()).ShowNoticeMenu(kOnlineSoon); }

void MainMenu2::PressedRemoveAdsBtn() { UserConfig2::Instance(app()).SetHasAds(false); }

// --- settings ---

void MainMenu2::PressedSettingBtn() {
  // The flag flips first because Move is given the new state, true for opening.
  expandSetting = !expandSetting;
  SettingsTray::Move(app(), expandSetting, boardSettingExpand.get(), SwitchesOf(*this));
}

// Each switch has an on and an off object, and exactly one of the two is made active.
void MainMenu2::ShowSwitchIcons() {
  auto& user = UserConfig2::Instance(app());
  SetActive(onMusic, user.Music());
  SetActive(offMusic, !user.Music());
  SetActive(onSound, user.Sound());
  SetActive(offSound, !user.Sound());
  SetActive(onVibrate, user.Vibrate());
  SetActive(offVibrate, !user.Vibrate());
}

void MainMenu2::PressedMusicBtn() {
  auto& user = UserConfig2::Instance(app());
  user.SetMusic(!user.Music());
  // Sent after the profile is changed, so the event carries the new value. The sound and vibration
  // switches send no event.
  app().GetService<GameEventBus>().EmitWithData(events::ChangeMusic, user.Music());
  ShowSwitchIcons();
}

void MainMenu2::PressedSoundBtn() {
  auto& user = UserConfig2::Instance(app());
  user.SetSound(!user.Sound());
  ShowSwitchIcons();
}

void MainMenu2::PressedVibrateBtn() {
  auto& user = UserConfig2::Instance(app());
  user.SetVibrate(!user.Vibrate());
  ShowSwitchIcons();
}

// --- the other games ---

void MainMenu2::OnClickBtnToilet() { GameManager2::Instance(app()).BackToHub(); }

void MainMenu2::OnClickBtnMan() {
  App& a = app();
  // The scene load below does not wait for this call, so it captures the app and not the menu.
  TimedSequenceHelper::DelayInvoke(
      a, [&a] { a.GetService<EventManager>().DispatchClientEvent(ClientEventType::DestroyItem3); }, kDestroyItemDelay,
      false);
  a.scenes().LoadScene(kManGameScene);
}

}  // namespace pt::dog
