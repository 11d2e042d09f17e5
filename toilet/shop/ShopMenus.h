#pragma once
// The skin shop (one ItemUI per skin of the table) and the two skin offers
// that may open at the start of a level: TrySkinMenu (a skin not owned yet,
// for a video or for one level at 20 coins) and ChangeSkinMenu (one of the
// owned skins, once the player owns most of them).
#include <string>
#include <vector>

#include "engine/anim/SkeletonComponent.h"
#include "engine/content/Fields.h"
#include "engine/ui/Graphic.h"
#include "toilet/ui/UIManager.h"

namespace pt::toilet {

// Dresses a boy and a girl figure in skin `id` of the table, setup pose
// (nothing for an id outside the table).
void DressFigures(App& app, int id, SkeletonGraphic* male, SkeletonGraphic* female);
// Makes skin `id` the one in use and tells everything that wears it.
void UseSkin(App& app, int id);

// Whether the win menu of this scene is open (the shop then closes back onto it).
bool WinMenuActive(App& app);

class ItemUI : public Component {
 public:
  int id = 0;
  int price = 0;
  Ref<ui::Label> priceTxt, nameTxt;
  Ref<GameObject> buyCoinObj;  // the buy group: price or video mark
  Ref<GameObject> adsObj;      // the video-unlock mark
  Ref<GameObject> useObj, usedObj;
  Ref<GameObject> noticeObj;  // "you can buy this one"
  Ref<SkeletonGraphic> male, female;
  Ref<GameObject> vfx;  // the purchase burst
  bool isFirst = false;  // Init ran once (name, figures, listeners)

  void Init(int id, int price);
  void PressedBuyBtn();
  void PressedUseBtn();
  void Buy();
  void SetNotice();
  // Another skin went on: this entry is no longer the one in use.
  void ChangeSkin();
  void OnDestroy() override;

  bool showsInUse() const { return usedObj && usedObj->activeSelf(); }

 private:
  void PlayFigures(const char* anim);
  void PlayVfx();
  bool listening_ = false;
};

class ShopSkinMenu : public UIMenu {
 public:
  int eTabSkin = 0;
  Ref<Transform> parentItemUI;
  Ref<GameObject> adsBtn;
  int videoCoins = 50;  // the free-coins button's reward, as the button says
  TemplateRef itemUI;  // the entry template
  std::vector<Ref<ItemUI>> itemUIs;

  void Show() override;
  void Hide() override;
  void ReloadItemUI();
  void PressedAdsBtn();
};

// What both level-start offers share: the picked skin on two figures over a
// dark backdrop, a take button and, later, a skip button.
class SkinOfferMenu : public UIMenu {
 public:
  int eTabSkin = 0;
  Ref<ui::Image> bg;
  Ref<SkeletonGraphic> male, female;
  Ref<GameObject> board, takeItBtn, skipBtn;
  int id = 0;  // the offered skin
  int typeSkinBonus = 0;
  int tryPrice = 20;  // the coins a try costs, as the try button says

  void Hide() override;
  void PressedNoThankBtn() { Hide(); }

 protected:
  // Opens on skin `pick` (the caller chose it).
  void Open(int pick);
  // "GetReward", the skin in use becomes `id` (owned first when `unlock`), close.
  void Take(bool unlock);
  // The ids of the table the player owns (or does not).
  std::vector<int> Skins(bool owned) const;
};

class TrySkinMenu : public SkinOfferMenu {
 public:
  // A random skin the player does not own yet.
  void Show() override;
  // For a rewarded video the skin is the player's.
  void PressedTakeItBtn();
  // For 20 coins the characters of this level wear it; the stored choice stays.
  void PressedTryBtn();
};

class ChangeSkinMenu : public SkinOfferMenu {
 public:
  // A random skin the player owns (it may be the one in use).
  void Show() override;
  void PressedTakeItBtn() { Take(true); }
  void PressedTryBtn() { Take(false); }
};

}  // namespace pt::toilet
