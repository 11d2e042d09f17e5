// The toilet game's player-facing texts come from content: the shipped file
// holds the exact words, the content check names the file and the key of a
// missing or wrong text, and a run without one logs it and shows nothing.
#include <gtest/gtest.h>

#include "app/Modules.h"
#include "engine/content/ContentCheck.h"
#include "engine/object/App.h"
#include "tests/support/TempDir.h"
#include "toilet/ui/GameText.h"

namespace pt::toilet {
namespace {

// Runs an app on a given content folder and gathers the text of every error it logs. The sink
// holds a pointer to this object, so a TextApp must stay where it was built.
struct TextApp {
  std::unique_ptr<App> app;
  std::vector<std::string> errors;
  explicit TextApp(const std::string& contentDir) {
    AppConfig c;
    c.contentDir = contentDir;
    c.logToStderr = false;
    app = std::make_unique<App>(c);
    // Set before the modules are installed, so that errors logged during installation are gathered
    // too.
    app->trace().SetSink([this](const nlohmann::json& l) {
      if (l["kind"] == "log" && l["level"] == "error") errors.push_back(l["text"]);
    });
    InstallModules(*app);
  }
};

TEST(GameTexts, TheShippedFileHoldsTheWordsOfTheGame) {
  TextApp t(PT_CONTENT_DIR);
  // The two notices differ only by the final t, and the comparison is exact, so swapping their
  // keys would fail.
  const std::pair<GameText, const char*> cases[] = {
      {GameText::MoreLevelsNotice, "我们正在更新更多的关卡. 敬请期待！"},
      {GameText::MoreLevelsNoticeAfterWin, "我们正在更新更多的关卡. 敬请期待！t"},
      {GameText::NotEnoughCoins, "没有足够的金币！"},
      {GameText::Chapter1, "第一章"},
      {GameText::Chapter2, "第二章"},
      {GameText::Chapter3, "第三章"},
  };
  for (auto& [id, text] : cases) EXPECT_EQ(Text(*t.app, id), text) << GameTextKey(id);
  // The caption is the levelCaption text followed by the number; the space between them belongs to
  // the text in the file.
  EXPECT_EQ(LevelCaption(*t.app, 7), "关卡 7");
  EXPECT_TRUE(t.errors.empty());
}

TEST(GameTexts, AMissingOrWrongTextIsAContentErrorAndLoggedAtRunTime) {
  test::TempDir dir;
  // Two faults are planted: notEnoughCoins is left out, and chapter1 is a number instead of a
  // string.
  std::string file = dir.Write("Data/Toilet/Strings.json", R"({"levelCaption": "关卡 ", "moreLevelsNotice": "x",
      "moreLevelsNoticeAfterWin": "y", "chapter1": 1, "chapter2": "b", "chapter3": "c"})");
  TextApp t(dir.str());
  std::vector<std::string> found;
  for (auto& e : CheckContent(*t.app).errors) {
    EXPECT_NE(e.file.find("Strings.json"), std::string::npos) << e.ToString();
    found.push_back(e.path + ": " + e.reason);
  }
  EXPECT_EQ(found, (std::vector<std::string>{"/notEnoughCoins: missing text", "/chapter1: expected a text"}));

  EXPECT_EQ(Text(*t.app, GameText::NotEnoughCoins), "");
  EXPECT_EQ(Text(*t.app, GameText::Chapter2), "b") << "the good texts still show";
  // One error for each bad key. Chapter1 was not requested through Text above, yet its error is
  // counted, so reporting does not depend on a text being asked for.
  ASSERT_EQ(t.errors.size(), 2u);
  EXPECT_NE(t.errors[0].find("Strings.json"), std::string::npos);
  EXPECT_NE(t.errors[0].find("notEnoughCoins"), std::string::npos);
}

TEST(GameTexts, WithoutTheFileEveryTextIsEmptyAndTheFileIsNamed) {
  test::TempDir dir;
  TextApp t(dir.str());
  // The caption's words are empty without the file, which leaves the bare number.
  EXPECT_EQ(LevelCaption(*t.app, 3), "3");
  // One error for the whole file, not one for each text it should hold.
  ASSERT_EQ(t.errors.size(), 1u);
  EXPECT_NE(t.errors[0].find("Data/Toilet/Strings.json"), std::string::npos);
}

}  // namespace
}  // namespace pt::toilet
