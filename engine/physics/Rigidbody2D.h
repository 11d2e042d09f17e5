#pragma once
// Rigidbody2D: puts its object (and the colliders below it) under the control
// of the physics world. Values set before the body exists are kept and applied
// when it is created.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/physics/Types.h"

class b2Body;
class b2Joint;

namespace pt {

class Physics2D;

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D t);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool k) { SetBodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
  bool simulated() const { return simulated_; }
  void SetSimulated(bool on);

  // Mass: the given value, or from the colliders' densities with useAutoMass.
  float mass() const;
  void SetMass(float m);
  bool useAutoMass() const { return useAutoMass_; }
  void SetUseAutoMass(bool on);
  float inertia() const;
  // Local centre of mass; setting it overrides the one from the colliders.
  Vec2 centerOfMass() const;
  void SetCenterOfMass(Vec2 local);
  Vec2 worldCenterOfMass() const;

  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float s);
  float drag() const { return drag_; }
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  RigidbodyConstraints2D constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D c);
  bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation); }
  CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode2D m);
  // Sleeping (see RigidbodySleepMode2D). StartAsleep takes effect when the
  // body is created or enabled again; changing to it later only allows
  // sleep. A body whose velocity is set to a non-zero value (a walking
  // character sets it every fixed step) is woken by that, so it never falls
  // asleep while it walks.
  RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
  void SetSleepMode(RigidbodySleepMode2D mode);
  // Shorthand for sleepMode NeverSleep (off: StartAwake).
  bool neverSleep() const { return sleepMode_ == RigidbodySleepMode2D::NeverSleep; }
  void SetNeverSleep(bool on);

  // How the body is drawn between physics steps (see Interpolation.h): the
  // Transform always reads the physics pose; the drawn pose is the one
  // between the last two steps (Interpolate) or ahead of the last one by its
  // velocity (Extrapolate).
  RigidbodyInterpolation2D interpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation2D mode);
  // Where the body is drawn this frame (the physics pose without
  // interpolation): what a camera that follows the body should follow.
  Vec2 drawnPosition() const;
  float drawnRotation() const;

  // Default material of the colliders that have none of their own.
  std::optional<PhysicsMaterial2D> sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::optional<PhysicsMaterial2D> m);

  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  // Degrees per second.
  float angularVelocity() const;
  void SetAngularVelocity(float degPerSecond);

  // World pose of the body; setting it moves the body and its Transform at once.
  Vec2 position() const;
  void SetPosition(Vec2 p);
  float rotation() const;
  void SetRotation(float degrees);
  // Moves the body to the given pose over the next step, pushing what is in
  // the way (for kinematic bodies; dynamic ones are moved the same way).
  void MovePosition(Vec2 p);
  void MoveRotation(float degrees);

  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddRelativeForce(Vec2 localForce, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  Vec2 GetPointVelocity(Vec2 worldPoint) const;

  bool IsAwake() const;
  bool IsSleeping() const { return !IsAwake(); }
  void WakeUp();
  void Sleep();

  // The Box2D body while the component is active (null otherwise).
  b2Body* body() const { return body_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  friend class Physics2D;
  friend class PhysicsInterpolation;
  void ApplyMass();
  void KeepPreviousPose();
  // The drawn pose `fraction` of a step of `dt` seconds past the last step.
  void DrawnPose(float fraction, float dt, Vec2& position, float& radians) const;
  void ApplySettings();
  void RebuildConstraintJoints();

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  float mass_ = 1.0f;
  bool useAutoMass_ = false;
  std::optional<Vec2> centerOfMass_;
  float gravityScale_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
  RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
  std::optional<PhysicsMaterial2D> material_;
  Vec2 velocity_;          // kept while there is no body
  float angularVelocity_ = 0;

  Physics2D* world_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<b2Joint*> constraintJoints_;  // freezing joints to the ground
  Vec2 frozenAt_;                            // the locked coordinates
  std::uint64_t syncedVersion_ = 0;         // transform chain version after the last sync
  int slot_ = -1;                           // index in the world's body list
  int depth_ = 0;                           // Rigidbody2D ancestors above this one
  std::optional<Vec2> moveTarget_;
  std::optional<float> rotateTarget_;
  Vec2 velocityBeforeMove_;
  float angularVelocityBeforeMove_ = 0;
  RigidbodyInterpolation2D interpolation_ = RigidbodyInterpolation2D::None;
  Vec2 previousPosition_;      // the pose before the last step
  float previousAngle_ = 0;    // radians
  bool drawnActive_ = false;   // the Transform holds the drawn pose (while drawing)
  Vec2 drawnPosition_;
  float drawnAngle_ = 0;
};

}  // namespace pt
