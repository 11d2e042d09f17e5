#pragma once
// The language of the player's system, as the usual engines report it
// (Application.systemLanguage): read from the POSIX locale variables, the
// first set of LC_ALL, LC_MESSAGES and LANG ("C", "POSIX" and empty values
// say nothing and are passed over), "zh_CN.UTF-8" read as language "zh",
// region "CN". Games ask through the App, GetSystemLanguage(app), read once
// per App; tests set it with SetSystemLocale or read a made-up environment
// through SystemLocaleFrom.
#include <functional>
#include <string>
#include <string_view>

namespace pt {

class App;

enum class SystemLanguage {
  Unknown,
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, ChineseSimplified, ChineseTraditional, Czech,
  Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hindi, Hungarian,
  Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
  Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
};

// "ChineseSimplified", "Unknown", ...
const char* SystemLanguageName(SystemLanguage l);

struct SystemLocale {
  std::string language;  // lower case ISO 639 code: "zh"; empty when unknown
  std::string region;    // upper case ISO 3166 code: "CN"; may be empty
  std::string script;    // "Hant", "Hans", "Latn" (from "zh_Hant_TW", "zh-Hant" or "sr@latin"); may be empty
  std::string variable;  // the variable it came from ("LANG"); empty when none told
  SystemLanguage systemLanguage = SystemLanguage::Unknown;
};

// One locale name: "zh_CN.UTF-8", "pt_BR", "de_DE@euro", "zh-Hant-TW".
// Language empty (Unknown) for "C", "POSIX", "" and what is no locale name.
SystemLocale ParseLocale(std::string_view name);
// The language a language code and region (and script) name.
SystemLanguage LanguageOf(std::string_view language, std::string_view region, std::string_view script = {});

// Looks up one environment variable: null or "" when unset.
using EnvLookup = std::function<const char*(const char* name)>;
SystemLocale SystemLocaleFrom(const EnvLookup& getenv);
// The same from this process's environment.
SystemLocale SystemLocaleFromEnvironment();

// The App's system locale: read from the environment on first use.
const SystemLocale& GetSystemLocale(App& app);
SystemLanguage GetSystemLanguage(App& app);
// Replaces it (tests, a language chosen on the command line).
void SetSystemLocale(App& app, SystemLocale locale);

}  // namespace pt
