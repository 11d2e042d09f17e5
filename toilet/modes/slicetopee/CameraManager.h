#pragma once
// The SliceToPee camera rig: a follow camera on the character furthest
// ahead. Screens taller than 16:9 see the same width (the follow camera's
// tall-screen rule).
#include "engine/camera/FollowCamera.h"
#include "toilet/manager/Singleton.h"

namespace pt::toilet {

namespace SliceToPee {
class LevelController;
}

class CameraManager : public Singleton<CameraManager> {
 public:
  static constexpr const char* kClassName = "CameraManager";
  Ref<Transform> targetFollow;  // what the camera follows
  Ref<FollowCamera> virtualCam;

  // A level was built: the view jumps to its first character, which becomes the target.
  void OnStartLevel(SliceToPee::LevelController* levelController);
  // The camera follows `target` (nothing when null); targetFollow is left alone.
  void SetTargetFollow(Transform* target);

  void Start() override;
};

}  // namespace pt::toilet
