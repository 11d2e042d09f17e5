#pragma once
// The in-level menu (the HUD): level caption, countdown, hint, skip, replay,
// home and the bonus-coin button.
#include "core/events/EventManager.h"
#include "core/seq/TimedSequenceHelper.h"
#include "engine/ui/Graphic.h"
#include "toilet/manager/GameManager.h"
#include "toilet/ui/UIMenu.h"

namespace pt::toilet {

class IngameMenu : public UIMenu, public IClientEventListener {
 public:
  static constexpr int kLastLevel = GameManager::MAX_LEVEL;

  Ref<ui::Label> countDownTxt;  // its parent is the countdown box
  Ref<ui::Label> levelTxt;
  Ref<GameObject> hintBtn, coinBtn, adsObj, objSkipBtn;
  int timeCountDown = 6;
  int videoCoins = 50;  // the bonus-coin button's reward, as the button says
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

}  // namespace pt::toilet
