#pragma once
// PhysicsInterpolation: draws the bodies that ask for it (Rigidbody2D::
// interpolation) between their last two physics poses, so that motion is
// smooth when frames and fixed steps do not line up (60 Hz frames over a
// 0.02 s step take 0, 1 or 2 steps a frame).
//
// The Transforms keep the physics pose for all game code: just before the
// world is drawn (OnRender, ahead of the renderer and the debug overlay) each
// interpolated body's Transform is set to its drawn pose, and at the end of
// the frame (OnFrameEnd) the physics pose is put back exactly, with its
// hasChanged flag. A body whose Transform game code changed since the last
// step is drawn where the code put it. Code that must follow the drawn pose
// (a follow camera) reads Rigidbody2D::drawnPosition()/drawnRotation().
#include <vector>

#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Service.h"

namespace pt {

class Physics2D;
class Rigidbody2D;
class Transform;

class PhysicsInterpolation : public Service {
 public:
  // Before the physics overlay and the renderer (both at about 100).
  static constexpr int kOrder = 90;
  explicit PhysicsInterpolation(Physics2D& physics) : physics_(physics) {}
  int order() const override { return kOrder; }
  void OnRender(App& app) override;
  void OnFrameEnd(App& app) override;

 private:
  struct Saved {
    Ref<Transform> transform;
    Vec3 localPosition;
    float localRotationZ = 0;
    bool hasChanged = false;
  };
  void Restore();
  Physics2D& physics_;
  std::vector<Saved> saved_;
  std::vector<Ref<Rigidbody2D>> inSync_;  // bodies whose pose was the physics pose
};

}  // namespace pt
