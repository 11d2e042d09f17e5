/*
 * Offers a rewarded video that lifts the level just won to three stars. Show draws the earned
 * stars solid and blinks the others; the reward updates the level's score and the profile, then
 * Hide stops the blinking and opens the win menu.
 */
#include "dog/ui/AddMoreStarMenu2.h"

#include "core/ui/PanelMotions.h"
#include "dog/manager/GameManager2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/MineSDKManager2.h"
#include "dog/ui/UIManager2.h"
#include "engine/tween/Tweens.h"

namespace pt::dog {

void AddMoreStarMenu2::Show() {
  App& a = app();
  UIMenu2::Show();
  getReward = false;
  BackdropFade(a, bg.get());
  int earned = GameManager2::Instance(a).scoreLevel;
  auto* tweens = a.TryService<Tweens>();
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    ui::Image* star = stars[i].get();
    if (!star) continue;
    // An endless blink left from an earlier showing would go on changing the colour reset below.
    if (tweens) tweens->Kill(star);
    star->color = Color::White();
    // With 2 stars earned, indexes 0 and 1 stay solid and index 2 blinks.
    if (i < earned) continue;
    // A star still to be had blinks until the panel closes.
    star->color.a = 0;
    if (tweens) tweens->Fade(star, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  }
  if (totalStarTxt)
    totalStarTxt->SetText(std::to_string(UserConfig2::Instance(a).TotalStar()) + "/" +
                          std::to_string(kMaxLevel * kMaxStarsPerLevel));
  PopIn(a, board.get());
  LateButtons(a, takeItBtn.get(), skipBtn.get(), skipDelay);
  auto& sdk = MineSDKManager2::Get(a);
  sdk.ShowBigNative();
  sdk.ShowInters();
}

void AddMoreStarMenu2::PressedTakeItBtn() {
  App& a = app();
  Ref<AddMoreStarMenu2> self(this);
  MineSDKManager2::Get(a).ShowReward([&a, self] {
    // The score and profile change before the menu is checked, so the reward counts even if the
    // menu is gone. Both also precede Hide, which opens the win menu.
    GameManager2::Instance(a).scoreLevel = kMaxStarsPerLevel;
    UserConfig2::Instance(a).RaiseLastWonToThreeStars();
    if (!self) return;
    self->getReward = true;
    self->Hide();
  });
}

void AddMoreStarMenu2::Hide() {
  App& a = app();
  MineSDKManager2::Get(a).ShowBanner("0");
  UIMenu2::Hide();
  if (auto* tweens = a.TryService<Tweens>())
    for (auto& s : stars)
      if (s) tweens->Kill(s.get());
  if (!destroyRequested()) gameObject()->SetActive(false);
  UIManager2::Instance(a).ShowWinMenu();
}

}  // namespace pt::dog
