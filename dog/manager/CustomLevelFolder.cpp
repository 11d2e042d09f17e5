/*
 * Builds the list of custom levels from file names alone, without opening a file.
 */
#include "dog/manager/CustomLevelFolder.h"

#include <algorithm>
#include <filesystem>

#include "engine/object/App.h"

namespace pt::dog {

std::string CustomLevelFolder(App& app) { return app.persistentDataPath() + "/CustomLevels"; }

std::vector<CustomLevelRef> ListCustomLevelFiles(App& app) {
  std::vector<std::string> names;
  std::error_code ec;
  // A folder that cannot be opened sets ec instead of throwing, so the list is empty.
  for (auto it = std::filesystem::directory_iterator(CustomLevelFolder(app), ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".lvl") names.push_back(it->path().stem().string());
  // Directory order is unspecified; this sorts as text, so "10" comes before "2".
  std::sort(names.begin(), names.end());
  std::vector<CustomLevelRef> out;
  for (auto& n : names) out.push_back(std::make_shared<CustomLevel>(n));
  return out;
}

}  // namespace pt::dog
