/*
 * Chooses the level list's text and parses it into levelConfig. SetLevelDatas only stores a text;
 * the parsed list changes at the next LoadLevelData.
 */
#include "toilet/manager/RemoteConfig.h"

#include "engine/content/Content.h"
#include "engine/prefs/PlayerPrefs.h"
#include "toilet/profile/PrefKeys.h"

namespace pt::toilet {

std::string RemoteConfig::LevelDatas() const {
  auto& prefs = app().GetService<PlayerPrefs>();
  // The key's presence decides, so even an empty stored text hides the shipped default.
  if (prefs.HasKey(prefs::LevelDatas)) return prefs.GetString(prefs::LevelDatas);
  auto* res = app().TryService<Resources>();
  auto text = res && !levelDatas.empty() ? res->LoadText(levelDatas.path) : nullptr;
  // A missing service, path or asset gives an empty text to the parser.
  return text ? *text : std::string();
}

void RemoteConfig::SetLevelDatas(const std::string& text) { app().GetService<PlayerPrefs>().SetString(prefs::LevelDatas, text); }

bool RemoteConfig::LoadLevelData() {
  std::string error;
  if (!ParseLevelConfig(LevelDatas(), levelConfig, error)) {
    app().log().Error("level list: {}", error);
    return false;
  }
  return true;
}

void RemoteConfig::Start() { app().log().Info("RemoteConfig:{}", gameObject()->name()); }

}  // namespace pt::toilet
