#include "core/ui/CoinCounter.h"

#include <cstdlib>

#include "core/pool/ObjectPool.h"
#include "core/ui/UIEffects.h"
#include "engine/object/App.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace pt {

void CoinCounter::Start() {
  if (!coinTemplate.empty() && !ObjectPool::HasPool(app(), coinTemplate.path))
    ObjectPool::CreatePool(app(), coinTemplate, kFlyingCoins);
  SetCoinTxt(StoredCoins() - pending_);
}

void CoinCounter::OnDestroy() {
  // Coins still in the air when the counter goes (a scene change) are paid
  // without the animation, and their callers still hear that they arrived.
  auto flights = std::move(flights_);
  flights_.clear();
  for (Flight& f : flights) {
    if (!f.counted) StoreCoins(f.coinAdd);
    if (f.callback) f.callback();
  }
}

void CoinCounter::SetCoinTxt(int value) {
  if (coinText) coinText->SetText(std::to_string(value));
}

int CoinCounter::shownCoins() const { return coinText ? std::atoi(coinText->GetText().c_str()) : 0; }

void CoinCounter::AddGoldTo(App& app, CoinCounter* counter, int coinAdd, Transform* origin,
                            std::function<void()> callback, const std::function<void(int)>& storeWithoutCounter) {
  if (counter && origin && app.TryService<Tweens>()) {
    counter->Fly(coinAdd, origin, std::move(callback));
    return;
  }
  if (counter && counter->gameObject()->activeInHierarchy()) counter->CountingStep(coinAdd);
  else if (counter) counter->StoreCoins(coinAdd);
  else storeWithoutCounter(coinAdd);
  if (callback) callback();
}

CoinCounter::Flight* CoinCounter::FindFlight(int id) {
  for (Flight& f : flights_)
    if (f.id == id) return &f;
  return nullptr;
}

void CoinCounter::Fly(int coinAdd, Transform* origin, std::function<void()> callback) {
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
    Ref<CoinCounter> self(this);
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

void CoinCounter::Arrive(GameObject* coin, int id, int k) {
  if (coin) {
    OnCoinLanded();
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

void CoinCounter::CountingStep(int coinAdd) {
  OnCount(coinAdd);
  if (coinAdd > 0) PlayCoinEffect();
  // Stored at once; the number on screen catches up step by step.
  pending_ += coinAdd;
  StoreCoins(coinAdd);
  if (coinAdd != 0) TimedSequenceHelper::StartSequence(app(), Count(Ref<CoinCounter>(this), coinAdd));
}

Seq CoinCounter::Count(Ref<CoinCounter> self, int coinAdd) {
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

void CoinCounter::ShowStep(int delta) {
  pending_ -= delta;
  SetCoinTxt(StoredCoins() - pending_);
}

void CoinCounter::PlayCoinEffect() {
  if (coin_vfx) PlayEffect(coin_vfx.get());
}

}  // namespace pt
