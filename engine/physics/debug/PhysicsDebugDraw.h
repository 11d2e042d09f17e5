#pragma once
// The physics debug overlay: draws every shape, contact point and joint of
// the physics world over the scene, in world space with the main camera.
// F1 toggles it in the window; Physics2D::debugDraw switches it from code
// (the --physics-debug flag sets it for screenshots).
#include "engine/object/Service.h"

namespace pt {

class App;
struct DebugGeometry;
class Renderer;

class PhysicsDebugDraw : public Service {
 public:
  // Before the renderer's OnRender, which draws the debug shapes it was given.
  int order() const override;
  void OnUpdate(App& app) override;
  void OnRender(App& app) override;
};

// Sends the geometry to the renderer as debug lines and circles.
void DrawPhysicsDebug(const DebugGeometry& g, Renderer& r);

// Adds the overlay (needs InstallRender and InstallPhysics first).
void InstallPhysicsDebug(App& app);

}  // namespace pt
