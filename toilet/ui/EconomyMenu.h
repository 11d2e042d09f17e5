#pragma once
// The toilet game's coin counter: the shared counter of core/ui/CoinCounter.h
// over the toilet profile's coins. A coin sound plays as each flying coin
// lands, and the label follows RefeshCoin (coins changed elsewhere, e.g. a
// purchase from the platform).
#include <functional>

#include "core/events/EventManager.h"
#include "core/ui/CoinCounter.h"

namespace pt::toilet {

class EconomyMenu : public CoinCounter, public IClientEventListener {
 public:
  // The first counter created in this App that is still alive; none without one.
  static EconomyMenu* instance(App& app);
  // Adds (negative: spends) coins with the animation (CoinCounter::AddGoldTo).
  static void AddGold(App& app, int coinAdd, Transform* origin = nullptr, std::function<void()> callback = {});

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;

 protected:
  int StoredCoins() override;
  void StoreCoins(int coinAdd) override;
  void OnCount(int coinAdd) override;
  void OnCoinLanded() override;

 private:
  bool listening_ = false;
};

// Stores `coinAdd` more coins in the profile at once, with no animation.
void AddCoinsToProfile(App& app, int coinAdd);

}  // namespace pt::toilet
