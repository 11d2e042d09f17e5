#pragma once
namespace pt {
class App;
}

namespace pt::dog {

// Registers the dog menus' components (needs InstallContent and InstallDogManager first).
void InstallDogUI(App& app);

}  // namespace pt::dog
