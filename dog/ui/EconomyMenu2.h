#pragma once
// The dog game's coin display: the shared counter of core/ui/CoinCounter.h
// over the dog profile's coins. The new balance is stored the moment the
// count starts; only the number shown steps towards it. A positive count
// plays "Coin" and the display's sparkle.
#include <functional>

#include "core/ui/CoinCounter.h"

namespace pt::dog {

class EconomyMenu2 : public CoinCounter {
 public:
  // The registered display: the first one created that is still alive.
  static EconomyMenu2* instance(App& app);
  // Adds (negative: spends) coins. With `origin` ten coins fly from there to
  // the display and the count starts as the first lands; `callback` runs
  // when the last lands. Without `origin` an active display counts at once;
  // an inactive one, or none at all, changes the balance with no animation.
  static void AddGold(App& app, int coinAdd, Transform* origin = nullptr, std::function<void()> callback = {});

  void Awake() override;
  void OnDestroy() override;

 protected:
  int StoredCoins() override;
  void StoreCoins(int coinAdd) override;
  void OnCount(int coinAdd) override;
};

}  // namespace pt::dog
