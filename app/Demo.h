#pragma once
// A small scene of the app's own that exercises the engine: objects made from
// a template, a timed sequence, scene changes.
#include <cstdint>

namespace pt {
class App;
void InstallDemo(App& app);
// How many frames the headless demo runs.
std::int64_t DemoFrames(App& app);
}  // namespace pt
