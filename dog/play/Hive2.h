#pragma once
// A hive of a level: when the drawing ends it lets out its bees one after
// another, 0.1 s apart, through its doorway (on the left of the picture, on
// the right when the hive is mirrored with a negative horizontal scale).
#include "dog/play/LevelController2.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/object/Component.h"
#include "engine/seq/Sequence.h"

namespace pt::dog {

class Hive2 : public Component {
 public:
  static constexpr float kReleaseGap = 0.1f;     // seconds between two bees
  static constexpr float kLaunchSpread = 0.3f;   // the launch velocity's vertical spread
  static constexpr float kLaunchTime = 1.0f;     // seconds of drifting out before the chase

  int amountBee = 3;
  Ref<SkeletonAnimation> skeletonAnimation;
  // Its placement as the level laid it out.
  Vec3 cachePosition, cacheScale{1, 1, 1};

  void Start() override;
  void SpawnBee(LevelController2& level);
  // The bees released so far by the running sequence.
  int released = 0;

 private:
  Seq Release(Ref<LevelController2> level);
};

}  // namespace pt::dog
