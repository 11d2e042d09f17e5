#include "toilet/modes/slicetopee/Monster.h"

#include <algorithm>
#include <cmath>

#include "core/Core.h"
#include "engine/physics/Physics2D.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/modes/slicetopee/PrisonMovement.h"

namespace pt::toilet::SliceToPee {

namespace {
LayerMask Obstacles(App& app) {
  LevelHooks* hooks = FindLevelHooks(app);
  return hooks ? hooks->obstacleLayer : LayerMask();
}

float AngleFromUp(Vec2 n) {
  float c = std::clamp(n.Normalized().y, -1.0f, 1.0f);
  return std::acos(c) * kRad2Deg;
}

// The component of type T on the collider's object or on the object of its body.
template <class T> T* OnObjectOrBody(const Collider2D* c) {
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
  RaycastChecker::length(app()) = capsuleColliderSize.x * 0.5f;
  CircleCastChecker::length(app()) = capsuleColliderSize.x * 0.5f;
  for (auto& probe : raycastCheckers)
    if (probe) probe->Flip(false);
}

void Monster::Update() { Flip(directionInput < 0); }

void Monster::Flip(bool right) {
  if (right == directionRight) return;
  directionRight = right;
  if (skeleton) skeleton->SetFlipX(right);
  for (auto& probe : raycastCheckers)
    if (probe) probe->Flip(right);
  for (auto& probe : circleCastCheckers)
    if (probe) probe->Flip(right);
}

void Monster::FixedUpdate() {
  CheckGround();
  if (!isAllowRun || directionInput == 0) return;
  CheckObstacles();
  SlopeCheck();
  ApplyMovement();
}

void Monster::CheckGround() {
  Vec2 at = groundCheck ? groundCheck->position().xy() : transform()->position().xy();
  Collider2D* ground = app().GetService<Physics2D>().OverlapCircle(at, groundCheckRadius, Obstacles(app()));
  if (ground)
    if (auto* box = ground->GetComponent<IBoxBreak>()) box->Break();
  isGrounded = ground != nullptr;
}

void Monster::CheckObstacles() {
  isObstacleBlocked = std::any_of(circleCastCheckers.begin(), circleCastCheckers.end(),
                                  [](const Ref<CircleCastChecker>& p) { return p && p->IsObstacled(); });
  isCharacterBlocked = std::any_of(raycastCheckers.begin(), raycastCheckers.end(),
                                   [](const Ref<RaycastChecker>& p) { return p && p->IsObstacled(); });
}

void Monster::SlopeCheck() {
  auto& physics = app().GetService<Physics2D>();
  LayerMask mask = Obstacles(app());
  Vec3 p = transform()->position();
  Vec2 from{p.x, p.y - capsuleColliderSize.y * 0.5f};
  Vec2 right = transform()->right();
  RaycastHit2D front = physics.Raycast(from, right, slopeCheckDistance, mask);
  RaycastHit2D back = physics.Raycast(from, right * -1.0f, slopeCheckDistance, mask);
  if (front && directionInput > 0) {
    isOnSlope = true;
    slopeSideAngle = AngleFromUp(front.normal);
  } else if (back && directionInput < 0) {
    isOnSlope = true;
    slopeSideAngle = AngleFromUp(back.normal);
  } else {
    isOnSlope = false;
    slopeSideAngle = 0;
  }
  if (RaycastHit2D down = physics.Raycast(from, Vec2{0, -1}, slopeCheckDistance, mask)) {
    Vec2 n = down.normal;
    slopeNormalPerp = Vec2{-n.y, n.x}.Normalized();
    slopeDownAngle = AngleFromUp(n);
    if (slopeDownAngle != lastSlopeAngle) isOnSlope = true;
    lastSlopeAngle = slopeDownAngle;
  }
  // A monster never waits: anything in its way just stops it.
  canWalkOnSlope = !(slopeDownAngle > 90 || slopeSideAngle > maxSlopeAngle || isCharacterBlocked || isObstacleBlocked);
}

void Monster::SetVelocity(Vec2 v) {
  newVelocity = v;
  if (rb) rb->SetVelocity(v);
}

void Monster::Play(const char* name) {
  if (!skeleton) return;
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
    SetVelocity(slopeNormalPerp * (movementSpeed * -directionInput));
    Play("Run");
  } else if (isGrounded) {
    SetVelocity({directionInput * movementSpeed, 0});
    Play("Run");
  } else if (!isObstacleBlocked) {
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
  if (OnObjectOrBody<Water>(other)) isAllowRun = false;
}

void Monster::OnCollisionEnter2D(const Collision2D& c) {
  if (auto* box = OnObjectOrBody<IBoxBreak>(c.collider)) box->Break();
  else if (OnObjectOrBody<IBoxDamage>(c.collider)) Die();
}

void Monster::Die() {
  if (destroyRequested()) return;
  App& a = app();
  if (!dieVFX.empty()) ObjectPool::Spawn(a, dieVFX.path, transform()->position(), 0);
  if (auto* sm = SoundManager::Find(a)) sm->PlaySound("MonsterDie");
  a.Destroy(gameObject());
}

}  // namespace pt::toilet::SliceToPee
