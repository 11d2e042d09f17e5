#pragma once
namespace pt {
class App;
namespace man {
// The man game's base services: save data, messages, coins, timers, sound, buttons.
void InstallManBase(App& app);
}  // namespace man
}  // namespace pt
