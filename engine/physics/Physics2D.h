#pragma once
// Physics2D: the App's physics world on Box2D. It steps once per fixed step,
// keeps bodies and Transforms in sync, delivers the contact messages after the
// step (never from inside Box2D), breaks joints, and answers queries.
//
//   auto& physics = app.GetService<Physics2D>();
//   if (auto hit = physics.Raycast(origin, Vec2{0, -1}, 10, mask)) ...
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Layers.h"
#include "engine/object/Service.h"
#include "engine/physics/DebugGeometry.h"
#include "engine/physics/Types.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;
class b2Joint;
struct b2ContactImpulse;

namespace pt {

class App;
class Component;
class Collider2D;
class Rigidbody2D;
class Joint2D;
class AreaEffector2D;
class ContactEvents;

class Physics2D : public Service {
 public:
  explicit Physics2D(App& app);
  ~Physics2D() override;

  // Runs after the other fixed-step services (which may move things).
  int order() const override { return 100; }
  void OnFixedStep(App& app) override;

  // Settings.
  Vec2 gravity() const;
  void SetGravity(Vec2 g);
  bool queriesHitTriggers = true;
  // Rays and circle casts that start inside a collider hit it at distance 0
  // (normal against the direction); off, they only find surfaces ahead.
  bool queriesStartInColliders = true;
  int velocityIterations = 8;
  int positionIterations = 3;

  // The layer collision matrix: colliders on ignored layer pairs pass through
  // each other and never meet.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  LayerMask GetLayerCollisionMask(int layer) const;
  void SetLayerCollisionMask(int layer, LayerMask mask);

  // Queries. `distance` may be kInfinity. Colliders on layers outside `mask`
  // are skipped; triggers are hit unless queriesHitTriggers is off.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                       LayerMask mask = LayerMask::Everything()) const;
  // Every hit, nearest first.
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                       LayerMask mask = LayerMask::Everything()) const;
  RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = kInfinity,
                          LayerMask mask = LayerMask::Everything()) const;
  std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance = kInfinity,
                                          LayerMask mask = LayerMask::Everything()) const;
  Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::Everything()) const;
  std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = LayerMask::Everything()) const;
  Collider2D* OverlapPoint(Vec2 point, LayerMask mask = LayerMask::Everything()) const;
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask = LayerMask::Everything()) const;
  Collider2D* OverlapBox(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask = LayerMask::Everything()) const;
  std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees,
                                         LayerMask mask = LayerMask::Everything()) const;

  // One step of `dt` seconds with its syncing and messages, as the fixed step does.
  void Simulate(float dt);
  // Number of steps taken so far.
  std::uint64_t stepCount() const { return stepCount_; }

  // The overlay's view of the world.
  DebugGeometry CollectDebugGeometry() const;
  // Set by the F1 key or --physics-debug; the overlay drawer reads it.
  bool debugDraw = false;

  std::size_t bodyCount() const { return bodies_.size(); }
  std::size_t colliderCount() const { return colliders_.size(); }
  b2World& world() { return *world_; }

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class Joint2D;
  friend class AreaEffector2D;
  friend class PhysicsInterpolation;
  class Listener;

  // Bodies.
  void AddBody(Rigidbody2D* rb);
  void RemoveBody(Rigidbody2D* rb);
  void BodyParentChanged(Rigidbody2D* rb);
  void ColliderParentChanged(Collider2D* c);
  static int BodyDepth(const Rigidbody2D* rb);
  void RehostCollidersUnder(Rigidbody2D* rb);
  void RefreshMass(Rigidbody2D* rb);
  void TeleportBody(Rigidbody2D* rb);

  // Colliders.
  void AttachCollider(Collider2D* c);
  void DetachCollider(Collider2D* c, bool sendExits);
  void RebuildCollider(Collider2D* c);
  void BuildFixtures(Collider2D* c);
  void DestroyFixtures(Collider2D* c);
  void ApplyMaterial(Collider2D* c);
  Rigidbody2D* FindHost(const Collider2D* c) const;
  Affine2 ObjectToBody(const Collider2D* c) const;
  bool ShouldCollide(const Collider2D* a, const Collider2D* b) const;

  // Joints.
  void AddJoint(Joint2D* j);
  void RemoveJoint(Joint2D* j);
  void CreatePendingJoints();
  void JointLost(b2Joint* j);
  b2Body* groundBody();

  // Effectors.
  void AddEffector(AreaEffector2D* e);
  void RemoveEffector(AreaEffector2D* e);
  void ApplyEffectors(float dt);

  // Steps.
  // True (with an error in the log) while Box2D steps: the world must not
  // change then, as b2World::IsLocked() asserts.
  bool Locked(const char* what) const;
  void SyncBeforeStep(float dt);
  void SyncAfterStep();
  static void WritePose(Rigidbody2D& rb);
  static void HoldFrozenAxes(Rigidbody2D& rb);
  void BreakJoints(float dt);

  // Queries.
  bool Accepts(const b2Fixture* f, LayerMask mask) const;
  std::vector<RaycastHit2D> CastAll(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask,
                                    bool nearestOnly) const;

  App& app_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  b2Body* ground_ = nullptr;
  std::array<std::uint32_t, 32> collisionMask_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Joint2D*> joints_;
  std::vector<AreaEffector2D*> effectors_;
  std::uint32_t nextColliderId_ = 1;
  std::uint64_t stepCount_ = 0;
  bool stepping_ = false;  // inside Box2D's step: the world is locked
  std::unique_ptr<ContactEvents> contacts_;
  std::vector<Joint2D*> broken_;
};

// Adds the Physics2D service and registers the physics component types (needs
// InstallContent first).
void InstallPhysics(App& app);

}  // namespace pt
