/*
 * Builds the level captions and picture paths, and finds the levels whose picture is absent.
 */
#include "dog/ui/ListPieces2.h"

#include "dog/profile/Chapters.h"
#include "engine/content/Content.h"

namespace pt::dog {

std::string LevelLabel2(int level) { return "第" + std::to_string(level) + "关"; }

std::string LevelIconPath(int level) { return "IconLevel/" + std::to_string(level); }

// Checks levels 1 to kMaxLevel, so the result is in ascending order and empty when every picture
// exists.
std::vector<int> MissingLevelIcons(App& app) {
  std::vector<int> missing;
  auto& res = app.GetService<Resources>();
  for (int n = 1; n <= kMaxLevel; ++n)
    if (!res.Exists(LevelIconPath(n), kSpriteResource)) missing.push_back(n);
  return missing;
}

}  // namespace pt::dog
