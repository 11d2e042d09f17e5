// The world as the debug overlay draws it: every fixture's outline, coloured
// by what its body is doing.
#include <box2d/box2d.h>

#include <utility>

#include "engine/physics/Internal.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace pt {

using namespace physics_detail;

Color DebugColor(DebugShapeKind kind) {
  switch (kind) {
    case DebugShapeKind::Static: return Color::FromRGBA8(0x7FE57FFF);
    case DebugShapeKind::Dynamic: return Color::FromRGBA8(0xFFB2CCFF);
    case DebugShapeKind::Kinematic: return Color::FromRGBA8(0x8099FFFF);
    case DebugShapeKind::Sleeping: return Color::FromRGBA8(0xA0A0A0FF);
    case DebugShapeKind::Trigger: return Color::FromRGBA8(0xFFE14DFF);
  }
  return Color::White();
}

namespace {
// Where a body is drawn: interpolated bodies are shown at their drawn pose
// while the world is being drawn, so the overlay sits on the sprites.
b2Transform DrawnTransform(const b2Body* body) {
  auto* rb = reinterpret_cast<const Rigidbody2D*>(const_cast<b2Body*>(body)->GetUserData().pointer);
  b2Transform xf = body->GetTransform();
  if (rb && rb->body() == body) {
    Vec2 p = rb->drawnPosition();
    xf.Set(B(p), rb->drawnRotation() * kDeg2Rad);
  }
  return xf;
}
}  // namespace

DebugGeometry Physics2D::CollectDebugGeometry() const {
  DebugGeometry g;
  for (const b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
    const b2Transform xf = DrawnTransform(body);
    DebugShapeKind bodyKind = body->GetType() == b2_staticBody      ? DebugShapeKind::Static
                              : body->GetType() == b2_kinematicBody ? DebugShapeKind::Kinematic
                              : body->IsAwake()                     ? DebugShapeKind::Dynamic
                                                                    : DebugShapeKind::Sleeping;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      DebugShapeKind kind = f->IsSensor() ? DebugShapeKind::Trigger : bodyKind;
      const b2Shape* s = f->GetShape();
      if (s->GetType() == b2Shape::e_circle) {
        auto* c = static_cast<const b2CircleShape*>(s);
        g.circles.push_back({V(b2Mul(xf, c->m_p)), c->m_radius, V(b2Mul(xf.q, b2Vec2(c->m_radius, 0))), kind});
      } else if (s->GetType() == b2Shape::e_polygon) {
        auto* p = static_cast<const b2PolygonShape*>(s);
        DebugPolyline line{{}, true, kind};
        for (int32 i = 0; i < p->m_count; ++i) line.points.push_back(V(b2Mul(xf, p->m_vertices[i])));
        g.polylines.push_back(std::move(line));
      } else if (s->GetType() == b2Shape::e_edge) {
        auto* e = static_cast<const b2EdgeShape*>(s);
        g.polylines.push_back({{V(b2Mul(xf, e->m_vertex1)), V(b2Mul(xf, e->m_vertex2))}, false, kind});
      }
    }
  }
  for (const b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    for (int32 i = 0; i < c->GetManifold()->pointCount; ++i) g.contacts.push_back({V(wm.points[i]), V(wm.normal)});
  }
  for (b2Joint* j = world_->GetJointList(); j; j = j->GetNext()) {
    if (j->GetUserData().pointer == 0) continue;  // the bodies' own axis locks
    // A joint held by the world starts at its anchor, not at the world's origin.
    b2Body* bodyA = j->GetBodyA();
    b2Body* bodyB = j->GetBodyB();
    b2Transform xa = DrawnTransform(bodyA), xb = DrawnTransform(bodyB);
    Vec2 anchorA = V(b2Mul(xa, bodyA->GetLocalPoint(j->GetAnchorA())));
    Vec2 anchorB = V(b2Mul(xb, bodyB->GetLocalPoint(j->GetAnchorB())));
    Vec2 a = bodyA == ground_ ? anchorA : V(xa.p);
    g.joints.push_back({a, anchorA, anchorB, V(xb.p)});
  }
  return g;
}

}  // namespace pt
