#include "toilet/modes/slicetopee/CameraManager.h"

#include "toilet/modes/slicetopee/LevelProps.h"

namespace pt::toilet {

void CameraManager::Start() {
  if (!virtualCam) virtualCam = Ref<FollowCamera>(GetComponentInChildren<FollowCamera>(true));
  // Taller screens than 16:9 get a larger size, so every phone sees the level's full width.
  if (virtualCam) virtualCam->keepWidthOnTallScreens = true;
}

void CameraManager::OnStartLevel(SliceToPee::LevelController* levelController) {
  if (!levelController) return;
  auto starts = levelController->liveStarts();
  targetFollow = Ref<Transform>(starts.empty() ? nullptr : starts.front()->transform());
  if (!virtualCam) virtualCam = Ref<FollowCamera>(GetComponentInChildren<FollowCamera>(true));
  if (!virtualCam) return;
  virtualCam->keepWidthOnTallScreens = true;
  virtualCam->SetTarget(targetFollow.get());
  virtualCam->Snap();
}

void CameraManager::SetTargetFollow(Transform* target) {
  if (virtualCam) virtualCam->SetTarget(target);
}

}  // namespace pt::toilet
