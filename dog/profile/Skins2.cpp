/*
 * Turns the skin JSON into a table whose ids are list positions, and keeps one parsed copy per
 * App. The parser gathers errors and goes on to the next entry, so a content check can report
 * several at once. The game's own load accepts only a table without errors; otherwise it logs them
 * and serves an empty one.
 */
#include "dog/profile/Skins2.h"

#include "engine/content/Content.h"
#include "engine/object/App.h"

namespace pt::dog {

const std::vector<InfoItem2>& SkinTable2::skins() const {
  // The result is a reference, so the empty case needs a list that outlives the call.
  static const std::vector<InfoItem2> kNone;
  return dataItems.empty() ? kNone : dataItems.front().infoItems;
}

namespace {
// Returning false lets a caller record an error and clear its own result in one statement.
bool Fail(std::vector<ContentError>& errors, const std::string& file, const std::string& path, std::string why) {
  errors.push_back({file, path, std::move(why)});
  return false;
}

bool WholeNumber(const json& s, const char* key) {
  // The object test comes first because a list entry may be of another JSON type, which has no
  // keys to look up.
  return s.is_object() && s.contains(key) && s[key].is_number_integer() && s[key].get<int>() >= 0;
}
}  // namespace

bool ParseSkinTable2(const json& doc, SkinTable2& out, const std::string& file, std::vector<ContentError>& errors) {
  out = {};
  if (!doc.is_object() || !doc.contains("dataItems") || !doc["dataItems"].is_array())
    return Fail(errors, file, "/dataItems", "expected a list of skin tabs");
  bool ok = true;
  const json& tabs = doc["dataItems"];
  for (std::size_t t = 0; t < tabs.size(); ++t) {
    std::string tp = "/dataItems/" + std::to_string(t);
    const json& tab = tabs[t];
    DataItem2 item;
    item.tab = static_cast<eTabSkin>(t);
    if (!tab.is_object() || !tab.contains("infoItems") || !tab["infoItems"].is_array()) {
      ok = Fail(errors, file, tp + "/infoItems", "expected a list of skins");
      out.dataItems.push_back(std::move(item));  // ids of later tabs stay their index
      continue;
    }
    if (tab.contains("eTabSkin") && (!tab["eTabSkin"].is_number_integer() || tab["eTabSkin"].get<int>() != static_cast<int>(t)))
      ok = Fail(errors, file, tp + "/eTabSkin", "expected " + std::to_string(t) + " (Skin 0, Bee 1: the tab's place)");
    const json& skins = tab["infoItems"];
    for (std::size_t i = 0; i < skins.size(); ++i) {
      std::string sp = tp + "/infoItems/" + std::to_string(i);
      const json& s = skins[i];
      InfoItem2 info;
      info.ID = static_cast<int>(i);
      if (WholeNumber(s, "ID") && s["ID"].get<int>() != static_cast<int>(i))
        ok = Fail(errors, file, sp + "/ID", "expected " + std::to_string(i) + ": a skin's id is its place in the list");
      // A bad price leaves the entry in place at price 0, so the ids after it still match their
      // index.
      if (!WholeNumber(s, "price"))
        ok = Fail(errors, file, sp + "/price", "expected a whole number of coins from 0");
      else
        info.price = s["price"].get<int>();
      item.infoItems.push_back(info);
    }
    out.dataItems.push_back(std::move(item));
  }
  if (out.skins().empty()) ok = Fail(errors, file, "/dataItems/0/infoItems", "the first tab needs at least one skin");
  return ok;
}

namespace {
struct SkinTable2Cache {
  bool loaded = false;
  SkinTable2 table;
};
}  // namespace

const SkinTable2& GetSkinTable2(App& app) {
  auto& cache = app.GetService<SkinTable2Cache>();
  if (!cache.loaded) {
    // Set before the read, so a missing or bad table is not read again on every call.
    cache.loaded = true;
    auto* res = app.TryService<Resources>();
    auto doc = res ? res->LoadJson(kSkinTable2Path) : nullptr;
    std::vector<ContentError> errors;
    if (doc && !ParseSkinTable2(*doc, cache.table, kSkinTable2Path, errors)) {
      for (auto& e : errors) app.log().Error("{}", e.ToString());
      // The parser has filled in what it could; dropping that keeps half-read prices away from
      // callers.
      cache.table = {};
    }
  }
  return cache.table;
}

}  // namespace pt::dog
