#pragma once
// The queen bee, a boss: she waits while the line is drawn; when the drawing
// ends she rears back and fires a stinger at the nearest dog, and half a
// second later chases it like a bee (the same aim, but her own speeds), and
// she flies away from every bump. A dog she touches dies (tag "Boss").
#include <vector>

#include "dog/play/Boss2.h"
#include "dog/play/LevelController2.h"
#include "engine/content/Fields.h"
#include "engine/seq/Sequence.h"

namespace pt::dog {

class BeeQueen2 : public Boss2 {
 public:
  static constexpr const char* kDieEffect = "VFX2/VFX_BeeDie";
  static constexpr float kFlyDelay = 0.5f;    // from the stinger to the chase
  static constexpr float kBounceTime = 0.25f;
  static constexpr float kBumpQuiet = 0.1f;

  TemplateRef bullet;  // the stinger
  Ref<Rigidbody2D> rb;
  float speed = 3.0f, speedBack = 3.0f;
  Ref<Transform> pointSpawnBullet;
  Ref<LevelController2> levelController;
  std::vector<Ref<CharacterController2>> targets;
  bool isLeft = false;
  Ref<Transform> targetTF;
  float flyTime = 0, time = 0.5f;
  bool bounceBack = false, bounceForward = false, isCollided = false;

  void TakeBody() override;
  void OnStart() override;
  void Move() override;
  void StopMove() override;
  void Death() override;
  void CheckClosestDog();

  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& c) override;

 private:
  void ResetData();
  Seq Fly();
  Seq ClearCollided();
};

}  // namespace pt::dog
