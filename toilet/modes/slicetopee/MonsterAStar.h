#pragma once
// MonsterAStar: a flying monster that waits until a character comes within
// `radius` of its detection point, then chases it along grid paths (its
// PathAgent), turned towards it. The end of the level stops it; a new level
// or a chased character that is gone drops the chase.
#include "engine/anim/SkeletonComponent.h"
#include "engine/nav/PathAgent.h"
#include "engine/object/Component.h"

namespace pt::toilet {

class MonsterAStar : public Component {
 public:
  Ref<Transform> target;  // the character chased (run-time)
  Ref<PathAgent> agent;   // on the same object when not set
  bool activation = false;
  float radius = 1;
  Vec3 diff;  // the detection point, from the monster's position
  Ref<SkeletonAnimation> skeletonAnimation;
  Vec3 pointCast;  // the detection point (run-time)

  // At every search of the agent and every frame: aims at the target, or looks for one.
  void UpdateStep();
  void EndGame();
  void RecycleLevel();
  bool facingRight() const { return facingRight_; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void Subscribe();
  void Unsubscribe();
  int listener_ = 0;
  bool facingRight_ = false;
};

}  // namespace pt::toilet
