// The coin counter: flights of ten coins, the counting step, the direct
// payment without a counter, the callback, and coins in the air when the
// counter goes away.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Modules.h"
#include "core/Core.h"
#include "engine/object/App.h"
#include "core/pool/ObjectPool.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/ui/EconomyMenu.h"

namespace pt::toilet {
namespace {

// Puts a coin counter built from two small layout files into a test app, pays with AddGold and
// compares the number shown, the stored coins, the profile's totals and the callback count. With
// an origin and an active counter that has its coin picture, the payment waits for the first coin
// to land; in the other cases tried here the coins are stored during the call. An active counter
// then moves to the new sum in steps, so Watch samples it every frame while Stored is read at
// single moments.
const char* kCounter = R"({"name": "EconomyMenu", "components": [
  {"type": "RectTransform"}, {"type": "Canvas"},
  {"type": "EconomyMenu", "coinText": "#Pill/Count", "coinImg": "#Pill/Icon", "coinTemplate": "@UI/Coin"}],
 "children": [
  {"name": "Pill", "components": [{"type": "RectTransform", "anchoredPosition": [300, 800]}], "children": [
    {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Label"}]},
    {"name": "Icon", "components": [{"type": "RectTransform"}]}]}]})";

struct Economy : ::testing::Test {
  // Declared before app, so the files outlast the app that reads them.
  test::TempDir dir;
  std::unique_ptr<App> app;
  std::vector<int> shown;  // every number the counter showed, in order
  int calls = 0;

  Economy() {
    dir.Write("UI/EconomyMenu.json", kCounter);
    dir.Write("UI/Coin.json", R"({"name": "Coin", "components": [{"type": "RectTransform"}, {"type": "Image"}]})");
    app = test::MakeGameApp(dir.str(), (dir.path() / "data").string());
    UserConfig::Instance(*app).Init();
  }
  EconomyMenu* MakeCounter() {
    GameObject* go = Instantiate(*app, "UI/EconomyMenu");
    // The tests read the counter right after this, so the frame gives its start-up time to run.
    app->RunFrames(1);
    return go ? go->GetComponent<EconomyMenu>() : nullptr;
  }
  Transform* Origin(Vec3 at) {
    GameObject* go = app->CreateGameObject("Origin");
    go->transform()->SetPosition(at);
    return go->transform();
  }
  // Steps frame by frame, noting each new number on the counter.
  void Watch(EconomyMenu& counter, float seconds) {
    // Rounded to whole frames, 0.55 s to 33. Equal readings in a row are merged, so shown lists
    // the changes and not how long each lasted.
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
      app->RunFrames(1);
      int v = counter.shownCoins();
      if (shown.empty() || shown.back() != v) shown.push_back(v);
    }
  }
  int Stored() { return VexaTool(*app).GetCoin(); }
  std::function<void()> Callback() {
    return [this] { ++calls; };
  }
  std::vector<GameObject*> FlyingCoins(EconomyMenu& counter) {
    std::vector<GameObject*> out;
    // Coins in flight hang under the counter beside Pill, its only child in the layout, so
    // whatever has another name is a coin.
    for (Transform* t : counter.transform()->children())
      if (t->gameObject()->name() != "Pill") out.push_back(t->gameObject());
    return out;
  }
};

TEST_F(Economy, ThirtySevenCoinsFlyInTenAndCountInTenthsWithTheRemainderLast) {
  EconomyMenu* counter = MakeCounter();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->shownCoins(), 0);
  Transform* origin = Origin({200, 300, 0});
  EconomyMenu::AddGold(*app, 37, origin, Callback());
  auto coins = FlyingCoins(*counter);
  ASSERT_EQ(coins.size(), 10u);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(coins[static_cast<std::size_t>(k)]->name(), std::to_string(k + 1));
    EXPECT_FLOAT_EQ(coins[static_cast<std::size_t>(k)]->transform()->localScale().x, 0) << k;
  }
  app->RunFrames(1);  // a layout pass keeps them where they appeared
  // Coin positions are local to the counter, so the origin's world position is converted before
  // the spread is measured.
  Vec3 at = counter->transform()->InverseTransformPoint(origin->position());
  for (int k = 0; k < 10; ++k) {
    Vec3 p = coins[static_cast<std::size_t>(k)]->transform()->localPosition();
    EXPECT_LE(std::fabs(p.x - at.x), EconomyMenu::kSpreadX) << k;
    EXPECT_LE(std::fabs(p.y - at.y), EconomyMenu::kSpreadY) << k;
  }
  EXPECT_EQ(Stored(), 0) << "nothing is paid before the first coin arrives";

  // Coin k arrives after k * 0.05 + 0.2 + 0.15 + 0.25 s: the first at 0.6 s.
  Watch(*counter, 0.55f);
  EXPECT_EQ(shown, std::vector<int>{0});
  // Now 40 frames, 0.67 s, since the payment: the first coin has landed, while the tenth lands at
  // 0.45 + 0.6 = 1.05 s.
  Watch(*counter, 0.1f);
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(Stored(), 37) << "stored before the count finishes";
  EXPECT_LT(shown.back(), 37);
  EXPECT_EQ(calls, 0) << "the callback waits for the last coin";
  Watch(*counter, 1.0f);
  // 37 / 10 gives steps of 3; nine of them reach 27 and the last adds the remaining 10.
  EXPECT_EQ(shown, (std::vector<int>{0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 37}));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(UserConfig::Instance(*app).Coin(), 37);
  EXPECT_EQ(UserConfig::Instance(*app).TotalEarn(), 37);
  EXPECT_EQ(ObjectPool::CountSpawned(*app, "UI/Coin"), 0) << "every coin went back to the pool";
  EXPECT_EQ(FlyingCoins(*counter).size(), 0u);

  // The next flight reuses the pooled coins.
  EconomyMenu::AddGold(*app, 10, origin);
  // None left in the pool means that all ten coins were taken from it.
  EXPECT_EQ(ObjectPool::CountPooled(*app, "UI/Coin"), 0);
  Watch(*counter, 1.5f);
  EXPECT_EQ(Stored(), 47);
  EXPECT_EQ(calls, 1);
}

TEST_F(Economy, WithoutOriginTheActiveCounterCountsAtOnce) {
  // The step is a tenth of the sum cut to a whole number, and at least 1: 5 and -7 go by ones,
  // -150 by 15. 123 goes by 12 nine times to 108, and the last step adds 15. A sum of 0 has no
  // steps but still calls back.
  struct Case {
    int start, add;
    std::vector<int> steps;
    int earned, spent;
  } cases[] = {
      {0, 5, {0, 1, 2, 3, 4, 5}, 5, 0},
      {200, -150, {200, 185, 170, 155, 140, 125, 110, 95, 80, 65, 50}, 0, 150},
      {20, -7, {20, 19, 18, 17, 16, 15, 14, 13}, 0, 7},
      {40, 0, {40}, 0, 0},
      {0, 123, {0, 12, 24, 36, 48, 60, 72, 84, 96, 108, 123}, 123, 0},
  };
  EconomyMenu* counter = MakeCounter();
  ASSERT_NE(counter, nullptr);
  for (const Case& c : cases) {
    auto& user = UserConfig::Instance(*app);
    user.SetCoin(c.start);
    user.SetTotalEarn(0);
    user.SetTotalSpend(0);
    // The counter is shared by all cases, so its text is put back to the start along with the
    // profile.
    counter->SetCoinTxt(c.start);
    shown = {c.start};
    calls = 0;
    EconomyMenu::AddGold(*app, c.add, nullptr, Callback());
    EXPECT_EQ(Stored(), c.start + c.add) << c.add;
    EXPECT_EQ(calls, 1) << c.add;
    Watch(*counter, 0.5f);
    EXPECT_EQ(shown, c.steps) << c.add;
    EXPECT_EQ(user.TotalEarn(), c.earned) << c.add;
    EXPECT_EQ(user.TotalSpend(), c.spent) << c.add;
  }
}

TEST_F(Economy, WithoutACounterOrOnAnInactiveOneTheCoinsAreStoredAtOnce) {
  VexaTool(*app).AddCoin(30);  // stored while nothing listened: the profile's copy lags
  EconomyMenu::AddGold(*app, 12, Origin({1, 2, 0}), Callback());
  EXPECT_EQ(Stored(), 42);
  // The lagging copy is brought level too: 30 unseen plus 12 paid.
  EXPECT_EQ(UserConfig::Instance(*app).Coin(), 42);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(EconomyMenu::instance(*app), nullptr);

  EconomyMenu* counter = MakeCounter();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->shownCoins(), 42);
  counter->gameObject()->SetActive(false);
  EconomyMenu::AddGold(*app, -2, nullptr, Callback());
  EXPECT_EQ(Stored(), 40);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(counter->shownCoins(), 40) << "the coin event refreshes the hidden counter";

  // A counter without its coin picture pays without the flight.
  counter->gameObject()->SetActive(true);
  counter->coinTemplate.path = "UI/NoSuchCoin";
  EconomyMenu::AddGold(*app, 5, Origin({1, 2, 0}), Callback());
  EXPECT_EQ(Stored(), 45);
  EXPECT_EQ(calls, 3);
  // 1.5 s, longer than a whole flight, so a second payment or callback arriving late would be
  // caught.
  app->RunFrames(90);
  EXPECT_EQ(Stored(), 45);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(counter->shownCoins(), 45);
}

TEST_F(Economy, CoinsInTheAirWhenTheCounterGoesAreStillPaidAndCalledBackOnce) {
  EconomyMenu* counter = MakeCounter();
  ASSERT_NE(counter, nullptr);
  EconomyMenu::AddGold(*app, 20, Origin({100, 100, 0}), Callback());
  // 0.2 s, before the first landing at 0.6 s, so nothing has been paid yet.
  app->RunFrames(12);
  EXPECT_EQ(Stored(), 0);
  app->Destroy(counter->gameObject());
  app->RunFrames(1);
  EXPECT_EQ(Stored(), 20);
  EXPECT_EQ(calls, 1);
  app->RunFrames(90);
  EXPECT_EQ(Stored(), 20);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(EconomyMenu::instance(*app), nullptr);
}

TEST_F(Economy, TheFirstCounterIsTheInstanceUntilItIsDestroyed) {
  EconomyMenu* first = MakeCounter();
  EconomyMenu* second = MakeCounter();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(EconomyMenu::instance(*app), first);
  app->Destroy(first->gameObject());
  // The frame after Destroy lets the removal take effect before the instance is asked for again.
  app->RunFrames(1);
  EXPECT_EQ(EconomyMenu::instance(*app), second) << "the counter left over takes its place";
}

TEST_F(Economy, ACoinEventDuringACountShowsTheStoredCoinsLessWhatIsStillToCount) {
  EconomyMenu* counter = MakeCounter();
  ASSERT_NE(counter, nullptr);
  shown = {0};
  EconomyMenu::AddGold(*app, 100);
  Watch(*counter, 0.05f);
  // With 70 still to count, say, the counter would go to 1100 - 70 = 1030 and then on by tens to
  // 1100.
  VexaTool(*app).AddCoin(1000);  // paid elsewhere, mid-count
  Watch(*counter, 0.5f);
  EXPECT_EQ(shown.back(), 1100);
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]) << "never counts back";
  EXPECT_EQ(UserConfig::Instance(*app).Coin(), 1100);
}

}  // namespace
}  // namespace pt::toilet
