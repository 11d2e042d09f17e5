#include "toilet/manager/DrawToPeeManager.h"

namespace pt::toilet {

void DrawToPeeManager::Start() {
  GameObject* level = GameManager::Instance(app()).LoadLevel();
  levelController = Ref<LevelControllerBase>(level ? level->GetComponentInChildren<LevelControllerBase>(true) : nullptr);
}

}  // namespace pt::toilet
