// Queries against the world: rays, circle casts and overlaps, filtered by
// layer mask and the trigger settings.
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Internal.h"
#include "engine/physics/Rigidbody2D.h"

namespace pt {

using namespace physics_detail;

// Shared filter of the casts and overlaps. A fixture with no collider behind it is refused, and
// the layer is read from the GameObject at query time, whereas ShouldCollide uses the layer_ kept
// on the collider.
bool Physics2D::Accepts(const b2Fixture* f, LayerMask mask) const {
  const Collider2D* c = ColliderOf(f);
  if (!c || !mask.Contains(c->gameObject()->layer())) return false;
  return queriesHitTriggers || !c->isTrigger_;
}

namespace {

float RayLength(float distance) { return std::isfinite(distance) ? std::max(distance, 0.0f) : kFarAway; }

RaycastHit2D MakeHit(Collider2D* c, Vec2 point, Vec2 normal, float along, float distance) {
  RaycastHit2D h;
  h.collider = c;
  h.rigidbody = c->attachedRigidbody();
  h.transform = c->transform();
  h.point = point;
  h.normal = normal;
  h.distance = along;
  h.fraction = std::isfinite(distance) && distance > 0 ? along / distance : 0.0f;
  return h;
}

// Keeps the nearest hit per collider (a collider may have many fixtures), nearest first.
void SortAndMerge(std::vector<RaycastHit2D>& hits) {
  // The merge below relies on this order: the first hit seen for a collider is its nearest, so
  // fixtures hit at 3 and 5 leave only the 3.
  std::stable_sort(hits.begin(), hits.end(), [](auto& x, auto& y) { return x.distance < y.distance; });
  std::vector<RaycastHit2D> out;
  for (auto& h : hits)
    if (std::none_of(out.begin(), out.end(), [&](auto& o) { return o.collider == h.collider; })) out.push_back(h);
  hits = std::move(out);
}

}  // namespace

std::vector<RaycastHit2D> Physics2D::CastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                             LayerMask mask, bool nearestOnly) const {
  std::vector<RaycastHit2D> hits;
  Vec2 dir = direction.Normalized();
  // Without a direction there is no cast, so even a collider around the origin is not reported.
  if (dir.SqrLength() == 0) return hits;
  float length = RayLength(distance);
  Vec2 end = origin + dir * length;
  if (radius <= 0) {
    struct Callback : b2RayCastCallback {
      const Physics2D* self;
      LayerMask mask;
      bool nearestOnly;
      float length, distance;
      std::vector<RaycastHit2D>* hits;
      // Box2D reports fixtures in no particular order, and the return value steers it: -1 skips
      // the fixture, the fraction clips the ray there, 1 carries on at full length. With length
      // 10, a hit at fraction 0.4 is 4 along, and a nearest-only cast then looks no further than
      // 4.
      float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        if (!self->Accepts(f, mask)) return -1.0f;
        hits->push_back(MakeHit(ColliderOf(f), V(p), V(n), fraction * length, distance));
        return nearestOnly ? fraction : 1.0f;
      }
    } cb;
    cb.self = this;
    cb.mask = mask;
    cb.nearestOnly = nearestOnly;
    cb.length = length;
    cb.distance = distance;
    cb.hits = &hits;
    // Box2D asserts that a ray has some length, so a zero distance leaves only the start test
    // below.
    if (length > 0) world_->RayCast(&cb, B(origin), B(end));
    // Box2D's ray cast does not report a shape the ray starts inside, hence the separate point
    // test. Edge shapes have no inside and never match it.
    if (queriesStartInColliders)
      for (b2Fixture* f : QueryFixtures(*world_, AabbOfSweep(origin, origin, 0)))
        if (Accepts(f, mask) && f->TestPoint(B(origin)))
          hits.push_back(MakeHit(ColliderOf(f), origin, -dir, 0, distance));
  } else {
    // The swept bounds only pick candidates; CircleCastFixture decides each one.
    for (b2Fixture* f : QueryFixtures(*world_, AabbOfSweep(origin, end, radius))) {
      if (!Accepts(f, mask)) continue;
      auto cast = CircleCastFixture(f, origin, radius, dir, length);
      if (!cast || (cast->along == 0 && !queriesStartInColliders)) continue;
      hits.push_back(MakeHit(ColliderOf(f), cast->point, cast->normal, cast->along, distance));
      // The circle's centre at the moment of contact, while `point` is where it touches.
      hits.back().centroid = origin + dir * cast->along;
    }
  }
  SortAndMerge(hits);
  // Even a nearest-only cast can gather several hits, since a farther fixture may be reported
  // before a nearer one, so the cut must follow the sort.
  if (nearestOnly && hits.size() > 1) hits.resize(1);
  return hits;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
  auto hits = CastAll(origin, 0, direction, distance, mask, true);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
  return CastAll(origin, 0, direction, distance, mask, false);
}

RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) const {
  // The small minimum keeps a zero or negative radius out of CastAll's ray branch.
  auto hits = CastAll(origin, std::max(radius, 1e-4f), direction, distance, mask, true);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   LayerMask mask) const {
  return CastAll(origin, std::max(radius, 1e-4f), direction, distance, mask, false);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, LayerMask mask) const {
  b2CircleShape circle;
  circle.m_p = B(center);
  circle.m_radius = std::max(radius, 0.0f);
  b2AABB box;
  box.lowerBound = B(center - Vec2{radius, radius});
  box.upperBound = B(center + Vec2{radius, radius});
  // The box narrows the search and the circle is the exact test.
  return OverlapShape(*world_, box, circle, [&](const b2Fixture* f) { return Accepts(f, mask); });
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, LayerMask mask) const {
  auto all = OverlapCircleAll(center, radius, mask);
  // The first one found; nothing here orders the colliders by distance from the centre.
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, LayerMask mask) const {
  b2AABB box;
  box.lowerBound = B(point);
  box.upperBound = B(point);
  std::vector<Collider2D*> out;
  for (b2Fixture* f : QueryFixtures(*world_, box)) {
    Collider2D* c = ColliderOf(f);
    // The bounds query can return fixtures that merely lie near the point, so TestPoint settles
    // it. A collider with several fixtures over the point is listed once.
    if (Accepts(f, mask) && f->TestPoint(B(point)) && std::find(out.begin(), out.end(), c) == out.end())
      out.push_back(c);
  }
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask mask) const {
  auto all = OverlapPointAll(point, mask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask) const {
  b2PolygonShape boxShape;
  // SetAsBox takes half extents, so a size of 2 by 1 becomes 1 and 0.5. Negative sizes count by
  // magnitude, and a zero side becomes a thin sliver instead of a degenerate polygon.
  boxShape.SetAsBox(std::max(std::fabs(size.x) / 2, b2_linearSlop), std::max(std::fabs(size.y) / 2, b2_linearSlop),
                    B(center), angleDegrees * kDeg2Rad);
  // Drops the skin Box2D gives polygons, which would otherwise enlarge both the box and the bounds
  // computed next.
  boxShape.m_radius = 0;
  b2AABB box;
  // The corners already hold the centre and angle, so the transform is the identity.
  boxShape.ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0)), 0);
  return OverlapShape(*world_, box, boxShape, [&](const b2Fixture* f) { return Accepts(f, mask); });
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask) const {
  auto all = OverlapBoxAll(center, size, angleDegrees, mask);
  return all.empty() ? nullptr : all.front();
}

}  // namespace pt
