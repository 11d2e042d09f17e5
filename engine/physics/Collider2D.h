#pragma once
// Colliders: the shapes of a body. A collider becomes fixtures of the nearest
// Rigidbody2D at or above its object (so child colliders make one compound
// body); with none above, it gets a static body of its own at its object.
// Sizes are in the object's local units; the object's scale applies.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/physics/Types.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace pt {

class Physics2D;

class Collider2D : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool on);
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 o);
  float density() const { return density_; }
  void SetDensity(float d);
  std::optional<PhysicsMaterial2D> sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::optional<PhysicsMaterial2D> m);
  // The material in use: this collider's, else its body's, else the default.
  PhysicsMaterial2D effectiveMaterial() const;

  Rigidbody2D* attachedRigidbody() const { return host_; }
  // World bounds of the fixtures (empty while the collider is not in the world).
  Rect bounds() const;
  bool OverlapPoint(Vec2 worldPoint) const;
  // Whether this collider touches `other` right now.
  bool IsTouching(const Collider2D* other) const;
  bool attached() const { return !fixtures_.empty() || attachedEmpty_; }
  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 protected:
  // Appends this collider's shapes in the body's frame; `toBody` maps the
  // object's local space into it.
  struct ShapeSink;
  virtual void BuildShapes(const Affine2& toBody, ShapeSink& out) const = 0;
  void Rebuild();

 private:
  friend class Physics2D;
  friend class ContactEvents;
  bool isTrigger_ = false;
  Vec2 offset_;
  float density_ = 1.0f;
  std::optional<PhysicsMaterial2D> material_;

  Physics2D* world_ = nullptr;
  Rigidbody2D* host_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body of a collider with no Rigidbody2D above
  std::vector<b2Fixture*> fixtures_;
  bool attachedEmpty_ = false;  // attached, but its shape is empty (no points)
  Affine2 builtWith_;           // the object-to-body map the fixtures were built with
  std::uint64_t syncedVersion_ = 0;
  int layer_ = 0;
  std::uint32_t id_ = 0;
  int slot_ = -1;
  std::size_t listenerCheckedAt_ = 0;  // component count when `listens_` was computed
  bool listens_ = false;
};

// Collects shapes while a collider is built: polygons (convex, at most eight
// points, counter-clockwise), circles and two-sided segments.
struct Collider2D::ShapeSink {
  struct Polygon {
    std::vector<Vec2> points;
    float radius = 0;
  };
  struct Circle {
    Vec2 center;
    float radius;
  };
  struct Segment {
    Vec2 a, b;
    float radius;
  };
  std::vector<Polygon> polygons;
  std::vector<Circle> circles;
  std::vector<Segment> segments;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s);
  // Rounds the corners: the box grows outwards by this radius.
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float r);

 protected:
  void BuildShapes(const Affine2& toBody, ShapeSink& out) const override;

 private:
  Vec2 size_{1, 1};
  float edgeRadius_ = 0;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r);

 protected:
  void BuildShapes(const Affine2& toBody, ShapeSink& out) const override;

 private:
  float radius_ = 0.5f;
};

// A stadium: two half-circles joined by a box, along `direction`.
class CapsuleCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s);
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D d);

 protected:
  void BuildShapes(const Affine2& toBody, ShapeSink& out) const override;

 private:
  Vec2 size_{0.5f, 1.0f};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

// Any simple polygon (either winding), split into convex pieces.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> p);
  // The convex pieces of the last build, in local space (for tests and drawing).
  std::vector<std::vector<Vec2>> ConvexPieces() const;

 protected:
  void BuildShapes(const Affine2& toBody, ShapeSink& out) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// An open polyline, solid from both sides.
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> p);
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float r);

 protected:
  void BuildShapes(const Affine2& toBody, ShapeSink& out) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
  float edgeRadius_ = 0;
};

}  // namespace pt
