/*
 * Offers a skin picked by UserConfig2 and gives it away once the reward callback arrives. Show
 * stores the pick in id and typeSkinBonus, which the callback reads back to unlock the skin, put
 * it on and announce it; with no pick the menu closes at once.
 */
#include "dog/ui/TrySkinMenu2.h"

#include "core/events/GameEventBus.h"
#include "core/ui/PanelMotions.h"
#include "dog/Events.h"
#include "dog/profile/Skins2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/ItemUI2.h"
#include "dog/ui/MineSDKManager2.h"

namespace pt::dog {

namespace {
Transform* TransformOf(const Ref<GameObject>& go) { return go ? go->transform() : nullptr; }
}  // namespace

void TrySkinMenu2::Show() {
  App& a = app();
  UIMenu2::Show();
  BackdropFade(a, bg.get());
  std::optional<int> pick = UserConfig2::Instance(a).PickTrySkin(a.random());
  if (!pick) {
    // Every skin is owned: nothing to offer, the level goes on at once.
    a.log().Info("TrySkinMenu2: every skin is owned");
    Hide();
    return;
  }
  id = *pick;
  // Before :: only types and namespaces are looked up, so this names the enum, not the int member
  // eTabSkin.
  typeSkinBonus = static_cast<int>(eTabSkin::Skin);
  if (SkeletonGraphic* dog = skeletonGraphic.get(); dog && dog->EnsureLoaded()) {
    dog->SetAnimation(0, "Idle", true);
    DressDog(dog, id);
  }
  PopIn(a, TransformOf(board));
  LateButtons(a, TransformOf(takeItBtn), TransformOf(skipBtn), kSkipDelay);
  auto& sdk = MineSDKManager2::Get(a);
  sdk.ShowInters();
  sdk.ShowBigNative();
}

void TrySkinMenu2::PressedTakeItBtn() {
  Ref<TrySkinMenu2> self(this);
  MineSDKManager2::Get(app()).ShowReward([self] {
    // An answer that comes after the offer was closed pays nothing: the offer is over.
    if (!self || !self->gameObject()->activeInHierarchy()) return;
    App& a = self->app();
    // Copied out before Hide, which may request the panel's destruction; nothing after it reads
    // the panel.
    int skin = self->id, kind = self->typeSkinBonus;
    auto& user = UserConfig2::Instance(a);
    user.UnlockSkin(skin);
    self->Hide();
    user.SetSkinUsing(skin);
    auto& bus = a.GetService<GameEventBus>();
    // The data goes in before Emit, so that listeners find the new skin when they are called.
    bus.SetDataGroup(events::ChangeSkin, {kind, skin});
    bus.Emit(events::ChangeSkin);
  });
}

void TrySkinMenu2::Hide() {
  App& a = app();
  UIMenu2::Hide();
  MineSDKManager2::Get(a).ShowBanner("0");
  if (!destroyRequested()) gameObject()->SetActive(false);
}

}  // namespace pt::dog
