#pragma once
// Installing the dog game's profile into an App: its preference keys become
// known names, and --check-content checks the skin price table.
namespace pt {
class App;
namespace dog {

void InstallDogProfile(App& app);

}  // namespace dog
}  // namespace pt
