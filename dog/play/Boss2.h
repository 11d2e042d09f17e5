#pragma once
// The base of the dog game's bosses (the queen bee, and the spider, the
// alligator and the hedgehog that come with the other hazards): a body that
// waits until the drawing ends, moves as its kind decides, and dies in a
// trap. A dog dies on touching one (its template tags it "Boss"). The level
// controller wakes, moves and stops them through IObstacleActivion2.
#include "dog/play/IObstacleActivion2.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/object/Component.h"
#include "engine/physics/Rigidbody2D.h"

namespace pt::dog {

class Boss2 : public Component, public IObstacleActivion2 {
 public:
  static constexpr const char* kDieEffect = "VFX2/VFX_BossDie";
  static constexpr const char* kDieSound = "BeeExplosion";

  bool stopped = true;
  bool isDie = false;
  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<Rigidbody2D> rigid2D;

  void Start() override { TakeBody(); }
  // The start hook: the boss's own body.
  virtual void TakeBody();
  // Stopped, still, a puff of smoke, and the boss object is gone.
  virtual void Death();
  // A collision: death on a trap that blows things up.
  virtual void OnCollision(GameObject* other);
  // A trigger contact: death in any trap.
  virtual void OnTriggerContact(GameObject* other);
  void OnStart() override {}
  void Move() override {}
  void StopMove() override {}

  void OnCollisionEnter2D(const Collision2D& c) override;
  void OnTriggerEnter2D(Collider2D* other) override;

 protected:
  // The effect at the boss with its particles played (nothing when missing).
  void PlayEffect(const char* path);
  void PlaySound(const char* name);
};

}  // namespace pt::dog
