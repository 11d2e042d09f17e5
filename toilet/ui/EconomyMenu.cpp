/*
 * Ties the shared coin counter to the profile's stored coins. AddGold hands CoinCounter::AddGoldTo
 * the registered counter, which may be null, and a function that writes the coins through
 * AddCoinsToProfile; the protected overrides supply the balance, the totals and the landing sound.
 * One slot per App holds the counter that AddGold uses, claimed in Awake and given up in
 * OnDestroy.
 */
#include "toilet/ui/EconomyMenu.h"

#include "engine/object/App.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/profile/CoinEvents.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"

namespace pt::toilet {

namespace {
struct EconomySlot {
  Ref<EconomyMenu> counter;
};
EventManager& ClientEvents(App& app) { return app.GetService<EventManager>(); }
}  // namespace

void AddCoinsToProfile(App& app, int coinAdd) {
  UserConfig::Instance(app).SetCoin(UserConfig::Instance(app).Coin() + coinAdd);
  NotifyCoinsChanged(app);
}

EconomyMenu* EconomyMenu::instance(App& app) { return LiveCounter(app, app.GetService<EconomySlot>().counter); }

void EconomyMenu::Awake() {
  auto& slot = app().GetService<EconomySlot>();
  // A second counter leaves the slot alone while the first lives, so AddGold keeps one target.
  if (!instance(app())) slot.counter = Ref<EconomyMenu>(this);
}

void EconomyMenu::Start() {
  if (!listening_) {
    ClientEvents(app()).RegisterClientEventListener(ClientEventType::RefeshCoin, this);
    listening_ = true;
  }
  CoinCounter::Start();
}

void EconomyMenu::OnDestroy() {
  App& a = app();
  if (listening_) {
    ClientEvents(a).UnRegisterClientEventListener(ClientEventType::RefeshCoin, this);
    listening_ = false;
  }
  auto& slot = a.GetService<EconomySlot>();
  // A counter that does not hold the slot must not empty it for the one that does.
  if (slot.counter.get() == this) slot.counter.reset();
  CoinCounter::OnDestroy();
}

// pending() is held back from the stored balance: with 100 stored and 10 pending the label shows
// 90.
void EconomyMenu::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
  if (type != ClientEventType::RefeshCoin) return;
  // The profile reads the store itself: only the label needs the new balance.
  SetCoinTxt(UserConfig::Instance(app()).Coin() - pending());
}

void EconomyMenu::AddGold(App& app, int coinAdd, Transform* origin, std::function<void()> callback) {
  AddGoldTo(app, instance(app), coinAdd, origin, std::move(callback),
            [&app](int add) { AddCoinsToProfile(app, add); });
}

int EconomyMenu::StoredCoins() { return VexaTool(app()).GetCoin(); }

void EconomyMenu::StoreCoins(int coinAdd) { AddCoinsToProfile(app(), coinAdd); }

// Both totals grow upwards: coinAdd -30 adds 30 to TotalSpend, and 0 changes neither.
void EconomyMenu::OnCount(int coinAdd) {
  auto& user = UserConfig::Instance(app());
  if (coinAdd > 0) user.SetTotalEarn(user.TotalEarn() + coinAdd);
  else if (coinAdd < 0) user.SetTotalSpend(user.TotalSpend() - coinAdd);
}

void EconomyMenu::OnCoinLanded() {
  if (SoundManager* s = SoundManager::Find(app())) s->PlaySound("Coin");
}

}  // namespace pt::toilet
