// The character's start, its event listening, its facing and the walking
// logic of each physics step (ground, probes, slope, movement).
#include <cmath>

#include "engine/object/App.h"
#include "engine/physics/Physics2D.h"
#include "engine/water/Water2D.h"
#include "engine/water/WaterVolume2D.h"
#include "toilet/Events.h"
#include "toilet/modes/slicetopee/PrisonMovement.h"
#include "toilet/modes/slicetopee/WalkerSenses.h"
#include "toilet/profile/Skins.h"
#include "toilet/profile/UserConfig.h"

namespace pt::toilet::SliceToPee {

namespace {
constexpr float kSwimLift = 4;      // 1/s: how fast a sunk swimmer rises back to the surface
constexpr float kSwimMaxLift = 2;   // m/s
}  // namespace

PrisonMovement* PrisonMovement::Of(GameObject* object) {
  // Climbs from the object itself to the root, so the nearest character wins.
  for (GameObject* g = object; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr)
    if (auto* p = g->GetComponent<PrisonMovement>()) return p;
  return nullptr;
}

PrisonMovement* PrisonMovement::Of(const Collider2D* collider) {
  if (!collider) return nullptr;
  if (PrisonMovement* p = Of(collider->gameObject())) return p;
  // The body may sit outside the collider's own chain of parents, so its chain is searched as
  // well.
  Rigidbody2D* body = collider->attachedRigidbody();
  return body ? Of(body->gameObject()) : nullptr;
}

CharacterAnimator& PrisonMovement::characterAnimator() {
  // Found or added on first use, so callers need neither a null test nor a finished Start.
  if (!animator_) {
    auto* a = GetComponent<CharacterAnimator>();
    animator_ = Ref<CharacterAnimator>(a ? a : gameObject()->AddComponent<CharacterAnimator>());
  }
  return *animator_;
}

void PrisonMovement::Start() {
  rb = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
  cc = Ref<CapsuleCollider2D>(GetComponent<CapsuleCollider2D>());
  audioSourcePrison = Ref<AudioSource>(GetComponent<AudioSource>());
  if (cc) capsuleColliderSize = cc->size();
  // Shared by all probes of the app: the walker that starts last sets the length. It is half the
  // capsule's width, which reaches from its middle to its side.
  RaycastChecker::length(app()) = capsuleColliderSize.x * 0.5f;
  CircleCastChecker::length(app()) = capsuleColliderSize.x * 0.5f;
  for (auto& probe : raycastCheckers)
    if (probe) probe->Flip(false);
  auto& bus = app().GetService<GameEventBus>();
  bus.StartListening(events::EndGame, this, &PrisonMovement::EndGame);
  bus.StartListening(events::ChangeSkin, this, &PrisonMovement::ChangeSkin);
  bus.StartListening(events::RecycleLevel, this, &PrisonMovement::RecycleLevel);
  // The event reports only later changes, so the skin in use now is applied here.
  ChangeSkin();
}

void PrisonMovement::ChangeSkin() {
  SkeletonAnimation* s = characterAnimator().skeleton();
  if (!s) return;
  const auto& skins = GetSkinTable(app()).skins();
  int id = UserConfig::Instance(app()).SkinUsing();
  // An id outside the table leaves the current skin as it is.
  if (id < 0 || id >= static_cast<int>(skins.size())) return;
  const InfoItem& item = skins[static_cast<std::size_t>(id)];
  const std::string& skin = eTypeSex != toilet::eTypeSex::Male ? item.idSkinFemale : item.idSkinMale;
  if (!skin.empty()) s->SetSkin(skin);
  // Attachments of the previous skin can stay in their slots after a skin change; the setup pose
  // puts the new ones in.
  s->SetSlotsToSetupPose();
}

Vec2 PrisonMovement::GetVelocity() const { return rb ? rb->velocity() : Vec2{}; }

// A prisoner's -2 is negative too, so it faces the same way as a character walking left.
void PrisonMovement::Update() { Flip(directionInput < 0); }

void PrisonMovement::Flip(bool right) {
  if (right == directionRight) return;
  directionRight = right;
  characterAnimator().SetFacingDirection(right, false);
  for (auto& probe : raycastCheckers)
    if (probe) probe->Flip(right);
  for (auto& probe : circleCastCheckers)
    if (probe) probe->Flip(right);
}

void PrisonMovement::FixedUpdate() { PhysicsStep(); }

void PrisonMovement::PhysicsStep() {
  // Runs even for a character that is held, because OnTriggerStay2D reads isGrounded to choose
  // between walking and swimming.
  CheckGround();
  // A climb is moved by its tween, a bomb carrier by the velocity set once in CarryBomb, and a
  // blown character by impulses. ApplyMovement would overwrite each of these.
  if (isClimpUp || isCarrying || isInWindZone || !isAllowRun || directionInput == 0) return;
  CheckObstacles();
  SlopeCheck();
  ApplyMovement();
}

void PrisonMovement::CheckGround() {
  Vec2 at = groundCheck ? groundCheck->position().xy() : transform()->position().xy();
  isGrounded = SenseGround(app(), at, groundCheckRadius) != nullptr;
}

void PrisonMovement::CheckObstacles() {
  isObstacleBlocked = AnyObstacled(circleCastCheckers);
  isCharacterBlocked = AnyObstacled(raycastCheckers);
}

void PrisonMovement::SlopeCheck() {
  ApplySlopeSense(*this, SenseSlope(app(), transform()->position(), capsuleColliderSize.y, transform()->right(),
                                    slopeCheckDistance, directionInput));
  // The limit itself still passes: with maxSlopeAngle 50 a side angle of 50 is walkable and 51 is
  // not. Too steep a slope only refuses the walk, without starting a pause.
  if (slopeDownAngle > 90 || slopeSideAngle > maxSlopeAngle) {
    canWalkOnSlope = false;
  } else if (isCharacterBlocked) {
    // Starts the timed pause and clears isAllowRun, so the following steps end before the probes
    // until AfterPause runs.
    ResetVelocity();
    canWalkOnSlope = false;
  } else {
    canWalkOnSlope = !isObstacleBlocked;
  }
}

void PrisonMovement::SetVelocity(Vec2 v) {
  newVelocity = v;
  if (rb) rb->SetVelocity(v);
}

void PrisonMovement::ApplyMovement() {
  Vec2 v = GetVelocity();
  // Ground is tested before swimming, so a character standing in water walks. The velocity read
  // above is needed only for the fall at the end.
  if (isGrounded && isOnSlope) {
    if (!canWalkOnSlope) return;
    // The perpendicular of the ground's normal points left along it: walking
    // right goes against it.
    SetVelocity(slopeNormalPerp * (movementSpeed * -directionInput));
    characterAnimator().ChangeState(eTypeMovement::Run);
  } else if (isGrounded) {
    SetVelocity({directionInput * movementSpeed, 0});
    characterAnimator().ChangeState(eTypeMovement::Run);
  } else if (isSwimming) {
    characterAnimator().ChangeState(eTypeMovement::Swim);
    // At speed 2 the factor 0.75 leaves 1.5 sideways.
    SetVelocity({directionInput * movementSpeed * kSwimFactor, SwimVerticalSpeed()});
  } else if (isObstacleBlocked) {
    // In the air an obstacle starts the same pause as a character ahead does; the probes are read
    // again once it is over.
    ResetVelocity();
  } else {
    SetVelocity({directionInput * movementSpeed, v.y});
    characterAnimator().ChangeState(isCharacterBlocked ? eTypeMovement::Run : eTypeMovement::Falling);
  }
}

float PrisonMovement::SwimVerticalSpeed() const {
  float vy = GetVelocity().y;
  Vec3 p = transform()->position();
  WaterVolume2D* water = app().GetService<Water2D>().VolumeAt(p.xy());
  // isSwimming can still be set when no water lies at the character's position; its own vertical
  // speed is then kept.
  if (!water) return vy;
  // The character swims with its middle at the surface: below it, it rises
  // (faster the deeper it is); above it, gravity brings it back.
  float depth = water->SurfaceHeight(p.x) - p.y;
  if (depth <= 0) return vy;
  // A depth of 0.25 rises at 1 m/s and 0.5 at 2; a depth of 1 would give 4 and is capped at 2.
  return std::min(depth * kSwimLift, kSwimMaxLift);
}

}  // namespace pt::toilet::SliceToPee
