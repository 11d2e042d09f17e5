#pragma once
// UIManager2: the registry of the dog game's panels, one per gameplay scene.
// The main menu and the in-level HUD are part of the scene; every other panel
// is created from "UI2/" + its name the first time it is shown, under
// parentUI1 (ordinary panels) or parentUI2 (popups above them), and kept. A
// show returns false when the panel's template is missing, and the caller
// goes on as if the panel had been closed.
#include <string>

#include "dog/manager/Singleton2.h"
#include "dog/ui/NoticePanel2.h"
#include "dog/ui/RatePanel2.h"
#include "dog/ui/UIMenu2.h"

namespace pt::dog {

class UIManager2 : public Singleton2<UIManager2> {
 public:
  static constexpr const char* kClassName = "UIManager2";
  static constexpr const char* kPanelFolder = "UI2/";
  UIManager2() { canDestroyOnLoad = true; }

  // The panels; each class finds its own kind through the component its
  // template's root carries, so they are held by their base here.
  Ref<UIMenu2> mainMenu, ingameMenu, winMenu, loseMenu, shopSkinMenu, dailyBonusMenu;
  Ref<RatePanel2> rateMenu;
  Ref<UIMenu2> chapterMenu, levelMenu, addMoreStarMenu, trySkinMenu, unlockLevel, jumpoff;
  Ref<NoticePanel2> noticeMenu;
  Ref<UIMenu2> editorMenu, confirmEditorMapMenu, confirmUploadMapMenu;
  Ref<Transform> parentUI1, parentUI2;  // panels under parentUI2 lie above those under parentUI1
  Ref<Transform> contentIngame;         // the in-level interface
  Ref<GameObject> economyObj;           // the coin display
  bool addMoreStar = false;

  // Shows the daily bonus when it is due, then the banner.
  void Start() override;
  // The development switch: U turns the in-level interface and the coin display off and on.
  void Update() override;

  // Plays "Win" first.
  bool ShowWinMenu();
  // Stops the current level's bees and plays "Win" first.
  bool ShowLoseMenu();
  bool ShowShopSkinMenu();
  bool ShowDailyBonusMenu();
  bool ShowRateMenu();
  // ShowRateMenu for a control of the scene (a button's method returns nothing).
  void ShowRateMenuFromScene() { ShowRateMenu(); }
  bool ShowChapterMenu();
  // Sets the level list's chapter first.
  bool ShowLevelMenu(int chapter);
  bool ShowAddMoreStarMenu();
  bool ShowTrySkinMenu();
  bool ShowUnlockLevel(int chapter);
  bool ShowJumpoff(int chapter);
  // Logs the text, then shows it.
  bool ShowNoticeMenu(const std::string& text);
  bool ShowEditorMenu();
  bool ShowConfirmEditorMapMenu();
  bool ShowConfirmUploadMapMenu();
  void ShowMainMenu();
  void ShowIngameMenu();

  // The first touch on the screen: whether it lies over the interface, has
  // just begun or just ended, and where it is (z 0). False, or the origin,
  // while no finger touches the screen.
  bool IsPoiterUI();
  bool OnPointerDown();
  bool OnPointerUp();
  Vec3 PositionTouch();

  // Creates kPanelFolder + name under `parent` once, at (0, 0, 0) and scale
  // 1; none when the template or its component is missing.
  template <class T> T* Panel(Ref<T>& slot, const char* name, Transform* parent) {
    if (slot || !CreatePanel(name, parent)) return slot.get();
    slot = Ref<T>(created_->template GetComponent<T>());
    if (!slot) DropCreated(name);
    return slot.get();
  }

 private:
  bool CreatePanel(const char* name, Transform* parent);
  // A template whose root carries another panel than the slot's: logged and removed.
  void DropCreated(const char* name);
  GameObject* created_ = nullptr;
};

}  // namespace pt::dog
