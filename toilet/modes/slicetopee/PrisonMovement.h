#pragma once
// A SliceToPee character: it walks in a fixed direction on its own, follows
// slopes up to maxSlopeAngle, waits half a second behind another character,
// falls where the ground was dug away, climbs ladders, swims, is blown by
// wind, carries bombs, punches waiters, rescues prisoners and dies on poison,
// lasers and damaging boxes. A prisoner (directionInput -2) waits where it is
// until a free character touches it.
//
// Everything the character schedules (pauses, rescues, punches, the lose
// delay, the lose menu) is a sequence it owns, so it ends with the character.
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "toilet/modes/slicetopee/SliceToPee.h"

namespace pt::toilet::SliceToPee {

class PrisonMovement : public Component {
 public:
  static constexpr float kPrisoner = -2;  // directionInput of a character waiting for rescue
  static constexpr float kPauseSeconds = 0.5f;
  static constexpr float kRescueSeconds = 0.5f;
  static constexpr float kPunchDelay = 0.1f;
  static constexpr float kClimbSecondsPerUnit = 0.2f;
  static constexpr float kSwimFactor = 0.75f;
  static constexpr float kLadderOffset = 0.7f;  // how far before the ladder the climb happens

  // Tuning, set in the template.
  float movementSpeed = 2;
  float groundCheckRadius = 0.1f;
  Ref<Transform> groundCheck;
  float slopeCheckDistance = 0.5f;
  float maxSlopeAngle = 50;
  std::optional<PhysicsMaterial2D> noFrictionMaterial, frictionMaterial;
  float directionInput = 1;  // 1 right, -1 left, 0 standing, -2 prisoner
  bool isAllowRun = true;
  toilet::eTypeSex eTypeSex = toilet::eTypeSex::Male;
  std::vector<Ref<CircleCastChecker>> circleCastCheckers;
  std::vector<Ref<RaycastChecker>> raycastCheckers;
  Ref<Transform> anchorBomb;
  Ref<GameObject> dustVFX, helpVFX;

  // Run-time state.
  float slopeDownAngle = 0, slopeSideAngle = 0, lastSlopeAngle = 0;
  bool directionRight = true;
  bool isGrounded = false, isCharacterBlocked = false, isObstacleBlocked = false, isOnSlope = false,
       canWalkOnSlope = false, isClimpUp = false, isSwimming = false, isInWindZone = false, isCarrying = false;
  Vec2 newVelocity, capsuleColliderSize, slopeNormalPerp;
  int amountTriggerMovement = 0;
  Ref<Rigidbody2D> rb;
  Ref<CapsuleCollider2D> cc;
  Ref<AudioSource> audioSourcePrison;

  // The character component of a collider's object or of one of its
  // ancestors (a hit on a child collider of a character), or null.
  static PrisonMovement* Of(const Collider2D* collider);
  static PrisonMovement* Of(GameObject* object);

  bool isPrisoner() const { return directionInput == kPrisoner; }
  // Still walking the level: it has not reached a goal, lost, died or been recycled.
  bool inPlay() const { return inPlay_; }
  // In play, not a prisoner: may rescue prisoners.
  bool isFree() const { return inPlay_ && !isPrisoner(); }

  CharacterAnimator& characterAnimator();

  // Level life.
  void ChangeSkin();
  void RecycleLevel();
  void EndGame();
  void Lose(float delay);
  void Pee();
  void WinPee();
  void Dance();
  void Die();
  Vec2 GetVelocity() const;

  // Sounds on the character's own source (nothing while sound is off).
  void PlaySound(const std::string& clip, bool isLoop);
  void StopSound();
  void PauseSound();
  void ResumeSound();

  // Walking.
  void Flip(bool right);
  void ResetVelocity();  // the pause behind a character or, in the air, an obstacle

  // Props.
  void AddForce(Vec2 force);
  void ExitWindZone();
  void CarryBomb();
  void ExitBomb();
  void ClimpUp(Ladder& ladder);
  void ClimbUp(float finishPositionY);
  void PunchWaiter(IWaiter& waiter);
  void SavePrison(PrisonMovement& other);
  void AllowSwimming();
  void ExitSwimming();

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerStay2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;
  void OnCollisionEnter2D(const Collision2D& c) override;

  // One physics step of the walking logic (FixedUpdate calls it).
  void PhysicsStep();

 private:
  void CheckGround();
  void CheckObstacles();
  void SlopeCheck();
  void ApplyMovement();
  void SetVelocity(Vec2 v);
  void SetDust(bool on);
  // Gives movement back after a pause, a rescue, a punch or a climb, unless
  // the character has left play meanwhile.
  void Restore();
  // Keeps a swimming character at the surface (the water does not lift characters).
  float SwimVerticalSpeed() const;
  void LeavePlay();

  Ref<CharacterAnimator> animator_;
  SeqId pause_ = 0;
  SeqId lose_ = 0;
  bool inPlay_ = true;
  bool losing_ = false;
};

}  // namespace pt::toilet::SliceToPee
