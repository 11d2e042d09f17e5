#include "toilet/manager/Install.h"

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "toilet/manager/LevelConfig.h"
#include "toilet/manager/Skins.h"

namespace pt::toilet {

namespace {

void CheckSkinTable(App&, const std::string& file, const std::string&, std::vector<ContentError>& errors) {
  json doc;
  std::string err;
  if (!ReadJsonFile(file, doc, err)) {
    errors.push_back({file, "", err});
    return;
  }
  SkinTable table;
  ParseSkinTable(doc, table, file, errors);
}

void CheckLevelList(App& app, const std::string& file, const std::string&, std::vector<ContentError>& errors) {
  std::string text, err;
  LevelConfig config;
  if (!ReadFileBytes(file, text, err) || !ParseLevelConfig(text, config, err)) {
    auto colon = err.find(": ");
    bool hasPath = !err.empty() && err[0] == '/' && colon != std::string::npos;
    errors.push_back({file, hasPath ? err.substr(0, colon) : "", hasPath ? err.substr(colon + 2) : err});
    return;
  }
  auto& res = app.GetService<Resources>();
  for (std::size_t i = 0; i < config.levels.size(); ++i) {
    const LevelData& d = config.levels[i];
    std::string at = "/levels/" + std::to_string(i);
    if (d.level != static_cast<int>(i) + 1)
      errors.push_back({file, at + "/level", "records must be in level order: expected " + std::to_string(i + 1)});
    if (!res.Exists(LevelTemplatePath(d), kTemplateResource))
      errors.push_back({file, at + "/template", "missing level template \"" + LevelTemplatePath(d) + "\""});
  }
  if (config.levels.size() != 53)
    errors.push_back({file, "/levels", "expected 53 level records, found " + std::to_string(config.levels.size())});
}

}  // namespace

void InstallToiletManager(App& app) {
  auto& checkers = app.GetService<ContentCheckers>();
  checkers.Add("Data/Toilet/Skins", ".json", CheckSkinTable);
  checkers.Add("Data/Toilet/LevelDatas", ".json", CheckLevelList);
}

}  // namespace pt::toilet
