/*
 * Drives a Box2D wheel joint from stored suspension, motor and limit settings. Create and Apply
 * share ApplySpring, so a new joint and an updated one get the same spring and travel limits.
 * Setters store first and then call Apply, except that a changed suspension angle needs Remake.
 */
#include "engine/physics/WheelJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Internal.h"

namespace pt {

using namespace physics_detail;

void WheelJoint2D::SetSuspension(JointSuspension2D s) {
  // Compared before the assignment below overwrites the old angle.
  bool axisChanged = s.angle != suspension_.angle;
  suspension_ = s;
  // Box2D fixes the axis when the joint is made: a new angle makes it again.
  if (axisChanged) Remake();
  else Apply();
}

void WheelJoint2D::SetUseMotor(bool on) {
  useMotor_ = on;
  Apply();
}

void WheelJoint2D::SetMotor(JointMotor2D m) {
  motor_ = m;
  Apply();
}

void WheelJoint2D::SetUseLimits(bool on) {
  useLimits_ = on;
  Apply();
}

void WheelJoint2D::SetLimits(JointTranslationLimits2D l) {
  limits_ = l;
  Apply();
}

void WheelJoint2D::ApplySpring(b2Joint* joint) const {
  auto* j = static_cast<b2WheelJoint*>(joint);
  float stiffness = 0, damping = 0;
  // Zero, negative and NaN frequencies all count as rigid.
  bool rigid = !(suspension_.frequency > 0);
  if (!rigid) {
    // Derives the spring from the two bodies' masses at the time of the call. For an effective
    // mass of 1, 2 Hz and ratio 0.7, omega is 12.57, stiffness about 158 and damping about 17.6.
    b2LinearStiffness(stiffness, damping, suspension_.frequency, std::max(suspension_.dampingRatio, 0.0f),
                      j->GetBodyA(), j->GetBodyB());
  }
  j->SetStiffness(stiffness);
  j->SetDamping(damping);
  // Without a spring Box2D leaves the axis free; a rigid axle is a closed limit.
  if (rigid && !useLimits_) {
    j->SetLimits(0, 0);
    j->EnableLimit(true);
  } else {
    // Limits in use take precedence over the rigid axle: with no spring the axle then slides
    // freely between them. Ordering the pair keeps lower <= upper, as Box2D requires.
    j->SetLimits(std::min(limits_.min, limits_.max), std::max(limits_.min, limits_.max));
    j->EnableLimit(useLimits_);
  }
}

b2Joint* WheelJoint2D::Create(const Bodies& b) {
  auto def = AnchoredDef<b2WheelJointDef>(b, enableCollision);
  float a = suspension_.angle * kDeg2Rad;
  def.localAxisA = b2Vec2(std::cos(a), std::sin(a));
  def.enableMotor = useMotor_;
  // Box2D turns in radians: 360 degrees per second becomes about 6.28.
  def.motorSpeed = motor_.motorSpeed * kDeg2Rad;
  def.maxMotorTorque = motor_.maxMotorTorque;
  b2Joint* j = box2d().CreateJoint(&def);
  // The spring is set on the finished joint because ApplySpring reads the bodies from it.
  ApplySpring(j);
  return j;
}

void WheelJoint2D::Apply() {
  auto* j = static_cast<b2WheelJoint*>(joint());
  if (!j) return;
  ApplySpring(j);
  j->EnableMotor(useMotor_);
  j->SetMotorSpeed(motor_.motorSpeed * kDeg2Rad);
  j->SetMaxMotorTorque(motor_.maxMotorTorque);
  j->GetBodyB()->SetAwake(true);
}

float WheelJoint2D::jointTranslation() const {
  auto* j = static_cast<b2WheelJoint*>(joint());
  return j ? j->GetJointTranslation() : 0.0f;
}

float WheelJoint2D::jointLinearSpeed() const {
  auto* j = static_cast<b2WheelJoint*>(joint());
  return j ? j->GetJointLinearSpeed() : 0.0f;
}

float WheelJoint2D::jointSpeed() const {
  auto* j = static_cast<b2WheelJoint*>(joint());
  return j ? j->GetJointAngularSpeed() * kRad2Deg : 0.0f;
}

}  // namespace pt
