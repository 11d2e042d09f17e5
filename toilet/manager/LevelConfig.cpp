/*
 * Converts the level list between JSON text and LevelConfig, and finds records and template paths
 * in it. Find goes by position, so it relies on record n - 1 being level n; parsing does not test
 * that order, but the content checker in Install.cpp does.
 */
#include "toilet/manager/LevelConfig.h"

namespace pt::toilet {

const char* ModeName(eMode m) {
  switch (m) {
    case eMode::DrawToPee: return "DrawToPee";
    case eMode::CutToPee: return "CutToPee";
    case eMode::SliceToPee: return "SliceToPee";
  }
  // Reached only by a value outside the enum, such as one cast from an integer.
  return "DrawToPee";
}

const LevelData* LevelConfig::Find(int level) const {
  if (level < 1 || level > static_cast<int>(levels.size())) return nullptr;
  return &levels[static_cast<std::size_t>(level - 1)];
}

bool ParseLevelConfig(std::string_view text, LevelConfig& out, std::string& error) {
  json doc;
  if (!ParseJson(text, doc, error)) return false;
  if (!doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array()) {
    error = "/levels: expected a list of level records";
    return false;
  }
  // Records collect in a local, so a failure at a later record leaves `out` untouched.
  // RemoteConfig::LoadLevelData relies on this to keep its previous list.
  LevelConfig parsed;
  const json& list = doc["levels"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& r = list[i];
    std::string at = "/levels/" + std::to_string(i);
    LevelData d;
    for (auto [key, slot] : {std::pair{"level", &d.level}, std::pair{"mode", &d.mode}, std::pair{"template", &d.template_}}) {
      // A fraction such as 1.5 or a quoted "1" is refused too.
      if (!r.is_object() || !r.contains(key) || !r[key].is_number_integer()) {
        error = at + "/" + key + ": expected an integer";
        return false;
      }
      *slot = r[key].get<int>();
    }
    if (d.mode < 0 || d.mode > 2) {
      error = at + "/mode: expected 0 (DrawToPee), 1 (CutToPee) or 2 (SliceToPee)";
      return false;
    }
    if (d.template_ < 1) {
      error = at + "/template: expected a template number from 1";
      return false;
    }
    parsed.levels.push_back(d);
  }
  out = std::move(parsed);
  return true;
}

std::string LevelConfigToJson(const LevelConfig& c) {
  json list = json::array();
  for (auto& d : c.levels) list.push_back({{"level", d.level}, {"mode", d.mode}, {"template", d.template_}});
  return json{{"levels", list}}.dump();
}

std::string LevelTemplatePath(const LevelData& d) {
  return std::string("Levels/") + ModeName(static_cast<eMode>(d.mode)) + "/Level" + std::to_string(d.template_);
}

}  // namespace pt::toilet
