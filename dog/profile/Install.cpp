/*
 * Hooks the profile into two app services: content checking gets a checker built on the parser the
 * game itself loads with, and the known names get the preference keys and prefixes.
 */
#include "dog/profile/Install.h"

#include "dog/profile/PrefKeys2.h"
#include "dog/profile/Skins2.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/object/App.h"

namespace pt::dog {

namespace {
void CheckSkinTable2(App&, const std::string& file, const std::string&, std::vector<ContentError>& errors) {
  json doc;
  std::string err;
  if (!ReadJsonFile(file, doc, err)) {
    // There is no document to point into, so the error carries an empty JSON path.
    errors.push_back({file, "", err});
    return;
  }
  SkinTable2 table;
  ParseSkinTable2(doc, table, file, errors);
}
}  // namespace

void InstallDogProfile(App& app) {
  app.GetService<ContentCheckers>().Add(kSkinTable2Path, ".json", CheckSkinTable2);
  auto& names = app.GetService<KnownNames>();
  names.Add(prefs::kAll);
  names.AddPrefixes(prefs::kPrefixes);
}

}  // namespace pt::dog
