#pragma once
// Installing the preference store into an App.
#include <optional>

#include "engine/prefs/PlayerPrefs.h"

namespace pt {

class App;

// Adds PlayerPrefs over the App's data folder (memory only without one).
void InstallPrefs(App& app);

// For main(), right after the modules are installed: when another puzzletrio
// holds the data folder, prints one line "puzzletrio: error: the data folder
// '...' is in use by another puzzletrio (process N)" to stderr and returns the
// exit code 3; otherwise returns nothing and the run goes on.
std::optional<int> CheckDataFolderLock(App& app);

}  // namespace pt
