#pragma once
// Coins: the man game's coin counter on any screen that shows the balance,
// and Coins::updateCoin, the only way the man game's balance changes.
//
// On COIN_UPDATE the number counts from what it shows to the stored balance
// over 0.3 s; a gain also plays `coins`, pops the icon (1.8 then back) and
// shows the gain effect at the anchor. It runs on real time, so a counter in a
// dialog that froze game time still counts.
#include <string>

#include "engine/content/Fields.h"
#include "engine/ui/Graphic.h"

namespace pt::man {

class Coins : public Component {
 public:
  static constexpr float kCountSeconds = 0.3f;
  static constexpr float kPopUpSeconds = 0.1f, kPopDownSeconds = 0.05f, kPopScale = 1.8f;

  Ref<ui::Label> coinTxt;
  Ref<Transform> icon;
  Ref<Transform> anchor;  // where the gain effect shows
  TemplateRef effect;     // the gain effect
  int coinCount = 0;      // the number shown
  int layer = 0;          // sorting order of the nearest canvas above

  // Adds `amount` (negative spends; callers check the balance first) and
  // publishes COIN_UPDATE. `from` names the source ("shop", "dailyReward", ...).
  static void updateCoin(App& app, int amount, const std::string& from);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnCoinUpdate();
  int countFrom_ = 0, countTo_ = 0;
  double countBegin_ = -1, popBegin_ = -1;
};

}  // namespace pt::man
