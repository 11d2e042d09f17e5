#pragma once
// CameraSystem: runs the follow cameras once a frame, in a phase of their
// own after every LateUpdate (and after the services' late update hooks that
// come before it), so that what game code did to the targets this frame is
// seen, and before anything is drawn. A follow camera enabled after that
// phase (by a scene that loaded at the end of the frame) is placed just
// before drawing, so a new scene's first picture already shows its view.
//
// Interpolated bodies are followed along Rigidbody2D::drawnPosition(), the
// same pose PhysicsInterpolation draws them at, so the view and the body
// advance together however the fixed steps fall.
#include <cstdint>
#include <vector>

#include "engine/object/Service.h"

namespace pt {

class Camera;
class FollowCamera;

class CameraSystem : public Service {
 public:
  // Late update: before the interface (200) and audio, which read cameras.
  // Render: before PhysicsInterpolation (90) and the renderer.
  static constexpr int kOrder = 50;
  explicit CameraSystem(App& app) : app_(app) {}
  int order() const override { return kOrder; }
  void OnLateUpdate(App& app) override;
  void OnRender(App& app) override;

  void Register(FollowCamera* f);
  void Unregister(FollowCamera* f);
  // The follow camera that drives `camera`: the highest priority among the
  // enabled ones aiming at it, the latest enabled on a tie; null when none.
  FollowCamera* LiveFor(const Camera* camera) const;
  const std::vector<FollowCamera*>& followCameras() const { return cameras_; }
  std::uint64_t NextEnabledOrder() { return ++enabled_; }

 private:
  void Tick(bool onlyNew);
  App& app_;
  std::vector<FollowCamera*> cameras_;
  std::uint64_t enabled_ = 0;
};

}  // namespace pt
