#pragma once
// A small scene of the app's own that exercises the engine: objects made from
// a template, a timed sequence, scene changes.
#include <cstdint>
#include <string>

namespace pt {
class App;
void InstallDemo(App& app);
// --demo: plays the game's start by itself (taps the hub's play button).
void InstallDemoPlayer(App& app);
// How many frames the headless demo runs from that scene ("" = the first).
std::int64_t DemoFrames(const std::string& startScene);
}  // namespace pt
