#pragma once
// What a dog level asks of the dog game's interface: whether the finger is on
// it, the HUD's ink bar, star marks and end badges, and the menus that follow
// a level's end. Each menu shown is also written to the trace as "dog.menu"
// with the menu's name ("win", "lose", "addMoreStar"), so a run shows how a
// level ended whatever the menus look like.
#include <array>

namespace pt {
class App;
}

namespace pt::dog::menus {

// The finger (mouse or first touch) is over an interface element.
bool PointerOnUI(App& app);
// The ink bar: `progress` = ink used / ink allowed.
void SetProgress(App& app, float progress);
// The three thresholds as shares of the whole ink.
void SetStarAnchor(App& app, const std::array<float, 3>& star);
// The HUD's win or lose badge.
void EndGameBadge(App& app, bool isWin);
void ShowWinMenu(App& app);
void ShowLoseMenu(App& app);
void ShowAddMoreStarMenu(App& app);

}  // namespace pt::dog::menus
