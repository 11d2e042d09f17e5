#pragma once
// WheelJoint2D: a wheel on a sprung axle. The own body (the wheel) turns
// freely about its anchor, which may move only along the suspension axis of
// the connected body (the car; the world when there is none), held there by
// a damped spring. A motor turns the wheel.
//
//   auto* wheel = tyre->AddComponent<WheelJoint2D>();
//   wheel->connectedBody = car->GetComponent<Rigidbody2D>();
//   wheel->SetSuspension({0.7f, 4, 90});     // dampingRatio, frequency (Hz), axis angle
//   wheel->SetUseMotor(true);
//   wheel->SetMotor({-360, 50});             // degrees per second (negative: clockwise, drives right)
#include "engine/physics/Joint2D.h"

namespace pt {

// The axle's spring. A frequency of 0 makes the axle rigid.
struct JointSuspension2D {
  float dampingRatio = 0.7f;  // 0: bounces on, 1: settles without overshoot
  float frequency = 2.0f;     // Hz; stiffer above
  float angle = 90.0f;        // degrees, the axis in the connected body's frame (90: up)
  bool operator==(const JointSuspension2D&) const = default;
};

class WheelJoint2D : public Joint2D {
 public:
  JointSuspension2D suspension() const { return suspension_; }
  void SetSuspension(JointSuspension2D s);
  // The motor turns the wheel relative to the connected body: motorSpeed in
  // degrees per second (counter-clockwise positive), maxMotorTorque in N m.
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D m);
  // Limits of the axle's travel along the suspension axis (metres, 0 where
  // the joint was made).
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool on);
  JointTranslationLimits2D limits() const { return limits_; }
  void SetLimits(JointTranslationLimits2D l);

  // How far the axle has moved along the suspension axis (metres), and the
  // wheel's turning speed relative to the connected body (degrees per second).
  float jointTranslation() const;
  float jointLinearSpeed() const;
  float jointSpeed() const;

 protected:
  b2Joint* Create(const Bodies& b) override;
  void Apply() override;

 private:
  void ApplySpring(b2Joint* j) const;
  JointSuspension2D suspension_;
  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointTranslationLimits2D limits_;
};

}  // namespace pt
