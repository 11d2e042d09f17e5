#pragma once
// The SliceToPee camera rig: a follow camera on the character furthest
// ahead. Screens taller than 16:9 see the same width (the follow camera's
// tall-screen rule).
#include <optional>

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

  // A level was built: the view jumps to its first character, which becomes
  // the target, and keeps within the level's bounds from then on.
  void OnStartLevel(SliceToPee::LevelController* levelController);
  // The camera follows `target` (nothing when null); targetFollow is left alone.
  void SetTargetFollow(Transform* target);

  void Start() override;

  // The rectangle round the level's solid colliders (its walls, floors and
  // ground, not the characters or triggers): the view never shows past it, so
  // a level as wide as the screen is seen whole wherever its characters walk
  // and a tall one never shows beyond its ends. None for a level without them.
  static std::optional<Rect> LevelBounds(const SliceToPee::LevelController& level);
};

}  // namespace pt::toilet
