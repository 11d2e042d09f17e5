#pragma once
// UIManager: the registry of the toilet game's panels, which creates each
// panel from "UI/" + name on first use and keeps it.
#include <string>

#include "toilet/manager/GameManager.h"
#include "toilet/manager/NoticePanel.h"
#include "toilet/manager/Singleton.h"
#include "toilet/ui/IngameMenu.h"

namespace pt::toilet {

class WinMenu;
class LoseMenu;

class UIManager : public Singleton<UIManager> {
 public:
  static constexpr const char* kClassName = "UIManager";

  Ref<UIMenu> mainMenu;  // the hub's main menu, when this scene has one
  Ref<IngameMenu> ingameMenu;
  Ref<NoticePanel> noticeMenu;
  Ref<WinMenu> winMenu;
  Ref<LoseMenu> loseMenu;
  // Panels of the hub and the economy, created from "UI/" + their name on
  // first use. Their classes live above this module, so they are held by base.
  Ref<UIMenu> shopSkinMenu, dailyBonusMenu, rateMenu, trySkinMenu, levelMenu, changeSkinMenu;
  Ref<Transform> parentUI1, parentUI2;  // panels under parentUI2 lie above those under parentUI1

  void Start() override;
  // The hub's menu in this scene, or the hub scene when this one has none.
  void ShowMainMenu();
  void ShowIngameMenu();
  // The play scene's in-level menu (none in other scenes).
  IngameMenu* FindIngameMenu();
  void ShowNoticeMenu(const std::string& text);
  // Both first close the in-level menu and play their jingle.
  void ShowWinMenu();
  void ShowLoseMenu();
  // Each creates its panel on first use and shows it; false when the panel's
  // template is missing (the caller goes on as if it had been closed).
  bool ShowShopSkinMenu();
  bool ShowLevelMenu();
  bool ShowDailyBonusMenu();
  bool ShowRateMenu();
  bool ShowTrySkinMenu();
  bool ShowChangeSkinMenu();

  // The first touch on the screen: whether it lies over the interface, has
  // just begun or just ended, and where it is (z 0). False, or the origin,
  // while no finger touches the screen. The play modes ignore presses on the
  // interface.
  bool IsPoiterUI();
  bool OnPointerDown();
  bool OnPointerUp();
  Vec3 PositionTouch();

  // Creates "UI/" + name under `parent` once; none when the template or its
  // component is missing.
  template <class T> T* Panel(Ref<T>& slot, const char* name, Transform* parent) {
    if (!slot) slot = Ref<T>(CreatePanel(name, parent) ? created_->template GetComponent<T>() : nullptr);
    return slot.get();
  }

 private:
  bool CreatePanel(const char* name, Transform* parent);
  GameObject* created_ = nullptr;
};

}  // namespace pt::toilet
