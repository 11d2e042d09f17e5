#pragma once
namespace pt {
class App;
namespace toilet {
// The SliceToPee level side: the play scene's manager and camera rig, the
// level root, the props and hazards, and the layer "Diggable".
void InstallSliceToPeeLevel(App& app);
}  // namespace toilet
}  // namespace pt
