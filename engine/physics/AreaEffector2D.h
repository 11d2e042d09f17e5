#pragma once
// AreaEffector2D: pushes the bodies inside the colliders of its object along
// one direction every fixed step, and may slow them down: wind, a fan, a hair
// dryer, a conveyor of air. Trigger colliders of the object push what
// overlaps them; solid ones push what touches them.
//
//   auto* fan = go->AddComponent<AreaEffector2D>();   // next to a trigger BoxCollider2D
//   fan->forceAngle = 90;          // up, turning with the object
//   fan->forceMagnitude = 30;      // newtons
//   fan->drag = 1;                 // bodies inside also slow down
#include "engine/object/Component.h"
#include "engine/object/Layers.h"
#include "engine/physics/Types.h"

namespace pt {

class Physics2D;

// Where the force acts on a body inside the area.
enum class EffectorSelection2D {
  Rigidbody = 0,  // at the body's centre of mass: pushes, never turns it
  Collider = 1,   // at the centre of each collider inside: may turn the body
};

class AreaEffector2D : public Component {
 public:
  // Direction of the force, degrees counter-clockwise from +x; in the
  // object's frame (turning with it) unless useGlobalAngle.
  float forceAngle = 0;
  bool useGlobalAngle = false;
  // Newtons. Each step a random amount in [-forceVariation, +forceVariation]
  // is added (drawn from the App's Random).
  float forceMagnitude = 0;
  float forceVariation = 0;
  // Extra linear and angular damping of the bodies inside (as Rigidbody2D's).
  float drag = 0;
  float angularDrag = 0;
  // Only colliders on these layers are affected (with useColliderMask off,
  // those the layer collision matrix lets meet the effector's layer).
  bool useColliderMask = true;
  LayerMask colliderMask = LayerMask::Everything();
  EffectorSelection2D forceTarget = EffectorSelection2D::Rigidbody;

  // The force's world direction (unit) right now.
  Vec2 forceDirection() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  // Pushes and slows what is inside, before a step of `dt` seconds.
  void Apply(float dt);
  Physics2D* world_ = nullptr;
};

}  // namespace pt
