#pragma once
// The level select of the toilet game: three chapter pages of level buttons,
// the page tabs, and the tip panel for a chapter that is not open yet. A level
// that is unlocked is played as a "try" level, so the progress pointer stays
// where it was; a locked level of an open chapter can be unlocked by a video.
#include "core/events/EventManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "toilet/ui/UIManager.h"

namespace pt::toilet {

inline constexpr int kLevelsPerPage = 20;
inline constexpr int kPageCount = 3;

// The chapter page of level n: 1 up to 20, 2 up to 40, 3 above.
int PageOfLevel(int n);
// The chapter title of a page (content's "chapter1".."chapter3"); empty for a
// page outside 1..3.
std::string PageTitle(App& app, int page);
// The levels 1..53 with a stored unlock mark (level 1 always).
int CountUnlockedLevels(App& app);

class LevelMenu : public UIMenu, public IClientEventListener {
 public:
  Ref<GameObject> ObjBackBtn;
  Ref<ui::Label> TitlePage;
  Ref<GameObject> ObjLevel1, ObjLevel2, ObjLevel3;
  Ref<GameObject> ObjTipPanel;
  Ref<ui::Image> tipBg;  // the dimmed backdrop behind the tip popup (optional)

  void Show() override;
  void Hide() override;
  // Closes the menu for a level that is starting: no main menu behind it.
  void ClosePanel();
  // Shows the page of the current level only, without the tip panel.
  void Init();
  // Counts the unlocked levels into VexaTool's unlockLevelCount.
  void GetUnLockLevel();
  // The tip panel's close button.
  void CloseTipPanel();

  void OnEnable() override;
  void OnDestroy() override;
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;

 private:
  void Listen(bool on);
  void ShowTipPanel();
  void ShowPage(int page);
  GameObject* Page(int page) const;
  bool listening_ = false;
};

class LevelItem : public Component {
 public:
  int Id = 1;
  Ref<ui::Selectable> btn;  // the game's AnimatedButton, or a plain Button
  Ref<ui::Image> Img;
  Ref<GameObject> ObjLock;
  SpriteRef spriteNorml;   // an unlocked level
  SpriteRef sprietHeight;  // a level passed by skipping it
  // A locked level shows GameData's SpriteHigh; this one while that is unset.
  SpriteRef spriteLocked;
  bool IsUnLock = false;

  void OnEnable() override { Refesh(); }
  void Refesh();
  void OnClickBtn();
  // Whether a video may unlock this locked level: its chapter is open.
  bool CanUnLockLevel() const;

 private:
  // Plays this unlocked level as a try level from the main menu.
  void EnterTryLevel();
};

class ToggleItem : public Component, public IClientEventListener {
 public:
  static constexpr float kSwipeDebounceSeconds = 0.2f;

  Ref<ui::Selectable> BtnToggle;
  Ref<GameObject> Objsign;
  int Id = 1;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnClickToggle();
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;
  bool selected() const { return selected_; }

 private:
  void Select(bool on);
  bool selected_ = false;
  bool listening_ = false;
};

}  // namespace pt::toilet
