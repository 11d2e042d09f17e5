#pragma once
// The water example (--scene WaterDemo): crates of five densities dropped
// into a pool, the light ones bobbing up to float at their own depth, the
// heavy ones sinking slowly; each splash ripples the surface. A click drops
// another crate where the pointer is.
namespace pt {
class App;
void InstallWaterDemo(App& app);
}  // namespace pt
