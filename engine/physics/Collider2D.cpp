/*
 * Turns the settings of colliders into shapes for the physics world. Collider2D carries the shared
 * life cycle: Awake finds the Physics2D service, OnEnable and OnDisable attach and detach the
 * collider there, and a setter stores its value and then updates or rebuilds what is already in
 * the world. The shape classes differ in BuildShapes, which maps local geometry through toBody and
 * appends polygons, circles or segments to the sink. The queries bounds, OverlapPoint and
 * IsTouching read the live Box2D fixtures, not the stored settings.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/object/App.h"
#include "engine/physics/Decompose.h"
#include "engine/physics/Internal.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace pt {

using namespace physics_detail;

namespace {
// How much a map stretches lengths at most: radii grow with the larger scale.
float RadiusScale(const Affine2& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

// The offset is added before the map, so scale and rotation act on it too: with a scale of 2 and
// offset (1, 0), the point (-0.5, -0.5) lands on (1, -1).
std::vector<Vec2> Mapped(const Affine2& m, const std::vector<Vec2>& pts, Vec2 offset) {
  std::vector<Vec2> out;
  out.reserve(pts.size());
  for (Vec2 p : pts) out.push_back(m.Apply(p + offset));
  return out;
}

// Corners run counter-clockwise from the lower left, the order ShapeSink asks for, as long as both
// halves are non-negative.
std::vector<Vec2> BoxPoints(Vec2 center, Vec2 half) {
  return {center + Vec2{-half.x, -half.y}, center + Vec2{half.x, -half.y}, center + Vec2{half.x, half.y},
          center + Vec2{-half.x, half.y}};
}
}  // namespace

// ---------------------------------------------------------------- Collider2D

void Collider2D::Awake() { world_ = &app().GetService<Physics2D>(); }

void Collider2D::OnEnable() { world_->AttachCollider(this); }

void Collider2D::OnDisable() { world_->DetachCollider(this, true); }

void Collider2D::OnTransformParentChanged() {
  if (world_) world_->ColliderParentChanged(this);
}

// Outside the world slot_ is negative and nothing happens; the setters have stored their values by
// then, and BuildShapes reads them when shapes are next built.
void Collider2D::Rebuild() {
  if (world_ && slot_ >= 0) world_->RebuildCollider(this);
}

void Collider2D::SetIsTrigger(bool on) {
  if (on == isTrigger_) return;
  isTrigger_ = on;
  // Contacts change kind: the old ones end with their exits, new ones begin.
  if (world_ && slot_ >= 0) {
    world_->DetachCollider(this, true);
    world_->AttachCollider(this);
  }
}

void Collider2D::SetOffset(Vec2 o) {
  offset_ = o;
  Rebuild();
}

void Collider2D::SetDensity(float d) {
  density_ = std::max(d, 0.0f);
  // Box2D does not recompute a body's mass when a fixture's density changes, hence the RefreshMass
  // call after the loop.
  for (b2Fixture* f : fixtures_) f->SetDensity(density_);
  if (world_) world_->RefreshMass(host_);
}

void Collider2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> m) {
  material_ = m;
  if (world_) world_->ApplyMaterial(this);
}

PhysicsMaterial2D Collider2D::effectiveMaterial() const {
  if (material_) return *material_;
  if (host_ && host_->sharedMaterial()) return *host_->sharedMaterial();
  return {};
}

Rect Collider2D::bounds() const {
  bool any = false;
  b2AABB total;
  for (b2Fixture* f : fixtures_)
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
      // A default b2AABB holds no usable values, so the first box is copied and only later ones
      // are combined.
      if (any) total.Combine(box);
      else total = box;
      any = true;
    }
  if (!any) return {};
  return {total.lowerBound.x, total.lowerBound.y, total.upperBound.x - total.lowerBound.x,
          total.upperBound.y - total.lowerBound.y};
}

bool Collider2D::OverlapPoint(Vec2 p) const {
  return std::any_of(fixtures_.begin(), fixtures_.end(), [&](b2Fixture* f) { return f->TestPoint(B(p)); });
}

bool Collider2D::IsTouching(const Collider2D* other) const {
  if (!other || fixtures_.empty()) return false;
  // The list holds the contacts of the whole body, sibling colliders included, and also pairs
  // whose boxes merely overlap; so both ends are compared and IsTouching is asked.
  for (b2ContactEdge* e = fixtures_.front()->GetBody()->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    if (!c->IsTouching()) continue;
    Collider2D* a = ColliderOf(c->GetFixtureA());
    Collider2D* b = ColliderOf(c->GetFixtureB());
    if ((a == this && b == other) || (b == this && a == other)) return true;
  }
  return false;
}

// ---------------------------------------------------------------- shapes

void BoxCollider2D::SetSize(Vec2 s) {
  size_ = s;
  Rebuild();
}

void BoxCollider2D::SetEdgeRadius(float r) {
  edgeRadius_ = std::max(r, 0.0f);
  Rebuild();
}

void BoxCollider2D::BuildShapes(const Affine2& toBody, ShapeSink& out) const {
  // fabs makes a negative size give the same box as its positive one and keeps the corner order.
  Vec2 half{std::fabs(size_.x) / 2, std::fabs(size_.y) / 2};
  out.polygons.push_back({Mapped(toBody, BoxPoints({}, half), offset()), edgeRadius_ * RadiusScale(toBody)});
}

void CircleCollider2D::SetRadius(float r) {
  radius_ = std::max(r, 0.0f);
  Rebuild();
}

void CircleCollider2D::BuildShapes(const Affine2& toBody, ShapeSink& out) const {
  out.circles.push_back({toBody.Apply(offset()), radius_ * RadiusScale(toBody)});
}

void CapsuleCollider2D::SetSize(Vec2 s) {
  size_ = s;
  Rebuild();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D d) {
  direction_ = d;
  Rebuild();
}

void CapsuleCollider2D::BuildShapes(const Affine2& toBody, ShapeSink& out) const {
  bool vertical = direction_ == CapsuleDirection2D::Vertical;
  float across = std::fabs(vertical ? size_.x : size_.y);
  float along = std::fabs(vertical ? size_.y : size_.x);
  float r = across / 2;
  float scale = RadiusScale(toBody);
  if (along <= across) {  // too short for a middle part: a circle
    out.circles.push_back({toBody.Apply(offset()), r * scale});
    return;
  }
  Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
  // The centres sit r short of each tip. The default size (0.5, 1) gives r = 0.25, end = (0, 0.25)
  // and a middle box of half extents (0.25, 0.25), so the circles reach y = 0.5 and -0.5.
  Vec2 end = axis * (along / 2 - r);
  Vec2 half = vertical ? Vec2{r, along / 2 - r} : Vec2{along / 2 - r, r};
  out.polygons.push_back({Mapped(toBody, BoxPoints({}, half), offset()), 0});
  out.circles.push_back({toBody.Apply(offset() + end), r * scale});
  out.circles.push_back({toBody.Apply(offset() - end), r * scale});
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> p) {
  points_ = std::move(p);
  Rebuild();
}

std::vector<std::vector<Vec2>> PolygonCollider2D::ConvexPieces() const {
  return DecomposeConvex(points_, b2_maxPolygonVertices);
}

void PolygonCollider2D::BuildShapes(const Affine2& toBody, ShapeSink& out) const {
  for (auto& piece : ConvexPieces()) out.polygons.push_back({Mapped(toBody, piece, offset()), 0});
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> p) {
  points_ = std::move(p);
  Rebuild();
}

void EdgeCollider2D::SetEdgeRadius(float r) {
  edgeRadius_ = std::max(r, 0.0f);
  Rebuild();
}

void EdgeCollider2D::BuildShapes(const Affine2& toBody, ShapeSink& out) const {
  auto pts = Mapped(toBody, points_, offset());
  // Starting at 1 makes n points give n - 1 segments, and none for zero or one point.
  for (std::size_t i = 1; i < pts.size(); ++i)
    out.segments.push_back({pts[i - 1], pts[i], edgeRadius_ * RadiusScale(toBody)});
}

}  // namespace pt
