/*
 * Runs the skin shop and the two skin offers at level start. The shop spawns one ItemUI per skin
 * on its first visit and refreshes those entries on later ones; an offer picks a random id,
 * dresses two figures in it and waits for a button. Whichever way a skin is chosen, the profile is
 * updated first, then {bonus type, id} is placed in the ChangeSkin data group and the event is
 * emitted, so listeners find the id on the bus. An offer with nothing to show still goes through
 * Hide, because that is what releases the level's timer.
 */
#include "toilet/shop/ShopMenus.h"

#include "core/events/GameEventBus.h"
#include "core/ui/PanelMotions.h"
#include "core/ui/UIEffects.h"
#include "engine/object/App.h"
#include "core/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "platform/SDKManager.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/profile/Skins.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/ui/EconomyMenu.h"
#include "toilet/ui/EndMenus.h"
#include "toilet/ui/GameText.h"
#include "toilet/Events.h"

namespace pt::toilet {

namespace {
GameEventBus& Bus(App& app) { return app.GetService<GameEventBus>(); }

void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
// Switches the component's whole object, not just the component.
template <class C> void SetActive(const Ref<C>& c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

void PlaySound(App& app, const char* name) {
  if (SoundManager* s = SoundManager::Find(app)) s->PlaySound(name);
}

// The shared pop-in (core/ui/PanelMotions.h) of an offer's board and buttons.
void PopIn(App& app, const Ref<GameObject>& go, float duration, float delay) {
  if (go) ::pt::PopIn(app, go->transform(), duration, delay);
}

// The place where an id becomes a table entry; null for an id outside the first tab, so callers
// test the result.
const InfoItem* SkinOf(App& app, int id) {
  const auto& skins = GetSkinTable(app).skins();
  if (id < 0 || id >= static_cast<int>(skins.size())) return nullptr;
  return &skins[static_cast<std::size_t>(id)];
}

// Changes the stored coins at once, without the counter's animation, and keeps
// the profile's copy equal to the store.
void PayCoins(App& app, int amount) {
  VexaTool tool(app);
  tool.AddCoin(amount);
  UserConfig::Instance(app).SetCoin(tool.GetCoin());
}

void Dress(SkeletonGraphic* figure, const std::string& skin) {
  if (!figure || !figure->EnsureLoaded()) return;
  // The slots go back to the setup pose after the skin change, so that they show the new skin's
  // attachments and not leftovers of the old one.
  figure->SetSkin(skin);
  figure->SetSlotsToSetupPose();
}
}  // namespace

void DressFigures(App& app, int id, SkeletonGraphic* male, SkeletonGraphic* female) {
  const InfoItem* skin = SkinOf(app, id);
  if (!skin) return;
  Dress(male, skin->idSkinMale);
  Dress(female, skin->idSkinFemale);
}

void UseSkin(App& app, int id) {
  auto& user = UserConfig::Instance(app);
  // Does nothing for an owned skin, so buying and re-selecting share this path.
  user.UnlockSkin(id);
  user.SetSkinUsing(id);
  // The group must be filled before Emit: ItemUI::ChangeSkin reads the id from it while the event
  // runs.
  Bus(app).SetDataGroup(events::ChangeSkin, {0, id});
  Bus(app).Emit(events::ChangeSkin);
}

bool WinMenuActive(App& app) {
  const Ref<WinMenu>& win = UIManager::Instance(app).winMenu;
  return win && win->gameObject()->activeInHierarchy();
}

// --- ItemUI ---

void ItemUI::Init(int skinId, int skinPrice) {
  App& a = app();
  // The first call fixes id, price, name and figures and starts listening. Later calls ignore
  // their arguments and only refresh the state below, so the listeners are not registered twice.
  if (!isFirst) {
    isFirst = true;
    id = skinId;
    price = skinPrice;
    if (const InfoItem* skin = SkinOf(a, id); skin && nameTxt) nameTxt->SetText(skin->name);
    DressFigures(a, id, male.get(), female.get());
    auto& bus = Bus(a);
    bus.StartListening(events::ChangeSkin, this, &ItemUI::ChangeSkin);
    bus.StartListening(events::SpendCoin, this, &ItemUI::SetNotice);
    listening_ = true;
  }
  // Done on each call, since the balance may have changed since the last visit. The pop-in that
  // follows waits id * 0.1 s, so entry 3 starts 0.3 s after entry 0.
  SetNotice();
  ::pt::PopIn(a, transform(), 0.25f, static_cast<float>(id) * 0.1f);
  auto& user = UserConfig::Instance(a);
  if (user.HasSkin(id)) {
    SetActive(buyCoinObj, false);
    // An owned skin shows one of two marks: used when it is the one worn, otherwise the use
    // button.
    bool inUse = user.SkinUsing() == id;
    SetActive(usedObj, inUse);
    SetActive(useObj, !inUse);
    PlayFigures("Win 1");
    return;
  }
  SetActive(buyCoinObj, true);
  SetActive(useObj, false);
  SetActive(usedObj, false);
  PlayFigures("Idle");
  // Price 0 means the skin is unlocked by a video, so the video mark takes the place of the price
  // label.
  bool video = price <= 0;
  SetActive(adsObj, video);
  SetActive(priceTxt, !video);
  if (!video && priceTxt) priceTxt->SetText(std::to_string(price));
}

void ItemUI::PlayFigures(const char* anim) {
  for (SkeletonGraphic* f : {male.get(), female.get()})
    if (f && f->EnsureLoaded()) f->SetAnimation(0, anim, true);
}

void ItemUI::SetNotice() { SetActive(noticeObj, UserConfig::Instance(app()).CanBuySkin(id)); }

void ItemUI::PressedBuyBtn() {
  App& a = app();
  // The buy group hides once the skin is bought; a second press in the same
  // frame must not pay twice.
  if (UserConfig::Instance(a).HasSkin(id)) return;
  if (price > 0) {
    if (VexaTool(a).GetCoin() < price) {
      UIManager::Instance(a).ShowNoticeMenu(Text(a, GameText::NotEnoughCoins));
      return;
    }
    // Payment comes before SpendCoin, because that event makes the entries compare their prices
    // with the balance again.
    EconomyMenu::AddGold(a, -price);
    Bus(a).Emit(events::SpendCoin);
    Buy();
    return;
  }
  // The reward may arrive after this entry is gone, so the callback holds a Ref and tests it.
  // Ownership is checked again because the skin may have been obtained in the meantime.
  Ref<ItemUI> self(this);
  SDKManager::Instance(a).ShowReward(
      [self] {
        if (self && !UserConfig::Instance(self->app()).HasSkin(self->id)) self->Buy();
      },
      {});
}

// Charges nothing itself; the caller has settled the price or the video. Ownership is recorded in
// PressedUseBtn through UseSkin, so a bought skin is also put on and the entry ends with the used
// mark.
void ItemUI::Buy() {
  SetActive(buyCoinObj, false);
  SetActive(useObj, true);
  SetActive(usedObj, false);
  PlayVfx();
  PressedUseBtn();
  // Every entry re-checked its can-buy mark on "SpendCoin5", before this skin
  // was the player's; a video skin's mark is on until it is owned.
  SetNotice();
}

void ItemUI::PlayVfx() { PlayPurchaseBurst(app(), vfx.get()); }

void ItemUI::PressedUseBtn() {
  App& a = app();
  PlaySound(a, "GetReward");
  // The event sent here reaches this entry too, which ignores its own id; the other entries drop
  // their used mark, and this one then sets its own.
  UseSkin(a, id);
  SetActive(buyCoinObj, false);
  SetActive(useObj, false);
  SetActive(usedObj, true);
}

void ItemUI::ChangeSkin() {
  std::vector<int> group = Bus(app()).GetDataGroup(events::ChangeSkin);
  // With entry 2 in use and {0, 5} on the bus, entry 2 goes back to its use button and entry 5
  // returns here. Entries not marked as used are left alone, so unowned ones keep their buy group.
  if (group.size() < 2 || group[1] == id || !showsInUse()) return;
  SetActive(usedObj, false);
  SetActive(useObj, true);
}

void ItemUI::OnDestroy() {
  // An entry that was never initialised has nothing to undo. For the rest, the bus must not keep a
  // pointer to a destroyed entry.
  if (!listening_) return;
  auto& bus = Bus(app());
  bus.StopListening(events::ChangeSkin, this, &ItemUI::ChangeSkin);
  bus.StopListening(events::SpendCoin, this, &ItemUI::SetNotice);
  listening_ = false;
}

// --- ShopSkinMenu ---

void ShopSkinMenu::Show() {
  UIMenu::Show();
  // Entry ids are positions in the tab and are looked up in the first tab, so the shop opens on
  // that one.
  eTabSkin = 0;
  ReloadItemUI();
  auto& sdk = SDKManager::Instance(app());
  sdk.ShowBanner("0");
  sdk.ShowInters();
}

void ShopSkinMenu::ReloadItemUI() {
  App& a = app();
  const auto& tabs = GetSkinTable(a).dataItems;
  if (eTabSkin < 0 || eTabSkin >= static_cast<int>(tabs.size())) return;
  const auto& skins = tabs[static_cast<std::size_t>(eTabSkin)].infoItems;
  if (itemUIs.empty()) {
    for (std::size_t i = 0; i < skins.size(); ++i) {
      ItemUI* entry = ObjectPool::Spawn<ItemUI>(a, itemUI, parentItemUI.get());
      if (!entry) {
        a.log().Error("ShopSkinMenu: the entry template \"{}\" has no ItemUI", itemUI.path);
        // The entries share one template, so the next spawn would fail the same way.
        return;
      }
      entry->transform()->SetLocalScale({1, 1, 1});
      itemUIs.emplace_back(entry);
      entry->Init(static_cast<int>(i), skins[i].price);
    }
    return;
  }
  for (std::size_t i = 0; i < itemUIs.size() && i < skins.size(); ++i)
    if (itemUIs[i]) itemUIs[i]->Init(static_cast<int>(i), skins[i].price);
}

void ShopSkinMenu::Hide() {
  App& a = app();
  UIMenu::Hide();
  // UIMenu::Hide may already have asked for destruction; only a menu that stays needs switching
  // off.
  if (!destroyRequested()) gameObject()->SetActive(false);
  // Opened from the win menu, the shop closes back onto it.
  if (WinMenuActive(a)) return;
  SDKManager::Instance(a).ShowBanner("0");
  UIManager::Instance(a).ShowMainMenu();
}

void ShopSkinMenu::PressedAdsBtn() {
  App& a = app();
  Ref<ShopSkinMenu> self(this);
  SDKManager::Instance(a).ShowReward(
      [&a, self] {
        // The menu may be gone when the video ends, so self is tested before its reward is read.
        if (self) EconomyMenu::AddGold(a, self->videoCoins, self->adsBtn ? self->adsBtn->transform() : nullptr);
      },
      {});
}

// --- the level-start offers ---

std::vector<int> SkinOfferMenu::Skins(bool owned) const {
  App& a = const_cast<SkinOfferMenu*>(this)->app();
  auto& user = UserConfig::Instance(a);
  std::vector<int> ids;
  // Walks the table rather than the owned list, so a stored id beyond the table is never offered.
  int n = static_cast<int>(GetSkinTable(a).skins().size());
  for (int i = 0; i < n; ++i)
    if (user.HasSkin(i) == owned) ids.push_back(i);
  return ids;
}

void SkinOfferMenu::Open(int pick) {
  App& a = app();
  id = pick;
  typeSkinBonus = 0;
  UIMenu::Show();
  if (bg) {
    // The backdrop starts clear and any running fade is killed first, so reopening does not leave
    // two fades on one image. Without Tweens it goes straight to its final 0.85.
    bg->color = Color{0, 0, 0, 0};
    if (auto* tweens = a.TryService<Tweens>()) {
      tweens->Kill(bg.get());
      tweens->Fade(bg.get(), 0.85f, 0.25f).SetEase(Ease::Linear);
    } else {
      bg->SetAlpha(0.85f);
    }
  }
  DressFigures(a, id, male.get(), female.get());
  for (SkeletonGraphic* f : {male.get(), female.get()})
    if (f && f->EnsureLoaded()) f->SetAnimation(0, "Win 1", true);
  // The board comes in at once, the take button after 0.5 s and the skip button after 3.5 s, three
  // seconds behind the take button.
  PopIn(a, board, 0.5f, 0);
  PopIn(a, takeItBtn, 0.5f, 0.5f);
  PopIn(a, skipBtn, 0.5f, 3.5f);
  auto& sdk = SDKManager::Instance(a);
  sdk.ShowInters();
  sdk.ShowBigNative();
}

void SkinOfferMenu::Take(bool unlock) {
  App& a = app();
  PlaySound(a, "GetReward");
  auto& user = UserConfig::Instance(a);
  // ChangeSkinMenu's try button passes false, as its skin is already owned.
  if (unlock) user.UnlockSkin(id);
  user.SetSkinUsing(id);
  Bus(a).SetDataGroup(events::ChangeSkin, {typeSkinBonus, id});
  Bus(a).Emit(events::ChangeSkin);
  // Closing comes last: it releases the timer, and by then the characters have been told about the
  // skin.
  Hide();
}

void SkinOfferMenu::Hide() {
  App& a = app();
  UIMenu::Hide();
  SDKManager::Instance(a).ShowBanner("0");
  // The level's countdown waits for the offer to close.
  a.GetService<EventManager>().DispatchClientEvent(ClientEventType::ShowTimer);
  if (!destroyRequested()) gameObject()->SetActive(false);
}

void TrySkinMenu::Show() {
  std::vector<int> ids = Skins(false);
  if (ids.empty()) {
    // Everything is owned: nothing to offer, the level starts at once.
    app().log().Info("TrySkinMenu: every skin is owned");
    Hide();
    return;
  }
  // With three ids the valid picks are 0 to 2, so the upper bound passed to Range has to be
  // exclusive.
  Open(ids[static_cast<std::size_t>(app().random().Range(0, static_cast<int>(ids.size())))]);
}

void TrySkinMenu::PressedTakeItBtn() {
  Ref<TrySkinMenu> self(this);
  SDKManager::Instance(app()).ShowReward(
      [self] {
        // A grant that arrives after the offer was closed must not start the countdown again.
        if (self && self->gameObject()->activeInHierarchy()) self->Take(true);
      },
      {});
}

void TrySkinMenu::PressedTryBtn() {
  App& a = app();
  VexaTool tool(a);
  // Checked before anything changes, so a refused try leaves skin, coins and offer as they were.
  if (tool.GetCoin() < tryPrice) {
    UIManager::Instance(a).ShowNoticeMenu(Text(a, GameText::NotEnoughCoins));
    return;
  }
  auto& user = UserConfig::Instance(a);
  // With skin 2 in use, skin 5 on offer, 70 coins and a price of 20, the event carries {0, 5}, the
  // stored choice returns to 2 and 50 coins remain. Skin 5 is not unlocked, so it can be offered
  // again.
  int before = user.SkinUsing();
  a.log().Info("之前的皮肤Id：{}", before);
  PlaySound(a, "GetReward");
  // The characters of this level put the skin on as the event goes out; the
  // stored choice is the old one again right after, so the next level has it.
  user.SetSkinUsing(id);
  Bus(a).SetDataGroup(events::ChangeSkin, {typeSkinBonus, id});
  Bus(a).Emit(events::ChangeSkin);
  user.SetSkinUsing(before);
  PayCoins(a, -tryPrice);
  Hide();
}

void ChangeSkinMenu::Show() {
  std::vector<int> ids = Skins(true);
  // Empty when no skin of the table is owned, which includes an empty table.
  if (ids.empty()) {
    Hide();
    return;
  }
  Open(ids[static_cast<std::size_t>(app().random().Range(0, static_cast<int>(ids.size())))]);
}

}  // namespace pt::toilet
