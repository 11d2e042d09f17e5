#pragma once
namespace pt {
class App;
namespace man {
// The man game's flow: the section catalogue, the scene cover.
void InstallManFlow(App& app);
}  // namespace man
}  // namespace pt
