/*
 * Registers the shop's components with the ComponentRegistry, tying string names to their fields
 * and button methods. The strings are independent of the C++ identifiers, so renaming a member
 * does not rename its registered entry. State that is built at run time, such as an entry's id and
 * price or the shop's list of entries, is not registered.
 */
#include "toilet/shop/Install.h"

#include "engine/content/Registry.h"
#include "engine/object/App.h"
#include "toilet/shop/ShopMenus.h"

namespace pt::toilet {

namespace {
// Both offers inherit the same fields but declare their own PressedTakeItBtn and PressedTryBtn,
// which SkinOfferMenu lacks. Registering through the concrete T binds each name to the right
// handler.
template <class T> void OfferFields(ComponentRegistry& reg, const char* name) {
  reg.Register<T>(name)
      .Field("canCache", &T::canCache)
      .Field("eTabSkin", &T::eTabSkin)
      .Field("bg", &T::bg)
      .Field("male", &T::male)
      .Field("female", &T::female)
      .Field("board", &T::board)
      .Field("takeItBtn", &T::takeItBtn)
      .Field("skipBtn", &T::skipBtn)
      .Field("typeSkinBonus", &T::typeSkinBonus)
      .Field("tryPrice", &T::tryPrice)
      .Method("PressedTakeItBtn", &T::PressedTakeItBtn)
      .Method("PressedTryBtn", &T::PressedTryBtn)
      .Method("PressedNoThankBtn", &T::PressedNoThankBtn);
}
}  // namespace

void InstallToiletShop(App& app) {
  ComponentRegistry& reg = app.GetService<ComponentRegistry>();
  reg.Register<ItemUI>("ItemUI")
      .Field("priceTxt", &ItemUI::priceTxt)
      .Field("nameTxt", &ItemUI::nameTxt)
      .Field("buyCoinObj", &ItemUI::buyCoinObj)
      .Field("adsObj", &ItemUI::adsObj)
      .Field("useObj", &ItemUI::useObj)
      .Field("usedObj", &ItemUI::usedObj)
      .Field("noticeObj", &ItemUI::noticeObj)
      .Field("male", &ItemUI::male)
      .Field("female", &ItemUI::female)
      .Field("vfx", &ItemUI::vfx)
      .Method("PressedBuyBtn", &ItemUI::PressedBuyBtn)
      .Method("PressedUseBtn", &ItemUI::PressedUseBtn);
  // Show and Hide are registered by name here, whereas the offers register PressedNoThankBtn,
  // which calls Hide.
  reg.Register<ShopSkinMenu>("ShopSkinMenu")
      .Field("canCache", &ShopSkinMenu::canCache)
      .Field("eTabSkin", &ShopSkinMenu::eTabSkin)
      .Field("parentItemUI", &ShopSkinMenu::parentItemUI)
      .Field("adsBtn", &ShopSkinMenu::adsBtn)
      .Field("videoCoins", &ShopSkinMenu::videoCoins)
      .Field("itemUI", &ShopSkinMenu::itemUI)
      .Method("Show", &ShopSkinMenu::Show)
      .Method("Hide", &ShopSkinMenu::Hide)
      .Method("PressedAdsBtn", &ShopSkinMenu::PressedAdsBtn);
  OfferFields<TrySkinMenu>(reg, "TrySkinMenu");
  OfferFields<ChangeSkinMenu>(reg, "ChangeSkinMenu");
}

}  // namespace pt::toilet
