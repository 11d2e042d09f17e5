/*
 * Keeps the texts of one language in memory and answers lookups of texts and pictures by key. Init
 * settles the language from the stored preference or the system, then Load reads and parses its
 * file and takes over the texts. A later change goes through setLanguage, which stores the choice,
 * loads the new table and only then runs the listeners, so they already find the new texts. Init
 * has to come first, because Load reads through the App pointer that Init keeps.
 */
#include "man/lang/LocalizationManager.h"

#include <fmt/format.h>

#include "engine/content/Resources.h"
#include "engine/object/App.h"
#include "man/base/PrefManager.h"

namespace pt::man {

namespace {
constexpr std::string_view kTextFolder = "Localization/Text/";
constexpr std::string_view kImageFolder = "Localization/Image/";
}  // namespace

bool IsLanguage(std::string_view id) {
  for (const auto& l : kLanguages)
    if (l.id == id) return true;
  return false;
}

std::string LanguageForSystem(SystemLanguage system) {
  // The table's id is plain "Chinese", so this one is mapped by hand; the others must match an id
  // in kLanguages exactly or they become English.
  if (system == SystemLanguage::ChineseSimplified) return "Chinese";
  std::string_view name = SystemLanguageName(system);
  return IsLanguage(name) ? std::string(name) : std::string(kFallbackLanguage);
}

LanguageTable ParseLanguageText(std::string_view text) {
  LanguageTable table;
  int lineNo = 0;
  std::size_t pos = 0;
  // The bound is <= so that a text ending in a line break gives one last empty line, which is
  // skipped. For "a|b", end is 3 and pos becomes 4, past the size of 3, and the loop stops.
  while (pos <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // "\r\n" is one line break, not two.
    bool crlf = end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    pos = end + (crlf ? 2 : 1);
    // Counted before empty lines are dropped, so the number in a problem is the line's place in
    // the file.
    ++lineNo;
    if (line.empty()) continue;
    std::size_t bar = line.find('|');
    if (bar == std::string_view::npos || bar == 0) {
      table.problems.push_back(fmt::format("line {}: {} (skipped)", lineNo,
                                           bar == 0 ? "no key before \"|\"" : "no \"|\" between key and text"));
      continue;
    }
    std::string key(line.substr(0, bar));
    std::string value(line.substr(bar + 1));
    for (char& c : value)
      if (c == '^') c = '\n';
    // Tested before either container is touched, so keysInOrder names each key once and matches
    // texts.
    if (table.texts.count(key)) {
      table.problems.push_back(fmt::format("line {}: key \"{}\" given again (the first text is kept)", lineNo, key));
      continue;
    }
    table.keysInOrder.push_back(key);
    table.texts.emplace(std::move(key), std::move(value));
  }
  return table;
}

std::string FormatText(std::string_view text, std::string_view value) {
  std::string out;
  out.reserve(text.size() + value.size());
  std::size_t pos = 0;
  while (true) {
    // The search goes on behind the placeholder in the source text, so a "{0}" inside the value is
    // copied as it is. "{0}/{0}" with "5" gives "5/5".
    std::size_t at = text.find("{0}", pos);
    if (at == std::string_view::npos) break;
    out.append(text.substr(pos, at - pos));
    out.append(value);
    pos = at + 3;
  }
  out.append(text.substr(pos));
  return out;
}

LocalizationManager& LocalizationManager::Instance(App& app) { return app.GetService<LocalizationManager>(); }

void LocalizationManager::Init(App& app) {
  app_ = &app;
  std::string stored = PrefManager::Instance(app).getLocalizetion();
  if (!stored.empty() && !IsLanguage(stored)) {
    app.log().Warn("Localization: the stored language \"{}\" (preference \"Localization_lan\") is none of the game's; "
                   "using English",
                   stored);
    // Only the copy in memory is replaced; the preference keeps its old value until setLanguage
    // writes one.
    stored = std::string(kFallbackLanguage);
  }
  currentLan_ = stored.empty() ? LanguageForSystem(GetSystemLanguage(app)) : stored;
  Load(currentLan_);
}

void LocalizationManager::Release() {
  listeners_.clear();
  texts_.clear();
  app_ = nullptr;
}

void LocalizationManager::Load(const std::string& lan) {
  // Cleared before reading: when no file is found the table stays empty and lookups give "".
  texts_.clear();
  auto& res = app_->GetService<Resources>();
  std::string path = std::string(kTextFolder) + lan;
  auto text = res.LoadText(path);
  // English replaces the table as a whole, not key by key. currentLan_ keeps the wanted language,
  // so pictures are still looked for there first.
  if (!text && lan != kFallbackLanguage) {
    app_->log().Warn("Localization: no text file \"{}\"; showing English", path);
    path = std::string(kTextFolder) + std::string(kFallbackLanguage);
    text = res.LoadText(path);
  }
  if (!text) {
    app_->log().Error("Localization: no text file \"{}\"", path);
    return;
  }
  LanguageTable table = ParseLanguageText(*text);
  for (const auto& p : table.problems) app_->log().Warn("Localization: {}: {}", path, p);
  texts_ = std::move(table.texts);
}

std::string LocalizationManager::getLocalizeString(std::string_view key) const {
  auto it = texts_.find(std::string(key));
  return it == texts_.end() ? std::string() : it->second;
}

std::string LocalizationManager::getLocalizeStringFormat(std::string_view key, std::string_view value) const {
  auto it = texts_.find(std::string(key));
  return it == texts_.end() ? std::string() : FormatText(it->second, value);
}

std::string LocalizationManager::getLocalizeSprite(std::string_view key) const {
  if (!app_) return {};
  auto& res = app_->GetService<Resources>();
  for (std::string_view lan : {std::string_view(currentLan_), kFallbackLanguage}) {
    std::string path = std::string(kImageFolder) + std::string(lan) + "/" + std::string(key);
    if (res.Exists(path, kSpriteResource)) return path;
  }
  app_->log().Warn("Localization: no picture \"{}\" for {} or English", key, currentLan_);
  return {};
}

std::string LocalizationManager::getLanguageName() const {
  for (const auto& l : kLanguages)
    if (l.id == currentLan_) return std::string(l.name);
  return {};
}

void LocalizationManager::changeLanguage() {
  constexpr std::size_t n = std::size(kLanguages);
  std::size_t i = 0;
  while (i < n && kLanguages[i].id != currentLan_) ++i;
  // A current language that is not in the list starts again at the first. With ten entries, index
  // 9 gives (9 + 1) % 10 = 0.
  setLanguage(kLanguages[i >= n ? 0 : (i + 1) % n].id);
}

void LocalizationManager::setLanguage(std::string_view lan) {
  if (!app_) return;
  if (!IsLanguage(lan)) {
    app_->log().Warn("Localization: \"{}\" is no language of the game", lan);
    return;
  }
  // Stored before the comparison below, so confirming a language that the system picked still
  // makes it the player's choice.
  PrefManager::Instance(*app_).setLocalization(std::string(lan));
  if (lan == currentLan_) return;
  currentLan_ = std::string(lan);
  Load(currentLan_);
  // A listener may remove itself (a label destroyed by the change): walk a copy.
  auto listeners = listeners_;
  // The copy keeps the walk valid, and the lookup by id skips a listener that an earlier one
  // removed. One added during the walk is not in the copy and waits for the next change.
  for (auto& [id, f] : listeners)
    if (listeners_.count(id)) f();
}

int LocalizationManager::AddLanguageListener(std::function<void()> f) {
  // Ids start at 1 and are not handed out again, so a component's initial 0 matches no listener.
  int id = nextListener_++;
  listeners_.emplace(id, std::move(f));
  return id;
}

void LocalizationManager::RemoveLanguageListener(int id) { listeners_.erase(id); }

}  // namespace pt::man
