#pragma once
// The toilet game's panels: UIMenu (their base), UIManager (the registry that
// creates each panel from "UI/" + name on first use and keeps it) and the
// in-level menu with its countdown.
#include <string>

#include "core/events/EventManager.h"
#include "core/seq/TimedSequenceHelper.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/LoadingManager.h"
#include "toilet/manager/Singleton.h"

namespace pt::toilet {

// What the menus say instead of starting a level past the last one.
inline constexpr const char* kMoreLevelsNotice = "我们正在更新更多的关卡. 敬请期待！";

class WinMenu;
class LoseMenu;

class UIMenu : public Component {
 public:
  Ref<RectTransform> rect;
  bool canCache = true;  // false: hiding destroys the panel

  // Activates the panel and draws it above its siblings.
  virtual void Show();
  // Destroys an uncached panel; a cached one stays as it is (each panel's
  // own hide deactivates it).
  virtual void Hide();
  void Start() override;
};

class IngameMenu : public UIMenu, public IClientEventListener {
 public:
  static constexpr const char* kMoreLevelsNotice = toilet::kMoreLevelsNotice;
  static constexpr int kLastLevel = GameManager::MAX_LEVEL;
  static constexpr int kVideoCoins = 50;  // the bonus-coin button's reward

  Ref<ui::Label> countDownTxt;  // its parent is the countdown box
  Ref<ui::Label> levelTxt;
  Ref<GameObject> hintBtn, coinBtn, adsObj, objSkipBtn;
  int timeCountDown = 6;
  bool canControlUI = false;

  void Show() override;
  void Hide() override;
  void Awake() override { Listen(); }
  void Start() override;
  void OnDestroy() override;
  void OnClientEventHandler(ClientEventType, const ClientEventParams&) override {}

  void PressedHintBtn();
  void PressedSkipBtn();
  void PressedHomeBtn();
  void PressedReplayBtn();
  void PressedCoinBonusAdsBtn();

  bool countdownRunning() const;
  // From this many owned skins on, the level-start offer is the change-skin one.
  static constexpr std::size_t kOwnedForChangeOffer = 7;

 private:
  void OnCountDown();
  void OnStopCountDown();
  void OnEndGame();
  void OnLoadLevel();
  void OnStartDraw();
  void OnEndDraw();
  void Listen();
  // Opens a skin offer on every fourth level start; true when one was opened.
  bool ShowSkinOffer();
  void StopCountDown();
  void StopTransitionSounds();
  GameObject* CountDownBox() const;
  static Seq CountDownSequence(App& app, Ref<IngameMenu> self, int seconds);
  SequenceHandle countDown_ = 0;
  bool listening_ = false;
};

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
