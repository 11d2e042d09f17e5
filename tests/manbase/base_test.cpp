// The man game's base services: its save data (defaults, its own coin key,
// times that survive locales and 2038, one collect-star key), the message
// bus, the timers (game and real time, pause, owners, leaving the game), the
// video coin packs and the music that stops when the player leaves.
#include <gtest/gtest.h>

#include "core/events/EventManager.h"
#include "engine/object/App.h"
#include "engine/prefs/PlayerPrefs.h"
#include "man/base/Coins.h"
#include "man/base/MessageManager.h"
#include "man/base/PrefKeys.h"
#include "man/base/PrefManager.h"
#include "man/base/SoundManager.h"
#include "man/base/Timer.h"
#include "man/base/Util.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"

namespace pt::man::test {
namespace {

struct ManBase : ::testing::Test {
  pt::test::TempDir dir;
  std::unique_ptr<App> app = pt::test::MakeGameApp(PT_CONTENT_DIR, (dir.path() / "data").string());
  std::vector<std::string> warnings;
  double now = 1'700'000'000.5;  // local seconds, set by the tests
  ManBase() {
    app->GetService<ManClock>().now = [this] { return now; };
    app->trace().SetSink([this](const nlohmann::json& l) {
      if (l["kind"] == "log" && l["level"] == "warning") warnings.push_back(l["text"]);
    });
  }
  PrefManager& pm() { return PrefManager::Instance(*app); }
  PlayerPrefs& prefs() { return app->GetService<PlayerPrefs>(); }
};

TEST_F(ManBase, FreshInstallDefaults) {
  EXPECT_EQ(pm().getHintCount(), 3);
  EXPECT_EQ(pm().getCoin(), 0);
  EXPECT_EQ(pm().getManStyle(), "0");
  EXPECT_EQ(pm().getUnlockedMan(), std::vector<std::string>{"0"});
  EXPECT_TRUE(pm().isBgMusiceEnable());
  EXPECT_TRUE(pm().isSoundEnable());
  EXPECT_EQ(pm().getTimeGoldBeginTime(), 0.0);
  pm().unlockMan("3");
  pm().unlockMan("3");
  pm().unlockMan("0");
  EXPECT_EQ(prefs().GetString(prefs::UnlockedMans), "0.3");
  // The music switch is on only at exactly 1, the sound switch at anything but 0.
  pm().setBgMusiceEnable(2);
  pm().setSoundEnable(2);
  EXPECT_FALSE(pm().isBgMusiceEnable());
  EXPECT_TRUE(pm().isSoundEnable());
}

// The dog game keeps its balance in "coin": the man game's is its own.
TEST_F(ManBase, CoinsApartFromTheDogGame) {
  prefs().SetInt(PrefKey{"coin"}, 50);
  int updates = 0;
  MessageManager::Instance(*app).Subscribe(Event::COIN_UPDATE, static_cast<const void*>(this),
                                           [&](const MessageArgs&) { ++updates; });
  Coins::updateCoin(*app, 120, "shop");
  Coins::updateCoin(*app, -20, "shop");
  EXPECT_EQ(pm().getCoin(), 100);
  EXPECT_EQ(prefs().GetInt(PrefKey{"coin"}), 50) << "the dog game's coins are untouched";
  EXPECT_EQ(updates, 2);
}

TEST_F(ManBase, TimesAreLocaleFreeAnd64Bit) {
  now = 4'102'444'800.25;  // 2100-01-01: past 32-bit seconds
  pm().setTimeGoldBeginTime();
  EXPECT_EQ(prefs().GetString(prefs::TimeGoldBeginTime), "4102444800.250");
  EXPECT_DOUBLE_EQ(pm().getTimeGoldBeginTime(), 4102444800.25);
  pm().setManPromoteBeginTime();
  EXPECT_EQ(pm().getManPromoteBeginTime(), 4102444800LL);
  now = 5e9;
  pm().setManPromoteBeginTime();
  EXPECT_EQ(pm().getManPromoteBeginTime(), 4102444800LL) << "written once";

  // Saves written in a device's own number format, and damaged ones.
  struct Case {
    const char* stored;
    double read;
    bool warns;
  } cases[] = {{"1700000000,5", 1700000000.5, false}, {" 12.5 ", 12.5, false}, {"0", 0, false},
               {"abc", 0, true},                     {"1.5x", 0, true},      {"", 0, true}};
  for (auto& c : cases) {
    warnings.clear();
    prefs().SetString(prefs::TimeGoldBeginTime, c.stored);
    EXPECT_DOUBLE_EQ(pm().getTimeGoldBeginTime(), c.read) << c.stored;
    EXPECT_EQ(!warnings.empty(), c.warns) << c.stored;
  }
  // An older save with the promote time as a plain integer still reads.
  prefs().SetInt(prefs::ManPromoteBeginTime, 1234);
  EXPECT_EQ(pm().getManPromoteBeginTime(), 1234);
}

TEST_F(ManBase, CollectStarCountKeepsOneKey) {
  pm().setCollectStarShowCount(2);
  EXPECT_EQ(pm().getCollectStarShowCount(), 2);
  std::size_t keys = prefs().size();
  now += 86400;  // the next day
  EXPECT_EQ(pm().getCollectStarShowCount(), 0);
  pm().setCollectStarShowCount(1);
  EXPECT_EQ(pm().getCollectStarShowCount(), 1);
  EXPECT_EQ(prefs().size(), keys) << "no key is added per day";
}

TEST_F(ManBase, MessagesByOwner) {
  auto& bus = MessageManager::Instance(*app);
  std::vector<int> got;
  int owner = 0;
  bus.Subscribe(Event::STARS_UPDATE, static_cast<const void*>(&owner),
                [&](const MessageArgs& a) { got.push_back(ParamAt<std::int32_t>(a, 0)); });
  bus.Subscribe(Event::STARS_UPDATE, static_cast<const void*>(&owner),
                [&](const MessageArgs& a) { got.push_back(10 + ParamAt<std::int32_t>(a, 0)); });
  GameObject* go = app->CreateGameObject("Screen");
  int screenCalls = 0;
  bus.Subscribe(Event::STARS_UPDATE, static_cast<const Object*>(go), [&](const MessageArgs&) { ++screenCalls; });
  bus.Publish(Event::STARS_UPDATE, 2);
  EXPECT_EQ(got, (std::vector<int>{2, 12}));
  EXPECT_EQ(screenCalls, 1);
  app->DestroyImmediate(go);
  bus.Unsubscribe(Event::STARS_UPDATE, &owner);
  bus.Publish(Event::STARS_UPDATE, 3);
  EXPECT_EQ(got.size(), 2u);
  EXPECT_EQ(screenCalls, 1) << "a destroyed owner's listener is dropped";
  EXPECT_EQ(bus.ListenerCount(Event::STARS_UPDATE), 0u);
}

TEST_F(ManBase, TimersOnGameAndRealTime) {
  int zero = 0, scaled = 0, real = 0;
  Timer::Register(*app, 0, [&] { ++zero; });
  EXPECT_EQ(zero, 0) << "never inside Register";
  app->RunFrames(1);
  EXPECT_EQ(zero, 1);
  app->time().SetTimeScale(0);  // a dialog froze game time
  Timer::Register(*app, 0.5f, [&] { ++scaled; });
  Timer::Register(*app, 0.5f, [&] { ++real; }, nullptr, false, true);
  app->RunFrames(60);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 1);
  app->time().SetTimeScale(1);
  app->RunFrames(60);
  EXPECT_EQ(scaled, 1);
}

TEST_F(ManBase, PausedTimerMovesItsDeadline) {
  bool done = false;
  auto t = Timer::Register(*app, 1.0f, [&] { done = true; });
  app->RunFrames(30);  // 0.5 s
  t->Pause();
  app->RunFrames(300);  // 5 s paused
  EXPECT_FALSE(done);
  EXPECT_NEAR(t->GetTimeElapsed(), 0.5f, 0.05f);
  t->Resume();
  app->RunFrames(25);
  EXPECT_FALSE(done);
  app->RunFrames(10);
  EXPECT_TRUE(done);
}

TEST_F(ManBase, OwnersAndLeavingTheGameEndTimers) {
  int owned = 0, kept = 0;
  GameObject* owner = app->CreateGameObject("Level");
  Timer::Register(*app, 0.2f, [&] { ++owned; }, nullptr, false, false, owner);
  auto loop = Timer::Register(*app, 0.1f, [&] { ++kept; }, nullptr, true);
  app->Destroy(owner);
  app->RunFrames(30);
  EXPECT_EQ(owned, 0) << "the owner's end drops its timer unrun";
  EXPECT_GE(kept, 3);
  app->GetService<EventManager>().DispatchClientEvent(ClientEventType::DestroyItem2);
  app->RunFrames(2);
  int before = kept;
  app->RunFrames(30);
  EXPECT_EQ(kept, before) << "leaving the man game cancels every timer";
  EXPECT_TRUE(loop->isCancelled());
  // The next registration makes a new manager.
  bool again = false;
  Timer::Register(*app, 0, [&] { again = true; });
  app->RunFrames(2);
  EXPECT_TRUE(again);
}

TEST_F(ManBase, VideoCoinPacks) {
  VexaTool::SetShopItem(*app, 1);
  EXPECT_EQ(pm().getCoin(), 0);
  VexaTool::SetShopItem(*app, 1);  // the second video pays pack 1
  EXPECT_EQ(pm().getCoin(), 900);
  EXPECT_TRUE(VexaTool::IsGetShopItem(*app, 1));
  EXPECT_EQ(VexaTool::GetShopItem(*app, 1), 2);
  // Each pack pays its own table's coins once its target is reached.
  for (int k = 2; k <= 4; ++k)
    for (int v = 0; v < VexaTool::kPackVideos[k - 1]; ++v) VexaTool::SetShopItem(*app, k);
  EXPECT_EQ(pm().getCoin(), 900 + 5000 + 11000 + 24000);
  // Past its target a count wraps to 0: how the packs start over together.
  VexaTool::SetShopItem(*app, 1);
  EXPECT_EQ(VexaTool::GetShopItem(*app, 1), 0);
  int refreshes = 0;
  struct L : IClientEventListener {
    int* n;
    void OnClientEventHandler(ClientEventType, const ClientEventParams&) override { ++*n; }
  } l;
  l.n = &refreshes;
  app->GetService<EventManager>().RegisterClientEventListener(ClientEventType::Refesh, &l);
  VexaTool::AddVideoWatchedCount(*app, 1);
  app->GetService<EventManager>().UnRegisterClientEventListener(ClientEventType::Refesh, &l);
  EXPECT_EQ(pm().getVideoWatchedCount(), 1);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(ManBase, MusicStopsWhenThePlayerLeaves) {
  auto& sound = SoundManager::Instance(*app);
  sound.playBg();
  app->RunFrames(2);
  ASSERT_TRUE(sound.bgPlaying()) << "Audio/bg_gameplay plays";
  app->GetService<EventManager>().DispatchClientEvent(ClientEventType::DestroyItem2);
  app->RunFrames(2);
  EXPECT_FALSE(sound.bgPlaying());
  EXPECT_TRUE(SoundManager::HasInstance(*app)) << "the manager itself lives on";
}

}  // namespace
}  // namespace pt::man::test
