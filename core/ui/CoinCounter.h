#pragma once
// CoinCounter: the coin display both games show in their menus. Every change
// of coins that the player should see goes through AddGold: coin icons fly
// from where the coins were earned to the counter's icon, then the number
// counts to the new total in small steps. The total is stored the moment the
// count starts, so a scene change in the middle of the animation never loses
// coins. Each game says where its coins are kept by overriding the account
// hooks (the toilet game's EconomyMenu, the dog game's EconomyMenu2).
#include <functional>
#include <vector>

#include "core/seq/TimedSequenceHelper.h"
#include "engine/content/Fields.h"
#include "engine/ui/Graphic.h"

namespace pt {

class CoinCounter : public Component {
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

  void SetCoinTxt(int value);
  // The number the counter is showing (it lags the stored coins while counting).
  int shownCoins() const;

  void Start() override;
  void OnDestroy() override;

 protected:
  // The account hooks: the balance as stored, storing a change of it, and
  // what a counted change does besides (the running earn and spend totals,
  // the game's coin sound).
  virtual int StoredCoins() = 0;
  virtual void StoreCoins(int coinAdd) = 0;
  virtual void OnCount(int coinAdd) = 0;
  // Each flying coin that lands.
  virtual void OnCoinLanded() {}

  // The shared AddGold: with `origin` on a counter the coins fly from there
  // and the count starts when the first one arrives; `callback` runs once,
  // when the last one arrives. Without a counter, or without `origin` on an
  // inactive one, the coins are stored at once (by `storeWithoutCounter`
  // when there is no counter) and the callback runs at once.
  static void AddGoldTo(App& app, CoinCounter* counter, int coinAdd, Transform* origin,
                        std::function<void()> callback, const std::function<void(int)>& storeWithoutCounter);
  // The first live counter of type T, kept in `slot`; a counter made while
  // the first was still alive (the next scene's, when the old scene goes
  // after the new one woke) takes over once it is gone.
  template <class T> static T* LiveCounter(App& app, Ref<T>& slot) {
    if (slot && !slot->destroyRequested()) return slot.get();
    slot.reset();
    for (T* m : app.FindObjectsOfType<T>(true))
      if (!m->destroyRequested()) {
        slot = Ref<T>(m);
        break;
      }
    return slot.get();
  }
  // Stored, not yet shown.
  int pending() const { return pending_; }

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
  static Seq Count(Ref<CoinCounter> self, int coinAdd);
  void ShowStep(int delta);
  void PlayCoinEffect();
  Flight* FindFlight(int id);

  std::vector<Flight> flights_;
  int nextFlight_ = 1;
  int pending_ = 0;  // stored but not yet shown
};

}  // namespace pt
