#pragma once
namespace pt {
class App;
namespace toilet {
// The hub's main menu and the toilet game's pressable buttons.
void InstallToiletHub(App& app);
}  // namespace toilet
}  // namespace pt
