#pragma once
// A looping animation in a panel (a waving dog, a buzzing bee): each time its
// object is switched on it waits `delay` seconds, then plays `anim` on
// `element` in a loop, on track 0.
#include <string>

#include "engine/anim/SkeletonComponent.h"
#include "engine/seq/Sequence.h"

namespace pt::dog {

class UIElement2 : public Component {
 public:
  float duration = 0;  // the animation's length, for the scene's author
  float delay = 0;
  Ref<SkeletonGraphic> element;
  std::string anim;
  SeqId co = 0;  // the waiting sequence, while it runs

  void OnEnable() override;

 private:
  static Seq PlayLater(Ref<UIElement2> self);
};

}  // namespace pt::dog
