#pragma once
// Installing audio into an App: the Audio service with the backend the run
// calls for, the AudioSource component type, and the checker of sound recipes.
#include <string>

namespace pt {

class App;

// Headless runs are silent (sounds are recorded in the trace); a window run
// opens the sound device unless the config says mute, and runs silent with one
// log line when it cannot.
void InstallAudio(App& app);

// Makes `puzzletrio --check-content` read the .json files under `folder`
// ("Musics/") as sound recipes instead of templates. InstallAudio adds "Audio/";
// a game whose clips live elsewhere adds its folder.
void AddRecipeFolder(App& app, std::string folder);

}  // namespace pt
