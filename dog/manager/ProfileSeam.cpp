/*
 * Reads the dog game's progress and switches from the player's preferences and lists the custom
 * levels on disk.
 */
#include "dog/manager/ProfileSeam.h"

#include <algorithm>
#include <filesystem>

#include "dog/manager/PrefKeys2.h"

namespace pt::dog {

std::string CustomLevelFolder(App& app) { return app.persistentDataPath() + "/CustomLevels"; }

// A stored level of 0 or below becomes 1.
void FrameProfile::Init(App& app) { curLevel = std::max(1, app.GetService<PlayerPrefs>().GetInt(prefs::BestLevel, 1)); }

bool FrameProfile::Music(App& app) const { return app.GetService<PlayerPrefs>().GetInt(prefs::Music, 1) == 1; }

bool FrameProfile::Sound(App& app) const { return app.GetService<PlayerPrefs>().GetInt(prefs::Sound, 1) == 1; }

void FrameProfile::LoadLevelEditor(App& app) {
  CustomLevels.clear();
  std::error_code ec;
  // With the error-code overloads a missing folder ends the loop at once and leaves the list
  // empty, instead of throwing.
  for (auto it = std::filesystem::directory_iterator(CustomLevelFolder(app), ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".lvl") CustomLevels.push_back(it->path().stem().string());
  // Directory order is unspecified. Names sort as text: "10" comes before "2".
  std::sort(CustomLevels.begin(), CustomLevels.end());
}

}  // namespace pt::dog
