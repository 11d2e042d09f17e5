#include "man/lang/Install.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Resources.h"
#include "engine/object/App.h"
#include "man/lang/LocalizationText.h"

namespace pt::man {

namespace {

std::shared_ptr<LanguageTable> EnglishTable(App& app) {
  auto text = app.GetService<Resources>().LoadText("Localization/Text/English");
  auto table = std::make_shared<LanguageTable>();
  if (text) *table = ParseLanguageText(*text);
  return table;
}

// Each language file reads without a problem and has exactly the English
// file's keys, so no text of the man game is missing in any language.
void CheckLanguageFile(App& app, const std::string& file, const std::string& resourcePath,
                       std::vector<ContentError>& errors) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  LanguageTable table = ParseLanguageText(buf.str());
  for (auto& p : table.problems) errors.push_back({file, "", p});
  std::string lan = resourcePath.substr(resourcePath.rfind('/') + 1);
  if (!IsLanguage(lan)) {
    errors.push_back({file, "", "\"" + lan + "\" is none of the game's ten languages"});
    return;
  }
  if (lan == kFallbackLanguage) return;
  auto english = EnglishTable(app);
  for (auto& key : english->keysInOrder) {
    auto it = table.texts.find(key);
    if (it == table.texts.end()) {
      errors.push_back({file, key, "no text (the English file has one)"});
      continue;
    }
    // A value the English text puts in must have its place in every language.
    bool wants = english->texts[key].find("{0}") != std::string::npos;
    if (wants != (it->second.find("{0}") != std::string::npos))
      errors.push_back({file, key, wants ? "no \"{0}\" where English has one" : "a \"{0}\" English does not have"});
  }
  for (auto& key : table.keysInOrder)
    if (!english->texts.count(key)) errors.push_back({file, key, "a key the English file does not have"});
}

}  // namespace

void InstallManLang(App& app) {
  auto& reg = app.GetService<ComponentRegistry>();
  reg.Register<LocalizationText>("LocalizationText").Field("key", &LocalizationText::key);
  reg.Register<LocalizationImage>("LocalizationImage").Field("key", &LocalizationImage::key);

  auto& names = app.GetService<KnownNames>();
  // The keys are those of the English file, read when a check first asks.
  auto cache = std::make_shared<std::shared_ptr<LanguageTable>>();
  App* a = &app;
  auto table = [a, cache]() -> const LanguageTable& {
    if (!*cache) *cache = EnglishTable(*a);
    return **cache;
  };
  names.AddSource(
      kManTextKeys, [table](std::string_view key) { return table().texts.count(std::string(key)) != 0; },
      [table] { return table().keysInOrder; });

  app.GetService<ContentCheckers>().Add("Localization/Text/", ".txt", CheckLanguageFile);
}

}  // namespace pt::man
