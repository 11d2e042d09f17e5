#pragma once
// SliderJoint2D: a prismatic joint. The own body slides along one axis of the
// connected body (or of the world when there is none) and never turns
// relative to it: drawers, pistons, lifts, a sliding door.
//
//   auto* slider = go->AddComponent<SliderJoint2D>();
//   slider->SetAngle(90);                    // up and down
//   slider->SetUseLimits(true);
//   slider->SetLimits({0, 2});               // metres from where it was made
//   slider->SetUseMotor(true);
//   slider->SetMotor({1.5f, 500});           // m/s, newtons
#include "engine/physics/Joint2D.h"

namespace pt {

class SliderJoint2D : public Joint2D {
 public:
  // Direction of the slide in degrees, counter-clockwise from +x, in the
  // connected body's frame (world degrees when connected to the world).
  float angle() const { return angle_; }
  void SetAngle(float degrees);
  // Translation limits along the axis, metres, 0 where the joint was made.
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool on);
  JointTranslationLimits2D limits() const { return limits_; }
  void SetLimits(JointTranslationLimits2D l);
  // The motor drives the slide: motorSpeed in m/s along the axis,
  // maxMotorTorque is the largest force it may use (newtons).
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D m);

  // Metres along the axis since the joint was made, and its rate (m/s).
  float jointTranslation() const;
  float jointSpeed() const;

 protected:
  b2Joint* Create(const Bodies& b) override;
  void Apply() override;

 private:
  float angle_ = 0;
  bool useLimits_ = false;
  JointTranslationLimits2D limits_;
  bool useMotor_ = false;
  JointMotor2D motor_;
};

}  // namespace pt
