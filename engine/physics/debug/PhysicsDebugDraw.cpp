/*
 * Draws the physics world's debug geometry through the renderer while Physics2D::debugDraw is on.
 * OnUpdate flips that flag on a key press, and OnRender reads it, collects the geometry and passes
 * it to DrawPhysicsDebug. Both look their services up on each call and do nothing if one is
 * missing.
 */
#include "engine/physics/debug/PhysicsDebugDraw.h"

#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"

namespace pt {

int PhysicsDebugDraw::order() const { return Renderer::kOrder - 1; }

void PhysicsDebugDraw::OnUpdate(App& app) {
  auto* input = app.TryService<Input>();
  auto* physics = app.TryService<Physics2D>();
  if (input && physics && !app.headless() && input->GetKeyDown(KeyCode::F1)) physics->debugDraw = !physics->debugDraw;
}

void PhysicsDebugDraw::OnRender(App& app) {
  auto* physics = app.TryService<Physics2D>();
  auto* renderer = app.TryService<Renderer>();
  // Tested before collecting, so a hidden overlay costs no geometry pass.
  if (!physics || !renderer || !physics->debugDraw) return;
  DrawPhysicsDebug(physics->CollectDebugGeometry(), *renderer);
}

void DrawPhysicsDebug(const DebugGeometry& g, Renderer& r) {
  for (const DebugPolyline& line : g.polylines) {
    Color c = DebugColor(line.kind);
    std::size_t n = line.points.size();
    // Adding to i instead of subtracting from the unsigned n keeps an empty line from wrapping
    // around.
    for (std::size_t i = 0; i + 1 < n; ++i) r.DebugLine(line.points[i], line.points[i + 1], c);
    // With two points the closing edge would only repeat the first one.
    if (line.closed && n > 2) r.DebugLine(line.points[n - 1], line.points[0], c);
  }
  for (const DebugCircle& circle : g.circles) {
    Color c = DebugColor(circle.kind);
    r.DebugCircle(circle.center, circle.radius, c);
    // The spoke makes the circle's rotation visible.
    r.DebugLine(circle.center, circle.center + circle.axis, c);
  }
  const Color contact = Color::FromRGBA8(0xFF3030FF);
  for (const DebugContact& p : g.contacts) {
    r.DebugCircle(p.point, 0.06f, contact, true);
    r.DebugLine(p.point, p.point + p.normal * 0.3f, contact, 1.5f);
  }
  const Color joint = Color::FromRGBA8(0x40E0E0FF);
  for (const DebugJoint& j : g.joints) {
    // Runs from body to anchor to anchor to body, so a gap between the anchors shows as the middle
    // line.
    r.DebugLine(j.bodyA, j.anchorA, joint);
    r.DebugLine(j.anchorA, j.anchorB, joint);
    r.DebugLine(j.anchorB, j.bodyB, joint);
    r.DebugCircle(j.anchorA, 0.08f, joint, true);
  }
}

void InstallPhysicsDebug(App& app) { app.AddService<PhysicsDebugDraw>(); }

}  // namespace pt
