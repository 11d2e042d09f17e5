#pragma once
// The folder of the player's custom levels, under the player data folder.
#include <string>
#include <vector>

#include "dog/profile/CustomLevel.h"

namespace pt {
class App;

namespace dog {

std::string CustomLevelFolder(App& app);

// One record per ".lvl" file of the folder, by file name. Until the custom
// level file reader is in, a record carries its name only (no items).
std::vector<CustomLevelRef> ListCustomLevelFiles(App& app);

}  // namespace dog
}  // namespace pt
