#pragma once
namespace pt {
class App;
namespace toilet {
// The SliceToPee mode: the component types of its walking characters and of
// the props that steer them.
void InstallSliceToPee(App& app);
}  // namespace toilet
}  // namespace pt
