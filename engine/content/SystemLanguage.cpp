/*
 * Turns a POSIX or BCP 47 style locale name into a language code, region, script and
 * SystemLanguage value, and keeps one result per App. SystemLocaleFrom walks the environment
 * variables in priority order and hands each value to ParseLocale, which splits the name and asks
 * LanguageOf for the final mapping. GetSystemLocale stores the outcome in an App service on first
 * use. SetSystemLocale writes to the same service, so a locale set before the first query keeps
 * the environment from being read at all.
 */
#include "engine/content/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/object/App.h"

namespace pt {

namespace {

struct Named {
  SystemLanguage language;
  const char* name;
};
// SystemLanguageName searches this table by value, so row order is free, but an enum value without
// a row here is reported as "Unknown".
constexpr Named kNames[] = {
    {SystemLanguage::Unknown, "Unknown"}, {SystemLanguage::Afrikaans, "Afrikaans"},
    {SystemLanguage::Arabic, "Arabic"}, {SystemLanguage::Basque, "Basque"},
    {SystemLanguage::Belarusian, "Belarusian"}, {SystemLanguage::Bulgarian, "Bulgarian"},
    {SystemLanguage::Catalan, "Catalan"}, {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"}, {SystemLanguage::Czech, "Czech"},
    {SystemLanguage::Danish, "Danish"}, {SystemLanguage::Dutch, "Dutch"},
    {SystemLanguage::English, "English"}, {SystemLanguage::Estonian, "Estonian"},
    {SystemLanguage::Faroese, "Faroese"}, {SystemLanguage::Finnish, "Finnish"},
    {SystemLanguage::French, "French"}, {SystemLanguage::German, "German"},
    {SystemLanguage::Greek, "Greek"}, {SystemLanguage::Hebrew, "Hebrew"},
    {SystemLanguage::Hindi, "Hindi"}, {SystemLanguage::Hungarian, "Hungarian"},
    {SystemLanguage::Icelandic, "Icelandic"}, {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Italian, "Italian"}, {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"}, {SystemLanguage::Latvian, "Latvian"},
    {SystemLanguage::Lithuanian, "Lithuanian"}, {SystemLanguage::Norwegian, "Norwegian"},
    {SystemLanguage::Polish, "Polish"}, {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Romanian, "Romanian"}, {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::SerboCroatian, "SerboCroatian"}, {SystemLanguage::Slovak, "Slovak"},
    {SystemLanguage::Slovenian, "Slovenian"}, {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Swedish, "Swedish"}, {SystemLanguage::Thai, "Thai"},
    {SystemLanguage::Turkish, "Turkish"}, {SystemLanguage::Ukrainian, "Ukrainian"},
    {SystemLanguage::Vietnamese, "Vietnamese"},
};

// ISO 639 codes (two letters, and the three-letter or retired ones still seen).
struct Code {
  const char* code;
  SystemLanguage language;
};
// Codes must be lower case, because LanguageOf lowers its input and then compares exactly. Several
// codes may share one language, as "he" and the retired "iw" do for Hebrew.
constexpr Code kCodes[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic}, {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech}, {"da", SystemLanguage::Danish}, {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English}, {"et", SystemLanguage::Estonian}, {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish}, {"fr", SystemLanguage::French}, {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek}, {"he", SystemLanguage::Hebrew}, {"iw", SystemLanguage::Hebrew},
    {"hi", SystemLanguage::Hindi}, {"hu", SystemLanguage::Hungarian}, {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean}, {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"no", SystemLanguage::Norwegian}, {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian}, {"pl", SystemLanguage::Polish}, {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian}, {"ru", SystemLanguage::Russian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak}, {"sl", SystemLanguage::Slovenian}, {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish}, {"th", SystemLanguage::Thai}, {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian}, {"vi", SystemLanguage::Vietnamese},
    {"zh", SystemLanguage::ChineseSimplified}, {"yue", SystemLanguage::ChineseTraditional},
};

// True for an empty view, so callers check the length as well. The cast is needed because passing
// a negative char to std::isalpha is undefined.
bool AllAlpha(std::string_view s) {
  for (char c : s)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The App's locale, once known.
struct SystemLocaleSetting {
  // A separate flag, since an empty locale is a valid answer. Without it an environment that names
  // no language would be read again on each query.
  bool known = false;
  SystemLocale locale;
};

}  // namespace

const char* SystemLanguageName(SystemLanguage l) {
  for (auto& n : kNames)
    if (n.language == l) return n.name;
  return "Unknown";
}

// Letter case of the arguments does not matter. Chinese is settled before the table because its
// code alone does not tell the two written forms apart.
SystemLanguage LanguageOf(std::string_view language, std::string_view region, std::string_view script) {
  std::string lang = Lower(language);
  if (lang == "zh") {
    std::string sc = Lower(script), reg = Upper(region);
    // An explicit script beats the region: "zh" with region "TW" and script "Hans" is
    // ChineseSimplified.
    if (sc == "hant") return SystemLanguage::ChineseTraditional;
    if (sc == "hans") return SystemLanguage::ChineseSimplified;
    // With no usable script the region decides, and "zh" with no region at all counts as
    // Simplified.
    return reg == "TW" || reg == "HK" || reg == "MO" ? SystemLanguage::ChineseTraditional
                                                       : SystemLanguage::ChineseSimplified;
  }
  for (auto& c : kCodes)
    if (lang == c.code) return c.language;
  return SystemLanguage::Unknown;
}

SystemLocale ParseLocale(std::string_view name) {
  SystemLocale out;
  // language[_territory][.codeset][@modifier], or the BCP 47 form with '-'.
  std::string_view modifier;
  // The modifier is cut off before the codeset. In "sr_RS.UTF-8@latin" the dot comes first, so
  // cutting there first would throw "latin" away too.
  if (auto at = name.find('@'); at != std::string_view::npos) {
    modifier = name.substr(at + 1);
    name = name.substr(0, at);
  }
  if (auto dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  // The parts are views into the caller's text, so they are copied into strings before they go
  // into the result. "zh_Hant_TW" splits into "zh", "Hant", "TW".
  std::vector<std::string_view> parts;
  while (!name.empty()) {
    auto sep = name.find_first_of("_-");
    parts.push_back(name.substr(0, sep));
    if (sep == std::string_view::npos) break;
    name = name.substr(sep + 1);
  }
  // A name whose first part is not two or three letters is rejected as a whole and gives an empty
  // locale. This already turns away "C" and "POSIX" by length.
  if (parts.empty() || parts[0].size() < 2 || parts[0].size() > 3 || !AllAlpha(parts[0])) return out;
  std::string lang = Lower(parts[0]);
  if (lang == "c" || lang == "posix") return out;
  out.language = lang;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    std::string_view p = parts[i];
    // Four letters are a script only before a region has been seen, and are stored in title case:
    // "HANT" becomes "Hant".
    if (p.size() == 4 && AllAlpha(p) && out.script.empty() && out.region.empty()) {
      out.script = Upper(p.substr(0, 1)) + Lower(p.substr(1));
    } else if ((p.size() == 2 && AllAlpha(p)) || (p.size() == 3 && std::isdigit(static_cast<unsigned char>(p[0])))) {
      // The first region wins. Three characters starting with a digit also count, as in "es-419";
      // parts of other shapes are ignored.
      if (out.region.empty()) out.region = Upper(p);
    }
  }
  // A script in the name itself outranks the modifier. Modifiers such as "euro" say nothing about
  // script and leave it empty.
  if (out.script.empty()) {
    std::string m = Lower(modifier);
    if (m == "latin") out.script = "Latn";
    else if (m == "cyrillic") out.script = "Cyrl";
  }
  out.systemLanguage = LanguageOf(out.language, out.region, out.script);
  return out;
}

SystemLocale SystemLocaleFrom(const EnvLookup& getenv) {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // An empty lookup function acts like an environment with nothing set.
    const char* value = getenv ? getenv(var) : nullptr;
    if (!value || !*value) continue;
    SystemLocale l = ParseLocale(value);
    // A value that names no language does not end the search: LC_ALL "C" with LANG "de_DE.UTF-8"
    // gives German, with variable "LANG".
    if (l.language.empty()) continue;
    l.variable = var;
    return l;
  }
  return {};
}

SystemLocale SystemLocaleFromEnvironment() {
  return SystemLocaleFrom([](const char* name) { return std::getenv(name); });
}

// The reference points into the App's service, so a later SetSystemLocale changes what it shows.
const SystemLocale& GetSystemLocale(App& app) {
  auto& s = app.GetService<SystemLocaleSetting>();
  if (!s.known) {
    s.locale = SystemLocaleFromEnvironment();
    s.known = true;
  }
  return s.locale;
}

SystemLanguage GetSystemLanguage(App& app) { return GetSystemLocale(app).systemLanguage; }

void SetSystemLocale(App& app, SystemLocale locale) {
  auto& s = app.GetService<SystemLocaleSetting>();
  s.locale = std::move(locale);
  // Marks the value as known so that the next query does not replace it with the environment's.
  s.known = true;
}

}  // namespace pt
