#pragma once
// The app's scene table: the toilet game's scenes by build index (0 loading,
// 1 hub, 2-4 the play scenes, mode + 2), the entries of the man game (5) and
// the dog game (197), and the engine's own demo scenes by name.
namespace pt {
class App;
void InstallScenes(App& app);
}  // namespace pt
