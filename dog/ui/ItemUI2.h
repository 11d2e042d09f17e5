#pragma once
// One card of the dog skin shop: the dog in that skin, and below it the price
// to buy it, the use button for a skin owned, or the in-use mark; a badge when
// the player can afford it. The cards follow "ChangeSkin" (another skin went
// on: this one is no longer in use) and "SpendCoin" (the badge may change).
#include "engine/anim/SkeletonComponent.h"
#include "engine/ui/Graphic.h"

namespace pt::dog {

class ItemUI2 : public Component {
 public:
  static constexpr float kGrowSeconds = 0.25f, kGrowStagger = 0.1f;
  static constexpr const char* kNotEnoughCoins = "金币不足";

  int id = 0;
  int price = 0;
  Ref<ui::Label> priceTxt;
  Ref<GameObject> buyCoinObj;  // the buy button, with the price on it
  Ref<GameObject> useObj, usedObj;
  Ref<GameObject> noticeObj;  // "you can buy this one"
  Ref<SkeletonGraphic> skeletonGraphic;
  Ref<GameObject> vfx;  // the purchase burst

  void Awake() override;
  void OnDestroy() override;
  void Init(int id, int price);
  void PressedBuyBtn();
  void PressedUseBtn();
  void SetNotice();
  // Another skin went on.
  void ChangeSkin();

  bool showsInUse() const { return usedObj && usedObj->activeSelf(); }

 private:
  void PlayVfx();
  bool listening_ = false;
};

// Puts skin `skinId` on a dog in the interface ("Skin" + (id + 1)), set-up pose.
void DressDog(SkeletonGraphic* dog, int skinId);

}  // namespace pt::dog
