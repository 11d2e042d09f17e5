/*
 * Hands a newly built level's controller to the mode's manager, and finds the running manager by a
 * fresh search on each call.
 */
#include "toilet/manager/ModeManager.h"

namespace pt::toilet {

void ModeManager::OnStartLevel(GameObject* level, bool newLevel) {
  isNewLevel = newLevel;
  levelController = Ref<LevelControllerBase>(level ? level->GetComponentInChildren<LevelControllerBase>(true) : nullptr);
}

ModeManager* ModeManager::Current(App& app) {
  // A manager already marked for destruction can still turn up here, so it is passed over.
  for (ModeManager* m : app.FindObjectsOfType<ModeManager>(true))
    if (!m->destroyRequested()) return m;
  return nullptr;
}

ModeManager* ModeManager::Current(App& app, toilet::eMode want) {
  ModeManager* m = Current(app);
  return m && m->mode() == want ? m : nullptr;
}

}  // namespace pt::toilet
