// The dog game's profile: first run and re-entry, what survives a restart,
// the stored skin list in its byte format, coins apart from the toilet game's,
// the try-skin choice, the daily claim's stored date and the vibrations.

#include <cctype>

#include "dog/profile/PrefKeys2.h"
#include "dog/profile/Vibration2.h"
#include "engine/object/Names.h"
#include "engine/object/Random.h"
#include "engine/prefs/PrefArray.h"
#include "tests/dogprofile/Fixture.h"
#include "toilet/profile/UserConfig.h"

namespace pt::dog::test {
namespace {

// The app always opens into the toilet game, whose profile loads first and
// spends the shared "IsFirstPlay": the dog game's first run still owns skin 0.
TEST_F(DogProfile, FreshInstallAfterTheToiletGame) {
  // This call has to come first: it leaves IsFirstPlay at 1, so a dog profile that relied on that
  // key would take itself for an old install and grant nothing.
  toilet::UserConfig::Instance(*app).Init();
  ASSERT_EQ(prefs().GetInt(PrefKey{"IsFirstPlay"}), 1);
  user().Init();
  EXPECT_EQ(user().BestLevel(), 1);
  EXPECT_EQ(user().CurLevel(), 1);
  EXPECT_EQ(user().Coin(), 5);
  EXPECT_TRUE(user().Music() && user().Sound() && user().Vibrate() && user().HasAds());
  EXPECT_FALSE(user().Rate());
  EXPECT_EQ(user().TotalStar(), 0);
  EXPECT_EQ(user().DailyLogin(), 0);
  EXPECT_TRUE(user().CanShowDailyBonus()) << "the first reward can be claimed at once";
  EXPECT_EQ(user().SkinOwned(), std::vector<int>{0});
  EXPECT_TRUE(user().HasSkin(user().SkinUsing())) << "the skin in use is owned";
  // Type byte 1, then 0 as four little-endian bytes, in Base64.
  EXPECT_EQ(prefs().GetString(PrefKey{"skinOwned"}), "AQAAAAA=");
  // The dog game marks its first run under a key of its own, which is why the toilet game's flag
  // does not matter to it.
  EXPECT_EQ(prefs().GetInt(PrefKey{"DogFirstPlay"}), 1);
  EXPECT_TRUE(errors.empty());
}

// A first run of this version on an install that already holds dog skins
// (a restored archive, an older version) adds skin 0 to them.
TEST_F(DogProfile, FirstRunKeepsSkinsAlreadyStored) {
  // Skin 0 is appended, not put in front: {3, 5} becomes {3, 5, 0}. A list that has it already,
  // {2, 0}, stays as it is, in the same order.
  struct Case {
    std::vector<int> stored, expected;
  } cases[] = {{{3, 5}, {3, 5, 0}}, {{2, 0}, {2, 0}}, {{}, {0}}};
  for (const Case& c : cases) {
    // Also removes DogFirstPlay, without which Init would not count as a first run in the second
    // and third case.
    prefs().DeleteAll();
    SetIntArray(prefs(), PrefKey{"skinOwned"}, c.stored);
    user().Init();
    EXPECT_EQ(user().SkinOwned(), c.expected);
    // The store is read as well as the profile, to show that the grant was written back and not
    // only held in memory.
    EXPECT_EQ(GetIntArray(prefs(), app->log(), PrefKey{"skinOwned"}), c.expected);
  }
}

// Sets each value away from what a fresh profile holds, restarts, and reads them back. The order
// of the level calls matters: the best level reaches 6 first, and the later replay of level 3 must
// leave it there.
TEST_F(DogProfile, EverySettingSurvivesARestart) {
  user().Init();
  user().SetCoin(42);
  user().SetSkinUsing(3);
  user().UnlockSkin(3);
  user().UnlockSkin(7);
  user().UnlockSkin(3);  // owned already: listed once
  user().SetMusic(false);
  user().SetSound(false);
  user().SetVibrate(false);
  user().SetRate(true);
  user().SetHasAds(false);
  user().SetDailyLogin(4);
  user().SetTotalSpend(12);
  user().SetTotalEarn(30);
  user().SetRetendDay(2);
  user().SetDayPlayed(9);
  user().SetCurLevel(6);
  // Levels 1 to 5 at 2 stars each give the total of 10 expected below; the 3 stars of level 9
  // would make it 13.
  Stars(1, 5, 2);
  user().SetScoreLevel(9, 3);  // above the best level: not in the total
  user().SetCurLevel(3);       // a replay does not lower the best level

  // Destroys the old App before opening a new one on the same data folder, so what is read below
  // comes from storage.
  Start();  // a new run of the app
  // The second pass catches an Init that repeats first-run work, such as granting skin 0 or the
  // starting coins again.
  for (int entry = 0; entry < 2; ++entry) {  // and entering the dog game twice
    user().Init();
    EXPECT_EQ(user().Coin(), 42);
    EXPECT_EQ(user().SkinUsing(), 3);
    EXPECT_EQ(user().SkinOwned(), (std::vector<int>{0, 3, 7}));
    EXPECT_FALSE(user().Music() || user().Sound() || user().Vibrate() || user().HasAds());
    EXPECT_TRUE(user().Rate());
    EXPECT_EQ(user().DailyLogin(), 4);
    EXPECT_EQ(user().TotalSpend(), 12);
    EXPECT_EQ(user().TotalEarn(), 30);
    EXPECT_EQ(user().RetendDay(), 2);
    EXPECT_EQ(user().DayPlayed(), 9);
    EXPECT_EQ(user().BestLevel(), 6);
    EXPECT_EQ(user().CurLevel(), 6) << "the game resumes at the best level";
    EXPECT_EQ(user().TotalStar(), 10);
  }
  // Booleans are stored as 1 and 0, and only 1 reads as true.
  EXPECT_EQ(prefs().GetInt(PrefKey{"rate"}), 1);
  EXPECT_EQ(prefs().GetInt(PrefKey{"music"}), 0);
  // Written past the setter, which stores only 1 or 0, so Init meets a value that is neither.
  prefs().SetInt(PrefKey{"music"}, 2);
  user().Init();
  EXPECT_FALSE(user().Music());
}

TEST_F(DogProfile, SkinListBytesAndADamagedList) {
  // The stored format, byte by byte: type 1, then 5 and -2 little-endian.
  prefs().SetString(PrefKey{"skinOwned"}, Base64Encode(std::string("\x01\x05\x00\x00\x00\xfe\xff\xff\xff", 9)));
  // One type byte and two integers of four bytes make the 9 passed above. The length is given
  // because the bytes contain zeros, which would end a plain C string early.
  EXPECT_EQ(GetIntArray(prefs(), app->log(), PrefKey{"skinOwned"}), (std::vector<int>{5, -2}));
  // Values that need different bytes of the integer: 70000 is 0x11170, stored as 70 11 01 00,
  // while -1 sets all four bytes and 1 << 30 only the highest.
  std::vector<int> values{0, -1, 70000, 7, 1 << 30};
  SetIntArray(prefs(), PrefKey{"skinOwned"}, values);
  EXPECT_EQ(GetIntArray(prefs(), app->log(), PrefKey{"skinOwned"}), values);
  EXPECT_TRUE(errors.empty());

  // Each text breaks a different step of reading: the Base64 decoding, the length (a type byte and
  // three of the four bytes of an integer), and the type byte itself, which gets a message of its
  // own.
  struct Case {
    const char* what;
    std::string text;
    const char* error;
  } cases[] = {
      {"not Base64", "not base64 !", "Corrupt preference file for skinOwned"},
      {"a cut integer", Base64Encode(std::string("\x01\x05\x00\x00", 4)), "Corrupt preference file for skinOwned"},
      {"another type", Base64Encode(std::string("\x02\x05\x00\x00\x00", 5)), "skinOwned is not a Int32 array"},
      {"empty", "", "Corrupt preference file for skinOwned"},
  };
  for (const Case& c : cases) {
    // Clears the first-run flag together with the list, so that Init both meets the damaged text
    // and makes the grant.
    prefs().DeleteAll();
    errors.clear();
    prefs().SetString(PrefKey{"skinOwned"}, c.text);
    user().Init();
    EXPECT_EQ(user().SkinOwned(), std::vector<int>{0}) << c.what << ": the first-run grant still happens";
    // Exactly one error per case: the damage is reported once, not again on later reads during
    // Init. As an ASSERT it also guards errors[0] below.
    ASSERT_EQ(errors.size(), 1u) << c.what;
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("prefs.sqlite"), std::string::npos) << errors[0];
    // The unreadable text is copied to a second key, so writing the new list does not lose it.
    EXPECT_EQ(prefs().GetString(PrefKey{"skinOwnedDamaged"}), c.text) << c.what << ": the damaged text is kept";
  }
}

// The two games keep their own coins under their own keys.
TEST_F(DogProfile, DogCoinsApartFromTheToiletGame) {
  // The starting amounts differ, 5 and 0, so a shared key would already show in the first two
  // checks.
  auto& toiletProfile = toilet::UserConfig::Instance(*app);
  toiletProfile.Init();
  user().Init();
  EXPECT_EQ(user().Coin(), 5);
  EXPECT_EQ(toiletProfile.Coin(), 0);
  toiletProfile.SetCoin(40);
  user().SetCoin(user().Coin() + 2);
  EXPECT_EQ(user().Coin(), 7);
  EXPECT_EQ(toiletProfile.Coin(), 40);
  Start();
  toilet::UserConfig::Instance(*app).Init();
  user().Init();
  EXPECT_EQ(user().Coin(), 7);
  EXPECT_EQ(toilet::UserConfig::Instance(*app).Coin(), 40);
  // The dog game holds the plain "coin" key and the toilet game "coin2". Swapping them would give
  // each game the other's stored coins.
  EXPECT_EQ(prefs().GetInt(PrefKey{"coin"}), 7);
  EXPECT_EQ(prefs().GetInt(PrefKey{"coin2"}), 40);
}

TEST_F(DogProfile, BuyingNeedsTheCoinsAndASkinNotOwned) {
  user().Init();  // owns 0; the shipped table prices skin 1 at 100
  user().SetCoin(99);
  // One coin short of the price fails and the exact price passes, so the comparison includes
  // equality. The form without an id turns at the same 100 coins.
  EXPECT_FALSE(user().CanBuySkin(1));
  EXPECT_FALSE(user().CanBuySkin());
  user().SetCoin(100);
  EXPECT_TRUE(user().CanBuySkin(1));
  EXPECT_TRUE(user().CanBuySkin());
  EXPECT_FALSE(user().CanBuySkin(0)) << "owned";
  // Ids outside the table, negative or too large, are answered with false, even with enough coins.
  EXPECT_FALSE(user().CanBuySkin(-1));
  EXPECT_FALSE(user().CanBuySkin(99)) << "not in the table";
}

// The offer picks among the dog skins of the table the player lacks: none
// when every one is owned, whatever else the list holds.
TEST_F(DogProfile, TrySkinOffersOnlySkinsTheTableHasAndThePlayerLacks) {
  user().Init();
  // Takes the size of the table from the profile, so the test need not change when skins are
  // added, as long as their ids run from 0 without gaps.
  int count = static_cast<int>(user().TrySkinChoices().size()) + 1;  // the table, skin 0 owned
  // At least ids 0, 1 and 2 must exist: with 0 and 1 owned, something has to be left for the draws
  // below.
  ASSERT_GE(count, 3);
  user().UnlockSkin(1);
  std::vector<int> expected;
  for (int id = 2; id < count; ++id) expected.push_back(id);
  EXPECT_EQ(user().TrySkinChoices(), expected);
  Random random(7);
  // Repeated draws from a fixed seed: each must land on an offered id, and a failure can be
  // reproduced.
  for (int i = 0; i < 40; ++i) {
    auto pick = user().PickTrySkin(random);
    ASSERT_TRUE(pick.has_value());
    EXPECT_TRUE(*pick >= 2 && *pick < count) << *pick;
  }
  for (int id = 0; id < 15; ++id) user().UnlockSkin(id);  // more ids than the table has
  EXPECT_TRUE(user().TrySkinChoices().empty());
  EXPECT_FALSE(user().CanShowTrySkin());
  // With nothing left to offer the pick is an empty optional, so callers must test it before use.
  EXPECT_FALSE(user().PickTrySkin(random).has_value());
}

TEST_F(DogProfile, TrySkinWithAShortTable) {
  // The folder has to be changed before Start, since the App takes its content folder when it is
  // created. The fixture's constructor has already started one on the shipped content.
  contentDir = dir.str() + "/content";
  dir.Write("content/Data/Dog/Skins.json",
            R"({"dataItems": [{"eTabSkin": 0, "infoItems": [{"ID": 0, "price": 0}, {"ID": 1, "price": 50}]}]})");
  Start();
  user().Init();
  EXPECT_EQ(user().TrySkinChoices(), std::vector<int>{1});
  user().UnlockSkin(1);
  // Only id 1 was on offer, so owning it empties the choice. A fixed range of ids would still find
  // some to offer here.
  EXPECT_FALSE(user().CanShowTrySkin()) << "ids 2 to 14 are not skins of this table";
  Random random(1);
  EXPECT_FALSE(user().PickTrySkin(random).has_value());
  EXPECT_TRUE(errors.empty());
}

// A negative price makes the table unusable: no skin is offered, and the error gives the path to
// the bad value, with list positions counted from 0.
TEST_F(DogProfile, ABadSkinTableIsReportedAndOffersNothing) {
  contentDir = dir.str() + "/content";
  dir.Write("content/Data/Dog/Skins.json", R"({"dataItems": [{"infoItems": [{"ID": 0, "price": -4}]}]})");
  Start();
  user().Init();
  EXPECT_TRUE(user().TrySkinChoices().empty());
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("/dataItems/0/infoItems/0/price"), std::string::npos) << errors[0];
}

// Builds a moment in the device's own time zone. tm counts years from 1900 and months from 0, so
// December 2026 becomes 126 and 11.
std::time_t Local(int y, int mo, int d, int h) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  // A negative value has mktime work out whether daylight saving time applies on that date.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

// The claim is stored as the UTC form of the local midnight that began its day, so the hour of the
// claim is dropped. Whether a new reward is due is then a matter of calendar days, not of 24 hours
// passed.
TEST_F(DogProfile, DailyClaimIsStoredAsUtcAndReadOnAnyDevice) {
  EXPECT_EQ(UserConfig2::FormatUtc(0), "1970-01-01T00:00:00Z");
  std::time_t t = 0;
  ASSERT_TRUE(UserConfig2::ParseUtc("2027-01-03T16:00:00Z", t));
  EXPECT_EQ(UserConfig2::FormatUtc(t), "2027-01-03T16:00:00Z");
  // Only the exact form is accepted: a space for the T, a trailing character, month 13 and a local
  // date format are all refused.
  for (const char* bad : {"", "2027-01-03 16:00:00", "2027-01-03T16:00:00Zx", "2027-13-03T16:00:00Z", "1/3/2027 4:00:00 PM"})
    EXPECT_FALSE(UserConfig2::ParseUtc(bad, t)) << bad;

  user().Init();
  user().SetDailyLogin(3);
  user().SetLastTimeOpen(Local(2026, 12, 24, 15));  // the claim: 24 December, afternoon
  std::string stored = prefs().GetString(PrefKey{"lastTimeOpen"});
  // YYYY-MM-DDTHH:MM:SSZ: digits everywhere but the fixed separators.
  const std::string shape = "dddd-dd-ddTdd:dd:ddZ";
  // The length is compared first because the loop indexes the stored text by the positions of the
  // shape; the loop stops at the first mismatch.
  bool matches = stored.size() == shape.size();
  for (std::size_t i = 0; matches && i < shape.size(); ++i)
    matches = shape[i] == 'd' ? std::isdigit(static_cast<unsigned char>(stored[i])) != 0 : stored[i] == shape[i];
  EXPECT_TRUE(matches) << stored;
  ASSERT_TRUE(UserConfig2::ParseUtc(stored, t));
  EXPECT_EQ(t, UserConfig2::StartOfLocalDay(Local(2026, 12, 24, 15))) << "the claim day's local midnight";

  // The claim was at 15:00 on 24 December. One minute past the next midnight is only about nine
  // hours later and already allows a new one. Seven claims end the rewards whatever the date, and
  // with none made the date does not hold the first one back.
  struct Case {
    const char* what;
    int dailyLogin;
    std::time_t now;
    bool expected;
  } cases[] = {
      {"later the same day", 3, Local(2026, 12, 24, 23), false},
      {"the next morning", 3, Local(2026, 12, 25, 0) + 60, true},
      {"days later", 3, Local(2026, 12, 30, 12), true},
      {"all seven claimed", 7, Local(2026, 12, 30, 12), false},
      {"none claimed yet", 0, Local(2026, 12, 24, 16), true},
  };
  for (const Case& c : cases) {
    user().SetDailyLogin(c.dailyLogin);
    // Replaces the profile's clock. It stays replaced after the loop, so the checks below run at
    // the last case's time, 16:00 on 24 December.
    user().now = [&c] { return c.now; };
    EXPECT_EQ(user().CanShowDailyBonus(), c.expected) << c.what;
  }
  // A text in a culture's own date format cannot be read: the reward is claimable.
  user().SetDailyLogin(3);
  // This names the very day the clock shows, so had it been read as a date the reward would be
  // refused. The text is stored directly and no Init follows: the check reads the store itself.
  prefs().SetString(PrefKey{"lastTimeOpen"}, "24/12/2026 0:00:00");
  EXPECT_TRUE(user().CanShowDailyBonus());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("lastTimeOpen"), std::string::npos) << warnings[0];
  prefs().DeleteKey(PrefKey{"lastTimeOpen"});
  // A missing key is not treated like an unreadable one: the claim counts as made today, so with 3
  // rewards taken nothing is due.
  EXPECT_FALSE(user().CanShowDailyBonus()) << "no claim stored reads as a claim now";
}

TEST_F(DogProfile, VibrationsInsideTheWindowOnlyReplaceWithALongerOne) {
  user().Init();
  std::vector<std::string> calls;  // what the vibrator is asked, in order
  // Takes the place of the fixture's sink, so errors and warnings are not collected from here on.
  app->trace().SetSink([&](const nlohmann::json& l) {
    // An entry without "ms" is recorded as 0.
    if (l["kind"] == "vibrate") calls.push_back("vibrate " + std::to_string(l.value("ms", 0)));
    if (l["kind"] == "vibrateCancel") calls.push_back("cancel");
  });
  auto& v = Vibration2::Instance(*app);
  Vibration2::Vibrate(*app, 80);
  Vibration2::Vibrate(*app, 80);
  EXPECT_EQ(calls, std::vector<std::string>{"vibrate 80"}) << "twice within 0.1 s vibrates once";
  app->RunFrames(10);  // past the window
  calls.clear();
  // The 40 starts at once, the 80 is longer and so cancels it and starts, and the 60 is shorter
  // than what is running and is dropped without a call.
  Vibration2::Vibrate(*app, 40);
  Vibration2::Vibrate(*app, 80);
  Vibration2::Vibrate(*app, 60);
  EXPECT_EQ(calls, (std::vector<std::string>{"vibrate 40", "cancel", "vibrate 80"}));
  EXPECT_EQ(v.currentStrengthVibrate(), 80);
  // Leaves the window again, so that the silence checked next comes from the setting and not from
  // the 80 still in force.
  app->RunFrames(10);
  calls.clear();
  user().SetVibrate(false);
  Vibration2::Vibrate(*app, 80);
  EXPECT_TRUE(calls.empty()) << "the setting is off";
  v.Request(*app);
  EXPECT_EQ(calls, std::vector<std::string>{"vibrate 0"}) << "the plain request ignores the setting";
}

TEST_F(DogProfile, CustomLevelsAreSortedNewestFirst) {
  user().Init();
  // Builds a level dated the given number of seconds after the clock's epoch, so the order does
  // not depend on when the test runs.
  auto at = [](const char* name, int seconds) {
    auto l = std::make_shared<CustomLevel>(name);
    l->Time = std::chrono::system_clock::time_point{} + std::chrono::seconds(seconds);
    return l;
  };
  user().LoadLevelEditor({at("b", 20), at("a", 10), at("c", 30)});
  std::vector<std::string> names;
  for (auto& l : user().CustomLevels()) names.push_back(l->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "c"})) << "in the order read";
  // Sorts the profile's own list, so CustomLevels returns the new order afterwards: times 20, 10,
  // 30 become 30, 20, 10.
  user().SortCustomLevelsInfos();
  names.clear();
  for (auto& l : user().CustomLevels()) names.push_back(l->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"c", "b", "a"}));
  user().LoadLevelEditor({});
  EXPECT_TRUE(user().CustomLevels().empty()) << "a new load replaces the list";
  CustomLevel fresh("mine");
  EXPECT_FALSE(fresh.IsValid || fresh.Image.has_value());
  EXPECT_EQ(fresh.CameraPosition.Z, -10);
  EXPECT_EQ(fresh.CameraOrtho, 5);
  // An uploaded map is recognised by the key passed in; the second name was never stored and gives
  // false.
  prefs().SetFloat(PrefKey{"mine_uploaded"}, 1.5f);
  EXPECT_TRUE(user().CheckMapUploaded("mine_uploaded"));
  EXPECT_FALSE(user().CheckMapUploaded("theirs_uploaded"));
}

// Keys that end in a level number are matched by pattern, so score_lv_12 is known though levels
// are open-ended, while a letter in place of the number is not. A known name must match whole:
// "coin" does not make "coins" known.
TEST_F(DogProfile, KeysAreKnownNames) {
  auto& names = app->GetService<KnownNames>();
  for (const char* key : {"bestLevel", "coin", "skinOwned", "lastTimeOpen", "DogFirstPlay", "hasAds", "DogPassCount",
                          "score_lv_12", "highestLevel3"})
    EXPECT_TRUE(names.Has(kPrefKeyNames, key)) << key;
  EXPECT_FALSE(names.Has(kPrefKeyNames, "score_lv_x"));
  EXPECT_FALSE(names.Has(kPrefKeyNames, "coins"));
}

}  // namespace
}  // namespace pt::dog::test
