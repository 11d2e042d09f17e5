// The toilet game's profile: first start and re-entry, levels, the stored skin
// list in its byte format, the offer counters and the calendar of the daily bonus.
#include <gtest/gtest.h>

#include <functional>

#include "core/events/EventManager.h"
#include "engine/object/App.h"
#include "engine/content/Content.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/TempDir.h"
#include "toilet/manager/LevelConfig.h"
#include "toilet/profile/PrefArray.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"

namespace pt::toilet {
namespace {

// Runs the profile on the shipped content, with a data folder that lasts for the whole test.
// Calling Start again stands for a new run of the app: memory is lost, stored preferences remain.
// The gathered errors are not cleared by it.
struct Profile : ::testing::Test {
  test::TempDir dir;
  std::unique_ptr<App> app;
  std::vector<std::string> errors;

  Profile() { Start(); }
  void Start() {
    // The old app must end before the new one is built, since ending it is what flushes the
    // preferences that the new one reads.
    app.reset();
    AppConfig c;
    c.dataDir = (dir.path() / "data").string();
    c.contentDir = PT_CONTENT_DIR;
    c.logToStderr = false;
    app = std::make_unique<App>(c);
    InstallContent(*app);
    InstallPrefs(*app);
    app->trace().SetSink([this](const json& l) {
      if (l["kind"] == "log" && l["level"] == "error") errors.push_back(l["text"]);
    });
  }
  // Looked up on each call, because Start replaces the app and a kept reference would then point
  // into the old one.
  PlayerPrefs& prefs() { return app->GetService<PlayerPrefs>(); }
  UserConfig& user() { return UserConfig::Instance(*app); }
};

TEST_F(Profile, FirstStartAndReentry) {
  user().Init();
  EXPECT_EQ(prefs().GetInt(PrefKey{"IsFirstPlay"}), 1);
  EXPECT_EQ(GetIntArray(prefs(), app->log(), PrefKey{"skinOwned2"}), std::vector<int>{0});
  EXPECT_EQ(user().SkinOwned(), std::vector<int>{0});
  EXPECT_EQ(user().CurLevel(), 1);
  EXPECT_EQ(user().BestLevel(), 1);
  EXPECT_TRUE(user().Music() && user().Sound() && user().Vibrate() && user().HasAds());
  EXPECT_EQ(user().Coin(), 0);
  user().UnlockSkin(3);
  // The first-play mark is already stored, so this second Init must not repeat the starting grant
  // and overwrite skin 3.
  user().Init();  // coming back from another game
  EXPECT_EQ(user().SkinOwned(), (std::vector<int>{0, 3}));
  Start();  // and a new run of the app
  user().Init();
  EXPECT_EQ(user().SkinOwned(), (std::vector<int>{0, 3}));
}

// The profile owns the coins: VexaTool changes them through it, so neither
// sees a stale balance of the other, and both read the stored one after the
// app starts again (before and after the profile loads).
TEST_F(Profile, CoinsHaveOneOwner) {
  user().Init();
  VexaTool tool(*app);
  // The balance runs 0 + 30 = 30, then 30 - 12 = 18, then 18 - 3 = 15, with the two owners'
  // interfaces taking turns.
  tool.AddCoin(30);
  EXPECT_EQ(user().Coin(), 30) << "seen by the profile without a RefeshCoin listener";
  user().SetCoin(user().Coin() - 12);
  EXPECT_EQ(tool.GetCoin(), 18);
  EXPECT_EQ(prefs().GetInt(PrefKey{"coin2"}), 18);
  tool.AddCoin(-3);
  Start();
  // A fresh VexaTool, because the one above was built on the app that Start has just destroyed.
  EXPECT_EQ(VexaTool(*app).GetCoin(), 15) << "before the profile loads";
  user().Init();
  EXPECT_EQ(user().Coin(), 15);
  user().SetCoin(40);  // written through, flushed when the app ends
  Start();
  EXPECT_EQ(VexaTool(*app).GetCoin(), 40);
  EXPECT_TRUE(errors.empty());
}

TEST_F(Profile, CurLevelRaisesBestLevelOnlyUpwards) {
  user().Init();
  user().SetCurLevel(5);
  user().SetCurLevel(7);
  EXPECT_EQ(prefs().GetInt(PrefKey{"bestLevel2"}), 7);
  // Going back to 3 moves only the pointer in memory. The stored best stays 7, and that is what
  // the next run starts from.
  user().SetCurLevel(3);
  EXPECT_EQ(prefs().GetInt(PrefKey{"bestLevel2"}), 7);
  EXPECT_EQ(user().CurLevel(), 3);
  Start();
  user().Init();
  EXPECT_EQ(user().CurLevel(), 7) << "a new run starts at the best level";
}

TEST_F(Profile, NoStoredLevelNumberLeavesTheLevelList) {
  user().Init();
  VexaTool tool(*app);
  // Winning the last level moves the progress pointer past it (the menus answer
  // with the notice that more levels are coming); what is stored stays a level.
  user().SetCurLevel(54);
  EXPECT_EQ(user().CurLevel(), 54);
  EXPECT_EQ(user().BestLevel(), 53);
  EXPECT_EQ(prefs().GetInt(PrefKey{"bestLevel2"}), 53);
  struct Case {
    const char* what;
    std::function<void()> write;
    const char* key;
    int stored;  // 0: no key at all
  } cases[] = {
      {"max level past the last", [&] { tool.SetMaxLevel(54); }, "MaxLevel", 53},
      {"best level past the last", [&] { tool.SetBestLevel(54); }, "bestLevel2", 53},
      {"best level below the first", [&] { tool.SetBestLevel(0); }, "bestLevel2", 1},
      {"unlock mark past the last", [&] { tool.SetUnlockLevel(54); }, "UnlockLevel54", 0},
      {"skip mark past the last", [&] { tool.SetSkipLevel(54); }, "Skip54", 0},
      {"skip mark cleared past the last", [&] { tool.SetNoSkipLevel(54); }, "Skip54", 0},
      {"loss past the last", [&] { tool.AddLevelFail(54); }, "level_fail_54", 0},
  };
  for (const Case& c : cases) {
    // The cases run in order on the same preferences. SetBestLevel(0) brings the stored 53 down to
    // 1, so this setter can lower the best level, unlike SetCurLevel.
    c.write();
    // Asks for the key itself, because a key stored with the value 0 would also be wrong.
    if (c.stored == 0) EXPECT_FALSE(prefs().HasKey(PrefKey{c.key})) << c.what;
    else EXPECT_EQ(prefs().GetInt(PrefKey{c.key}), c.stored) << c.what;
  }
}

TEST_F(Profile, SkinListBytesAndDamagedTexts) {
  // The format is a type byte, 1 for Int32, followed by four bytes for each value, lowest first:
  // 05 00 00 00 is 5. The length is passed explicitly because the text contains zero bytes, at
  // which a plain C string would end.
  prefs().SetString(PrefKey{"skinOwned2"}, Base64Encode(std::string("\x01\x05\x00\x00\x00", 5)));
  EXPECT_EQ(GetIntArray(prefs(), app->log(), PrefKey{"skinOwned2"}), std::vector<int>{5});
  // A negative number and one too large for two bytes (70000 is 70 11 01 00 in hex) show that all
  // four bytes survive the round trip.
  std::vector<int> values{0, -1, 70000, 7};
  SetIntArray(prefs(), PrefKey{"skinOwned2"}, values);
  EXPECT_EQ(GetIntArray(prefs(), app->log(), PrefKey{"skinOwned2"}), values);
  EXPECT_TRUE(errors.empty());

  // Three bytes after the type byte do not make a whole value, so the list is rejected and not
  // read in part.
  prefs().SetString(PrefKey{"skinOwned2"}, Base64Encode(std::string("\x01\x05\x00\x00", 4)));
  EXPECT_TRUE(GetIntArray(prefs(), app->log(), PrefKey{"skinOwned2"}).empty());
  // The length is right but the type byte is 2, which gets an error of its own.
  prefs().SetString(PrefKey{"skinOwned2"}, Base64Encode(std::string("\x02\x05\x00\x00\x00", 5)));
  EXPECT_TRUE(GetIntArray(prefs(), app->log(), PrefKey{"skinOwned2"}).empty());
  prefs().SetString(PrefKey{"skinOwned2"}, "not base64 !");
  EXPECT_TRUE(GetIntArray(prefs(), app->log(), PrefKey{"skinOwned2"}).empty());
  EXPECT_EQ(errors, (std::vector<std::string>{"Corrupt preference file for skinOwned2", "skinOwned2 is not a Int32 array",
                                              "Corrupt preference file for skinOwned2"}));
  user().Init();
  EXPECT_EQ(user().SkinOwned(), std::vector<int>{0}) << "a damaged list leaves the first-start grant";
}

TEST_F(Profile, CountersAndCoins) {
  VexaTool tool(*app);
  std::vector<bool> shown;
  for (int i = 0; i < 5; ++i) shown.push_back(tool.CanShowChangeSkinPanel());
  // The fourth call says yes and the fifth no again, so the offer does not stay on once it is due.
  EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, false}));
  std::vector<bool> sign;
  for (int i = 0; i < 5; ++i) sign.push_back(tool.SetSignSelected("XiaoMi"));
  // Here the answer stays true from the fourth call on.
  EXPECT_EQ(sign, (std::vector<bool>{false, false, false, true, true}));
  EXPECT_TRUE(tool.SetSignSelected("_233"));
  EXPECT_FALSE(tool.SetSignSelected("NoAd"));
  struct CoinWatcher : IClientEventListener {
    int refreshes = 0;
    void OnClientEventHandler(ClientEventType, const ClientEventParams& p) override {
      EXPECT_TRUE(p.empty());
      ++refreshes;
    }
  } watcher;
  auto& bus = app->GetService<EventManager>();
  bus.RegisterClientEventListener(ClientEventType::RefeshCoin, &watcher);
  // Written straight to the preferences, and the profile is not loaded in this test, so AddCoin
  // has to start from the stored 15: 15 - 20 = -5.
  prefs().SetInt(PrefKey{"coin2"}, 15);
  tool.AddCoin(-20);
  EXPECT_EQ(tool.GetCoin(), -5) << "spending is not clamped: callers check the balance";
  EXPECT_EQ(watcher.refreshes, 1);
  // The bus was given a pointer to a local object, and the app outlives this function, so the
  // watcher must be taken off before it goes out of scope.
  bus.UnRegisterClientEventListener(ClientEventType::RefeshCoin, &watcher);
  tool.SetMaxLevel(4);
  // A lower number is ignored; the mark only rises.
  tool.SetMaxLevel(2);
  EXPECT_EQ(tool.GetMaxLevel(), 4);
  // Skipping a level unlocks it as well.
  tool.SetSkipLevel(12);
  EXPECT_TRUE(tool.IsUnlockLevel(12) && tool.IsSkipLevel(12));
  EXPECT_EQ(prefs().GetInt(PrefKey{"Skip12"}), 1);
  tool.SetNoSkipLevel(12);
  EXPECT_FALSE(tool.IsSkipLevel(12));
  EXPECT_TRUE(tool.IsUnlockLevel(1));
  tool.AddLevelFail(3);
  tool.AddLevelFail(3);
  EXPECT_EQ(prefs().GetInt(PrefKey{"level_fail_3"}), 2);
}

// Turns a local calendar time into a time_t. The tm fields count years from 1900 and months from
// 0, so month 12 is stored as 11; tm_isdst = -1 lets mktime work out whether summer time applies.
std::time_t Local(int y, int mo, int d, int h) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

TEST_F(Profile, DailyBonusFollowsCalendarDays) {
  user().Init();
  EXPECT_TRUE(user().CanShowDailyBonus()) << "the first bonus is always there";
  user().SetDailyLogin(2);
  // The last opening is stored as the start of its day. At 23:00 on that day there is no bonus,
  // but at 0:00 on the next there is, only nine hours after 15:00. The January case has a smaller
  // day of the month and still counts as later, while a clock set back to the 23rd gives nothing.
  prefs().SetString(PrefKey{"lastTimeOpen2"}, UserConfig::FormatDateTime(UserConfig::StartOfDay(Local(2026, 12, 24, 15))));
  struct Case {
    std::time_t now;
    bool expected;
  };
  for (auto c : {Case{Local(2026, 12, 24, 23), false}, Case{Local(2026, 12, 25, 0), true},
                 Case{Local(2027, 1, 3, 12), true}, Case{Local(2026, 12, 23, 12), false}}) {
    // The time is captured by value because the profile keeps the function after this pass, when c
    // no longer exists.
    user().now = [t = c.now] { return t; };
    EXPECT_EQ(user().CanShowDailyBonus(), c.expected) << UserConfig::FormatDateTime(c.now);
  }
  user().SetDailyLogin(7);
  EXPECT_FALSE(user().CanShowDailyBonus());
  // Back below 7, so that the refusal comes from the date and not from the count.
  user().SetDailyLogin(3);
  prefs().SetString(PrefKey{"lastTimeOpen2"}, "garbage");
  EXPECT_FALSE(user().CanShowDailyBonus()) << "an unreadable date counts as today";
}

TEST(LevelList, ParsesRecordsAndBuildsTemplatePaths) {
  LevelConfig c;
  std::string err;
  ASSERT_TRUE(ParseLevelConfig(R"({"levels": [{"level": 1, "mode": 1, "template": 4}]})", c, err)) << err;
  ASSERT_NE(c.Find(1), nullptr);
  EXPECT_EQ(LevelTemplatePath(*c.Find(1)), "Levels/CutToPee/Level4");
  // Find goes by level number and not by position: the list has one record, yet 0 finds nothing.
  EXPECT_EQ(c.Find(2), nullptr);
  EXPECT_EQ(c.Find(0), nullptr);
  LevelConfig back;
  ASSERT_TRUE(ParseLevelConfig(LevelConfigToJson(c), back, err));
  EXPECT_EQ(back.levels.size(), 1u);
  // In turn: not an object, a mode outside the known ones, a record without its template, and JSON
  // that breaks off.
  for (const char* bad : {"[]", R"({"levels": [{"level": 1, "mode": 5, "template": 1}]})",
                          R"({"levels": [{"level": 1, "mode": 0}]})", "{"}) {
    // A new copy for each text, so that one bad text cannot affect the check of the next.
    LevelConfig untouched = c;
    EXPECT_FALSE(ParseLevelConfig(bad, untouched, err)) << bad;
    EXPECT_EQ(untouched.levels.size(), 1u) << "a bad text leaves the list as it was";
  }
}

}  // namespace
}  // namespace pt::toilet
