#pragma once
namespace pt {
class App;
namespace toilet {
// The DrawToPee mode: its layers ("Character", "BlockLine", "Toilet") and its
// component types for the level templates.
void InstallDrawToPee(App& app);
}  // namespace toilet
}  // namespace pt
