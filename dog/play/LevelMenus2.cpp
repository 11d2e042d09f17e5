/*
 * Passes the level's requests on to the HUD and the menu manager. The HUD is looked up on each
 * call and skipped when absent, so a level can run without one.
 */
#include "dog/play/LevelMenus2.h"

#include "dog/ui/IngameMenu2.h"
#include "dog/ui/UIManager2.h"
#include "engine/object/App.h"
#include "engine/ui/UISystem.h"

namespace pt::dog::menus {

bool PointerOnUI(App& app) {
  if (auto* ui = UIManager2::Find(app)) return ui->IsPoiterUI();
  return IsPointerOverUI(app);
}

void EnsureHud(App& app) {
  // Acts only on a HUD that exists but is hidden, itself or through a parent.
  if (auto* hud = IngameMenu2::Find(app); hud && !hud->gameObject()->activeInHierarchy())
    UIManager2::Instance(app).ShowIngameMenu();
}

void SetProgress(App& app, float progress) {
  if (auto* hud = IngameMenu2::Find(app)) hud->SetProgress(progress);
}

void SetStarAnchor(App& app, const std::array<float, 3>& star) {
  if (auto* hud = IngameMenu2::Find(app)) hud->SetStarAnchor(star);
}

void EndGameBadge(App& app, bool isWin) {
  if (auto* hud = IngameMenu2::Find(app)) hud->EndGame(isWin);
}

void ShowLoseMenu(App& app) {
  app.trace().Write("dog.menu", {{"menu", "lose"}});
  UIManager2::Instance(app).ShowLoseMenu();
}

}  // namespace pt::dog::menus
