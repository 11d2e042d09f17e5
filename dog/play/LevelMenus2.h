#pragma once
// What a dog level and its dogs ask of the dog game's interface: whether the
// finger is on it, the HUD's ink bar, star marks and end badges, and the lose
// menu after a dog's death (written to the trace as "dog.menu" "lose", as the
// shared win sequence writes the menus of a win, so a run shows how a level
// ended whatever the menus look like).
#include <array>

namespace pt {
class App;
}

namespace pt::dog::menus {

// Shows the HUD when the level was built without it (the play scene's own start).
void EnsureHud(App& app);
// The finger (mouse or first touch) is over an interface element.
bool PointerOnUI(App& app);
// The ink bar: `progress` = ink used / ink allowed.
void SetProgress(App& app, float progress);
// The three thresholds as shares of the whole ink.
void SetStarAnchor(App& app, const std::array<float, 3>& star);
// The HUD's win or lose badge.
void EndGameBadge(App& app, bool isWin);
void ShowLoseMenu(App& app);

}  // namespace pt::dog::menus
