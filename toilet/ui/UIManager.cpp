/*
 * Opens the game's panels on request. Most Show methods go through Panel(), which returns the kept
 * panel or has CreatePanel build it, and then call Show on the result. The main menu and the
 * in-level menu are not built here: they come from references or a scene search. A missing panel
 * or menu is skipped or reported as false.
 */
#include "toilet/ui/UIManager.h"

#include "core/events/GameEventBus.h"
#include "engine/object/App.h"
#include "engine/content/Content.h"
#include "core/ui/TouchQueries.h"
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

namespace pt::toilet {

void UIManager::Start() {
  app().log().Info("UIManager 控制游戏中的面板:{}", gameObject()->name());
  // Searches the scene only when no reference was set. The test below relies on this result, as a
  // scene without an in-level menu counts as the hub.
  if (!ingameMenu) ingameMenu = Ref<IngameMenu>(app().FindObjectOfType<IngameMenu>(true));
  // The day's bonus greets the player in the hub. A play scene's manager
  // leaves it alone: its level's countdown would run behind the panel.
  if (!ingameMenu && UserConfig::Instance(app()).CanShowDailyBonus()) ShowDailyBonusMenu();
}

// Leaves its result in created_, which Panel() reads straight afterwards and the next call
// overwrites. On failure the slot stays empty, so a later request tries the template again.
bool UIManager::CreatePanel(const char* name, Transform* parent) {
  created_ = Instantiate(app(), std::string("UI/") + name, parent);
  if (!created_) {
    app().log().Error("UIManager: no panel template \"UI/{}\"", name);
    return false;
  }
  // Resets the position and scale, so the panel sits at its parent's origin at normal size
  // whatever the template holds.
  created_->transform()->SetLocalPosition({0, 0, 0});
  created_->transform()->SetLocalScale({1, 1, 1});
  return true;
}

void UIManager::ShowMainMenu() {
  if (mainMenu) {
    mainMenu->Show();
    return;
  }
  GameManager::Instance(app()).LoadScene2(1);
}

IngameMenu* UIManager::FindIngameMenu() {
  if (!ingameMenu) ingameMenu = Ref<IngameMenu>(app().FindObjectOfType<IngameMenu>(true));
  return ingameMenu.get();
}

void UIManager::ShowIngameMenu() {
  if (IngameMenu* hud = FindIngameMenu()) hud->Show();
}

void UIManager::ShowNoticeMenu(const std::string& text) {
  NoticePanel* notice = Panel(noticeMenu, "NoticeMenu", parentUI2.get());
  // Logged before the null check, so the message is still recorded when the panel can't be
  // created.
  app().log().Info("{}", text);
  if (!notice) return;
  // Set before Show, so the panel never opens with the previous notice's text.
  notice->content = text;
  notice->Show();
  notice->transform()->SetAsLastSibling();
}

// The in-level menu is hidden and the sound played even if the win panel then turns out to be
// missing.
void UIManager::ShowWinMenu() {
  if (IngameMenu* hud = FindIngameMenu()) hud->Hide();
  if (SoundManager* s = SoundManager::Find(app())) s->PlaySound("Win");
  if (WinMenu* menu = Panel(winMenu, "WinMenu", parentUI1.get())) menu->Show();
}

void UIManager::ShowLoseMenu() {
  if (IngameMenu* hud = FindIngameMenu()) hud->Hide();
  if (SoundManager* s = SoundManager::Find(app())) s->PlaySound("Lose");
  if (LoseMenu* menu = Panel(loseMenu, "LoseMenu", parentUI1.get())) menu->Show();
}

bool UIManager::IsPoiterUI() { return touch::IsOverUI(app()); }
bool UIManager::OnPointerDown() { return touch::Began(app()); }
bool UIManager::OnPointerUp() { return touch::Ended(app()); }
Vec3 UIManager::PositionTouch() { return touch::Position(app()); }

namespace {
// Turns a missing panel into false, which lets the methods below stay one line each.
bool ShowPanel(UIMenu* panel) {
  if (panel) panel->Show();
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
