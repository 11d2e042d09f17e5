// The system language from the locale variables, without touching this
// process's environment: a table of environments and what they mean.
#include <gtest/gtest.h>

#include <map>

#include "engine/content/SystemLanguage.h"
#include "engine/object/App.h"

namespace pt {
namespace {

// Runs a table of made-up environments through SystemLocaleFrom and checks the language, the
// region and the name of the variable that decided. Each row keeps its environment in a map, and
// the lookup is passed in as a function, so the rows read no real variables. The expected enum
// value can be Unknown while language and region are still filled, as in the tlh_QO row. The
// second test goes through App instead: it compares the answer with the real environment, replaces
// it with SetSystemLocale, and shows that another App does not see the replacement.
struct EnvCase {
  std::map<std::string, std::string> env;
  SystemLanguage want;
  const char* language;
  const char* region;
  const char* variable;
};

TEST(SystemLanguageTest, LocaleVariablesInPosixOrder) {
  using L = SystemLanguage;
  // A script part outranks the region: zh_HK is Traditional, but zh_Hans_HK is Simplified and
  // still reports HK. With neither, plain zh counts as Simplified. Encodings after a dot and
  // modifiers after @ do not reach the region, and case is normalised, so EN_gb gives "en" and
  // "GB".
  const EnvCase cases[] = {
      {{{"LANG", "zh_CN.UTF-8"}}, L::ChineseSimplified, "zh", "CN", "LANG"},
      {{{"LANG", "zh_TW.UTF-8"}}, L::ChineseTraditional, "zh", "TW", "LANG"},
      {{{"LANG", "zh_HK.Big5"}}, L::ChineseTraditional, "zh", "HK", "LANG"},
      {{{"LANG", "zh_SG.UTF-8"}}, L::ChineseSimplified, "zh", "SG", "LANG"},
      {{{"LANG", "zh-Hant"}}, L::ChineseTraditional, "zh", "", "LANG"},
      {{{"LANG", "zh_Hans_HK"}}, L::ChineseSimplified, "zh", "HK", "LANG"},
      {{{"LANG", "zh"}}, L::ChineseSimplified, "zh", "", "LANG"},
      {{{"LANG", "en_US.UTF-8"}}, L::English, "en", "US", "LANG"},
      {{{"LANG", "ja_JP.eucJP"}}, L::Japanese, "ja", "JP", "LANG"},
      {{{"LANG", "ko_KR.UTF-8"}}, L::Korean, "ko", "KR", "LANG"},
      {{{"LANG", "fr_CA.UTF-8"}}, L::French, "fr", "CA", "LANG"},
      {{{"LANG", "de_DE@euro"}}, L::German, "de", "DE", "LANG"},
      {{{"LANG", "es_419.UTF-8"}}, L::Spanish, "es", "419", "LANG"},
      {{{"LANG", "pt_BR.UTF-8"}}, L::Portuguese, "pt", "BR", "LANG"},
      {{{"LANG", "ru_RU.KOI8-R"}}, L::Russian, "ru", "RU", "LANG"},
      {{{"LANG", "it_IT"}}, L::Italian, "it", "IT", "LANG"},
      {{{"LANG", "th_TH.UTF-8"}}, L::Thai, "th", "TH", "LANG"},
      {{{"LANG", "vi_VN"}}, L::Vietnamese, "vi", "VN", "LANG"},
      {{{"LANG", "id_ID.UTF-8"}}, L::Indonesian, "id", "ID", "LANG"},
      {{{"LANG", "ar_EG.UTF-8"}}, L::Arabic, "ar", "EG", "LANG"},
      {{{"LANG", "tr_TR.UTF-8"}}, L::Turkish, "tr", "TR", "LANG"},
      {{{"LANG", "nb_NO.UTF-8"}}, L::Norwegian, "nb", "NO", "LANG"},
      {{{"LANG", "sr_RS@latin"}}, L::SerboCroatian, "sr", "RS", "LANG"},
      {{{"LANG", "EN_gb"}}, L::English, "en", "GB", "LANG"},
      {{{"LANG", "tlh_QO"}}, L::Unknown, "tlh", "QO", "LANG"},  // a language we do not name
      // LC_ALL over LC_MESSAGES over LANG.
      {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, L::Japanese, "ja", "JP", "LC_ALL"},
      {{{"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, L::French, "fr", "FR", "LC_MESSAGES"},
      // Empty, "C" and "POSIX" say nothing: the next one counts.
      {{{"LC_ALL", ""}, {"LANG", "ko_KR"}}, L::Korean, "ko", "KR", "LANG"},
      {{{"LC_ALL", "C"}, {"LC_MESSAGES", "POSIX"}, {"LANG", "it_IT"}}, L::Italian, "it", "IT", "LANG"},
      {{{"LC_ALL", "C.UTF-8"}, {"LANG", "ru_RU"}}, L::Russian, "ru", "RU", "LANG"},
      // Other variables do not count; nothing usable is Unknown.
      {{{"LC_CTYPE", "zh_CN.UTF-8"}, {"LANGUAGE", "zh_CN"}}, L::Unknown, "", "", ""},
      {{{"LANG", "C"}}, L::Unknown, "", "", ""},
      {{{"LANG", "POSIX"}}, L::Unknown, "", "", ""},
      {{{"LANG", "1_2"}}, L::Unknown, "", "", ""},
      {{{"LANG", "e"}}, L::Unknown, "", "", ""},
      {{{"LANG", "_CN"}}, L::Unknown, "", "", ""},
      {{}, L::Unknown, "", "", ""},
  };
  for (const auto& c : cases) {
    std::string what;
    // Names the row in a failure message by its environment; the row with no variables leaves this
    // text empty.
    for (auto& [k, v] : c.env) what += k + "=" + v + " ";
    SCOPED_TRACE(what);
    // An absent variable yields nullptr and one set to nothing yields "", so the table can test
    // both cases apart. The returned pointer refers into the row's map, which outlives the call.
    SystemLocale l = SystemLocaleFrom([&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(l.systemLanguage, c.want) << SystemLanguageName(l.systemLanguage);
    EXPECT_EQ(l.language, c.language);
    EXPECT_EQ(l.region, c.region);
    EXPECT_EQ(l.variable, c.variable);
  }
}

TEST(SystemLanguageTest, TheAppReadsItOnceAndTestsMaySetIt) {
  App app;
  // Whatever the environment of this run says, asking twice gives the same answer.
  SystemLocale first = GetSystemLocale(app);
  EXPECT_EQ(GetSystemLanguage(app), first.systemLanguage);
  // Both sides come from the environment of this run, so the check holds on any machine. It has to
  // stand before SetSystemLocale, which replaces the App's answer.
  EXPECT_EQ(GetSystemLocale(app).language, SystemLocaleFromEnvironment().language);
  SetSystemLocale(app, ParseLocale("zh_TW.UTF-8"));
  EXPECT_EQ(GetSystemLanguage(app), SystemLanguage::ChineseTraditional);
  EXPECT_EQ(GetSystemLocale(app).region, "TW");
  // first is a copy taken before the override, so it still holds the environment's language to
  // compare with.
  App fresh;
  EXPECT_EQ(GetSystemLanguage(fresh), first.systemLanguage) << "nothing carries over to another App";
  EXPECT_STREQ(SystemLanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
  EXPECT_STREQ(SystemLanguageName(SystemLanguage::Unknown), "Unknown");
}

}  // namespace
}  // namespace pt
