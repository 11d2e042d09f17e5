/*
 * Turns joint components into Box2D joints. Enabling a component registers it with the physics
 * world, which later calls Create with both bodies and their world anchors; disabling removes it.
 * Values taken automatically, such as the reference angle or a distance, are captured only when
 * `configure` is set, so a joint that is made again keeps its original rest pose. Angles are
 * degrees in the components and radians in Box2D.
 */
#include "engine/physics/Joint2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/object/App.h"
#include "engine/physics/Internal.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace pt {

using namespace physics_detail;

void Joint2D::Awake() { world_ = &app().GetService<Physics2D>(); }

void Joint2D::OnEnable() {
  connectedWasSet_ = false;
  world_->AddJoint(this);
}

void Joint2D::OnDisable() { world_->RemoveJoint(this); }

void Joint2D::Recreate() {
  // Cleared before the early return, so even a disabled joint takes its automatic values anew when
  // it is next made.
  configured_ = false;
  if (!world_ || !isActiveAndEnabled()) return;
  world_->RemoveJoint(this);
  connectedWasSet_ = false;
  world_->AddJoint(this);
}

// Unlike Recreate, leaves `configured_` alone, so the rest pose survives. Does nothing unless a
// live joint exists.
void Joint2D::Remake() {
  if (!world_ || !isActiveAndEnabled() || !joint_) return;
  world_->RemoveJoint(this);
  world_->AddJoint(this);
  world_->CreatePendingJoints();  // at once, not at the next step
}

float Joint2D::ReferenceAngle(const Bodies& b) {
  // If the own body is at 50 degrees and the connected one at 20, 30 is stored (in radians). Made
  // again with the own body at 70, the joint still uses 30, so its angle reads 20 and not 0.
  if (b.configure) referenceAngle_ = b.own->GetAngle() - b.connected->GetAngle();
  return referenceAngle_;
}

b2World& Joint2D::box2d() const { return world_->world(); }

Rigidbody2D* Joint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

Vec2 Joint2D::reactionForce() const { return joint_ ? lastForce_ : Vec2{}; }

float Joint2D::reactionTorque() const { return joint_ ? lastTorque_ : 0.0f; }

// Box2D's body A is the connected body (or the ground), B the joint's own.

b2Joint* HingeJoint2D::Create(const Bodies& b) {
  auto def = AnchoredDef<b2RevoluteJointDef>(b, enableCollision);
  def.referenceAngle = ReferenceAngle(b);
  def.enableLimit = useLimits_;
  // Box2D needs lower <= upper, so limits given in the wrong order are swapped: min 30 and max -30
  // become -30 to 30.
  def.lowerAngle = std::min(limits_.min, limits_.max) * kDeg2Rad;
  def.upperAngle = std::max(limits_.min, limits_.max) * kDeg2Rad;
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * kDeg2Rad;
  def.maxMotorTorque = motor_.maxMotorTorque;
  return box2d().CreateJoint(&def);
}

// Pushes all settings at once, whichever setter called it. Without a live joint nothing is lost:
// Create reads the same fields.
void HingeJoint2D::Apply() {
  auto* j = static_cast<b2RevoluteJoint*>(joint());
  if (!j) return;
  j->EnableLimit(useLimits_);
  j->SetLimits(std::min(limits_.min, limits_.max) * kDeg2Rad, std::max(limits_.min, limits_.max) * kDeg2Rad);
  j->EnableMotor(useMotor_);
  j->SetMotorSpeed(motor_.motorSpeed * kDeg2Rad);
  j->SetMaxMotorTorque(motor_.maxMotorTorque);
  // A sleeping body would not react to a new motor speed or limit until something else woke it.
  j->GetBodyB()->SetAwake(true);
}

float HingeJoint2D::jointAngle() const {
  auto* j = static_cast<b2RevoluteJoint*>(joint());
  return j ? j->GetJointAngle() * kRad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
  auto* j = static_cast<b2RevoluteJoint*>(joint());
  return j ? j->GetJointSpeed() * kRad2Deg : 0.0f;
}

namespace {
b2DistanceJointDef DistanceDef(const Joint2D::Bodies& b, bool collide) {
  return AnchoredDef<b2DistanceJointDef>(b, collide);
}
}  // namespace

b2Joint* DistanceJoint2D::Create(const Bodies& b) {
  // Overwrites the public field with the present gap: anchors at (0,0) and (3,4) give 5. The lower
  // bound keeps coinciding anchors from producing a zero length.
  if (autoConfigureDistance && b.configure)
    distance = std::max((b.ownAnchor - b.connectedAnchor).Length(), b2_linearSlop);
  b2DistanceJointDef def = DistanceDef(b, enableCollision);
  def.length = distance;
  def.maxLength = distance;
  // With distance 5 the allowed range is 0 to 5, like a rope, or exactly 5, like a rod.
  def.minLength = maxDistanceOnly ? 0.0f : distance;
  def.stiffness = 0;  // rigid
  return box2d().CreateJoint(&def);
}

b2Joint* SpringJoint2D::Create(const Bodies& b) {
  if (autoConfigureDistance && b.configure)
    distance = std::max((b.ownAnchor - b.connectedAnchor).Length(), b2_linearSlop);
  b2DistanceJointDef def = DistanceDef(b, enableCollision);
  def.length = distance;
  // The open range leaves the length to the spring alone. Otherwise equal limits make a rod.
  if (frequency > 0) {
    def.minLength = 0;
    def.maxLength = b2_maxFloat;
    // Stiffness and damping are worked out from both bodies' masses at this moment, so the same
    // frequency suits light and heavy bodies.
    b2LinearStiffness(def.stiffness, def.damping, frequency, dampingRatio, b.connected, b.own);
  } else {
    def.minLength = def.maxLength = distance;
  }
  return box2d().CreateJoint(&def);
}

b2Joint* FixedJoint2D::Create(const Bodies& b) {
  auto def = AnchoredDef<b2WeldJointDef>(b, enableCollision);
  def.referenceAngle = ReferenceAngle(b);
  // Only the rotation becomes springy; the anchors stay pinned. At frequency 0 the stiffness keeps
  // its default of 0, which a weld joint treats as rigid.
  if (frequency > 0) b2AngularStiffness(def.stiffness, def.damping, frequency, dampingRatio, b.connected, b.own);
  return box2d().CreateJoint(&def);
}

}  // namespace pt
