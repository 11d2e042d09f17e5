#pragma once
// The dog game's play: its layers ("BlockLine", "Line"), the level, line,
// dog and eye components, the check that every numbered level has a dog, and
// the reader of the levels' solution files.
namespace pt {
class App;
namespace dog {
void InstallDogPlay(App& app);
}  // namespace dog
}  // namespace pt
