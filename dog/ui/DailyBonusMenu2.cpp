/*
 * Shows the daily cards and pays out the one that is due. The profile's DailyLogin count drives
 * both: it is the number of days claimed and also the 0-based index of the next card. With a count
 * of 2, cards 0 and 1 are claimed, card 2 can be claimed and the rest wait.
 */
#include "dog/ui/DailyBonusMenu2.h"

#include "core/seq/TimedSequenceHelper.h"
#include "core/ui/PanelMotions.h"
#include "core/ui/UIEffects.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/EconomyMenu2.h"
#include "dog/ui/ListPieces2.h"

namespace pt::dog {

void DailyBonusMenu2::Show() {
  App& a = app();
  UIMenu2::Show();
  BackdropFade(a, bg.get(), kFadeSeconds);
  SetActive2(blockUI, false);
  if (popup) PopIn(a, popup->transform(), kPopSeconds);
  int claimed = UserConfig2::Instance(a).DailyLogin();
  for (int i = 0; i < static_cast<int>(dayUIs.size()); ++i) {
    DayUI2* day = dayUIs[static_cast<std::size_t>(i)].get();
    if (!day) continue;
    if (i < claimed) day->OnClaimed();
    else if (i == claimed) day->OnClaimable();
    else day->OnUnclaimable();
  }
}

void DailyBonusMenu2::PressedClaimBtn() {
  App& a = app();
  auto& user = UserConfig2::Instance(a);
  int n = user.DailyLogin();
  // The panel stays up for a second after a claim: only a claim that is due pays.
  if (n < 0 || n >= kDays || !user.CanShowDailyBonus()) return;
  Transform* at = nullptr;
  // A missing card does not stop the payout: the position stays null and the coins are added
  // without a flight.
  if (n < static_cast<int>(dayUIs.size()) && dayUIs[static_cast<std::size_t>(n)]) {
    DayUI2* day = dayUIs[static_cast<std::size_t>(n)].get();
    day->Claimed();
    at = day->transform();
  }
  PlayCollectRing(a, vfx_collect.get(), at);
  // The seventh claim has n = 6: it unlocks the skin, pays rewards[6] and stores 7, which the
  // range check above then refuses.
  if (n == kDays - 1) user.UnlockSkin(lastDaySkin);
  EconomyMenu2::AddGold(a, rewards[static_cast<std::size_t>(n)], at);
  user.SetDailyLogin(n + 1);
  user.SetLastTimeOpen(user.now());
  SetActive2(blockUI, true);
  Ref<DailyBonusMenu2> self(this);
  TimedSequenceHelper::DelayInvoke(
      a,
      [self] {
        if (self) self->Hide();
      },
      kHideAfterClaimSeconds, false);
}

// Without a popup there is nothing to animate, so the panel turns off at once.
void DailyBonusMenu2::Hide() {
  UIMenu2::Hide();
  if (destroyRequested()) return;
  if (!popup) {
    gameObject()->SetActive(false);
    return;
  }
  PopOut(app(), popup->transform(), gameObject());
}

}  // namespace pt::dog
