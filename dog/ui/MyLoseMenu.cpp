/*
 * Shows the panel of a lost level and leads on to a retry, a skip or the other two games. A skip
 * is earned by a reward video, and its outcome then goes through the same GoOnFromResult step as
 * the other result panels.
 */
#include "dog/ui/MyLoseMenu.h"

#include "core/ui/PanelMotions.h"
#include "dog/manager/GameManager2.h"
#include "dog/manager/SoundManager2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/IngameMenu2.h"
#include "dog/ui/LevelFlow2.h"
#include "dog/ui/MineSDKManager2.h"
#include "dog/ui/UIManager2.h"

namespace pt::dog {

void MyLoseMenu::Show() {
  App& a = app();
  UIMenu2::Show();
  // The loss has its own jingle (the win's would cheer a stung dog).
  if (auto* sound = SoundManager2::Find(a)) sound->PlaySound("Lose");
  BackdropFade(a, bg.get());
  if (auto* hud = IngameMenu2::Find(a)) hud->Hide();
  auto& user = UserConfig2::Instance(a);
  // A custom level has no number to show, so its own name stands in for the caption.
  if (levelTxt) levelTxt->SetText(user.CustomLevel() ? user.CustomLevel()->Name : LevelCaption(user.CurLevel()));
  // The button stays for MoreLevelsComing, where pressing it brings up the notice.
  if (skipBtn) skipBtn->SetActive(user.CanSkip().what != eGoOn::NotNumbered);
  auto& sdk = MineSDKManager2::Get(a);
  sdk.ShowInters();
  sdk.ShowBigNative();
}

void MyLoseMenu::PressedSkipBtn() {
  App& a = app();
  auto& user = UserConfig2::Instance(a);
  GoOnAnswer can = user.CanSkip();
  if (can.what == eGoOn::NotNumbered) return;
  // Past the last level there is nothing to skip to: no video is asked for.
  if (can.what == eGoOn::MoreLevelsComing) {
    UIManager2::Instance(a).ShowNoticeMenu(kMoreLevelsNotice);
    return;
  }
  Ref<MyLoseMenu> self(this);
  // CanSkip above just decides whether to offer the video. SkipLevel runs when the reward arrives,
  // and its answer is the one followed; the panel may be gone by then, hence the Ref.
  MineSDKManager2::Get(a).ShowReward([&a, self] {
    GoOnAnswer to = UserConfig2::Instance(a).SkipLevel(GameManager2::Instance(a).playingToGetEnoughStar);
    GoOnFromResult(a, to, self.get());
  });
}

void MyLoseMenu::PressedRetryBtn() {
  App& a = app();
  GameManager2::Instance(a).LoadLevel();
  UIManager2::Instance(a).ShowIngameMenu();
  Hide();
}

void MyLoseMenu::Hide() {
  // Every way of hiding this panel asks for the banner again.
  MineSDKManager2::Get(app()).ShowBanner("0");
  UIMenu2::Hide();
  if (!destroyRequested()) gameObject()->SetActive(false);
}

void MyLoseMenu::OnClickBtnToilet() { LeaveForToiletGame(app()); }
void MyLoseMenu::OnClickBtnMan() { LeaveForManGame(app()); }

}  // namespace pt::dog
