#pragma once
// LocalizationManager: the man game's language. Every text the man game shows
// is looked up here by key in the current language's table, read from
// "Localization/Text/<id>" (one `key|text` a line, "^" for a line break,
// "{0}" where a value goes); pictures that carry words come from
// "Localization/Image/<id>/<key>". The choice survives restarts in the
// preference "Localization_lan"; with none stored the player's system
// language picks it, and English covers everything else.
//
// One per App: LocalizationManager::Instance(app).
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/SystemLanguage.h"
#include "engine/object/Names.h"

namespace pt {
class App;
}

namespace pt::man {

// The keys of the man game's texts, as layouts name them: `--check-content`
// wants every one in the English table.
inline constexpr NameKind kManTextKeys{"man text key"};
using TextKeyRef = NameRef<kManTextKeys>;

struct LanguageInfo {
  std::string_view id;    // "Portuguese": the file's name and the stored choice
  std::string_view name;  // "PORTUGUÊS": how the settings dialog shows it
};
// In the order the language button steps through them.
inline constexpr LanguageInfo kLanguages[] = {
    {"English", "ENGLISH"},   {"Portuguese", "PORTUGUÊS"}, {"Spanish", "ESPAÑOL"}, {"German", "DEUTSCH"},
    {"French", "FRANÇAIS"},   {"Russian", "РУССКИЙ"},      {"Japanese", "日本語"},  {"Korean", "한국어"},
    {"Chinese", "简体中文"}, {"ChineseTraditional", "繁體中文"},
};
inline constexpr std::string_view kFallbackLanguage = "English";

bool IsLanguage(std::string_view id);
// The language a system language starts the game in ("ChineseSimplified" is
// "Chinese"; a language the game has no table for is English).
std::string LanguageForSystem(SystemLanguage system);

// One language file read. A line without "|" or with an empty key is skipped
// and told in `problems` (with its line number); a key given twice keeps its
// first text. The text is everything after the first "|" (a "|" inside the
// text stays), with each "^" made a line break.
struct LanguageTable {
  std::unordered_map<std::string, std::string> texts;
  std::vector<std::string> keysInOrder;
  std::vector<std::string> problems;
};
LanguageTable ParseLanguageText(std::string_view text);
// `text` with every "{0}" replaced by `value`; any other brace stays as written.
std::string FormatText(std::string_view text, std::string_view value);

class LocalizationManager {
 public:
  static LocalizationManager& Instance(App& app);

  void Init(App& app);
  void Release();

  // The text of `key`, or "" when the current language has none.
  std::string getLocalizeString(std::string_view key) const;
  std::string getLocalizeStringFormat(std::string_view key, std::string_view value) const;
  std::string getLocalizeStringFormat(std::string_view key, int value) const {
    return getLocalizeStringFormat(key, std::to_string(value));
  }
  // The picture resource of `key` in the current language ("Localization/
  // Image/German/title"), the English one when this language has none, or ""
  // (logged) when neither exists.
  std::string getLocalizeSprite(std::string_view key) const;
  const std::string& getLanguage() const { return currentLan_; }
  std::string getLanguageName() const;
  // The next language in kLanguages, wrapping after the last.
  void changeLanguage();
  // Stores `lan`; loads it and tells the listeners only when it differs from
  // the current one. A name that is no language of the game is refused (logged).
  void setLanguage(std::string_view lan);

  // onLanguageChanged: listeners by id, so a label can leave when destroyed.
  int AddLanguageListener(std::function<void()> f);
  void RemoveLanguageListener(int id);

  bool Has(std::string_view key) const { return texts_.count(std::string(key)) != 0; }

 private:
  void Load(const std::string& lan);

  App* app_ = nullptr;
  std::string currentLan_;
  std::unordered_map<std::string, std::string> texts_;
  std::map<int, std::function<void()>> listeners_;
  int nextListener_ = 1;
};

}  // namespace pt::man
