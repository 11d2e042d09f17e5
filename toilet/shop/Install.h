#pragma once
namespace pt {
class App;
namespace toilet {
// The skin shop and the two skin offers at level start.
void InstallToiletShop(App& app);
}  // namespace toilet
}  // namespace pt
