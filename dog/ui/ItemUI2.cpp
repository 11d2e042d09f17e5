/*
 * Runs one card of the skin shop. Init fills the card for a skin, the two button handlers buy that
 * skin or put it on, and two bus events bring the card up to date when something changes
 * elsewhere. A purchase goes straight on into the use path, so a bought skin is worn at once. What
 * is owned, worn and affordable comes from UserConfig2.
 */
#include "dog/ui/ItemUI2.h"

#include "core/ui/PanelMotions.h"
#include "core/events/GameEventBus.h"
#include "core/ui/UIEffects.h"
#include "dog/Events.h"
#include "dog/profile/Skins2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/EconomyMenu2.h"
#include "dog/ui/ListPieces2.h"
#include "dog/ui/UIManager2.h"

namespace pt::dog {


// Skin ids count from 0 and the skeleton's skin names from 1, so id 0 wears "Skin1".
void DressDog(SkeletonGraphic* dog, int skinId) {
  if (!dog || !dog->EnsureLoaded()) return;
  dog->SetSkin("Skin" + std::to_string(skinId + 1));
  dog->SetSlotsToSetupPose();
}

void ItemUI2::Awake() {
  auto& bus = Bus(app());
  bus.StartListening(events::ChangeSkin, this, &ItemUI2::ChangeSkin);
  bus.StartListening(events::SpendCoin, this, &ItemUI2::SetNotice);
  listening_ = true;
}

void ItemUI2::OnDestroy() {
  // Nothing to undo when Awake never registered the two listeners.
  if (!listening_) return;
  auto& bus = Bus(app());
  bus.StopListening(events::ChangeSkin, this, &ItemUI2::ChangeSkin);
  bus.StopListening(events::SpendCoin, this, &ItemUI2::SetNotice);
  listening_ = false;
}

void ItemUI2::Init(int skinId, int skinPrice) {
  App& a = app();
  id = skinId;
  price = skinPrice;
  SetNotice();
  // The delay grows with the id: skin 0 starts at once, skin 3 after 0.3 s.
  PopIn(a, transform(), kGrowSeconds, kGrowStagger * static_cast<float>(id));
  DressDog(skeletonGraphic.get(), id);
  auto& user = UserConfig2::Instance(a);
  if (user.HasSkin(id)) {
    SetActive2(buyCoinObj, false);
    bool inUse = user.SkinUsing() == id;
    SetActive2(usedObj, inUse);
    SetActive2(useObj, !inUse);
    return;
  }
  SetActive2(buyCoinObj, true);
  SetActive2(useObj, false);
  SetActive2(usedObj, false);
  if (priceTxt) priceTxt->SetText(std::to_string(price));
}

void ItemUI2::SetNotice() { SetActive2(noticeObj, UserConfig2::Instance(app()).CanBuySkin(id)); }

void ItemUI2::PressedBuyBtn() {
  App& a = app();
  auto& user = UserConfig2::Instance(a);
  // The buy button hides once the skin is bought; a second press in the same
  // frame must not pay twice.
  if (user.HasSkin(id)) return;
  if (user.Coin() < price) {
    UIManager2::Instance(a).ShowNoticeMenu(kNotEnoughCoins);
    return;
  }
  EconomyMenu2::AddGold(a, -price);
  Bus(a).Emit(events::SpendCoin);
  user.UnlockSkin(id);
  SetActive2(buyCoinObj, false);
  SetActive2(useObj, true);
  PlayVfx();
  PressedUseBtn();
  // Every card re-checked its badge on "SpendCoin" before this skin was owned.
  SetNotice();
}

void ItemUI2::PressedUseBtn() {
  App& a = app();
  UserConfig2::Instance(a).SetSkinUsing(id);
  auto& bus = Bus(a);
  // The data goes in before the event, because ChangeSkin reads the new id from group[1].
  bus.SetDataGroup(events::ChangeSkin, {static_cast<int>(eTabSkin::Skin), id});
  bus.Emit(events::ChangeSkin);
  SetActive2(useObj, false);
  SetActive2(usedObj, true);
}

void ItemUI2::ChangeSkin() {
  std::vector<int> group = Bus(app()).GetDataGroup(events::ChangeSkin);
  // The card of the new skin is left to PressedUseBtn; of the others, just the one showing the
  // in-use mark switches back to its use button.
  if (group.size() < 2 || group[1] == id || !showsInUse()) return;
  SetActive2(usedObj, false);
  SetActive2(useObj, true);
}

void ItemUI2::PlayVfx() { PlayPurchaseBurst(app(), vfx.get()); }

}  // namespace pt::dog
