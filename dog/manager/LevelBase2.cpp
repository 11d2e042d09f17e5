/*
 * Times a level from its start and requests an interstitial whenever 30 seconds of frame time have
 * added up.
 */
#include "dog/manager/LevelBase2.h"

#include "engine/object/App.h"
#include "platform/SDKManager.h"

namespace pt::dog {

void LevelBase2::Start() { startTime = app().time().time(); }

void LevelBase2::Update() {
  if (isShowInters < kIntersSeconds) isShowInters += app().time().deltaTime();
  if (isShowInters >= kIntersSeconds) {
    // The overshoot past 30 seconds is dropped, not carried over.
    isShowInters = 0;
    app().log().Error("isShowInters");
    SDKManager::Instance(app()).ShowInters();
  }
}

void LevelBase2::DestroyLevel() { app().Destroy(gameObject()); }

float LevelBase2::GetTimePlayed() const { return app().time().time() - startTime; }

}  // namespace pt::dog
