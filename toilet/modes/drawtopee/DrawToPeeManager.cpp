#include "toilet/modes/drawtopee/DrawToPeeManager.h"

#include "toilet/ui/UIManager.h"

namespace pt::toilet {

void DrawToPeeManager::Start() {
  OnStartLevel(GameManager::Instance(app()).LoadLevel(), true);
  // The level begins: its caption and, a second later, its countdown.
  UIManager::Instance(app()).ShowIngameMenu();
}

}  // namespace pt::toilet
