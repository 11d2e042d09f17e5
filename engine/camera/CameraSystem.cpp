#include "engine/camera/CameraSystem.h"

#include <algorithm>

#include "engine/camera/FollowCamera.h"
#include "engine/object/App.h"

namespace pt {

void CameraSystem::Register(FollowCamera* f) {
  if (std::find(cameras_.begin(), cameras_.end(), f) == cameras_.end()) cameras_.push_back(f);
}

void CameraSystem::Unregister(FollowCamera* f) { std::erase(cameras_, f); }

FollowCamera* CameraSystem::LiveFor(const Camera* camera) const {
  if (!camera) return nullptr;
  FollowCamera* best = nullptr;
  for (FollowCamera* f : cameras_) {
    if (f->aimedCamera() != camera) continue;
    if (!best || f->priority > best->priority ||
        (f->priority == best->priority && f->enabledOrder_ > best->enabledOrder_))
      best = f;
  }
  return best;
}

void CameraSystem::Tick(bool onlyNew) {
  const Time& time = app_.time();
  // A copy: a follow camera's frame never enables or disables another, but a
  // list that cannot change under the loop costs nothing here.
  std::vector<FollowCamera*> all = cameras_;
  for (FollowCamera* f : all) {
    if (onlyNew && f->ticked_) continue;
    float dt = onlyNew ? 0.0f : (f->ignoreTimeScale ? time.unscaledDeltaTime() : time.frameDeltaTime());
    f->Tick(dt, LiveFor(f->aimedCamera()) == f);
  }
}

void CameraSystem::OnLateUpdate(App&) { Tick(false); }

void CameraSystem::OnRender(App&) { Tick(true); }

}  // namespace pt
