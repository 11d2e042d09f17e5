/*
 * Runs what happens once a level is won or lost: shows the result, pays the win bonus and sends
 * the player to the next level, a replay, the main menu or another game. After a normal win
 * CurLevel is already one past the level won, after a loss it is still the level lost, and the
 * button handlers count from there. IsTryLevelEndGame marks the end of a try level, whose number
 * is TryLevel instead. Reward videos, fades and sequences finish later, so their callbacks hold a
 * Ref to the menu and test it before use.
 */
#include "toilet/ui/EndMenus.h"

#include <algorithm>

#include "core/seq/TimedSequenceHelper.h"
#include "engine/tween/Tweens.h"
#include "platform/SDKManager.h"
#include "toilet/manager/FadeMenu.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/GameSwitch.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/ui/EconomyMenu.h"
#include "toilet/ui/GameText.h"

namespace pt::toilet {

namespace {
constexpr int kLastLevel = GameManager::MAX_LEVEL;

void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
void SetScale(const Ref<GameObject>& go, float s) {
  if (go) go->transform()->SetLocalScale({s, s, 1});
}
// Grows `go` to full size with the popup ease; at once where tweens are not installed.
void Grow(App& app, const Ref<GameObject>& go, float duration, float delay = 0) {
  if (!go) return;
  if (auto* tweens = app.TryService<Tweens>())
    tweens->Scale(go->transform(), 1.0f, duration).SetEase(Ease::OutBack).SetDelay(delay);
  else
    SetScale(go, 1);
}
void FadeIn(App& app, const Ref<ui::Image>& bg, Color color) {
  if (!bg) return;
  color.a = 0;
  bg->color = color;
  if (auto* tweens = app.TryService<Tweens>()) tweens->Fade(bg.get(), 0.85f, 0.25f).SetEase(Ease::Linear);
  else bg->SetAlpha(0.85f);
}
void SetPicture(App& app, const Ref<ui::Image>& img, bool win) {
  std::string path = ResultPicturePath(win, GameManager::Instance(app).eTypeSex, UserConfig::Instance(app).SkinUsing());
  if (img) img->SetSprite(path);
}
void ShowGameSwitches(App& app, const Ref<GameObject>& dog, const Ref<GameObject>& man) {
  bool on = SDKManager::Instance(app).GetHiddenVideoFlag();
  SetActive(dog, on);
  SetActive(man, on);
}
void Leave(App& app, UIMenu* menu, OtherGame game) {
  Ref<UIMenu> self(menu);
  SwitchToOtherGame(app, game, true, [self] {
    if (self) self->Hide();
  });
}
}  // namespace

std::string ResultPicturePath(bool win, eTypeSex sex, int skin) {
  std::string d = win ? "Icons/Win/" : "Icons/Lose/";
  // Stored skins count from 0 and picture names from 1: a win with skin 0 gives Icons/Win/boy_1,
  // girl_1 or, for both characters, 1-1.
  std::string s = std::to_string(skin + 1);
  switch (sex) {
    case eTypeSex::Male: return d + "boy_" + s;
    case eTypeSex::Female: return d + "girl_" + s;
    case eTypeSex::Both: break;
  }
  return d + s + "-" + s;
}

void StartLevelInThisScene(App& app, bool isNewLevel) {
  // The level has to exist before OnStartLevel takes it, and the menu opens last because
  // IngameMenu::Show picks its buttons by the mode of the level built.
  GameObject* level = GameManager::Instance(app).LoadLevel();
  if (ModeManager* mode = ModeManager::Current(app, GameManager::Instance(app).eMode)) mode->OnStartLevel(level, isNewLevel);
  UIManager::Instance(app).ShowIngameMenu();
}

bool SkipLevelInPlay(App& app) {
  auto& user = UserConfig::Instance(app);
  VexaTool tool(app);
  // Both records name the level being skipped, so they come before CurLevel moves: skipping 5
  // marks 5 skipped and unlocked, then sets CurLevel and the max level to 6 if there is a level 6.
  tool.SetSkipLevel(user.CurLevel());
  tool.SetUnlockLevel(user.CurLevel());
  int next = user.CurLevel() + 1;
  if (next > kLastLevel) {
    // There is no next level: the player stays on the one in play, so a win or
    // a replay of it still goes by its own number, and nothing past it is stored.
    UIManager::Instance(app).ShowNoticeMenu(Text(app, GameText::MoreLevelsNotice));
    return false;
  }
  user.SetCurLevel(next);
  tool.SetMaxLevel(next);
  return true;
}

void ContinueWithCurrentLevel(App& app, Ref<GameObject> menu) {
  // CurLevel must already be the level to play, since the mode is looked up from it.
  eMode m = GameManager::ModeOfLevel(app, UserConfig::Instance(app).CurLevel());
  auto closeMenu = [menu] {
    if (menu) menu->SetActive(false);
  };
  if (m == GameManager::Instance(app).eMode) {
    FadeMenu::Instance(app).Fade([&app, closeMenu] {
      StartLevelInThisScene(app, true);
      closeMenu();
    });
    return;
  }
  // The new scene's mode manager builds the level and opens that scene's
  // in-level menu; opening the menu here too, in the scene being left, would
  // count a second level start and start a second countdown.
  GameManager::Instance(app).LoadScene(PlayScene(m), closeMenu);
}

// --- WinMenu ---

void WinMenu::Show() {
  App& a = app();
  UIMenu::Show();
  FadeIn(a, bg, Color{1, 0.97f, 0.9f, 1});
  getReward = false;
  if (IngameMenu* hud = UIManager::Instance(a).FindIngameMenu()) hud->Hide();
  auto& sdk = SDKManager::Instance(a);
  sdk.ShowBigNative();
  sdk.ShowInters();
  SetPicture(a, contentImg, true);
  TimedSequenceHelper::StartSequence(a, WinSequence(a, Ref<WinMenu>(this)));
  VexaTool tool(a);
  if (!tool.state().IsTryLevelEndGame) {
    // After the last level the pointer stands past it: the level won is
    // recorded, the one after it does not exist.
    int cur = UserConfig::Instance(a).CurLevel();
    a.log().Info("胜利设置最大关卡：{}", cur);
    // Winning level 4 of a longer game arrives with cur 5: max level 5, levels 4 and 5 unlocked.
    // Winning the last level arrives with cur kLastLevel + 1: the max stays at kLastLevel and the
    // second unlock is skipped.
    tool.SetMaxLevel(std::min(cur, kLastLevel));
    tool.SetUnlockLevel(cur - 1);
    if (cur <= kLastLevel) tool.SetUnlockLevel(cur);
  }
  SetActive(nextBtn, true);
  ShowGameSwitches(a, btnDog, btnMan);
}

// self is taken by value so that the coroutine keeps its own Ref across the waits; the menu may be
// destroyed during either one, hence the test after each.
Seq WinMenu::WinSequence(App& app, Ref<WinMenu> self) {
  if (!self) co_return;
  if (self->coinTxt && self->coinTxt->transform()->parent()) self->coinTxt->transform()->parent()->gameObject()->SetActive(false);
  for (auto* go : {&self->retryBtn, &self->content, &self->backBtn, &self->adsBtn, &self->nextBtn}) SetScale(*go, 0);
  auto& user = UserConfig::Instance(app);
  VexaToolState& st = VexaTool(app).state();
  // Winning level 7 leaves CurLevel at 8, so the caption shows 7.
  int shown = user.CurLevel() - 1;
  if (st.IsTryLevelEndGame) {
    // The try level leaves the player's progress pointer where it was.
    shown = st.TryLevel;
    user.SetCurLevel(user.CurLevel() - 1);
  }
  if (self->levelTxt) self->levelTxt->SetText(LevelCaption(app, shown));
  SetActive(self->confettiVFX, false);
  co_await Wait(0.5f);
  if (!self) co_return;
  SetActive(self->confettiVFX, true);
  if (self->coinTxt && self->coinTxt->transform()->parent()) self->coinTxt->transform()->parent()->gameObject()->SetActive(true);
  self->coinBonus = 10;
  if (self->coinTxt) self->coinTxt->SetText("+" + std::to_string(self->coinBonus));
  EconomyMenu::AddGold(app, self->coinBonus, self->coinTxt ? self->coinTxt->transform() : nullptr);
  Grow(app, self->adsBtn, 0.5f);
  Grow(app, self->content, 0.5f);
  // The way on appears 3.5 seconds after the start (0.5 + 3.0), so the player sees the bonus and
  // the video button first.
  co_await Wait(3.0f);
  if (!self) co_return;
  Grow(app, self->nextBtn, 0.25f);
  Grow(app, self->backBtn, 0.25f);
}

void WinMenu::PressedNextBtn() {
  App& a = app();
  auto& user = UserConfig::Instance(a);
  // CurLevel past the end means the last level was just won: the menu stays open and the notice is
  // shown.
  if (user.CurLevel() > kLastLevel) {
    UIManager::Instance(a).ShowNoticeMenu(Text(a, GameText::MoreLevelsNoticeAfterWin));
    return;
  }
  VexaTool tool(a);
  VexaToolState& st = tool.state();
  if (st.IsTryLevelEndGame) {
    // After a try of the last level there is nothing to go on with: the
    // notice, as after the last level itself, and the try stays as it was.
    int next = st.TryLevel + 1;
    if (next > kLastLevel) {
      UIManager::Instance(a).ShowNoticeMenu(Text(a, GameText::MoreLevelsNoticeAfterWin));
      return;
    }
    // With TryLevel 6 the player goes on to 7. The flag is cleared before that level starts, since
    // IngameMenu::Show would otherwise still caption level 6 and hide its skip button.
    st.IsTryLevelEndGame = false;
    user.SetCurLevel(next);
    tool.SetMaxLevel(next);
  }
  ContinueWithCurrentLevel(a, Ref<GameObject>(gameObject()));
}

// Puts CurLevel back on the level just won before it is rebuilt: 8 becomes 7 after a normal win,
// while a try goes back to TryLevel with IsTryLevel set again.
void WinMenu::PressedRetryBtn() {
  App& a = app();
  auto& user = UserConfig::Instance(a);
  VexaToolState& st = VexaTool(a).state();
  if (st.IsTryLevelEndGame) {
    a.log().Info("??????");
    st.IsTryLevel = true;
    user.SetCurLevel(st.TryLevel);
  } else {
    user.SetCurLevel(user.CurLevel() - 1);
  }
  StartLevelInThisScene(a, false);
  gameObject()->SetActive(false);
}

void WinMenu::PressedCoinBonusAdsBtn() {
  App& a = app();
  Ref<WinMenu> self(this);
  SDKManager::Instance(a).ShowReward(
      [&a, self] {
        // With the defaults the video pays 10 * 5 = 50 coins, on top of the 10 paid by
        // WinSequence.
        if (self) EconomyMenu::AddGold(a, self->coinBonus * self->videoFactor, self->adsBtn ? self->adsBtn->transform() : nullptr);
      },
      {});
}

void WinMenu::PressedBackBtn() {
  gameObject()->SetActive(false);
  GameManager::Instance(app()).RecycleLevel();
  UIManager::Instance(app()).ShowMainMenu();
}

void WinMenu::PressedSkinBtn() { UIManager::Instance(app()).ShowShopSkinMenu(); }
void WinMenu::OnClickBtnDog() { Leave(app(), this, OtherGame::Dog); }
void WinMenu::OnClickBtnMan() { Leave(app(), this, OtherGame::Man); }

// --- LoseMenu ---

void LoseMenu::Show() {
  App& a = app();
  UIMenu::Show();
  auto& sdk = SDKManager::Instance(a);
  sdk.ShowBigNative();
  sdk.ShowInters();
  VexaToolState& st = VexaTool(a).state();
  int shown = st.IsTryLevelEndGame ? st.TryLevel : UserConfig::Instance(a).CurLevel();
  if (levelTxt) levelTxt->SetText(LevelCaption(a, shown));
  // Zeroing must come before Grow, which without tweens sets full size at once and would then be
  // undone.
  for (auto* go : {&content, &backBtn, &nextBtn, &replayBtn}) SetScale(*go, 0);
  Grow(a, content, 0.5f, 0.25f);
  for (auto* go : {&nextBtn, &backBtn, &replayBtn}) Grow(a, *go, 0.25f, 0.5f);
  SetPicture(a, contentImg, false);
  FadeIn(a, bg, Color{0, 0, 0, 1});
  SetActive(nextBtn, !st.IsTryLevelEndGame);
  ShowGameSwitches(a, btnDog, btnMan);
}

// StartLevelInThisScene takes no level number and works from the stored state, so a try has to be
// set up before the fade's callback runs it.
void LoseMenu::PressedReplayBtn() {
  App& a = app();
  VexaToolState& st = VexaTool(a).state();
  if (st.IsTryLevelEndGame) {
    a.log().Info("体验关卡重玩");
    st.IsTryLevel = true;
    UserConfig::Instance(a).SetCurLevel(st.TryLevel);
  }
  Ref<GameObject> menu(gameObject());
  FadeMenu::Instance(a).Fade([&a, menu] {
    StartLevelInThisScene(a, false);
    if (menu) menu->SetActive(false);
  });
}

void LoseMenu::PressedSkipBtn() {
  App& a = app();
  Ref<LoseMenu> self(this);
  SDKManager::Instance(a).ShowReward(
      [&a, self] {
        // The skip is recorded even if the menu is gone when the video ends; only going on to the
        // next level needs the menu. At the last level SkipLevelInPlay returns false and the menu
        // stays open.
        if (SkipLevelInPlay(a) && self) ContinueWithCurrentLevel(a, Ref<GameObject>(self->gameObject()));
      },
      {});
}

void LoseMenu::PressedBackBtn() {
  gameObject()->SetActive(false);
  GameManager::Instance(app()).RecycleLevel();
  UIManager::Instance(app()).ShowMainMenu();
}

void LoseMenu::OnClickBtnDog() { Leave(app(), this, OtherGame::Dog); }
void LoseMenu::OnClickBtnMan() { Leave(app(), this, OtherGame::Man); }

}  // namespace pt::toilet
