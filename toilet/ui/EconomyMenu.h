#pragma once
// The toilet game's coin counter. Every change of coins that the player
// should see goes through AddGold: coin icons fly from where the coins were
// earned to the counter's icon, then the number counts to the new total in
// small steps. The total is stored the moment the count starts, so a scene
// change in the middle of the animation never loses coins.
#include <functional>
#include <vector>

#include "core/events/EventManager.h"
#include "core/seq/TimedSequenceHelper.h"
#include "engine/content/Fields.h"
#include "engine/ui/Graphic.h"

namespace pt::toilet {

class EconomyMenu : public Component, public IClientEventListener {
 public:
  static constexpr int kFlyingCoins = 10;
  // How far around the origin the coins appear, in canvas units.
  static constexpr float kSpreadX = 100.75f, kSpreadY = 110;
  static constexpr float kGrowSeconds = 0.2f, kGrowStagger = 0.05f;
  static constexpr float kFlyDelay = 0.15f, kFlySeconds = 0.25f;
  static constexpr float kCountStepSeconds = 0.02f;
  // Amounts above this (in size) count in ten steps, smaller ones one coin a step.
  static constexpr int kStepwiseLimit = 9;

  Ref<ui::Label> coinText;
  Ref<Transform> coinImg;    // the icon the flying coins aim at
  TemplateRef coinTemplate;  // one flying coin
  Ref<GameObject> coin_vfx;  // played when coins are earned

  // The first counter created in this App that is still alive; none without one.
  static EconomyMenu* instance(App& app);
  // Adds (negative: spends) coins with the animation. With `origin` the coins
  // fly from there and the count starts when the first one arrives; `callback`
  // runs once, when the last one arrives. Without a counter, or without
  // `origin` on an inactive one, the coins are stored at once and the callback
  // runs at once.
  static void AddGold(App& app, int coinAdd, Transform* origin = nullptr, std::function<void()> callback = {});

  void SetCoinTxt(int value);
  // The number the counter is showing (it lags the stored coins while counting).
  int shownCoins() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;

 private:
  // A flight of coins that has not yet been counted or called back.
  struct Flight {
    int id = 0;
    int coinAdd = 0;
    std::function<void()> callback;
    bool counted = false;
  };
  void Fly(int coinAdd, Transform* origin, std::function<void()> callback);
  void Arrive(GameObject* coin, int flight, int k);
  // Stores the new total and counts the shown number to it.
  void CountingStep(int coinAdd);
  static Seq Count(Ref<EconomyMenu> self, int coinAdd);
  void ShowStep(int delta);
  void PlayCoinEffect();
  Flight* FindFlight(int id);

  std::vector<Flight> flights_;
  int nextFlight_ = 1;
  int pending_ = 0;  // stored but not yet shown
  bool listening_ = false;
};

// Stores `coinAdd` more coins in the profile at once, with no animation.
void AddCoinsToProfile(App& app, int coinAdd);

}  // namespace pt::toilet
