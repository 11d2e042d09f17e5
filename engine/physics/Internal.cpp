/*
 * Geometry and lookup helpers for the physics code. Poses and change checks work on Transforms,
 * while the shape and query helpers work directly on Box2D fixtures. Overlap queries run in two
 * stages: a bounding box gathers candidate fixtures, then an exact shape test keeps the colliders
 * that really touch. The circle cast handles one fixture at a time and refines Box2D's answer with
 * distance measurements. Nothing here keeps state between calls.
 */
#include "engine/physics/Internal.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace pt::physics_detail {

// Meant to be compared for equality with a stored sum. With versions 3, 5 and 2 on the chain the
// result is 10, and one more change to the middle Transform makes it 11. A null `stop` sums up to
// the root; `t` equal to `stop` gives 0.
std::uint64_t ChainVersion(const Transform* t, const Transform* stop) {
  std::uint64_t sum = 0;
  for (; t && t != stop; t = t->parent()) sum += t->version();
  return sum;
}

void SetWorldPose(Transform& t, Vec2 p, float degrees) {
  // Without a parent, local and world pose are the same, so the local setters are enough; under a
  // parent the world setters must do the conversion.
  if (!t.parent()) {
    t.SetLocalPosition({p, t.localPosition().z});
    t.SetLocalRotationZ(degrees);
  } else {
    t.SetPosition({p, t.position().z});
    t.SetRotationZ(degrees);
  }
}

bool SameAffine(const Affine2& a, const Affine2& b) {
  // The tolerance grows with the size of the first value: 0.0001 around 0, but about 0.01 around
  // 100, where floats are coarser. A NaN compares as different.
  auto near = [](float x, float y) { return std::fabs(x - y) <= 1e-4f * (1.0f + std::fabs(x)); };
  return near(a.a, b.a) && near(a.b, b.b) && near(a.c, b.c) && near(a.d, b.d) && near(a.tx, b.tx) &&
         near(a.ty, b.ty);
}

bool MakePolygon(const std::vector<Vec2>& points, b2PolygonShape& out) {
  // Box2D welds points closer than half a linear slop and needs a real area.
  std::vector<b2Vec2> kept;
  // Each point is checked against all the kept ones, not just the previous one, so an outline that
  // repeats its first point at the end loses the duplicate.
  for (Vec2 p : points) {
    bool close = std::any_of(kept.begin(), kept.end(), [&](const b2Vec2& k) {
      return b2DistanceSquared(k, B(p)) < b2_linearSlop * b2_linearSlop;
    });
    if (!close) kept.push_back(B(p));
  }
  // Counted after welding, because only the kept points reach Box2D, which accepts 3 to
  // b2_maxPolygonVertices of them.
  if (kept.size() < 3 || kept.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
  // Twice the signed area, so a unit square gives 2 or -2 depending on winding; fabs accepts both.
  // Points on one line, such as (0,0), (1,0), (2,0), sum to 0 and are refused.
  float area2 = 0;
  for (std::size_t i = 0; i < kept.size(); ++i) area2 += b2Cross(kept[i], kept[(i + 1) % kept.size()]);
  if (std::fabs(area2) < 1e-5f) return false;
  // Set builds the convex hull, so a concave outline is filled out and inner points disappear.
  out.Set(kept.data(), static_cast<int32>(kept.size()));
  return out.m_count >= 3;
}

Vec2 VelocityOf(const Collider2D* c) {
  Rigidbody2D* rb = c->attachedRigidbody();
  return rb && rb->body() ? V(rb->body()->GetLinearVelocity()) : Vec2{};
}

bool IsAwake(const Collider2D* c) {
  Rigidbody2D* rb = c->attachedRigidbody();
  return rb && rb->body() && rb->body()->IsAwake();
}

bool HasMessageTargets(const GameObject* go) {
  for (auto& c : go->components()) {
    Component* p = c.get();
    // dynamic_cast also matches derived classes, so every kind of collider and joint is skipped
    // here.
    if (dynamic_cast<Transform*>(p) || dynamic_cast<Rigidbody2D*>(p) || dynamic_cast<Collider2D*>(p) ||
        dynamic_cast<Joint2D*>(p))
      continue;
    return true;
  }
  return false;
}

// Looping over this copy stays valid when components are added to or removed from the object
// meanwhile.
std::vector<Ref<Component>> Snapshot(const GameObject* go) {
  std::vector<Ref<Component>> out;
  out.reserve(go->components().size());
  for (auto& c : go->components()) out.emplace_back(c.get());
  return out;
}

// Gives candidates only: Box2D compares the box with its enlarged broad-phase boxes, and may
// report a fixture with several children more than once.
std::vector<b2Fixture*> QueryFixtures(const b2World& world, const b2AABB& box) {
  struct Callback : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
      found.push_back(f);
      // Returning true keeps the query going; false would end it at the first fixture.
      return true;
    }
  } cb;
  world.QueryAABB(&cb, box);
  return std::move(cb.found);
}

// For a sweep from (0,0) to (3,-1) with radius 0.5 the box runs from (-0.5,-1.5) to (3.5,0.5).
b2AABB AabbOfSweep(Vec2 from, Vec2 to, float radius) {
  b2AABB box;
  box.lowerBound = {std::min(from.x, to.x) - radius, std::min(from.y, to.y) - radius};
  box.upperBound = {std::max(from.x, to.x) + radius, std::max(from.y, to.y) + radius};
  return box;
}

std::vector<Collider2D*> OverlapShape(const b2World& world, const b2AABB& box, const b2Shape& shape,
                                      const std::function<bool(const b2Fixture*)>& accept) {
  std::vector<Collider2D*> out;
  // `shape` is given in world coordinates, hence the identity transform on its side of the test.
  b2Transform identity;
  identity.SetIdentity();
  for (b2Fixture* f : QueryFixtures(world, box)) {
    Collider2D* c = ColliderOf(f);
    // A collider can own several fixtures; once one has hit, the others are skipped before the
    // costlier exact test.
    if (!accept(f) || std::find(out.begin(), out.end(), c) != out.end()) continue;
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
      if (b2TestOverlap(f->GetShape(), child, &shape, 0, f->GetBody()->GetTransform(), identity)) {
        out.push_back(c);
        break;
      }
  }
  return out;
}

namespace {

// Distance from a fixture child to a point circle, with the closest point on the fixture.
b2DistanceOutput DistanceTo(const b2DistanceProxy& shape, const b2Transform& xf, Vec2 center, float radius) {
  // The proxy keeps a pointer to this point, so it must stay alive until b2Distance returns.
  b2Vec2 vertex = B(center);
  b2DistanceInput in;
  in.proxyA = shape;
  in.proxyB.Set(&vertex, 1, radius);
  in.transformA = xf;
  in.transformB.SetIdentity();
  // Radii count, so the result is the gap between the surfaces and not between the cores; it does
  // not go below 0.
  in.useRadii = true;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  return out;
}

}  // namespace

// `dir` must have unit length, since `along` is used as metres of travel. Every child is tried and
// the earliest hit wins; an empty result means none was reached within `length`.
std::optional<CastResult> CircleCastFixture(const b2Fixture* f, Vec2 origin, float radius, Vec2 dir, float length) {
  std::optional<CastResult> best;
  const b2Transform& xf = f->GetBody()->GetTransform();
  for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
    b2DistanceProxy proxy;
    proxy.Set(f->GetShape(), child);
    b2DistanceOutput start = DistanceTo(proxy, xf, origin, radius);
    if (start.distance <= 0.0f) {  // already touching at the start
      // No later child can beat a travel of 0, so the search ends here. The normal simply opposes
      // the motion.
      best = CastResult{V(start.pointA), -dir, 0.0f};
      break;
    }
    b2Vec2 vertex = B(origin);
    b2ShapeCastInput in;
    in.proxyA = proxy;
    in.proxyB.Set(&vertex, 1, radius);
    in.transformA = xf;
    in.transformB.SetIdentity();
    in.translationB = B(dir * length);
    b2ShapeCastOutput out;
    if (!b2ShapeCast(&out, &in)) continue;
    float along = out.lambda * length;
    // Box2D stops a little inside the surface; step back to the touching point.
    Vec2 center = origin + dir * along;
    // Radius 0 measures from the circle's centre, so comparing the distance with `radius` shows
    // how deep the circle sits.
    b2DistanceOutput core = DistanceTo(proxy, xf, center, 0.0f);
    Vec2 normal = (center - V(core.pointA)).Normalized();
    // A centre lying on the surface gives no direction, so the motion supplies one.
    if (normal.SqrLength() == 0) normal = -dir;
    float penetration = radius - core.distance;
    float facing = Vec2::Dot(-dir, normal);
    // The depth is measured along the normal but the circle backs up along `dir`, hence the
    // division. With radius 0.5, distance 0.49 and facing 0.5, a depth of 0.01 becomes a step of
    // 0.02. Grazing hits are left alone, as a tiny divisor would throw the circle far back, and
    // the clamp keeps it from going behind the origin.
    if (penetration > 0 && facing > 1e-3f) along = std::max(0.0f, along - penetration / facing);
    center = origin + dir * along;
    // The centre has moved, so contact point and normal are measured again; the earlier normal
    // stays if this one has no length.
    b2DistanceOutput touch = DistanceTo(proxy, xf, center, 0.0f);
    Vec2 n = (center - V(touch.pointA)).Normalized();
    if (n.SqrLength() > 0) normal = n;
    if (!best || along < best->along) best = CastResult{V(touch.pointA), normal, along};
  }
  return best;
}

}  // namespace pt::physics_detail
