/*
 * Runs the character to the right by physics and reports a loss when it tips over or gets stuck.
 * Move sets `run`, which opens both halves of the run: Update chooses the push point and force,
 * balances the body and times how long it is slow, and OnCollisionStay2D applies the push. A loss
 * goes out as events on the bus. Cry and VeDich play the two endings, and both clear `run`, as
 * LoseBy and RecycleLevel do.
 */
#include <algorithm>
#include <cmath>

#include "toilet/Events.h"
#include "engine/object/App.h"
#include "engine/physics/Physics2D.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/modes/cuttopee/CutToPee.h"
#include "toilet/profile/Skins.h"
#include "toilet/profile/UserConfig.h"

namespace pt::toilet::CutToPee {

namespace {
constexpr float kClimbProbe = 0.1f;      // radius of the climb check
constexpr float kClimbForceFactor = 2;   // a step up needs twice the push
constexpr float kBalanceLimit = 15;      // largest righting torque factor
SoundManager* Sounds(App& app) { return SoundManager::Find(app); }
}  // namespace

void Player::Start() {
  // Flat-ground values, so a contact that comes before the first RunStep already has a force to
  // use.
  currentForcePoint = forcePoint;
  currentMoveForce = moveForce;
  rb = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
  // Pushing at the centre of mass drives the body without turning it over.
  if (rb && forcePoint) rb->SetCenterOfMass(forcePoint->localPosition().xy());
  PlayAnimation("Idle", true);
  auto& bus = app().GetService<GameEventBus>();
  bus.StartListening(events::ChangeSkin, this, &Player::ChangeSkin);
  bus.StartListening(events::RecycleLevel, this, &Player::RecycleLevel);
  // The event reports only later changes, so the skin in use is applied once by hand.
  ChangeSkin();
}

// An id outside the table or an empty skin name leaves the present skin on.
void Player::ChangeSkin() {
  if (!skeletonAnimation) return;
  const auto& skins = GetSkinTable(app()).skins();
  int id = UserConfig::Instance(app()).SkinUsing();
  if (id < 0 || id >= static_cast<int>(skins.size())) return;
  const InfoItem& item = skins[static_cast<std::size_t>(id)];
  const std::string& skin = eTypeCharacter == toilet::eTypeCharacter::Female ? item.idSkinFemale : item.idSkinMale;
  if (skin.empty()) return;
  skeletonAnimation->SetSkin(skin);
  // Slots can keep the old skin's attachments until they are reset.
  skeletonAnimation->SetSlotsToSetupPose();
}

void Player::RecycleLevel() {
  run = false;
  if (!rb) return;
  rb->SetSimulated(false);
  rb->SetVelocity({0, 0});
}

// The running sound started here goes on until Cry or VeDich stops it.
void Player::Move() {
  run = true;
  PlayAnimation("Run", true);
  if (auto* sm = Sounds(app())) sm->PlaySoundMedium("RunFun", true, 1);
}

void Player::Cry() {
  run = false;
  PlayAnimation("Lose", false);
  if (auto* sm = Sounds(app())) {
    sm->PlaySound("Pee");
    sm->StopSoundMedium();
  }
}

namespace {
Seq SitDown(App& app, Ref<Player> self, Vec3 pos) {
  // The character may be destroyed during this wait, hence the check of `self` after it.
  co_await NextFrame();
  if (!self) co_return;
  if (auto* sm = SoundManager::Find(app)) sm->PlaySound("GetToilet");
  self->transform()->SetPosition(pos);
  if (self->skeletonAnimation) self->skeletonAnimation->SetAnimation(0, "Win 2", false);
}
}  // namespace

// Pins the body, stands it upright and turns its colliders off before SitDown moves it to `pos` a
// frame later, so that neither gravity nor contacts disturb the pose.
void Player::VeDich(Vec3 pos) {
  run = false;
  if (rb) {
    rb->SetBodyType(RigidbodyType2D::Static);
    rb->SetVelocity({0, 0});
    rb->SetAngularVelocity(0);
  }
  if (auto* sm = Sounds(app())) sm->StopSoundMedium();
  transform()->SetLocalRotationZ(0);
  for (auto* c : GetComponentsInChildren<Collider2D>(true)) c->SetEnabled(false);
  StartSequence(SitDown(app(), Ref<Player>(this), pos));
}

// Degrees from -180 to 180, positive anticlockwise. A lean of 10 degrees clockwise gives -10, not
// 350, so callers can compare squares for both sides.
float Player::SignedAngle() const {
  Vec2 r = transform()->right();
  return std::atan2(r.y, r.x) * kRad2Deg;
}

// Sends the same two events in the same order as Target, with false for a loss where Target sends
// true.
void Player::LoseBy(const char* why) {
  app().log().Info("CutToPee: the character {}", why);
  // One loss per character: it stops checking as soon as it has lost.
  run = false;
  auto& bus = app().GetService<GameEventBus>();
  bus.EmitWithData(events::EndGame, false);
  bus.Emit(events::StopCountDown);
}

// The push needs a contact: in the air the character only coasts.
void Player::OnCollisionStay2D(const Collision2D&) {
  if (run) PushStep();
}

void Player::PushStep() {
  if (!rb) return;
  float speed = rb->velocity().Length();
  // The force fades as speed nears maxSpeed: with force 8 and maxSpeed 4, speed 1 gives 8 * 3 / 4
  // = 6. Testing maxSpeed > 0 avoids a division by zero.
  if (speed < maxSpeed && maxSpeed > 0) {
    speed = rb->velocity().Length();
    Vec2 at = currentForcePoint ? currentForcePoint->position().xy() : transform()->position().xy();
    rb->AddForceAtPosition(Vec2{1, 0} * (currentMoveForce * (maxSpeed - speed) / maxSpeed), at);
  }
  angle = SignedAngle();
  if (angle * angle > kTiltSquared) LoseBy("tipped over");
}

void Player::OnTriggerEnter2D(Collider2D*) { grounded = true; }
void Player::OnTriggerStay2D(Collider2D*) { grounded = true; }
// Leaving one trigger clears the flag even while another is touched; the stay callback of that
// other one sets it again.
void Player::OnTriggerExit2D(Collider2D*) { grounded = false; }

void Player::Update() {
  if (grounded && run) RunStep(app().time().deltaTime());
}

void Player::RunStep(float dt) {
  if (!rb) return;
  // A step or a slope ahead: push from lower down, and harder.
  Collider2D* hit = climbCheck ? app().GetService<Physics2D>().OverlapCircle(climbCheck->position().xy(), kClimbProbe, groundLM)
                               : nullptr;
  col = Ref<Collider2D>(hit);
  if (hit) {
    // Without a climb point the push stays at the usual point but is still doubled.
    currentForcePoint = climbUpForcePoint ? climbUpForcePoint : forcePoint;
    currentMoveForce = moveForce * kClimbForceFactor;
  } else {
    currentForcePoint = forcePoint;
    currentMoveForce = moveForce;
  }
  angle = SignedAngle();
  // Rights the body only within balaceAngle; beyond that it may tip. balanceStrength counts twice:
  // at strength 2, an angle of 5 gives a torque of -20, and an angle of 10 is clamped from 20 to
  // 15 and gives -30.
  if (angle * angle < balaceAngle * balaceAngle) {
    float c = std::clamp(angle * balanceStrength, -kBalanceLimit, kBalanceLimit);
    rb->AddTorque(-c * balanceStrength);
  }
  // Only an unbroken slow spell counts, as one faster step resets it. Time off the ground neither
  // adds to it nor resets it, because Update skips this method then.
  if (rb->velocity().Length() < kStuckSpeed) {
    slowTime += dt;
    if (slowTime > kStuckSeconds) LoseBy("got stuck");
  } else {
    slowTime = 0;
  }
}

void Player::PlayAnimation(const char* name, bool loop) {
  if (skeletonAnimation) skeletonAnimation->SetAnimation(0, name, loop);
}

}  // namespace pt::toilet::CutToPee
