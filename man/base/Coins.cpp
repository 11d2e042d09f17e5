/*
 * Changes the coin balance and animates the counters that show it. updateCoin writes the new
 * balance to PrefManager before it publishes COIN_UPDATE, because the message carries no amount
 * and each subscribed counter reads the balance back from there. Update then moves the number and
 * the icon frame by frame. The two animations have separate begin times, where -1 means idle.
 */
#include "man/base/Coins.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "engine/ui/Canvas.h"
#include "man/base/MessageManager.h"
#include "man/base/PrefManager.h"
#include "man/base/SoundManager.h"

namespace pt::man {

void Coins::updateCoin(App& app, int amount, const std::string& from) {
  auto& pm = PrefManager::Instance(app);
  pm.setCoin(pm.getCoin() + amount);
  app.log().Info("man coins {:+} from {}", amount, from);
  MessageManager::Instance(app).Publish(Event::COIN_UPDATE);
}

void Coins::Awake() {
  MessageManager::Instance(app()).Subscribe(Event::COIN_UPDATE, static_cast<const Object*>(this),
                                            [this](const MessageArgs&) { OnCoinUpdate(); });
}

void Coins::Start() {
  coinCount = countTo_ = PrefManager::Instance(app()).getCoin();
  if (coinTxt) coinTxt->SetText(std::to_string(coinCount));
  auto* canvas = GetComponentInParent<Canvas>(true);
  layer = canvas ? canvas->sortingOrder : 0;
}

void Coins::OnDestroy() { MessageManager::Instance(app()).UnsubscribeAll(this); }

void Coins::OnCoinUpdate() {
  int balance = PrefManager::Instance(app()).getCoin();
  double now = app().time().unscaledTimeAsDouble();
  if (balance > coinCount) {
    SoundManager::Instance(app()).playSound(Sound::coins);
    if (!effect.path.empty()) {
      Transform* at = anchor ? anchor.get() : transform();
      if (GameObject* fx = Instantiate(app(), effect.path, at)) (void)fx;
    }
    popBegin_ = now;
  }
  // Counting restarts from the number on screen, so a change in the middle of a count goes on
  // without a jump.
  countFrom_ = coinCount;
  countTo_ = balance;
  countBegin_ = now;
}

void Coins::Update() {
  double now = app().time().unscaledTimeAsDouble();
  if (countBegin_ >= 0) {
    double f = std::clamp((now - countBegin_) / kCountSeconds, 0.0, 1.0);
    // From 100 to 150, 0.15 s in: f is 0.5 and 125 shows. The clamp makes the last frame land
    // exactly on countTo_.
    coinCount = countFrom_ + static_cast<int>(std::lround((countTo_ - countFrom_) * f));
    if (coinTxt) coinTxt->SetText(std::to_string(coinCount));
    if (f >= 1) countBegin_ = -1;
  }
  if (popBegin_ >= 0 && icon) {
    double t = now - popBegin_;
    float s = 1;
    // The scale is 1.4 at 0.05 s on the way up and 1.4 again at 0.125 s on the way down. Past the
    // end s stays 1, so the last write leaves the icon at scale 1.
    if (t < kPopUpSeconds)
      s = 1 + (kPopScale - 1) * static_cast<float>(t / kPopUpSeconds);
    else if (t < kPopUpSeconds + kPopDownSeconds)
      s = kPopScale - (kPopScale - 1) * static_cast<float>((t - kPopUpSeconds) / kPopDownSeconds);
    else
      popBegin_ = -1;
    icon->SetLocalScale({s, s, 1});
  }
}

}  // namespace pt::man
