#pragma once
// SliceToPee::Monster: a walker on the characters' movement rules (ground
// check that breaks boxes, the two probe kinds, the slope check, facing)
// that never pauses behind others, listens to no events and wears no skin.
// Water stops it for good; a damaging box kills it.
#include <string>
#include <vector>

#include "engine/anim/SkeletonComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "toilet/modes/slicetopee/PrisonMovement.h"

namespace pt::toilet::SliceToPee {

class Monster : public Component {
 public:
  // Tuning, set in the template (as a character's).
  float movementSpeed = 2;
  float groundCheckRadius = 0.1f;
  Ref<Transform> groundCheck;
  float slopeCheckDistance = 0.5f;
  float maxSlopeAngle = 50;
  float directionInput = 1;  // 1 right, -1 left, 0 standing
  bool isAllowRun = true;
  std::vector<Ref<CircleCastChecker>> circleCastCheckers;
  std::vector<Ref<RaycastChecker>> raycastCheckers;
  Ref<GameObject> dustVFX;
  TemplateRef dieVFX;  // taken from the object pool where it dies
  Ref<SkeletonAnimation> skeleton;

  // Run-time state.
  float slopeDownAngle = 0, slopeSideAngle = 0, lastSlopeAngle = 0;
  bool directionRight = true;
  bool isGrounded = false, isCharacterBlocked = false, isObstacleBlocked = false, isOnSlope = false,
       canWalkOnSlope = false;
  Vec2 newVelocity, capsuleColliderSize, slopeNormalPerp;
  int amountTriggerMovement = 0;
  Ref<Rigidbody2D> rb;
  Ref<CapsuleCollider2D> cc;
  Ref<AudioSource> audioSource;

  void Flip(bool right);
  void Die();
  // The animation on track 0 now ("" when none).
  std::string currentAnimation() const;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerStay2D(Collider2D* other) override;
  void OnCollisionEnter2D(const Collision2D& c) override;

 private:
  void CheckGround();
  void CheckObstacles();
  void SlopeCheck();
  void ApplyMovement();
  void SetVelocity(Vec2 v);
  void Play(const char* name);
  bool isPrisoner() const { return directionInput == PrisonMovement::kPrisoner; }
};

}  // namespace pt::toilet::SliceToPee
