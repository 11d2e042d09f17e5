#pragma once
namespace pt {
class App;
namespace dog {
void InstallDogManager(App& app);
}  // namespace dog
}  // namespace pt
