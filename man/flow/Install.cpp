/*
 * Connects the man game's flow to the engine: the scene cover becomes a component that templates
 * can name, and catalogue files under LevelConfig/ get a content check. The check parses with
 * LevelManager::Parse and then looks up each scene in the App's table, so the scenes have to be
 * added before it runs.
 */
#include "man/flow/Install.h"

#include <fstream>
#include <iterator>

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/object/App.h"
#include "man/flow/LevelManager.h"
#include "man/flow/SceneAnimCoverManager.h"

namespace pt::man {

namespace {
void RegisterComponents(ComponentRegistry& reg) {
  reg.Register<SceneAnimCoverManager>("SceneAnimCoverManager")
      .Field("top", &SceneAnimCoverManager::top)
      .Field("bottom", &SceneAnimCoverManager::bottom);
}

// The catalogue is read by --check-content like the game reads it; a scene it names must be in the scene table.
void CheckCatalog(App& app, const std::string& file, const std::string&, std::vector<ContentError>& errors) {
  // Binary mode leaves line ends as they are; Parse handles the different kinds itself.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    errors.push_back({file, "", "cannot be read"});
    return;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto sections = LevelManager::Parse(text, file, errors);
  // Also reached when Parse rejected every line, so this error can follow those for single lines.
  if (sections.empty()) errors.push_back({file, "", "the catalogue has no sections"});
  for (std::size_t i = 0; i < sections.size(); ++i)
    for (int n : sections[i].sceneName) {
      std::string scene = sections[i].name + "_" + std::to_string(n);
      if (!app.scenes().Find(scene))
        errors.push_back({file, "line " + std::to_string(i + 1) + "/sceneName",
                          "scene '" + scene + "' is not in the scene table"});
    }
}
}  // namespace

void InstallManFlow(App& app) {
  RegisterComponents(app.GetService<ComponentRegistry>());
  app.GetService<ContentCheckers>().Add("LevelConfig/", ".txt", CheckCatalog);
}

}  // namespace pt::man
