/*
 * Drives a Box2D prismatic joint from stored angle, limit and motor settings. Create builds the
 * joint from all of them; later setters store a value and call Apply, which updates the live joint
 * or does nothing without one. The angle is the exception and goes through Remake.
 */
#include "engine/physics/SliderJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Internal.h"

namespace pt {

using namespace physics_detail;

void SliderJoint2D::SetAngle(float degrees) {
  angle_ = degrees;
  // Box2D fixes the axis when the joint is made: make it again, same pose.
  Remake();
}

void SliderJoint2D::SetUseLimits(bool on) {
  useLimits_ = on;
  Apply();
}

void SliderJoint2D::SetLimits(JointTranslationLimits2D l) {
  limits_ = l;
  Apply();
}

void SliderJoint2D::SetUseMotor(bool on) {
  useMotor_ = on;
  Apply();
}

void SliderJoint2D::SetMotor(JointMotor2D m) {
  motor_ = m;
  Apply();
}

b2Joint* SliderJoint2D::Create(const Bodies& b) {
  auto def = AnchoredDef<b2PrismaticJointDef>(b, enableCollision);
  // Unit vector of the slide: 0 degrees gives (1, 0), 90 gives (0, 1).
  def.localAxisA = b2Vec2(std::cos(angle_ * kDeg2Rad), std::sin(angle_ * kDeg2Rad));
  def.referenceAngle = ReferenceAngle(b);
  def.enableLimit = useLimits_;
  // Box2D needs lower <= upper, so limits given as {2, 0} act as 0 to 2.
  def.lowerTranslation = std::min(limits_.min, limits_.max);
  def.upperTranslation = std::max(limits_.min, limits_.max);
  def.enableMotor = useMotor_;
  // The slide is linear, so the speed passes through without a degree conversion.
  def.motorSpeed = motor_.motorSpeed;
  def.maxMotorForce = motor_.maxMotorTorque;
  return box2d().CreateJoint(&def);
}

void SliderJoint2D::Apply() {
  auto* j = static_cast<b2PrismaticJoint*>(joint());
  if (!j) return;
  j->EnableLimit(useLimits_);
  j->SetLimits(std::min(limits_.min, limits_.max), std::max(limits_.min, limits_.max));
  j->EnableMotor(useMotor_);
  j->SetMotorSpeed(motor_.motorSpeed);
  j->SetMaxMotorForce(motor_.maxMotorTorque);
  // A sleeping body isn't simulated, so it is woken to let the new settings act.
  j->GetBodyB()->SetAwake(true);
}

float SliderJoint2D::jointTranslation() const {
  auto* j = static_cast<b2PrismaticJoint*>(joint());
  // Zero also stands for having no joint.
  return j ? j->GetJointTranslation() : 0.0f;
}

float SliderJoint2D::jointSpeed() const {
  auto* j = static_cast<b2PrismaticJoint*>(joint());
  return j ? j->GetJointSpeed() : 0.0f;
}

}  // namespace pt
