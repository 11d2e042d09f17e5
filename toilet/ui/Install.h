#pragma once
namespace pt {
class App;
namespace toilet {
// The toilet game's panels, HUD, end menus and effects.
void InstallToiletUI(App& app);
}  // namespace toilet
}  // namespace pt
