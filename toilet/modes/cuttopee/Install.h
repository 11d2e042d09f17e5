#pragma once
namespace pt {
class App;
namespace toilet {
// The CutToPee mode: its layers ("Ground", "Cuttable") and its component
// types for the play scene and the level templates.
void InstallCutToPee(App& app);
}  // namespace toilet
}  // namespace pt
