/*
 * Reads the skin table from JSON and keeps one parsed copy per App. ParseSkinTable walks the tabs
 * and their skins and gathers errors as it goes instead of stopping at the first bad skin;
 * GetSkinTable runs it on first use and logs what was gathered. A skin carries no id of its own:
 * its position in the first tab is the id that the profile and the shop pass around.
 */
#include "toilet/profile/Skins.h"

#include "engine/content/Content.h"

namespace pt::toilet {

const std::vector<InfoItem>& SkinTable::skins() const {
  // A static empty list lets the method return a reference even when there are no tabs.
  static const std::vector<InfoItem> kNone;
  return dataItems.empty() ? kNone : dataItems.front().infoItems;
}

namespace {
bool Fail(std::vector<ContentError>& errors, const std::string& file, const std::string& path, std::string why) {
  errors.push_back({file, path, std::move(why)});
  return false;
}
}  // namespace

bool ParseSkinTable(const json& doc, SkinTable& out, const std::string& file, std::vector<ContentError>& errors) {
  out = {};
  if (!doc.is_object() || !doc.contains("dataItems") || !doc["dataItems"].is_array())
    return Fail(errors, file, "/dataItems", "expected a list of skin tabs");
  bool ok = true;
  const json& tabs = doc["dataItems"];
  for (std::size_t t = 0; t < tabs.size(); ++t) {
    std::string tp = "/dataItems/" + std::to_string(t);
    const json& tab = tabs[t];
    DataItem item;
    if (!tab.is_object() || !tab.contains("infoItems") || !tab["infoItems"].is_array()) {
      ok = Fail(errors, file, tp + "/infoItems", "expected a list of skins");
      continue;
    }
    item.eTabSkin = tab.value("eTabSkin", 0);
    const json& skins = tab["infoItems"];
    for (std::size_t i = 0; i < skins.size(); ++i) {
      std::string sp = tp + "/infoItems/" + std::to_string(i);
      const json& s = skins[i];
      InfoItem info;
      auto text = [&](const char* key, std::string& to) {
        if (!s.is_object() || !s.contains(key) || !s[key].is_string() || s[key].get<std::string>().empty())
          return Fail(errors, file, sp + "/" + key, "expected a non-empty string");
        to = s[key].get<std::string>();
        return true;
      };
      // The single & runs all three checks, so a skin with two bad texts reports both; && would
      // stop at the first.
      bool good = text("idSkinMale", info.idSkinMale) & text("idSkinFemale", info.idSkinFemale) & text("name", info.name);
      if (!s.is_object() || !s.contains("price") || !s["price"].is_number_integer() || s["price"].get<int>() < 0)
        good = Fail(errors, file, sp + "/price", "expected a whole number of coins from 0");
      else
        info.price = s["price"].get<int>();
      ok = ok && good;
      // A skin with errors is still added, so the skins after it keep their index and with it
      // their id.
      item.infoItems.push_back(std::move(info));
    }
    out.dataItems.push_back(std::move(item));
  }
  if (out.skins().empty()) ok = Fail(errors, file, "/dataItems/0/infoItems", "the first tab needs at least one skin");
  return ok;
}

namespace {
struct SkinTableCache {
  bool loaded = false;
  SkinTable table;
};
}  // namespace

const SkinTable& GetSkinTable(App& app) {
  auto& cache = app.GetService<SkinTableCache>();
  if (!cache.loaded) {
    // Set before loading, so a missing or bad file is tried once and not again on each call.
    cache.loaded = true;
    auto* res = app.TryService<Resources>();
    auto doc = res ? res->LoadJson(kSkinTablePath) : nullptr;
    std::vector<ContentError> errors;
    if (doc && !ParseSkinTable(*doc, cache.table, kSkinTablePath, errors))
      for (auto& e : errors) app.log().Error("{}", e.ToString());
  }
  return cache.table;
}

}  // namespace pt::toilet
