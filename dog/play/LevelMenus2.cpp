#include "dog/play/LevelMenus2.h"

#include "engine/object/App.h"
#include "engine/ui/UISystem.h"

namespace pt::dog::menus {

namespace {
void TraceMenu(App& app, const char* menu) { app.trace().Write("dog.menu", {{"menu", menu}}); }
}  // namespace

bool PointerOnUI(App& app) { return IsPointerOverUI(app); }

void SetProgress(App&, float) {}

void SetStarAnchor(App&, const std::array<float, 3>&) {}

void EndGameBadge(App&, bool) {}

void ShowWinMenu(App& app) { TraceMenu(app, "win"); }

void ShowLoseMenu(App& app) { TraceMenu(app, "lose"); }

void ShowAddMoreStarMenu(App& app) { TraceMenu(app, "addMoreStar"); }

}  // namespace pt::dog::menus
