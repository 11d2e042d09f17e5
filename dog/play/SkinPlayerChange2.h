#pragma once
// A dog or bee preview in a menu: each time it is shown it wears the skin the
// player uses (dogs; a bee preview keeps the skin its menu gave it) in its
// set-up pose.
#include "dog/profile/Skins2.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/object/Component.h"

namespace pt::dog {

class SkinPlayerChange2 : public Component {
 public:
  dog::eTabSkin eTabSkin = dog::eTabSkin::Skin;
  Ref<SkeletonGraphic> skeletonGraphic;

  void OnEnable() override;
};

}  // namespace pt::dog
