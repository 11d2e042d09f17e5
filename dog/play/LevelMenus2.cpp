#include "dog/play/LevelMenus2.h"

#include "dog/ui/UIManager2.h"
#include "engine/object/App.h"
#include "engine/ui/UISystem.h"

namespace pt::dog::menus {

namespace {
void TraceMenu(App& app, const char* menu) { app.trace().Write("dog.menu", {{"menu", menu}}); }
}  // namespace

bool PointerOnUI(App& app) {
  if (auto* ui = UIManager2::Find(app)) return ui->IsPoiterUI();
  return IsPointerOverUI(app);
}

void SetProgress(App&, float) {}

void SetStarAnchor(App&, const std::array<float, 3>&) {}

void EndGameBadge(App&, bool) {}

void ShowWinMenu(App& app) {
  TraceMenu(app, "win");
  auto& ui = UIManager2::Instance(app);
  ui.addMoreStar = false;
  ui.ShowWinMenu();
}

void ShowLoseMenu(App& app) {
  TraceMenu(app, "lose");
  UIManager2::Instance(app).ShowLoseMenu();
}

void ShowAddMoreStarMenu(App& app) {
  TraceMenu(app, "addMoreStar");
  auto& ui = UIManager2::Instance(app);
  ui.addMoreStar = true;
  ui.ShowAddMoreStarMenu();
}

}  // namespace pt::dog::menus
