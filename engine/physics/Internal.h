#pragma once
// Helpers shared by the physics sources; not part of the module's interface.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace pt {

class Collider2D;
class Component;
class GameObject;
class Joint2D;
class Transform;

namespace physics_detail {

// An unbounded query stops this far away (metres): far past any level, near
// enough that float fractions along it stay precise to a millimetre.
inline constexpr float kFarAway = 1.0e4f;

inline b2Vec2 B(Vec2 v) { return {v.x, v.y}; }
inline Vec2 V(const b2Vec2& v) { return {v.x, v.y}; }

inline Collider2D* ColliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
inline Joint2D* JointOf(b2Joint* j) { return reinterpret_cast<Joint2D*>(j->GetUserData().pointer); }

// Sum of the Transform versions from `t` up to (not including) `stop`: it
// changes whenever anything on that chain is moved, scaled or re-parented.
std::uint64_t ChainVersion(const Transform* t, const Transform* stop);
bool SameAffine(const Affine2& a, const Affine2& b);

// A convex polygon for Box2D; false when it is too small or degenerate.
bool MakePolygon(const std::vector<Vec2>& points, b2PolygonShape& out);

Vec2 VelocityOf(const Collider2D* c);
bool IsAwake(const Collider2D* c);
// Whether the object has a component that may want physics messages (any
// component but the transform and the physics module's own).
bool HasMessageTargets(const GameObject* go);
std::vector<Ref<Component>> Snapshot(const GameObject* go);

std::vector<b2Fixture*> QueryFixtures(const b2World& world, const b2AABB& box);
b2AABB AabbOfSweep(Vec2 from, Vec2 to, float radius);
std::vector<Collider2D*> OverlapShape(const b2World& world, const b2AABB& box, const b2Shape& shape,
                                      const std::function<bool(const b2Fixture*)>& accept);

// The part every joint definition shares: which body is which (Box2D's body
// A is the connected body or the ground, B the joint's own), where the
// anchors sit on each, whether the two bodies still collide.
template <class Def, class Bodies> Def AnchoredDef(const Bodies& b, bool collide) {
  Def def;
  def.bodyA = b.connected;
  def.bodyB = b.own;
  def.localAnchorA = b.connected->GetLocalPoint(B(b.connectedAnchor));
  def.localAnchorB = b.own->GetLocalPoint(B(b.ownAnchor));
  def.collideConnected = collide;
  return def;
}

// Puts a Transform at a world position and angle (degrees), keeping its z.
void SetWorldPose(Transform& t, Vec2 p, float degrees);

struct CastResult {
  Vec2 point, normal;
  float along;
};
// A circle moving from `origin` along unit `dir` for `length` against one fixture.
std::optional<CastResult> CircleCastFixture(const b2Fixture* f, Vec2 origin, float radius, Vec2 dir, float length);

}  // namespace physics_detail
}  // namespace pt
