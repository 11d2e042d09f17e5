#include "toilet/ui/EconomyMenu.h"

#include <cstdlib>

#include "engine/object/App.h"
#include "core/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/profile/CoinEvents.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/ui/UIEffects.h"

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

EconomyMenu* EconomyMenu::instance(App& app) {
  auto& slot = app.GetService<EconomySlot>();
  if (slot.counter && !slot.counter->destroyRequested()) return slot.counter.get();
  slot.counter.reset();
  // A counter made while the first was still alive (the next scene's, when
  // the old scene goes after the new one woke) takes over once it is gone.
  for (EconomyMenu* m : app.FindObjectsOfType<EconomyMenu>(true))
    if (!m->destroyRequested()) {
      slot.counter = Ref<EconomyMenu>(m);
      break;
    }
  return slot.counter.get();
}

void EconomyMenu::Awake() {
  auto& slot = app().GetService<EconomySlot>();
  if (!instance(app())) slot.counter = Ref<EconomyMenu>(this);
}

void EconomyMenu::Start() {
  if (!listening_) {
    ClientEvents(app()).RegisterClientEventListener(ClientEventType::RefeshCoin, this);
    listening_ = true;
  }
  if (!coinTemplate.empty() && !ObjectPool::HasPool(app(), coinTemplate.path))
    ObjectPool::CreatePool(app(), coinTemplate, kFlyingCoins);
  SetCoinTxt(VexaTool(app()).GetCoin() - pending_);
}

void EconomyMenu::OnDestroy() {
  App& a = app();
  if (listening_) {
    ClientEvents(a).UnRegisterClientEventListener(ClientEventType::RefeshCoin, this);
    listening_ = false;
  }
  auto& slot = a.GetService<EconomySlot>();
  if (slot.counter.get() == this) slot.counter.reset();
  // Coins still in the air when the counter goes (a scene change) are paid
  // without the animation, and their callers still hear that they arrived.
  auto flights = std::move(flights_);
  flights_.clear();
  for (Flight& f : flights) {
    if (!f.counted) AddCoinsToProfile(a, f.coinAdd);
    if (f.callback) f.callback();
  }
}

void EconomyMenu::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
  if (type != ClientEventType::RefeshCoin) return;
  // The profile reads the store itself: only the label needs the new balance.
  SetCoinTxt(UserConfig::Instance(app()).Coin() - pending_);
}

void EconomyMenu::SetCoinTxt(int value) {
  if (coinText) coinText->SetText(std::to_string(value));
}

int EconomyMenu::shownCoins() const { return coinText ? std::atoi(coinText->GetText().c_str()) : 0; }

void EconomyMenu::AddGold(App& app, int coinAdd, Transform* origin, std::function<void()> callback) {
  EconomyMenu* counter = instance(app);
  if (counter && origin && app.TryService<Tweens>()) {
    counter->Fly(coinAdd, origin, std::move(callback));
    return;
  }
  if (counter && counter->gameObject()->activeInHierarchy()) counter->CountingStep(coinAdd);
  else AddCoinsToProfile(app, coinAdd);
  if (callback) callback();
}

EconomyMenu::Flight* EconomyMenu::FindFlight(int id) {
  for (Flight& f : flights_)
    if (f.id == id) return &f;
  return nullptr;
}

void EconomyMenu::Fly(int coinAdd, Transform* origin, std::function<void()> callback) {
  App& a = app();
  int id = nextFlight_++;
  flights_.push_back(Flight{id, coinAdd, std::move(callback), false});
  auto& tweens = a.GetService<Tweens>();
  Transform* home = transform();
  Vec3 at = home->InverseTransformPoint(origin->position());
  for (int k = 0; k < kFlyingCoins; ++k) {
    Vec3 local{at.x + a.random().Range(-kSpreadX, kSpreadX), at.y + a.random().Range(-kSpreadY, kSpreadY), 0};
    GameObject* coin = ObjectPool::Spawn(a, coinTemplate, home, local);
    if (!coin) {
      // No coin picture: the coins are counted and called back at once
      // (counting happens once, however many coins are already in the air).
      Arrive(nullptr, id, 0);
      Arrive(nullptr, id, kFlyingCoins - 1);
      return;
    }
    coin->SetName(std::to_string(k + 1));
    coin->transform()->SetAsLastSibling();
    Transform* t = coin->transform();
    // A copy that was never laid out would be put back on its anchors by the
    // next layout pass: placing it once first makes the move below stick.
    if (auto* rt = dynamic_cast<RectTransform*>(t)) {
      rt->RefreshLayout();
      t->SetLocalPosition(local);
    }
    t->SetLocalScale({0, 0, 1});
    Ref<EconomyMenu> self(this);
    Ref<GameObject> ref(coin);
    tweens.Scale(t, Vec3{1, 1, 1}, kGrowSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(k * kGrowStagger)
        .OnComplete([self, ref, id, k] {
          if (!self || !ref) return;
          Vec3 target = self->coinImg ? self->coinImg->position() : self->transform()->position();
          self->app()
              .GetService<Tweens>()
              .Move(ref->transform(), target, kFlySeconds)
              .SetEase(Ease::Linear)
              .SetDelay(kFlyDelay)
              .OnComplete([self, ref, id, k] {
                if (self) self->Arrive(ref.get(), id, k);
              });
        });
  }
}

void EconomyMenu::Arrive(GameObject* coin, int id, int k) {
  App& a = app();
  if (coin) {
    if (SoundManager* s = SoundManager::Find(a)) s->PlaySound("Coin");
    ObjectPool::Recycle(coin);
  }
  Flight* f = FindFlight(id);
  if (!f) return;
  if (k == 0 && !f->counted) {
    f->counted = true;
    CountingStep(f->coinAdd);
  }
  if (k == kFlyingCoins - 1) {
    std::function<void()> callback = std::move(f->callback);
    std::erase_if(flights_, [id](const Flight& g) { return g.id == id; });
    if (callback) callback();
  }
}

void EconomyMenu::CountingStep(int coinAdd) {
  App& a = app();
  auto& user = UserConfig::Instance(a);
  if (coinAdd > 0) user.SetTotalEarn(user.TotalEarn() + coinAdd);
  else if (coinAdd < 0) user.SetTotalSpend(user.TotalSpend() - coinAdd);
  if (coinAdd > 0) PlayCoinEffect();
  // Stored at once; the number on screen catches up step by step.
  pending_ += coinAdd;
  AddCoinsToProfile(a, coinAdd);
  if (coinAdd != 0) TimedSequenceHelper::StartSequence(a, Count(Ref<EconomyMenu>(this), coinAdd));
}

Seq EconomyMenu::Count(Ref<EconomyMenu> self, int coinAdd) {
  int size = std::abs(coinAdd);
  int steps = size > kStepwiseLimit ? 10 : size;
  int each = size > kStepwiseLimit ? coinAdd / 10 : (coinAdd > 0 ? 1 : -1);
  for (int i = 0; i < steps; ++i) {
    if (i > 0) co_await Wait(kCountStepSeconds);
    if (!self) co_return;
    // The last of ten steps takes the remainder, so the count ends on the stored total.
    self->ShowStep(i == 9 && steps == 10 ? coinAdd - 9 * each : each);
  }
}

void EconomyMenu::ShowStep(int delta) {
  pending_ -= delta;
  SetCoinTxt(VexaTool(app()).GetCoin() - pending_);
}

void EconomyMenu::PlayCoinEffect() {
  if (coin_vfx) PlayEffect(coin_vfx.get());
}

}  // namespace pt::toilet
