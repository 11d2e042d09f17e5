/*
 * Points the follow camera at a new level: it follows the first live start and is bounded by a box
 * around the level's solid colliders. The camera is looked up in Start and again in OnStartLevel,
 * so either may run first.
 */
#include "toilet/modes/slicetopee/CameraManager.h"

#include <algorithm>
#include <optional>

#include "engine/physics/Collider2D.h"
#include "toilet/modes/slicetopee/LevelProps.h"

namespace pt::toilet {

void CameraManager::Start() {
  if (!virtualCam) virtualCam = Ref<FollowCamera>(GetComponentInChildren<FollowCamera>(true));
  // Taller screens than 16:9 get a larger size, so every phone sees the level's full width.
  if (virtualCam) virtualCam->keepWidthOnTallScreens = true;
}

std::optional<Rect> CameraManager::LevelBounds(const SliceToPee::LevelController& level) {
  // Stays empty when no collider counts, and the camera then gets no bounds.
  std::optional<Rect> box;
  for (Collider2D* c : level.gameObject()->GetComponentsInChildren<Collider2D>()) {
    // Triggers and moving prison parts don't widen the box.
    if (c->isTrigger() || c->GetComponent<SliceToPee::PrisonMovement>()) continue;
    Rect b = c->bounds();
    // Only a collider without width and height is dropped; a flat floor still counts.
    if (b.width <= 0 && b.height <= 0) continue;
    if (!box) {
      box = b;
      continue;
    }
    float x0 = std::min(box->x, b.x), y0 = std::min(box->y, b.y);
    // A box from 0 to 4 joined with one from 3 to 8 spans 0 to 8.
    float x1 = std::max(box->x + box->width, b.x + b.width), y1 = std::max(box->y + box->height, b.y + b.height);
    box = Rect{x0, y0, x1 - x0, y1 - y0};
  }
  return box;
}

void CameraManager::OnStartLevel(SliceToPee::LevelController* levelController) {
  if (!levelController) return;
  auto starts = levelController->liveStarts();
  targetFollow = Ref<Transform>(starts.empty() ? nullptr : starts.front()->transform());
  if (!virtualCam) virtualCam = Ref<FollowCamera>(GetComponentInChildren<FollowCamera>(true));
  if (!virtualCam) return;
  virtualCam->keepWidthOnTallScreens = true;
  virtualCam->bounds = LevelBounds(*levelController);
  virtualCam->SetTarget(targetFollow.get());
  // Snap comes last, once the new bounds and target are set.
  virtualCam->Snap();
}

void CameraManager::SetTargetFollow(Transform* target) {
  if (virtualCam) virtualCam->SetTarget(target);
}

}  // namespace pt::toilet
