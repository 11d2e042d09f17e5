/*
 * Keeps a component's physics settings in step with a Box2D body that exists only part of the
 * time. Setters store their value and, when body_ is set, pass it on at once; ApplySettings
 * replays the stored values onto a body. Awake must run before OnEnable, since it fetches the
 * world that adds and removes the component. Getters for motion and pose prefer the live body and
 * otherwise use the stored value or the Transform. Angles are degrees in the public methods and
 * radians in Box2D and the saved poses.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/object/App.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Internal.h"
#include "engine/physics/Physics2D.h"

namespace pt {

using namespace physics_detail;

namespace {
b2BodyType ToBox2D(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}
}  // namespace

void Rigidbody2D::Awake() { world_ = &app().GetService<Physics2D>(); }

void Rigidbody2D::OnEnable() { world_->AddBody(this); }

void Rigidbody2D::OnDisable() { world_->RemoveBody(this); }

void Rigidbody2D::OnTransformParentChanged() {
  if (body_) world_->BodyParentChanged(this);
}

// The type goes before the velocities, because Box2D ignores a velocity set on a static body.
void Rigidbody2D::ApplySettings() {
  if (!body_) return;
  body_->SetType(ToBox2D(bodyType_));
  body_->SetEnabled(simulated_);
  body_->SetGravityScale(gravityScale_);
  body_->SetLinearDamping(drag_);
  body_->SetAngularDamping(angularDrag_);
  body_->SetBullet(detection_ == CollisionDetectionMode2D::Continuous);
  body_->SetSleepingAllowed(!neverSleep());
  body_->SetLinearVelocity(B(velocity_));
  body_->SetAngularVelocity(angularVelocity_ * kDeg2Rad);
  RebuildConstraintJoints();
}

void Rigidbody2D::ApplyMass() {
  if (!body_) return;
  body_->ResetMassData();
  if (body_->GetType() != b2_dynamicBody) return;
  b2MassData md;
  body_->GetMassData(&md);
  // Inertia about the centre scales with the mass; Box2D keeps it about the origin.
  float centerInertia = md.I - md.mass * b2Dot(md.center, md.center);
  if (!useAutoMass_ && mass_ > 0) {
    // With no mass from the fixtures there is no inertia to scale, and the zero avoids a division
    // by zero.
    float scale = md.mass > 0 ? mass_ / md.mass : 0.0f;
    md.mass = mass_;
    centerInertia *= scale;
  }
  // The centre may move only after the old offset was taken out of the inertia; the next line adds
  // the offset of the new centre.
  if (centerOfMass_) md.center = B(*centerOfMass_);
  md.I = centerInertia + md.mass * b2Dot(md.center, md.center);
  body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
  bodyType_ = t;
  if (!body_) return;
  // Changing the type makes Box2D recompute the mass from the fixtures, so the overrides are
  // applied again. The axis joints follow because only a dynamic body has them.
  body_->SetType(ToBox2D(t));
  ApplyMass();
  RebuildConstraintJoints();
}

void Rigidbody2D::SetSimulated(bool on) {
  simulated_ = on;
  if (body_) body_->SetEnabled(on);
}

// Box2D reports zero mass for static and kinematic bodies, so those answer with the stored mass.
float Rigidbody2D::mass() const { return body_ && body_->GetType() == b2_dynamicBody ? body_->GetMass() : mass_; }

void Rigidbody2D::SetMass(float m) {
  // Written as a negated test so that NaN is refused along with zero and negative values. A
  // refused call also leaves useAutoMass_ as it was.
  if (!(m > 0)) return;
  mass_ = m;
  useAutoMass_ = false;
  ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool on) {
  useAutoMass_ = on;
  ApplyMass();
}

// Box2D gives the inertia about the body's origin; subtracting mass times squared distance moves
// it to the centre of mass, as in ApplyMass.
float Rigidbody2D::inertia() const {
  if (!body_) return 0;
  b2Vec2 c = body_->GetLocalCenter();
  return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

Vec2 Rigidbody2D::centerOfMass() const {
  if (body_) return V(body_->GetLocalCenter());
  return centerOfMass_.value_or(Vec2{});
}

void Rigidbody2D::SetCenterOfMass(Vec2 local) {
  centerOfMass_ = local;
  ApplyMass();
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
  return body_ ? V(body_->GetWorldCenter()) : transform()->TransformPoint(Vec3(centerOfMass())).xy();
}

void Rigidbody2D::SetGravityScale(float s) {
  gravityScale_ = s;
  if (body_) body_->SetGravityScale(s);
}

void Rigidbody2D::SetDrag(float d) {
  // A negative damping would speed the body up, so it is clamped to zero.
  drag_ = std::max(d, 0.0f);
  if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float d) {
  angularDrag_ = std::max(d, 0.0f);
  if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
  constraints_ = c;
  RebuildConstraintJoints();
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D m) {
  detection_ = m;
  if (body_) body_->SetBullet(m == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
  sleepMode_ = mode;
  if (body_) body_->SetSleepingAllowed(!neverSleep());
}

void Rigidbody2D::SetNeverSleep(bool on) {
  // Turning it off changes the mode only if it was NeverSleep, so a StartAsleep setting survives.
  if (on) SetSleepMode(RigidbodySleepMode2D::NeverSleep);
  else if (neverSleep()) SetSleepMode(RigidbodySleepMode2D::StartAwake);
}

void Rigidbody2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> m) {
  material_ = m;
  if (!body_) return;
  // The search also finds colliders below a nested Rigidbody2D; the attachedRigidbody test leaves
  // those to their own body.
  for (Collider2D* c : GetComponentsInChildren<Collider2D>())
    if (c->attachedRigidbody() == this) world_->ApplyMaterial(c);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? V(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 v) {
  velocity_ = v;
  // Box2D wakes the body for a non-zero velocity and restarts its rest
  // timer, so a character that sets its velocity every step never sleeps
  // while it walks, even pressed against a wall.
  if (body_) body_->SetLinearVelocity(B(v));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degPerSecond) {
  angularVelocity_ = degPerSecond;
  if (body_) body_->SetAngularVelocity(degPerSecond * kDeg2Rad);
}

Vec2 Rigidbody2D::position() const { return body_ ? V(body_->GetPosition()) : transform()->position().xy(); }

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : transform()->rotationZ(); }

void Rigidbody2D::SetPosition(Vec2 p) {
  Transform* t = transform();
  // Keeps z, which the 2D body doesn't have. The Transform is written first because TeleportBody
  // is passed no pose of its own.
  t->SetPosition({p, t->position().z});
  if (body_) world_->TeleportBody(this);
}

void Rigidbody2D::SetRotation(float degrees) {
  transform()->SetRotationZ(degrees);
  if (body_) world_->TeleportBody(this);
}

// Only records a target, so position() doesn't change yet; another call before the target is used
// replaces it.
void Rigidbody2D::MovePosition(Vec2 p) { moveTarget_ = p; }

void Rigidbody2D::MoveRotation(float degrees) { rotateTarget_ = degrees; }

// Without a body the force is dropped, not stored. An impulse changes the velocity at once (6 on a
// mass of 2 adds 3), while a force acts over the next step. The true argument wakes a sleeping
// body.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(B(force), true);
  else body_->ApplyForceToCenter(B(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulse(B(force), B(worldPoint), true);
  else body_->ApplyForce(B(force), B(worldPoint), true);
}

void Rigidbody2D::AddRelativeForce(Vec2 localForce, ForceMode2D mode) {
  // Turns the vector by the body's rotation without adding its position: at 90 degrees, (1, 0)
  // becomes (0, 1).
  if (body_) AddForce(V(body_->GetWorldVector(B(localForce))), mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
  else body_->ApplyTorque(torque, true);
}

Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
  // Adds the part due to spin: at 2 rad/s counter-clockwise, a point 3 to the right of the centre
  // of mass gains 6 upwards.
  return body_ ? V(body_->GetLinearVelocityFromWorldPoint(B(worldPoint))) : Vec2{};
}

void Rigidbody2D::SetInterpolation(RigidbodyInterpolation2D mode) {
  interpolation_ = mode;
  // Restarts the blend from the current pose, so a newly chosen mode doesn't begin at an outdated
  // one.
  KeepPreviousPose();
}

void Rigidbody2D::KeepPreviousPose() {
  if (!body_) return;
  previousPosition_ = V(body_->GetPosition());
  previousAngle_ = body_->GetAngle();
}

// Needs a body; callers check first. Interpolate from x 1 to x 2 at fraction 0.25 gives 1.25.
// Extrapolate at velocity 5, dt 0.02 and fraction 0.5 looks 0.01 s ahead and adds 0.05.
void Rigidbody2D::DrawnPose(float fraction, float dt, Vec2& position, float& radians) const {
  Vec2 p = V(body_->GetPosition());
  float a = body_->GetAngle();
  if (interpolation_ == RigidbodyInterpolation2D::Interpolate) {
    position = previousPosition_ + (p - previousPosition_) * fraction;
    radians = previousAngle_ + (a - previousAngle_) * fraction;
  } else if (interpolation_ == RigidbodyInterpolation2D::Extrapolate) {
    float ahead = fraction * dt;
    position = p + V(body_->GetLinearVelocity()) * ahead;
    radians = a + body_->GetAngularVelocity() * ahead;
  } else {
    position = p;
    radians = a;
  }
}

Vec2 Rigidbody2D::drawnPosition() const {
  // While drawing, the Transform itself holds the drawn pose, so the saved copy is returned
  // instead of blending again.
  if (drawnActive_) return drawnPosition_;
  // A differing version means the Transform or one above it changed after the last sync; the
  // body's pose is then out of date and the Transform wins.
  if (!body_ || ChainVersion(transform(), nullptr) != syncedVersion_) return transform()->position().xy();
  Vec2 p;
  float a;
  DrawnPose(app().time().fixedStepFraction(), app().time().fixedDeltaTime(), p, a);
  return p;
}

float Rigidbody2D::drawnRotation() const {
  if (drawnActive_) return drawnAngle_ * kRad2Deg;
  // Same choice of source as in drawnPosition, so both describe one pose.
  if (!body_ || ChainVersion(transform(), nullptr) != syncedVersion_) return transform()->rotationZ();
  Vec2 p;
  float a;
  DrawnPose(app().time().fixedStepFraction(), app().time().fixedDeltaTime(), p, a);
  return a * kRad2Deg;
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
  // Box2D also zeroes the velocities and pending forces of a body put to sleep this way.
  if (body_) body_->SetAwake(false);
}

// Box2D locks rotation natively; a locked axis is a joint to the ground that
// leaves only the other axis (a wheel joint) or none (a revolute joint), so
// contacts see the body as immovable along it.
void Rigidbody2D::RebuildConstraintJoints() {
  if (!body_) return;
  b2World& w = world_->world();
  // The old joints go first; otherwise each call would stack more locks and a released axis would
  // stay held.
  for (b2Joint* j : constraintJoints_) w.DestroyJoint(j);
  constraintJoints_.clear();
  body_->SetFixedRotation(freezeRotation());
  bool fx = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX);
  bool fy = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY);
  // Recorded before the early return, so it is refreshed even when no axis is frozen.
  frozenAt_ = V(body_->GetPosition());
  if ((!fx && !fy) || body_->GetType() != b2_dynamicBody) return;
  b2Body* ground = world_->groundBody();
  // Anchoring at the centre of mass leaves the body free to turn about it unless rotation is
  // frozen too.
  b2Vec2 at = body_->GetWorldCenter();
  if (fx && fy) {
    b2RevoluteJointDef def;
    def.Initialize(ground, body_, at);
    constraintJoints_.push_back(w.CreateJoint(&def));
  } else {
    b2WheelJointDef def;
    // The axis given is the one left free: freezing X passes (0, 1), so the body can still move
    // vertically.
    def.Initialize(ground, body_, at, fx ? b2Vec2(0, 1) : b2Vec2(1, 0));
    constraintJoints_.push_back(w.CreateJoint(&def));
  }
}

}  // namespace pt
