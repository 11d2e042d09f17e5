#pragma once
// The dog skin shop: one card per dog skin of the price table (tab 0), built
// anew on every show, and a button that pays free coins for a video. Closing
// it goes back to the main menu, unless it was opened over the win menu.
#include <vector>

#include "dog/ui/ItemUI2.h"
#include "dog/ui/UIMenu2.h"
#include "engine/content/Fields.h"

namespace pt::dog {

class ShopSkinMenu2 : public UIMenu2 {
 public:
  int eTabSkin = 0;
  std::vector<Ref<ItemUI2>> itemUIs;
  Ref<GameObject> adsBtn;
  TemplateRef itemUI;  // the card template
  Ref<Transform> parentItemUI;
  int videoCoins = 25;  // the free-coins video's reward, as its button says

  void Show() override;
  void Hide() override;
  void ReloadItemUI();
  void PressedAdsBtn();
};

}  // namespace pt::dog
