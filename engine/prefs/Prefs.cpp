/*
 * Adds the preference store to the App and, at startup, turns a lock error recorded by that store
 * into a stderr message and exit code.
 */
#include "engine/prefs/Prefs.h"

#include <fmt/format.h>

#include "engine/object/App.h"

namespace pt {

void InstallPrefs(App& app) { app.AddService<PlayerPrefs>(app.persistentDataPath(), app.log(), app.trace()); }

std::optional<int> CheckDataFolderLock(App& app) {
  auto* prefs = app.TryService<PlayerPrefs>();
  if (!prefs || prefs->lockError().empty()) return std::nullopt;
  fmt::print(stderr, "puzzletrio: error: {}\n", prefs->lockError());
  return 3;
}

}  // namespace pt
