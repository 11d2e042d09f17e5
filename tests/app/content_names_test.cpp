// The content check of the whole game over a copy of the shipped content: a
// name that data gives and code registers, misspelt in one file, is reported
// with that file, the JSON path of the name and the unknown name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Demo.h"
#include "app/Scenes.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Json.h"
#include "engine/object/Names.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"

namespace pt {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The JSON path of the first string value equal to `value` in `j`.
bool FindValue(const json& j, const std::string& value, const std::string& at, std::string& out) {
  if (j.is_string() && j.get<std::string>() == value) {
    out = at;
    return true;
  }
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it)
      if (FindValue(it.value(), value, JsonPathJoin(at, it.key()), out)) return true;
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i)
      if (FindValue(j[i], value, JsonPathJoin(at, i), out)) return true;
  }
  return false;
}

// The App that `puzzletrio --check-content` checks with.
std::unique_ptr<App> CheckingApp(const fs::path& content, const fs::path& data) {
  auto app = test::MakeGameApp(content.string(), data.string());
  InstallScenes(*app);
  InstallDemo(*app);
  return app;
}

struct Rename {
  const char* name;
  const char* file;      // the file changed, under content/
  const char* from;      // a JSON string of it, quotes included
  const char* to;
  const char* reported;  // the file the error names ("" = the changed one)
  const char* at;        // the value whose JSON path the error names, in `reported` ("" = `to`)
  const char* reason;    // a part of the reason
};

TEST(ContentNames, MisspeltNameInCopiedContentIsReported) {
  const Rename cases[] = {
      {"button call", "UI/MainMenu.json", "\"PressedPlayBtn\"", "\"PressedPlayBtm\"", "", "",
       "unknown method \"PressedPlayBtm\" on \"#\""},
      {"animation event", "Animators/Toilet/FadeMenu.json", "\"EndFadeIn\"", "\"EndFadeInn\"", "UI/FadeMenu.json",
       "@Animators/Toilet/FadeMenu", "calls unknown method \"EndFadeInn\" on \"Transition\""},
      {"scene", "Scenes/Demo.json", "\"Demo2\"", "\"Demo22\"", "", "", "unknown scene \"Demo22\""},
      {"template path", "UI/EconomyMenu.json", "\"@UI/Toilet/FlyingCoin\"", "\"@UI/Toilet/FlyingCoins\"", "", "",
       "missing template resource \"UI/Toilet/FlyingCoins\""},
  };
  test::TempDir dir;
  fs::path content = dir.path() / "content";
  fs::copy(PT_CONTENT_DIR, content, fs::copy_options::recursive);
  for (const Rename& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path file = content / c.file;
    std::string original = ReadAll(file);
    std::string changed = original;
    auto pos = changed.find(c.from);
    ASSERT_NE(pos, std::string::npos) << c.from << " is no longer in " << c.file;
    changed.replace(pos, std::string(c.from).size(), c.to);
    std::ofstream(file, std::ios::binary) << changed;

    fs::path reported = content / (*c.reported ? c.reported : c.file);
    json doc;
    std::string err, path;
    ASSERT_TRUE(ReadJsonFile(reported.string(), doc, err)) << err;
    std::string at = *c.at ? c.at : json::parse(c.to).get<std::string>();
    ASSERT_TRUE(FindValue(doc, at, "", path));

    auto app = CheckingApp(content, dir.path() / "data");
    ContentReport report = CheckContent(*app);
    std::string all;
    int found = 0, others = 0;
    for (auto& e : report.errors) {
      all += e.ToString() + "\n";
      if (fs::path(e.file) == reported && e.path == path && e.reason.find(c.reason) != std::string::npos) ++found;
      // Files that include the changed template only say that it has errors.
      else if (e.reason.find("has errors") == std::string::npos) ++others;
    }
    EXPECT_EQ(found, 1) << "expected " << reported.string() << ": " << path << ": ..." << c.reason << "\ngot:\n" << all;
    EXPECT_EQ(others, 0) << all;
    std::ofstream(file, std::ios::binary) << original;
  }
  // Restored, the copy is clean again.
  auto app = CheckingApp(content, dir.path() / "data");
  ContentReport clean = CheckContent(*app);
  EXPECT_TRUE(clean.errors.empty()) << clean.errors.front().ToString();
}

TEST(ContentNames, TheGameRegistersItsEventsKeysAndScenes) {
  // Names in data are only checked for a kind some game registered: an
  // install that forgot its table would let every misspelling through.
  test::TempDir dir;
  auto app = CheckingApp(PT_CONTENT_DIR, dir.path() / "data");
  auto& names = app->GetService<KnownNames>();
  struct Case {
    const NameKind& kind;
    const char* name;
    bool known;
  } cases[] = {
      {kBusEventNames, "EndGame5", true},
      {kBusEventNames, "resetTargetCamera5", true},
      {kBusEventNames, "EndGame", true},  // the dog game's
      {kBusEventNames, "EndGame6", false},
      {kPrefKeyNames, "coin2", true},
      {kPrefKeyNames, "ChangSkinPanelLevel", true},
      {kPrefKeyNames, "level_fail_12", true},
      {kPrefKeyNames, "UnlockLevel3", true},
      {kPrefKeyNames, "level_fail_", false},
      {kPrefKeyNames, "level_fail_1x", false},
      {kPrefKeyNames, "coin", true},  // the dog game's balance
      {kPrefKeyNames, "score_lv_7", true},
      {kPrefKeyNames, "coins", false},
      {kSceneNames, "Hub", true},
      {kSceneNames, "Demo2", true},
      {kSceneNames, "Gameplay", true},
      {kSceneNames, "Splash", false},
  };
  for (auto& c : cases) EXPECT_EQ(names.Has(c.kind, c.name), c.known) << c.kind.name << " " << c.name;
}

}  // namespace
}  // namespace pt
