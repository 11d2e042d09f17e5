#pragma once
namespace pt {
class App;
// Installs every engine module and game into a fresh App, in dependency order.
void InstallModules(App& app);
}  // namespace pt
