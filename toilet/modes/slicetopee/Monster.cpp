/*
 * Moves a walking monster by setting its body's velocity once per physics step, and handles what
 * it touches. Each step senses the ground first, then, if the monster may run, reads the probes,
 * measures the slope and picks a velocity and an animation. The steps talk through member flags
 * and angles, so ApplyMovement relies on the checks having run just before it. Start has to come
 * first, because it caches the body and the capsule size that the slope check uses. Contacts act
 * from outside that chain: water clears isAllowRun, and a damaging box ends in Die.
 */
#include "toilet/modes/slicetopee/Monster.h"

#include <algorithm>
#include <cmath>

#include "core/Core.h"
#include "engine/physics/Physics2D.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/modes/slicetopee/PrisonMovement.h"
#include "toilet/modes/slicetopee/WalkerSenses.h"

namespace pt::toilet::SliceToPee {

namespace {
// The component of type T on the collider's object or on the object of its body.
template <class T> T* OnObjectOrBody(const Collider2D* c) {
  // The collider's own object is asked first; its body's object only when that has no T. A null
  // collider gives null.
  if (!c) return nullptr;
  if (T* t = c->gameObject()->GetComponent<T>()) return t;
  Rigidbody2D* body = c->attachedRigidbody();
  return body ? body->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void Monster::Start() {
  rb = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
  cc = Ref<CapsuleCollider2D>(GetComponent<CapsuleCollider2D>());
  audioSource = Ref<AudioSource>(GetComponent<AudioSource>());
  if (!skeleton) skeleton = Ref<SkeletonAnimation>(GetComponentInChildren<SkeletonAnimation>(true));
  if (cc) capsuleColliderSize = cc->size();
  // The probe length is held per app, not per probe, so every walker that starts overwrites it for
  // the others. A capsule 0.8 wide gives 0.4.
  RaycastChecker::length(app()) = capsuleColliderSize.x * 0.5f;
  CircleCastChecker::length(app()) = capsuleColliderSize.x * 0.5f;
  for (auto& probe : raycastCheckers)
    if (probe) probe->Flip(false);
}

// The argument is true for a negative direction: directionInput -1 calls Flip(true).
void Monster::Update() { Flip(directionInput < 0); }

void Monster::Flip(bool right) {
  // Runs every frame, so the skeleton and probes are touched only when the side changes.
  if (right == directionRight) return;
  directionRight = right;
  if (skeleton) skeleton->SetFlipX(right);
  for (auto& probe : raycastCheckers)
    if (probe) probe->Flip(right);
  for (auto& probe : circleCastCheckers)
    if (probe) probe->Flip(right);
}

void Monster::FixedUpdate() {
  // Comes before the early return, so isGrounded stays current for a monster that stands or has
  // been stopped.
  CheckGround();
  if (!isAllowRun || directionInput == 0) return;
  CheckObstacles();
  SlopeCheck();
  ApplyMovement();
}

void Monster::CheckGround() {
  Vec2 at = groundCheck ? groundCheck->position().xy() : transform()->position().xy();
  isGrounded = SenseGround(app(), at, groundCheckRadius) != nullptr;
}

void Monster::CheckObstacles() {
  isObstacleBlocked = AnyObstacled(circleCastCheckers);
  isCharacterBlocked = AnyObstacled(raycastCheckers);
}

void Monster::SlopeCheck() {
  ApplySlopeSense(*this, SenseSlope(app(), transform()->position(), capsuleColliderSize.y, transform()->right(),
                                    slopeCheckDistance, directionInput));
  // A monster never waits: anything in its way just stops it.
  canWalkOnSlope = !(slopeDownAngle > 90 || slopeSideAngle > maxSlopeAngle || isCharacterBlocked || isObstacleBlocked);
}

void Monster::SetVelocity(Vec2 v) {
  newVelocity = v;
  // Without a body the velocity is still recorded in newVelocity.
  if (rb) rb->SetVelocity(v);
}

void Monster::Play(const char* name) {
  if (!skeleton) return;
  // ApplyMovement asks for its animation on every step; setting the same one again would restart
  // the loop each time. The comparison is by text, since currentAnimation returns a string.
  if (currentAnimation() != name) skeleton->SetAnimation(0, name, true);
}

std::string Monster::currentAnimation() const {
  if (!skeleton || !skeleton->valid()) return "";
  auto* e = skeleton->state()->GetCurrent(0);
  return e ? e->animationName() : "";
}

void Monster::ApplyMovement() {
  Vec2 v = rb ? rb->velocity() : Vec2{};
  if (isGrounded && isOnSlope) {
    if (!canWalkOnSlope) return;
    // With a perpendicular of (-0.8, -0.6), speed 2 and input 1 the factor is -2, which gives
    // (1.6, 1.2): up the slope to the right.
    SetVelocity(slopeNormalPerp * (movementSpeed * -directionInput));
    Play("Run");
  } else if (isGrounded) {
    SetVelocity({directionInput * movementSpeed, 0});
    Play("Run");
  } else if (!isObstacleBlocked) {
    // The body's own vertical speed is kept, so gravity goes on building up the fall. When an
    // obstacle blocks the way nothing is set at all.
    SetVelocity({directionInput * movementSpeed, v.y});
    Play(isCharacterBlocked ? "Run" : "Idle");
  }
}

void Monster::OnTriggerEnter2D(Collider2D* other) {
  if (isPrisoner() || !other) return;
  if (auto* teleport = OnObjectOrBody<Teleport>(other)) teleport->Activation(*transform());
}

void Monster::OnTriggerStay2D(Collider2D* other) {
  if (isPrisoner() || !other) return;
  // Repeated for as long as the contact lasts, so switching isAllowRun back on inside the water
  // would not hold.
  if (OnObjectOrBody<Water>(other)) isAllowRun = false;
}

void Monster::OnCollisionEnter2D(const Collision2D& c) {
  // Breaking is tried first: a box that offers both interfaces breaks and does not kill.
  if (auto* box = OnObjectOrBody<IBoxBreak>(c.collider)) box->Break();
  else if (OnObjectOrBody<IBoxDamage>(c.collider)) Die();
}

void Monster::Die() {
  // Two damaging contacts can arrive before the object is gone; the second must not repeat the
  // effect and the sound.
  if (destroyRequested()) return;
  App& a = app();
  if (!dieVFX.empty()) ObjectPool::Spawn(a, dieVFX.path, transform()->position(), 0);
  if (auto* sm = SoundManager::Find(a)) sm->PlaySound("MonsterDie");
  a.Destroy(gameObject());
}

}  // namespace pt::toilet::SliceToPee
