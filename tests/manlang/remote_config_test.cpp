// The man game's remote settings: the cache file's place below the data
// folder, defaults for a missing or broken file, field-by-field reading, and
// the time-gold counts kept in a range that cannot divide by zero.

#include <fstream>

#include "man/lang/RemoteConfig.h"
#include "tests/manlang/Fixture.h"

namespace pt::man::test {
namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

TEST_F(ManApp, CacheFilesSitInTheDataFolder) {
  auto data = std::filesystem::path(app->persistentDataPath());
  EXPECT_EQ(PathHelper::CACHE_REMOTE_CONFIG_FILE(*app), data / "data" / "remote.data");
  EXPECT_EQ(PathHelper::CACHE_BANNER_REMOTE_CONFIG_FILE(*app), data / "data" / "banner_remote.data");
  EXPECT_EQ(PathHelper::CACHE_SALE_REMOTE_CONFIG_FILE(*app), data / "data" / "sale_remote.data");
}

TEST_F(ManApp, NoFileGivesTheDefaultsSilently) {
  const RemoteConfigData& d = RemoteConfig::Instance(*app);
  EXPECT_EQ(d.hint_free_level, 10);
  EXPECT_EQ(d.timeGold_total, 24000);
  EXPECT_EQ(d.timeGold_count, 12);
  EXPECT_EQ(d.freePrize_status, 1);
  EXPECT_EQ(d.promote_man_level, (std::vector<int>{12, 25, 45}));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(ManApp, FileIsReadOnceAtFirstUse) {
  Write(PathHelper::CACHE_REMOTE_CONFIG_FILE(*app), R"({"hint_free_level": 3, "freePrize_status": 0})");
  EXPECT_EQ(RemoteConfig::Instance(*app).hint_free_level, 3);
  Write(PathHelper::CACHE_REMOTE_CONFIG_FILE(*app), R"({"hint_free_level": 4})");
  EXPECT_EQ(RemoteConfig::Instance(*app).hint_free_level, 3) << "a changed file counts from the next run";
  EXPECT_EQ(RemoteConfig::Instance(*app).freePrize_status, 0);
}

TEST(RemoteConfigFile, FieldsAreReadOneByOne) {
  struct Case {
    const char* json;
    int hintFree, timeGoldCount, timeGoldTotal;
    std::vector<int> promote;
    int problems;
    const char* problemNames;  // the field a problem names
  } cases[] = {
      {R"({"hint_free_level": 7, "timeGold_count": 24})", 7, 24, 24000, {12, 25, 45}, 0, ""},
      // A wrong field keeps its default; the others are still read.
      {R"({"hint_free_level": "many", "timeGold_count": 6})", 10, 6, 24000, {12, 25, 45}, 1, "hint_free_level"},
      {R"({"promote_man_level": [1, "x"], "hint_free_level": 2})", 2, 12, 24000, {12, 25, 45}, 1,
       "promote_man_level"},
      // Numbers sent as text are numbers.
      {R"({"hint_free_level": "8"})", 8, 12, 24000, {12, 25, 45}, 0, ""},
      // 0 fills a day would divide by zero; above 8640 a fill is shorter than one 10 s tick.
      {R"({"timeGold_count": 0})", 10, 1, 24000, {12, 25, 45}, 1, "timeGold_count"},
      {R"({"timeGold_count": 100000})", 10, 8640, 24000, {12, 25, 45}, 1, "timeGold_count"},
      {R"({"timeGold_count": -3, "timeGold_total": -5})", 10, 1, 0, {12, 25, 45}, 2, "timeGold_"},
      {R"({"timeGold_count": 99999999999})", 10, 12, 24000, {12, 25, 45}, 1, "timeGold_count"},
      {R"({"promote_man_level": [3], "unknown": true})", 10, 12, 24000, {3}, 0, ""},
      {R"([1, 2])", 10, 12, 24000, {12, 25, 45}, 1, "JSON object"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    RemoteConfigData d = ParseRemoteConfig(nlohmann::json::parse(c.json), "remote.data", problems);
    EXPECT_EQ(d.hint_free_level, c.hintFree) << c.json;
    EXPECT_EQ(d.timeGold_count, c.timeGoldCount) << c.json;
    EXPECT_EQ(d.timeGold_total, c.timeGoldTotal) << c.json;
    EXPECT_EQ(d.promote_man_level, c.promote) << c.json;
    ASSERT_EQ(static_cast<int>(problems.size()), c.problems) << c.json;
    for (auto& p : problems) {
      EXPECT_NE(p.find("remote.data"), std::string::npos) << p;
      EXPECT_NE(p.find(c.problemNames), std::string::npos) << p;
    }
  }
}

TEST_F(ManApp, BrokenFileGivesTheDefaultsAndSaysWhere) {
  Write(PathHelper::CACHE_REMOTE_CONFIG_FILE(*app), "{\"hint_free_level\": 3,");
  EXPECT_EQ(RemoteConfig::Instance(*app).hint_free_level, 10);
  EXPECT_TRUE(Warned("remote.data")) << (warnings.empty() ? "" : warnings[0]);
}

}  // namespace
}  // namespace pt::man::test
