#pragma once
namespace pt {
class App;
namespace toilet {
// The level select: chapter pages, level buttons, page tabs and swipes.
void InstallToiletLevelSelect(App& app);
}  // namespace toilet
}  // namespace pt
