/*
 * Ties the shared coin counter to the dog profile. One slot per App holds the registered display,
 * and AddGold hands that display, or null, to the shared code along with a way to store the coins.
 */
#include "dog/ui/EconomyMenu2.h"

#include "dog/manager/SoundManager2.h"
#include "dog/profile/UserConfig2.h"

namespace pt::dog {

namespace {
struct EconomySlot2 {
  Ref<EconomyMenu2> counter;
};
void StoreInProfile(App& app, int coinAdd) {
  auto& user = UserConfig2::Instance(app);
  user.SetCoin(user.Coin() + coinAdd);
}
}  // namespace

EconomyMenu2* EconomyMenu2::instance(App& app) { return LiveCounter(app, app.GetService<EconomySlot2>().counter); }

// A second display leaves the slot alone while the first is alive.
void EconomyMenu2::Awake() {
  auto& slot = app().GetService<EconomySlot2>();
  if (!instance(app())) slot.counter = Ref<EconomyMenu2>(this);
}

// Clears the slot just for the display that holds it, so destroying a spare one does not
// unregister the other.
void EconomyMenu2::OnDestroy() {
  auto& slot = app().GetService<EconomySlot2>();
  if (slot.counter.get() == this) slot.counter.reset();
  CoinCounter::OnDestroy();
}

void EconomyMenu2::AddGold(App& app, int coinAdd, Transform* origin, std::function<void()> callback) {
  AddGoldTo(app, instance(app), coinAdd, origin, std::move(callback), [&app](int add) { StoreInProfile(app, add); });
}

int EconomyMenu2::StoredCoins() { return UserConfig2::Instance(app()).Coin(); }

void EconomyMenu2::StoreCoins(int coinAdd) { StoreInProfile(app(), coinAdd); }

// Spending arrives as a negative number: -30 raises TotalSpend by 30. Zero changes neither total.
void EconomyMenu2::OnCount(int coinAdd) {
  auto& user = UserConfig2::Instance(app());
  if (coinAdd > 0) user.SetTotalEarn(user.TotalEarn() + coinAdd);
  else if (coinAdd < 0) user.SetTotalSpend(user.TotalSpend() - coinAdd);
  if (coinAdd > 0)
    if (SoundManager2* s = SoundManager2::Find(app())) s->PlaySound("Coin");
}

}  // namespace pt::dog
