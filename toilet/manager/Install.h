#pragma once
namespace pt {
class App;
namespace toilet {
// The toilet game's data: content checkers for the skin table and the level list.
void InstallToiletManager(App& app);
}  // namespace toilet
}  // namespace pt
