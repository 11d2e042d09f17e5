#include "dog/ui/ShopSkinMenu2.h"

#include "core/pool/ObjectPool.h"
#include "dog/profile/Skins2.h"
#include "dog/ui/EconomyMenu2.h"
#include "dog/ui/MineSDKManager2.h"
#include "dog/ui/UIManager2.h"

namespace pt::dog {

void ShopSkinMenu2::Show() {
  App& a = app();
  UIMenu2::Show();
  eTabSkin = static_cast<int>(eTabSkin::Skin);
  ReloadItemUI();
  auto& sdk = MineSDKManager2::Get(a);
  sdk.ShowBanner("0");
  sdk.ShowInters();
}

void ShopSkinMenu2::ReloadItemUI() {
  App& a = app();
  // The cards go back to a pool of their own, so a second showing reuses them
  // rather than building fifteen dogs again.
  if (!ObjectPool2::HasPool(a, itemUI.path)) ObjectPool2::CreatePool(a, itemUI);
  for (auto& entry : itemUIs)
    if (entry) ObjectPool2::Recycle(entry.get());
  itemUIs.clear();
  const auto& tabs = GetSkinTable2(a).dataItems;
  if (eTabSkin < 0 || eTabSkin >= static_cast<int>(tabs.size())) return;
  const auto& skins = tabs[static_cast<std::size_t>(eTabSkin)].infoItems;
  for (std::size_t i = 0; i < skins.size(); ++i) {
    ItemUI2* entry = ObjectPool2::Spawn<ItemUI2>(a, itemUI, parentItemUI.get());
    if (!entry) {
      a.log().Error("ShopSkinMenu2: the card template \"{}\" has no ItemUI2", itemUI.path);
      return;
    }
    entry->transform()->SetLocalScale({1, 1, 1});
    // The pool hands a card back at the end of the list: the cards keep the table's order.
    entry->transform()->SetAsLastSibling();
    itemUIs.emplace_back(entry);
    entry->Init(static_cast<int>(i), skins[i].price);
  }
}

void ShopSkinMenu2::Hide() {
  App& a = app();
  UIMenu2::Hide();
  if (!destroyRequested()) gameObject()->SetActive(false);
  // Opened from the win menu, the shop closes back onto it.
  auto& ui = UIManager2::Instance(a);
  if (ui.winMenu && ui.winMenu->gameObject()->activeInHierarchy()) return;
  ui.ShowMainMenu();
}

void ShopSkinMenu2::PressedAdsBtn() {
  App& a = app();
  Ref<ShopSkinMenu2> self(this);
  MineSDKManager2::Get(a).ShowReward([&a, self] {
    if (self) EconomyMenu2::AddGold(a, self->videoCoins, self->adsBtn ? self->adsBtn->transform() : nullptr);
  });
}

}  // namespace pt::dog
