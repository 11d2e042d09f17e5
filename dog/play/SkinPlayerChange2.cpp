/*
 * Refreshes a preview skeleton whenever it is enabled, and leaves quietly if there is none or it
 * can't load.
 */
#include "dog/play/SkinPlayerChange2.h"

#include "dog/play/CharacterController2.h"
#include "dog/profile/UserConfig2.h"

namespace pt::dog {

void SkinPlayerChange2::OnEnable() {
  if (!skeletonGraphic) skeletonGraphic = Ref<SkeletonGraphic>(GetComponent<SkeletonGraphic>());
  if (!skeletonGraphic || !skeletonGraphic->EnsureLoaded()) return;
  if (eTabSkin == dog::eTabSkin::Skin) skeletonGraphic->SetSkin(CharacterController2::SkinName(UserConfig2::Instance(app()).SkinUsing()));
  skeletonGraphic->SetSlotsToSetupPose();
  // A step of zero time, taken after the skin and slots are set.
  skeletonGraphic->Step(0);
}

}  // namespace pt::dog
