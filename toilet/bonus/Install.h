#pragma once
namespace pt {
class App;
namespace toilet {
// The seven-day bonus and the rating panel.
void InstallToiletBonus(App& app);
}  // namespace toilet
}  // namespace pt
