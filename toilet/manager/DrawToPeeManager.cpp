#include "toilet/manager/DrawToPeeManager.h"

#include "toilet/manager/UIManager.h"

namespace pt::toilet {

void DrawToPeeManager::Start() {
  GameObject* level = GameManager::Instance(app()).LoadLevel();
  levelController = Ref<LevelControllerBase>(level ? level->GetComponentInChildren<LevelControllerBase>(true) : nullptr);
  // The level begins: its caption and, a second later, its countdown.
  UIManager::Instance(app()).ShowIngameMenu();
}

}  // namespace pt::toilet
