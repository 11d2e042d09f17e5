#pragma once
namespace pt {
class App;
namespace man {
// The man game's screens and its scene table: the entry scene, home, the lists, the level scenes.
void InstallManUI(App& app);
}  // namespace man
}  // namespace pt
