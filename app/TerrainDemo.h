#pragma once
// The destructible ground example (--scene TerrainDemo): a plank bridge cut
// so that it falls with what stands on it, a corner cut off anchored ground,
// a tunnel dug through it; then the mouse: drag with the left button to dig,
// with the right button to cut along the line on release.
namespace pt {
class App;
void InstallTerrainDemo(App& app);
}  // namespace pt
