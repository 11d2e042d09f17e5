// The seven-day bonus (which day can be claimed, what a claim pays and
// stores, once per calendar day, the video claim, the seventh day's skin),
// where the panel registry opens it, and the rating panel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "app/Modules.h"
#include "core/Core.h"
#include "engine/content/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Render.h"
#include "engine/ui/Controls.h"
#include "platform/Platform.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"
#include "toilet/bonus/DailyBonusMenu.h"
#include "toilet/bonus/RatePanel.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/ui/UIManager.h"

namespace pt::toilet {
namespace {

// RunSeconds divides by this to get a frame count, so 3 s is 180 frames. The times in these tests
// hold as long as the App steps by the same 1/60 s.
constexpr float kFrame = 1.0f / 60.0f;

// The "#" references are paths from the root of the whole template, not from the card, so a card
// resolves its Check and Current objects only when it sits under Popup.
std::string DayCard(int day) {
  std::string d = "Day" + std::to_string(day);
  return R"({"name": ")" + d + R"(", "components": [{"type": "RectTransform"},
    {"type": "DayUI", "checkedObj": "#Popup/)" + d + R"(/Check", "currentObj": "#Popup/)" + d + R"(/Current"}],
   "children": [{"name": "Check"}, {"name": "Current"}]})";
}

std::string BonusMenu() {
  // Cards and references grow in the same loop, which keeps dayUIs in day order: index 0 is Day1
  // and index 6 is Day7. The tests index by that rule.
  std::string days, refs;
  for (int d = 1; d <= 7; ++d) {
    days += (d > 1 ? "," : "") + DayCard(d);
    refs += std::string(d > 1 ? "," : "") + "\"#Popup/Day" + std::to_string(d) + "\"";
  }
  // Claim and Claim3 are bare objects without a Button. They are there for DailyToggle to show and
  // hide, and the tests call the panel's PressedClaimBtn and PressedClaimBtn3 directly.
  return R"({"name": "DailyBonusMenu", "components": [{"type": "RectTransform"},
    {"type": "DailyBonusMenu", "bg": "#Bg", "popup": "#Popup", "blockUI": "#Block", "vfx_collect": "#Vfx",
     "dayUIs": [)" + refs + R"(]}],
   "children": [
    {"name": "Bg", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Popup", "components": [{"type": "RectTransform"}], "children": [)" + days + R"(,
      {"name": "Toggle", "components": [{"type": "RectTransform"},
        {"type": "DailyToggle", "BtnToggle": "#Popup/Toggle/Btn", "ObjSign": "#Popup/Toggle/Sign",
         "ObjBtnClain": "#Popup/Claim", "ObjBtnClain3": "#Popup/Claim3"}],
       "children": [{"name": "Btn", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
                    {"name": "Sign"}]},
      {"name": "Claim"}, {"name": "Claim3"}]},
    {"name": "Vfx", "components": [{"type": "RectTransform"}], "children": [
      {"name": "Spark", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"name": "Block", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";
}

// The stars list points at the On child that lights up, while RateStar with its score sits on the
// parent S1 to S5. A test that presses a star therefore has to go from the list entry up to its
// parent.
const char* kRateMenu = R"({"name": "RateMenu", "components": [{"type": "RectTransform"},
  {"type": "RatePanel", "popup": "#Popup", "bg": "#Bg",
   "stars": ["#Popup/S1/On", "#Popup/S2/On", "#Popup/S3/On", "#Popup/S4/On", "#Popup/S5/On"]}],
 "children": [
  {"name": "Bg", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
  {"name": "Popup", "components": [{"type": "RectTransform"}], "children": [
   {"name": "S1", "components": [{"type": "RateStar", "score": 1}], "children": [{"name": "On"}]},
   {"name": "S2", "components": [{"type": "RateStar", "score": 2}], "children": [{"name": "On"}]},
   {"name": "S3", "components": [{"type": "RateStar", "score": 3}], "children": [{"name": "On"}]},
   {"name": "S4", "components": [{"type": "RateStar", "score": 4}], "children": [{"name": "On"}]},
   {"name": "S5", "components": [{"type": "RateStar", "score": 5}], "children": [{"name": "On"}]}]}]})";

// 10 March 2026 at the given local time.
std::time_t OnTheDay(int hour, int minute) {
  std::tm tm{};
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 2 give March 2026.
  tm.tm_year = 126;
  tm.tm_mon = 2;
  tm.tm_mday = 10;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  // A negative value makes mktime work out itself whether daylight saving applies. A fixed 0 or 1
  // could shift the hour in some time zones, and near midnight that would change the day.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}
std::time_t Afternoon() { return OnTheDay(15, 30); }

// Moves by calendar fields instead of adding 86400 s per day, so the local time of day survives a
// daylight saving change. mktime carries overflowing days into the next month: 10 March plus 40 is
// day 50, which becomes 19 April. Negative counts go back the same way.
std::time_t DaysLater(std::time_t t, int days) {
  std::tm tm{};
  localtime_r(&t, &tm);
  tm.tm_mday += days;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

struct Video {
  ChannelType channel = ChannelType::NoAd;  // grants every video at once
  std::string answer = "1";                 // what the phone answers on the advert channels
};

// Start has to run before any of the helpers below, since they dereference app, which is null
// until then. The templates are written once in the constructor and shared by all the Apps a test
// starts.
struct Bonus : ::testing::Test {
  // Declared before app, so it is destroyed after it and the App's content and data folders
  // outlast the App.
  test::TempDir dir;
  std::unique_ptr<App> app;
  std::time_t clock = Afternoon();

  Bonus() {
    dir.Write("UI/DailyBonusMenu.json", BonusMenu());
    dir.Write("UI/RateMenu.json", kRateMenu);
  }

  // Numbers the data folders: data1, data2 and so on. Keeping the number is what makes a restart
  // find the previous run's stored values.
  int profiles = 0;

  // A new run of the game on a fresh profile, or on the last one.
  void Start(Video video = {}, bool freshProfile = true) {
    if (freshProfile) ++profiles;
    // The old App is destroyed before the new one is built. With the assignment alone, both would
    // exist for a moment, and on a kept profile they would share one data folder.
    app.reset();
    app = test::MakeGameApp(dir.str(), (dir.path() / ("data" + std::to_string(profiles))).string());
    auto& s = app->GetService<PlatformServices>().settings;
    s.channel = video.channel;
    s.channelChosen = true;
    s.simulator.autoAnswerFrames = 2;
    s.simulator.autoAnswerCode = video.answer;
    // Captures the fixture rather than a time, so a test that changes clock moves the game's date
    // at once, without a restart. It is set before Init so that a date read there already comes
    // from the test clock.
    user().now = [this] { return clock; };
    user().Init();
  }
  // A profile that has claimed `claims` bonuses, the last one `daysAgo` days ago.
  void Claimed(int claims, int daysAgo) {
    // Writes the two stored values directly, then runs Init again so that UserConfig takes them
    // up. The date is a midnight, the form a real claim stores: with clock at 10 March 15:30 and
    // daysAgo 1, it is 9 March 00:00. Call it after Start and before Open.
    prefs().SetInt(PrefKey{"dailyLogin2"}, claims);
    prefs().SetString(PrefKey{"lastTimeOpen2"}, UserConfig::FormatDateTime(UserConfig::StartOfDay(DaysLater(clock, -daysAgo))));
    user().Init();
  }

  // Looked up from the current app on each call, because Start replaces the App and a reference
  // kept across it would dangle.
  UserConfig& user() { return UserConfig::Instance(*app); }
  PlayerPrefs& prefs() { return app->GetService<PlayerPrefs>(); }
  int Coins() { return VexaTool(*app).GetCoin(); }
  // Rounds instead of truncating: 0.9 s divided by a float 1/60 may come out just under 54, and a
  // plain cast would then lose a frame.
  void RunSeconds(float s) { app->RunFrames(static_cast<int>(std::lround(s / kFrame))); }

  // Uses EXPECT because the function returns a value, and gtest's ASSERT macros work only in
  // functions returning void. The frame lets the new panel start before a test touches it.
  DailyBonusMenu& Open() {
    EXPECT_TRUE(UIManager::Instance(*app).ShowDailyBonusMenu());
    app->RunFrames(1);
    return *Menu();
  }
  // Gives null while the registry holds no panel, which is how the tests tell that it was not
  // opened.
  DailyBonusMenu* Menu() { return dynamic_cast<DailyBonusMenu*>(UIManager::Instance(*app).dailyBonusMenu.get()); }
  DailyToggle& Toggle() { return *Menu()->GetComponentInChildren<DailyToggle>(true); }
  bool Shown() { return Menu() && Menu()->gameObject()->activeSelf(); }
};

TEST_F(Bonus, TheDaysBeforeAreCheckedTheDueOnePulsesTheRestWait) {
  for (int claims = 0; claims <= 6; ++claims) {
    SCOPED_TRACE("claims " + std::to_string(claims));
    Start();
    // The last claim lies a day back, so the next one is due today. With claims = 2, days 1 and 2
    // are checked, day 3 pulses, and days 4 to 7 show neither mark.
    Claimed(claims, 1);
    DailyBonusMenu& menu = Open();
    ASSERT_EQ(menu.dayUIs.size(), 7u);
    for (int i = 0; i < 7; ++i) {
      DayUI& day = *menu.dayUIs[static_cast<std::size_t>(i)];
      ASSERT_TRUE(day.checkedObj && day.currentObj);
      EXPECT_EQ(day.checkedObj->activeSelf(), i < claims) << "day " << i + 1;
      EXPECT_EQ(day.currentObj->activeSelf(), i == claims) << "day " << i + 1;
      EXPECT_EQ(day.pulsing(), i == claims) << "day " << i + 1;
    }
    EXPECT_FALSE(menu.blockUI->activeSelf());
    RunSeconds(3);
    Vec3 s = menu.dayUIs[static_cast<std::size_t>(claims)]->transform()->localScale();
    EXPECT_GE(s.x, 1.0f);
    // The pulse swings between full size and 5 % larger; the small extra allows for float
    // rounding.
    EXPECT_LE(s.x, 1.05f + 1e-4f);
    EXPECT_TRUE(menu.dayUIs[static_cast<std::size_t>(claims)]->pulsing()) << "the pulse has no end";
  }
}

TEST_F(Bonus, AClaimPaysTheDaysCoinsStoresTheDayAndClosesASecondLater) {
  struct Case {
    bool triple;
    int coins;
  };
  for (Case c : {Case{false, 50}, Case{true, 150}}) {
    SCOPED_TRACE(c.triple ? "video claim" : "normal claim");
    Start();
    DailyBonusMenu& menu = Open();
    if (c.triple) menu.PressedClaimBtn3();
    else menu.PressedClaimBtn();
    EXPECT_EQ(Coins(), c.coins);
    // The balance is read both through VexaTool and from UserConfig, and the two must agree.
    EXPECT_EQ(user().Coin(), c.coins);
    EXPECT_EQ(prefs().GetInt(PrefKey{"dailyLogin2"}, -1), 1);
    EXPECT_EQ(user().DailyLogin(), 1);
    // The clock stands at 15:30, so a match proves that the time of day is dropped. The first ten
    // characters of the formatted time are the date.
    std::string midnight = UserConfig::FormatDateTime(clock).substr(0, 10) + " 00:00:00";
    EXPECT_EQ(prefs().GetString(PrefKey{"lastTimeOpen2"}), midnight);
    DayUI& day1 = *menu.dayUIs[0];
    EXPECT_TRUE(day1.checkedObj->activeSelf());
    EXPECT_FALSE(day1.pulsing());
    // Exactly 1: the claim must put the card back to its normal size, not leave it at whatever
    // point the pulse had reached.
    EXPECT_EQ(day1.transform()->localScale().x, 1.0f);
    EXPECT_TRUE(menu.blockUI->activeSelf()) << "nothing else can be pressed until the panel closes";
    // 54 frames, just short of the 1 s delay. The 30 frames after the next check bring the total
    // to 1.4 s, which leaves time for the popup to shrink.
    RunSeconds(0.9f);
    EXPECT_TRUE(Shown());
    RunSeconds(0.5f);
    EXPECT_FALSE(Shown()) << "hidden 1 s after the claim, once the popup has shrunk";
  }
}

TEST_F(Bonus, OneClaimPerCalendarDay) {
  Start();
  clock = OnTheDay(23, 50);
  DailyBonusMenu& menu = Open();
  menu.PressedClaimBtn();
  EXPECT_FALSE(user().CanShowDailyBonus());
  menu.PressedClaimBtn();
  menu.PressedClaimBtn3();
  RunSeconds(2);
  EXPECT_EQ(Coins(), 50) << "a second press, even with a video, pays nothing";
  EXPECT_EQ(user().DailyLogin(), 1);

  // Twenty minutes after the first claim the next is allowed, so the rule compares calendar dates
  // and does not wait for 24 hours.
  clock += 20 * 60;  // 00:10 the next day
  EXPECT_TRUE(user().CanShowDailyBonus());
  Open().PressedClaimBtn();
  EXPECT_EQ(Coins(), 50 + 75);
  EXPECT_EQ(user().DailyLogin(), 2);
  EXPECT_FALSE(user().CanShowDailyBonus());
}

TEST_F(Bonus, TheSeventhDayGivesSkinFiveAndTheLastCoins) {
  for (bool triple : {false, true}) {
    SCOPED_TRACE(triple ? "video claim" : "normal claim");
    Start();
    // Counted back from clock, which the first pass leaves 40 days on. The second pass thus stores
    // 18 April as the last claim against a clock of 19 April, and the seventh day is due again.
    Claimed(6, 1);
    ASSERT_FALSE(user().HasSkin(5));
    DailyBonusMenu& menu = Open();
    EXPECT_TRUE(menu.dayUIs[6]->pulsing());
    if (triple) menu.PressedClaimBtn3();
    else menu.PressedClaimBtn();
    EXPECT_TRUE(user().HasSkin(5));
    EXPECT_EQ(Coins(), triple ? 900 : 300);
    EXPECT_EQ(user().DailyLogin(), 7);
    RunSeconds(2);
    // The bonus ends after one week: neither the next day nor 40 days later starts a new round.
    for (int days : {1, 2, 40}) {
      clock = DaysLater(Afternoon(), days);
      EXPECT_FALSE(user().CanShowDailyBonus()) << days << " days later";
    }
    // The panel can still be opened on request when nothing is due, so the claim itself has to
    // refuse.
    Open().PressedClaimBtn();
    EXPECT_EQ(user().DailyLogin(), 7) << "an eighth claim does not exist";
    EXPECT_EQ(Coins(), triple ? 900 : 300);
  }
}

TEST_F(Bonus, TheVideoClaimPaysOnlyForAWatchedVideo) {
  struct Case {
    std::string answer;
    int coins, claims;
    bool shown;
  };
  // Answer "0" means no reward: no coins, no day counted, panel still open. Answer "1" pays 3 x 50
  // and closes it.
  for (const Case& c : {Case{"0", 0, 0, true}, Case{"1", 150, 1, false}}) {
    SCOPED_TRACE("phone answers " + c.answer);
    Start({ChannelType::XiaoMi, c.answer});
    DailyBonusMenu& menu = Open();
    // 30 frames, against the 2 frames that Start sets for the simulator's automatic answer.
    RunSeconds(0.5f);  // the interstitials of the panel's opening are answered
    menu.PressedClaimBtn3();
    RunSeconds(2);
    EXPECT_EQ(Coins(), c.coins);
    EXPECT_EQ(user().DailyLogin(), c.claims);
    EXPECT_EQ(Shown(), c.shown);
    if (c.shown) {
      // The panel stays open after a refused video, so the block must be lifted or the player
      // could press nothing on it.
      EXPECT_FALSE(menu.blockUI->activeSelf());
    }
  }
}

TEST_F(Bonus, TheToggleChoosesTheClaimAndTheRate) {
  struct Case {
    ChannelType channel;
    bool selected;
  };
  for (Case c : {Case{ChannelType::NoAd, false}, Case{ChannelType::_233, true}}) {
    SCOPED_TRACE(std::string(ChannelName(c.channel)));
    Start({c.channel});
    Open();
    DailyToggle& toggle = Toggle();
    auto state = [&] {
      return std::vector<bool>{toggle.IsSelect, toggle.ObjSign->activeSelf(), toggle.ObjBtnClain3->activeSelf(),
                               toggle.ObjBtnClain->activeSelf()};
    };
    auto expect = [&](bool on) {
      // The two claim buttons are opposites: the video one shows with the toggle on, the normal
      // one with it off.
      EXPECT_EQ(state(), (std::vector<bool>{on, on, on, !on}));
      // The rate is read through a new VexaTool, so it has to live in state shared through the
      // App, not in the toggle alone.
      EXPECT_EQ(VexaTool(*app).state().DailyRate, on ? 3 : 1);
    };
    expect(c.selected);
    toggle.BtnToggle->Press();
    expect(!c.selected);
    toggle.BtnToggle->Press();
    expect(c.selected);
  }
}

TEST_F(Bonus, TheRegistryOpensItWhenItStartsOutsideALevelOnly) {
  Start();
  dir.Write("UI/Hud.json", R"({"name": "Hud", "components": [{"type": "RectTransform"}, {"type": "IngameMenu"}]})");
  // The object with IngameMenu must exist before the first UIManager::Instance call, because the
  // registry decides about the bonus as it starts.
  Instantiate(*app, "UI/Hud");
  UIManager::Instance(*app);
  app->RunFrames(2);
  EXPECT_EQ(Menu(), nullptr) << "a level's countdown would run behind the panel";

  Start();
  // The returned reference is not needed; the call is made to bring the registry into being.
  UIManager::Instance(*app);
  app->RunFrames(2);
  ASSERT_TRUE(Shown()) << "the first bonus is due on a fresh profile";
  Menu()->PressedClaimBtn();
  RunSeconds(2);

  // Passing false reopens the second Start's data folder, so the claim stored there is what keeps
  // the panel closed.
  Start({}, false);  // the hub once more, the same day
  UIManager::Instance(*app);
  app->RunFrames(2);
  EXPECT_EQ(Menu(), nullptr);
}

TEST_F(Bonus, RateStarsLightUpToTheChosenOneAndTheRatingIsStored) {
  Start();
  auto& ui = UIManager::Instance(*app);
  ASSERT_TRUE(ui.ShowRateMenu());
  auto* panel = dynamic_cast<RatePanel*>(ui.rateMenu.get());
  ASSERT_NE(panel, nullptr);
  auto lit = [&] {
    int n = 0;
    for (auto& s : panel->stars) n += s->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(lit(), 0);
  // Going from 5 down to 1 shows that stars above the choice go dark again, and 3 that they light
  // up once more.
  for (int n : {5, 1, 3}) {
    // The stars in this template have no Button, so the message is sent straight to the object
    // that carries RateStar.
    panel->stars[static_cast<std::size_t>(n - 1)]->transform()->parent()->gameObject()->SendMessage("Pressed");
    EXPECT_EQ(panel->scoreRate, n);
    EXPECT_EQ(lit(), n);
    for (int i = 0; i < n; ++i) EXPECT_TRUE(panel->stars[static_cast<std::size_t>(i)]->activeSelf());
  }
  panel->PressedRateBtn();
  EXPECT_TRUE(user().Rate());
  EXPECT_EQ(prefs().GetInt(PrefKey{"rate2"}, 0), 1);
  RunSeconds(0.5f);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// The shipped panels: every reference resolved, each card showing its day's
// coins, the buttons calling the panel. PT_BONUS_SHOT=dir keeps pictures of
// the bonus (fresh and after a claim) and of the rating panel.
TEST(ShippedPanels, TheBonusAndRatePanelsAreWiredAndDrawn) {
  test::TempDir dir;
  AppConfig c;
  c.contentDir = PT_CONTENT_DIR;
  c.dataDir = dir.str();
  c.logToStderr = false;
  App app(c);
  InstallModules(app);
  UserConfig::Instance(app).Init();
  const char* keep = std::getenv("PT_BONUS_SHOT");
  auto shot = [&](const char* name) {
    // Runs the frames even when no pictures are wanted, so the test takes the same course with and
    // without PT_BONUS_SHOT.
    app.RunFrames(40);
    if (!keep) return;
    auto picture = app.GetService<Renderer>().ReadScreen();
    ASSERT_TRUE(picture);
    std::string err;
    EXPECT_TRUE(WriteFileAtomic(std::string(keep) + "/" + name, picture->EncodeToPNG(), err)) << err;
  };
  auto& ui = UIManager::Instance(app);
  app.RunFrames(1);  // it opens the bonus when it starts
  auto* bonus = dynamic_cast<DailyBonusMenu*>(ui.dailyBonusMenu.get());
  ASSERT_NE(bonus, nullptr);
  EXPECT_TRUE(bonus->bg && bonus->popup && bonus->blockUI && bonus->vfx_collect);
  ASSERT_EQ(bonus->dayUIs.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    DayUI* day = bonus->dayUIs[static_cast<std::size_t>(i)].get();
    ASSERT_TRUE(day && day->checkedObj && day->currentObj) << "day " << i + 1;
    auto* amount = day->transform()->Find("Amount");
    ASSERT_NE(amount, nullptr);
    // Reward counts days from 0, and false asks for the normal amount, so the card must show the
    // coins before any tripling.
    EXPECT_EQ(amount->gameObject()->GetComponent<ui::Label>()->GetText(), std::to_string(bonus->Reward(i, false)));
  }
  DailyToggle* toggle = bonus->GetComponentInChildren<DailyToggle>(true);
  ASSERT_TRUE(toggle && toggle->BtnToggle && toggle->ObjSign && toggle->ObjBtnClain && toggle->ObjBtnClain3);
  shot("daily_fresh.png");
  toggle->BtnToggle->Press();
  shot("daily_video.png");
  // The coin counter has to be there before the claim, as the coins fly to it and the test looks
  // for them among its children.
  GameObject* counter = Instantiate(app, "UI/EconomyMenu");
  ASSERT_NE(counter, nullptr);
  app.RunFrames(1);
  toggle->ObjBtnClain3->GetComponent<ui::Button>()->Press();  // the desktop grants the video at once
  // The coins fly from the first day's card to the counter and are stored when the first one lands.
  Transform* coin = counter->transform()->Find("1");
  ASSERT_NE(coin, nullptr);
  // Read right after the press, before another frame runs, so the coin should still be close to
  // the card it starts from.
  Vec3 from = bonus->dayUIs[0]->transform()->position(), at = coin->position();
  // 160 units of the counter's own space, scaled to world units so that the limit fits the
  // screen's scaling.
  float reach = 160 * counter->transform()->lossyScale().x;
  EXPECT_LT(std::hypot(at.x - from.x, at.y - from.y), reach);
  // Switched back while the coins are in the air: the claim already made must still pay the full
  // 150 checked below.
  toggle->BtnToggle->Press();
  app.RunFrames(6);
  shot("daily_claimed.png");
  // With the 6 frames above and the 40 in shot, this makes 106 frames, about 1.8 s, for the coins
  // to land and the panel to close.
  app.RunFrames(60);
  EXPECT_EQ(VexaTool(app).GetCoin(), 150);
  EXPECT_FALSE(bonus->gameObject()->activeSelf());

  ASSERT_TRUE(ui.ShowRateMenu());
  auto* rate = dynamic_cast<RatePanel*>(ui.rateMenu.get());
  ASSERT_NE(rate, nullptr);
  ASSERT_EQ(rate->stars.size(), 5u);
  // Index 3 is the fourth star, hence the score of 4. Unlike the small test template, the shipped
  // one must have a Button on the star's parent.
  rate->stars[3]->transform()->parent()->gameObject()->GetComponent<ui::Button>()->Press();
  EXPECT_EQ(rate->scoreRate, 4);
  shot("rate.png");
  rate->transform()->Find("Popup/Rate")->gameObject()->GetComponent<ui::Button>()->Press();
  EXPECT_TRUE(UserConfig::Instance(app).Rate());
}

}  // namespace
}  // namespace pt::toilet
