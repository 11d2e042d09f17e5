/*
 * Runs the daily bonus panel. Show marks the day cards from the number of claims already made,
 * both claim buttons end in Claim, and Hide shrinks the popup before it switches the panel off.
 * That claim count, kept in UserConfig, picks the card and the reward, and Claim raises it by one.
 * DailyToggle swaps the two claim buttons and writes the matching factor into the VexaTool state.
 */
#include "toilet/bonus/DailyBonusMenu.h"

#include "core/seq/TimedSequenceHelper.h"
#include "core/ui/UIEffects.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "platform/GameSetting.h"
#include "platform/SDKManager.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/ui/EconomyMenu.h"
#include "toilet/profile/PrefKeys.h"

namespace pt::toilet {

namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

// --- DailyToggle ---

void DailyToggle::Awake() {
  // A repeated Awake must not add a second listener: two would flip IsSelect twice per press and
  // leave it as it was.
  if (BtnToggle && !listening_) {
    listening_ = true;
    Ref<DailyToggle> self(this);
    BtnToggle->onClick.AddListener([self] {
      if (self) self->OnClickBtnToogle();
    });
  }
}

void DailyToggle::OnEnable() {
  App& a = app();
  IsSelect = VexaTool(a).SetSignSelected(ChannelName(GameSetting::Instance(a).appChannelType));
  ShowToogle(IsSelect);
}

void DailyToggle::ShowToogle(bool select) {
  SetActive(ObjSign, select);
  SetActive(ObjBtnClain3, select);
  SetActive(ObjBtnClain, !select);
  // The factor the claim button of the panel above says.
  auto* menu = GetComponentInParent<DailyBonusMenu>(true);
  // With the default videoFactor, DailyRate becomes 3 while the video claim is chosen, and 1
  // otherwise or when no menu is found above the toggle.
  VexaTool(app()).state().DailyRate = select && menu ? menu->videoFactor : 1;
}

void DailyToggle::OnClickBtnToogle() {
  IsSelect = !IsSelect;
  ShowToogle(IsSelect);
}

// --- DailyBonusMenu ---

void DailyBonusMenu::Show() {
  App& a = app();
  UIMenu::Show();
  auto* tweens = a.TryService<Tweens>();
  if (bg) {
    bg->color = Color{0, 0, 0, 0};
    if (tweens) tweens->Fade(bg.get(), 0.85f, 0.1f).SetEase(Ease::Linear);
    else bg->SetAlpha(0.85f);
  }
  auto& sdk = SDKManager::Instance(a);
  sdk.ShowBigNative();
  sdk.ShowInters();
  SetActive(blockUI, false);
  if (popup) {
    // A shrink left over from Hide would otherwise run on, and its end would switch the reopened
    // panel off.
    if (tweens) tweens->Kill(popup->transform());
    popup->transform()->SetLocalScale({0, 0, 1});
    if (tweens) tweens->Scale(popup->transform(), 1.0f, 0.25f).SetEase(Ease::OutBack);
    else popup->transform()->SetLocalScale({1, 1, 1});
  }
  // The count of claims is also the 0-based index of the next card: with n = 2, cards 0 and 1 are
  // claimed, card 2 is claimable and the rest are not yet.
  int n = UserConfig::Instance(a).DailyLogin();
  for (int i = 0; i < static_cast<int>(dayUIs.size()); ++i) {
    DayUI* day = dayUIs[static_cast<std::size_t>(i)].get();
    if (!day) continue;
    if (i < n) day->OnClaimed();
    else if (i == n) day->OnClaimable();
    else day->OnUnclaimable();
  }
}

int DailyBonusMenu::Reward(int day, bool triple) const {
  if (day < 0 || day >= static_cast<int>(rewards.size())) return 0;
  // Day 6 with the default values gives 300, or 300 * 3 = 900 for the video claim.
  return rewards[static_cast<std::size_t>(day)] * (triple ? videoFactor : 1);
}

void DailyBonusMenu::PressedClaimBtn() { Claim(false); }

void DailyBonusMenu::PressedClaimBtn3() {
  Ref<DailyBonusMenu> self(this);
  SDKManager::Instance(app()).ShowReward(
      [self] {
        if (self) self->Claim(true);
      },
      {});
}

void DailyBonusMenu::Claim(bool triple) {
  App& a = app();
  auto& user = UserConfig::Instance(a);
  int n = user.DailyLogin();
  // The panel stays on screen for a second after a claim, and a video's answer
  // may come late: only a claim that is due pays.
  if (n < 0 || n >= kDays || !user.CanShowDailyBonus()) return;
  Transform* at = nullptr;
  // A missing card does not stop the payout; the effect and the coins then get a null place.
  if (n < static_cast<int>(dayUIs.size()) && dayUIs[static_cast<std::size_t>(n)]) {
    DayUI* day = dayUIs[static_cast<std::size_t>(n)].get();
    day->Claimed();
    at = day->transform();
  }
  PlayCollect(at);
  // The skin comes on top of the seventh day's coins, not instead of them.
  if (n == kDays - 1) user.UnlockSkin(kLastDaySkin);
  EconomyMenu::AddGold(a, Reward(n, triple), at);
  user.SetDailyLogin(n + 1);
  // The start of the day is stored, not the moment of the claim, so the time of day plays no part
  // in the saved value.
  a.GetService<PlayerPrefs>().SetString(prefs::LastTimeOpen, UserConfig::FormatDateTime(UserConfig::StartOfDay(user.now())));
  SetActive(blockUI, true);
  Ref<DailyBonusMenu> self(this);
  TimedSequenceHelper::DelayInvoke(
      a,
      [self] {
        if (self) self->Hide();
      },
      kHideAfterClaimSeconds, false);
}

void DailyBonusMenu::PlayCollect(Transform* at) { PlayCollectRing(app(), vfx_collect.get(), at); }

void DailyBonusMenu::Hide() {
  UIMenu::Hide();
  // If the base Hide has already asked for destruction, the banner and the shrink are skipped.
  if (destroyRequested()) return;
  App& a = app();
  Ref<DailyBonusMenu> self(this);
  auto done = [&a, self] {
    SDKManager::Instance(a).ShowBanner("0");
    if (self) self->gameObject()->SetActive(false);
  };
  auto* tweens = a.TryService<Tweens>();
  if (!popup || !tweens) return done();
  // An opening scale that is still running would pull against the shrink.
  tweens->Kill(popup->transform());
  tweens->Scale(popup->transform(), 0.0f, 0.25f).SetEase(Ease::InBack).OnComplete(done);
}

}  // namespace pt::toilet
