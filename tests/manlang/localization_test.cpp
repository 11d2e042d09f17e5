// The man game's languages: reading a language file (bad lines, repeated
// keys, "|" and "^" in texts), "{0}" formats, the first language from the
// system or the stored choice, the language button's cycle, labels that
// follow a change, pictures per language, and the ten shipped files complete.

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/content/ContentCheck.h"
#include "engine/content/Resources.h"
#include "engine/ui/Graphic.h"
#include "man/base/PrefKeys.h"
#include "man/base/PrefManager.h"
#include "man/lang/LocalizationManager.h"
#include "man/lang/LocalizationText.h"
#include "tests/manlang/Fixture.h"

namespace pt::man::test {
namespace {

TEST(LanguageFile, LinesAreReadAndBadOnesSkipped) {
  LanguageTable t = ParseLanguageText(
      "title|LEVEL {0}\r\n"
      "\n"
      "no bar here\n"
      "|text without a key\n"
      "pair|left | right\n"  // the text is everything after the first bar
      "two|first^second\r"
      "title|again\n"
      "empty|");
  EXPECT_EQ(t.texts.at("title"), "LEVEL {0}") << "a repeated key keeps its first text";
  EXPECT_EQ(t.texts.at("pair"), "left | right");
  EXPECT_EQ(t.texts.at("two"), "first\nsecond");
  EXPECT_EQ(t.texts.at("empty"), "");
  // Keys stand in the order they first appear, and the repeated "title" is not listed again.
  EXPECT_EQ(t.keysInOrder, (std::vector<std::string>{"title", "pair", "two", "empty"}));
  // The blank line and the empty text after "empty|" are not problems; only a missing bar, a
  // missing key and a repeated key are.
  ASSERT_EQ(t.problems.size(), 3u);
  EXPECT_NE(t.problems[0].find("line 3"), std::string::npos) << t.problems[0];
  EXPECT_NE(t.problems[1].find("line 4"), std::string::npos) << t.problems[1];
  EXPECT_NE(t.problems[2].find("line 7"), std::string::npos) << t.problems[2];
}

// The match is on the exact three characters, and every occurrence is replaced: "{0}/{0}" with 7
// gives "7/7", while "{1}", "{}" and an unclosed "{0" come through unchanged.
TEST(LanguageFile, FormatReplacesOnlyTheValuePlaceholder) {
  struct Case {
    const char* text;
    const char* value;
    const char* expected;
  } cases[] = {
      {"LEVEL {0}", "12", "LEVEL 12"},
      {"第{0}关", "3", "第3关"},
      {"{0}/{0}", "7", "7/7"},
      {"{1} stays, {} stays, {0} goes", "x", "{1} stays, {} stays, x goes"},
      {"no value", "5", "no value"},
      {"{0", "5", "{0"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatText(c.text, c.value), c.expected) << c.text;
}

// Italian and Unknown have no language of their own here and end at English, while the two Chinese
// scripts must stay apart.
TEST(LanguageChoice, SystemLanguageNamesTheFirstLanguage) {
  struct Case {
    SystemLanguage system;
    const char* expected;
  } cases[] = {
      {SystemLanguage::ChineseSimplified, "Chinese"}, {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
      {SystemLanguage::Italian, "English"},           {SystemLanguage::Portuguese, "Portuguese"},
      {SystemLanguage::Korean, "Korean"},             {SystemLanguage::Unknown, "English"},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageForSystem(c.system), c.expected) << SystemLanguageName(c.system);
}

TEST_F(ManApp, SimplifiedChineseDeviceStartsInChinese) {
  // The locale is set before the manager is first asked for, so it is in place when the starting
  // language is picked.
  SetSystemLocale(*app, ParseLocale("zh_CN.UTF-8"));
  auto& lm = LocalizationManager::Instance(*app);
  EXPECT_EQ(lm.getLanguage(), "Chinese");
  EXPECT_EQ(lm.getLanguageName(), "简体中文");
  EXPECT_EQ(lm.getLocalizeStringFormat("LEVEL_dialog_title", 7), "第7关");
  EXPECT_EQ(PrefManager::Instance(*app).getLocalizetion(), "") << "nothing is stored until the player chooses";
}

TEST_F(ManApp, ItalianDeviceStartsInEnglish) {
  SetSystemLocale(*app, ParseLocale("it_IT.UTF-8"));
  EXPECT_EQ(LocalizationManager::Instance(*app).getLanguage(), "English");
  EXPECT_EQ(LocalizationManager::Instance(*app).getLocalizeStringFormat("Day", 2), "DAY 2");
}

// A stored language that is none of the ten (an older build, a damaged
// store) starts the game in English and says so.
TEST_F(ManApp, UnknownStoredLanguageFallsBackToEnglish) {
  // Written straight into the store, because setLanguage refuses a name that is no language and
  // could not leave this value behind.
  app->GetService<PlayerPrefs>().SetString(prefs::LocalizationLan, "Klingon");
  auto& lm = LocalizationManager::Instance(*app);
  EXPECT_EQ(lm.getLanguage(), "English");
  EXPECT_EQ(lm.getLocalizeString("btn_next"), "NEXT");
  EXPECT_TRUE(Warned("Klingon"));
}

TEST_F(ManApp, TheChoiceSurvivesARestart) {
  LocalizationManager::Instance(*app).setLanguage("German");
  // Start destroys the first App before building the next, so only the data folder carries the
  // choice over. The Japanese locale set next would show if the stored German did not win over the
  // system.
  Start();
  SetSystemLocale(*app, ParseLocale("ja_JP.UTF-8"));
  EXPECT_EQ(LocalizationManager::Instance(*app).getLanguage(), "German");
  EXPECT_EQ(LocalizationManager::Instance(*app).getLocalizeString("btn_retry"), "NOCHMAL");
}

TEST_F(ManApp, LanguageButtonCyclesThroughAllTenAndBack) {
  SetSystemLocale(*app, ParseLocale("en_US.UTF-8"));
  auto& lm = LocalizationManager::Instance(*app);
  int changes = 0;
  lm.AddLanguageListener([&] { ++changes; });
  std::vector<std::string> seen;
  for (int i = 0; i < 10; ++i) {
    lm.changeLanguage();
    seen.push_back(lm.getLanguage());
  }
  EXPECT_EQ(lm.getLanguage(), "English");
  EXPECT_EQ(changes, 10);
  // Ten different names in ten steps mean that none is skipped or visited twice. The start,
  // English, is not recorded up front, so it comes last: seen[0] is Portuguese, seen[8]
  // ChineseTraditional and seen[9] English.
  EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), 10u);
  EXPECT_EQ(seen.front(), "Portuguese");
  EXPECT_EQ(seen[8], "ChineseTraditional");
}

TEST_F(ManApp, ChoosingTheCurrentLanguageStoresButDoesNotNotify) {
  SetSystemLocale(*app, ParseLocale("fr_FR.UTF-8"));
  auto& lm = LocalizationManager::Instance(*app);
  int changes = 0;
  lm.AddLanguageListener([&] { ++changes; });
  lm.setLanguage("French");
  EXPECT_EQ(changes, 0);
  // Without this store the language would still hang on the system locale at the next start; a
  // listener count of 0 alone would not show that the choice was kept.
  EXPECT_EQ(PrefManager::Instance(*app).getLocalizetion(), "French");
  lm.setLanguage("Atlantean");
  EXPECT_EQ(lm.getLanguage(), "French") << "a name that is no language is refused";
  EXPECT_EQ(changes, 0);
}

// A label follows every change; one destroyed before the change leaves no
// listener that would reach it.
TEST_F(ManApp, LabelsFollowTheLanguage) {
  SetSystemLocale(*app, ParseLocale("en_GB.UTF-8"));
  auto make = [&](const char* key) {
    GameObject* go = app->CreateGameObject("Label");
    auto* label = go->AddComponent<ui::Label>();
    auto* lt = go->AddComponent<LocalizationText>();
    lt->key.name = key;
    // The key is set only after AddComponent has returned, so the text is filled in by an explicit
    // Refresh.
    lt->Refresh();
    return label;
  };
  ui::Label* title = make("pause_title");
  ui::Label* gone = make("btn_resume");
  EXPECT_EQ(title->text, "PAUSED");
  // From here on "gone" points at a destroyed label and must not be read. The language change that
  // follows would run into a listener left behind.
  app->DestroyImmediate(gone->gameObject());
  LocalizationManager::Instance(*app).setLanguage("Russian");
  EXPECT_EQ(title->text, "ПАУЗА");
  LocalizationManager::Instance(*app).setLanguage("Japanese");
  EXPECT_EQ(title->text, "一時停止");
}

TEST_F(ManApp, CaretBreaksATextInTwoLines) {
  SetSystemLocale(*app, ParseLocale("es_ES.UTF-8"));
  std::string t = LocalizationManager::Instance(*app).getLocalizeString("no_internet_des");
  EXPECT_EQ(t, "Revisa tu conexión\ne inténtalo de nuevo");
}

// No locale is set, since the empty results do not depend on the language. The format call must
// also give an empty text, not the bare value 3.
TEST_F(ManApp, MissingKeyAndMissingPictureGiveNothing) {
  auto& lm = LocalizationManager::Instance(*app);
  EXPECT_EQ(lm.getLocalizeString("no_such_key"), "");
  EXPECT_EQ(lm.getLocalizeStringFormat("no_such_key", 3), "");
  EXPECT_EQ(lm.getLocalizeSprite("no_such_picture"), "");
  EXPECT_TRUE(Warned("no_such_picture"));
}

// Every shipped language has every key of the English file, reads without a
// problem, keeps each "{0}" and shows no empty text; --check-content runs
// the same check on the files.
TEST_F(ManApp, TenLanguageFilesAreComplete) {
  auto& res = app->GetService<Resources>();
  auto english = ParseLanguageText(*res.LoadText("Localization/Text/English"));
  // Guards the comparisons below: against an empty English table they would prove little.
  ASSERT_GT(english.texts.size(), 40u);
  for (const auto& l : kLanguages) {
    auto text = res.LoadText("Localization/Text/" + std::string(l.id));
    ASSERT_TRUE(text) << l.id;
    auto t = ParseLanguageText(*text);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(t.problems.empty()) << l.id << ": " << t.problems.front();
    // Compares order as well as content, so an extra, missing or moved key fails. The loop goes on
    // after a failure, and a key that English lacks then counts as a text without "{0}".
    EXPECT_EQ(t.keysInOrder, english.keysInOrder) << l.id;
    for (auto& [key, value] : t.texts) {
      EXPECT_FALSE(value.empty()) << l.id << " " << key;
      EXPECT_EQ(value.find("{0}") != std::string::npos, english.texts[key].find("{0}") != std::string::npos)
          << l.id << " " << key;
    }
  }
}

TEST_F(ManApp, ContentCheckReportsAMissingKey) {
  pt::test::TempDir content;
  // The other languages stay as shipped, so the German file is the only one changed.
  std::filesystem::copy(PT_CONTENT_DIR "/Localization", content.path() / "Localization",
                        std::filesystem::copy_options::recursive);
  auto german = content.path() / "Localization/Text/German.txt";
  {
    // The inner block closes the stream, which puts the text on disk before the check reads it.
    // Truncating drops all the shipped German texts.
    std::ofstream out(german, std::ios::trunc);
    out << "HINT|TIPP\nbroken line\n";
  }
  auto checkApp = pt::test::MakeGameApp(content.path().string(), (dir.path() / "d2").string());
  ContentReport report = CheckContent(*checkApp);
  int missing = 0, broken = 0;
  for (auto& e : report.errors) {
    if (e.file.find("German.txt") == std::string::npos) continue;
    if (e.reason.find("no text") != std::string::npos) ++missing;
    if (e.reason.find("line 2") != std::string::npos) ++broken;
  }
  // German keeps only HINT. With one error for each missing key, and HINT among the English keys,
  // more than 40 errors need at least 42 keys in the English file.
  EXPECT_GT(missing, 40);
  EXPECT_EQ(broken, 1);
}

}  // namespace
}  // namespace pt::man::test
