#pragma once
// Joints between the body of their own object and `connectedBody` (or a fixed
// point of the world when it is null). Anchors are local points of each
// object; with autoConfigureConnectedAnchor the connected anchor is taken
// where the own anchor is when the joint is made. A joint whose reaction
// force or torque goes over its break value is removed after the step and
// OnJointBreak2D reaches the components of its object.
#include "engine/object/Component.h"
#include "engine/physics/Types.h"

class b2Joint;
class b2Body;
class b2World;
struct b2JointDef;

namespace pt {

class Physics2D;

struct JointAngleLimits2D {
  float min = 0;  // degrees, relative to the angle when the joint was made
  float max = 0;
  bool operator==(const JointAngleLimits2D&) const = default;
};

// Translation limits of a slider or a wheel's axle, metres along the axis
// from where the joint was made.
struct JointTranslationLimits2D {
  float min = 0;
  float max = 0;
  bool operator==(const JointTranslationLimits2D&) const = default;
};

// A joint's motor. Turning joints: motorSpeed in degrees per second,
// maxMotorTorque in N m; SliderJoint2D: metres per second and newtons.
struct JointMotor2D {
  float motorSpeed = 0;
  float maxMotorTorque = 10000;
  bool operator==(const JointMotor2D&) const = default;
};

class Joint2D : public Component {
 public:
  Ref<Rigidbody2D> connectedBody;
  Vec2 anchor;
  Vec2 connectedAnchor;
  bool autoConfigureConnectedAnchor = true;
  bool enableCollision = false;
  float breakForce = kInfinity;
  float breakTorque = kInfinity;

  Rigidbody2D* attachedRigidbody() const;
  // Reaction of the last step (zero while the joint is not in the world).
  Vec2 reactionForce() const;
  float reactionTorque() const;
  bool inWorld() const { return joint_ != nullptr; }
  b2Joint* joint() const { return joint_; }
  // Drops and makes the joint again, taking the auto-configured values (the
  // connected anchor, the reference angle, a distance) anew: call after
  // changing the public fields of a live joint (bodies, anchors, distances).
  // A joint that Box2D loses (one of its bodies was switched off, or moved
  // between parents) is made again by itself and keeps them.
  void Recreate();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  struct Bodies {
    b2Body* own;
    b2Body* connected;
    Vec2 ownAnchor;        // world
    Vec2 connectedAnchor;  // world
    // First made for these bodies: auto-configured values are taken now;
    // otherwise the joint is made again and keeps those it took.
    bool configure = true;
  };

 protected:
  // Makes the Box2D joint once both bodies exist.
  virtual b2Joint* Create(const Bodies& b) = 0;
  // Re-applies changed settings to the live joint.
  virtual void Apply() {}
  // Makes the live joint again for a setting Box2D fixes at creation (an
  // axis), keeping the configured anchors and reference angle.
  void Remake();
  // The own body's angle minus the connected one's (radians) when the joint
  // was first made for these bodies.
  float ReferenceAngle(const Bodies& b);
  b2World& box2d() const;

 private:
  friend class Physics2D;
  Physics2D* world_ = nullptr;
  b2Joint* joint_ = nullptr;
  bool connectedWasSet_ = false;  // a connected body was given (and may since have died)
  bool pending_ = false;
  bool warned_ = false;  // told the log it has no body to hold
  bool configured_ = false;        // made at least once; what it took is kept
  bool configuredToWorld_ = false;  // ... for the world
  Ref<Rigidbody2D> configuredWith_;  // ... for this connected body
  float referenceAngle_ = 0;
  Vec2 lastForce_;
  float lastTorque_ = 0;
};

class HingeJoint2D : public Joint2D {
 public:
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool on) { useLimits_ = on; Apply(); }
  JointAngleLimits2D limits() const { return limits_; }
  void SetLimits(JointAngleLimits2D l) { limits_ = l; Apply(); }
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on) { useMotor_ = on; Apply(); }
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D m) { motor_ = m; Apply(); }
  // Degrees, own body relative to the connected one since the joint was made.
  float jointAngle() const;
  float jointSpeed() const;

 protected:
  b2Joint* Create(const Bodies& b) override;
  void Apply() override;

 private:
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
  bool useMotor_ = false;
  JointMotor2D motor_;
};

// Keeps the anchors at `distance` (or at most that far with maxDistanceOnly).
class DistanceJoint2D : public Joint2D {
 public:
  float distance = 1.0f;
  bool autoConfigureDistance = true;
  bool maxDistanceOnly = false;

 protected:
  b2Joint* Create(const Bodies& b) override;
};

// A damped spring of rest length `distance`; frequency 0 makes it rigid.
class SpringJoint2D : public Joint2D {
 public:
  float distance = 1.0f;
  bool autoConfigureDistance = true;
  float frequency = 1.0f;
  float dampingRatio = 0.0f;

 protected:
  b2Joint* Create(const Bodies& b) override;
};

// Holds both bodies at their relative pose; a frequency above 0 softens it.
class FixedJoint2D : public Joint2D {
 public:
  float frequency = 0.0f;
  float dampingRatio = 0.0f;

 protected:
  b2Joint* Create(const Bodies& b) override;
};

}  // namespace pt
