// A dog-game visit in the real window with the X server's own mouse (xdotool),
// as a player's hand would make it: from the hub into the dog game, a level
// won to the win menu and its coins, back to the hub through the win menu's
// toilet button, into the dog game again with the same coins, the next level
// lost to the lose menu, and back to the hub once more.
// CI runs it under Xvfb; without a display or xdotool it is skipped.
// PT_WINDOW_SHOT=DIR keeps the pictures (dogvisit-window-*.png).
#include <gtest/gtest.h>

#include <ctime>

#include "dog/manager/GameManager2.h"
#include "dog/manager/Scenes2.h"
#include "dog/profile/PrefKeys2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/EconomyMenu2.h"
#include "dog/ui/MainMenu2.h"
#include "dog/ui/MyLoseMenu.h"
#include "dog/ui/StandInLevel2.h"
#include "dog/ui/WinMenu2.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/ToiletWindow.h"
#include "tests/support/WindowTest.h"

namespace pt::dog {
namespace {

using ::pt::test::WindowTest;

// Level 9 is the first level still played by its stand-in (its buttons draw
// a line worth so many stars, or sting the dog).
constexpr int kLevel = 9;
constexpr int kCoins = 100;

struct Visit : ::pt::test::ToiletWindowGame {
  // A player who reached level 9 with 100 coins and claimed today's dog bonus.
  bool Open() {
    shotPrefix = "dogvisit-window";
    return ToiletWindowGame::Open([](PlayerPrefs& store) {
      store.SetInt(prefs::BestLevel, kLevel);
      store.SetInt(prefs::Coin, kCoins);
      store.SetInt(prefs::DailyLogin, 1);
      store.SetString(prefs::LastTimeOpen, UserConfig2::FormatUtc(UserConfig2::StartOfLocalDay(std::time(nullptr))));
    });
  }
  UserConfig2& User() { return UserConfig2::Instance(*app); }
  // From the hub's dog button to the dog game's main menu; none when it never shows.
  MainMenu2* IntoTheDogGame(toilet::MainMenu* hub) {
    if (!ClickWhenShown(hub->btnDog.get(), 600)) return nullptr;
    if (!RunUntil([&] { return InScene(kGameplayScene); }, 900)) return nullptr;
    MainMenu2* menu = nullptr;
    RunUntil([&] { return (menu = app->FindObjectOfType<MainMenu2>()) != nullptr; }, 60);
    return menu;
  }
  // Play on the main menu, up to the stand-in level with its buttons showing.
  StandInLevel2* Play(MainMenu2* menu) {
    Transform* play = menu->transform()->Find("PlayButton");
    if (!play || !ClickWhenShown(play->gameObject())) return nullptr;
    StandInLevel2* level = nullptr;
    RunUntil(
        [&] {
          auto* gm = GameManager2::Find(*app);
          level = gm ? dynamic_cast<StandInLevel2*>(gm->currentLevel.get()) : nullptr;
          return level != nullptr;
        },
        300);
    return level;
  }
  GameObject* Button(StandInLevel2* level, const char* name) {
    Transform* t = level->transform()->Find(std::string("Canvas/Play/") + name);
    return t ? t->gameObject() : nullptr;
  }
  bool BackInTheHub() { return RunUntil([&] { return InScene("Hub"); }, 900); }
};

TEST_F(WindowTest, ADogVisitWonAndLostAndBackToTheHubKeepsItsCoins) {
  Visit g;
  ASSERT_TRUE(g.Open()) << "a 540 x 960 game window";
  toilet::MainMenu* hub = g.EnterHub();
  ASSERT_NE(hub, nullptr);

  // Won: the three-star line survives the countdown; the win menu pays 5 for a first win.
  MainMenu2* menu = g.IntoTheDogGame(hub);
  ASSERT_NE(menu, nullptr) << "the dog game's main menu";
  StandInLevel2* level = g.Play(menu);
  ASSERT_NE(level, nullptr) << "level " << kLevel;
  EXPECT_EQ(g.User().CurLevel(), kLevel);
  ASSERT_TRUE(g.ClickWhenShown(g.Button(level, "ThreeStars")));
  WinMenu2* win = nullptr;
  ASSERT_TRUE(g.RunUntil([&] { return (win = g.app->FindObjectOfType<WinMenu2>()) != nullptr; }, 60 * 10));
  // The result plays out: the stars, the coins, and last the back button.
  ASSERT_TRUE(g.RunUntil([&] { return win->backBtn && g.Centre(win->backBtn.get()).x >= 0; }, 60 * 8));
  EXPECT_EQ(g.User().Coin(), kCoins + 5);
  EXPECT_EQ(g.User().GetScoreLevel(kLevel), 3);
  g.Shot("win");
  ASSERT_TRUE(g.ClickWhenShown(win->btnToilet.get())) << "the win menu's toilet button";
  ASSERT_TRUE(g.BackInTheHub());

  // In again: the same coins, shown on the pill, and the next level to play.
  hub = g.app->FindObjectOfType<toilet::MainMenu>();
  ASSERT_NE(hub, nullptr);
  menu = g.IntoTheDogGame(hub);
  ASSERT_NE(menu, nullptr) << "the dog game's main menu, the second time";
  EXPECT_EQ(g.User().Coin(), kCoins + 5);
  auto* pill = EconomyMenu2::instance(*g.app);
  ASSERT_TRUE(pill && pill->coinText);
  EXPECT_TRUE(g.RunUntil([&] { return pill->coinText->text == std::to_string(kCoins + 5); }, 30))
      << "the pill shows the balance as it starts: " << pill->coinText->text;
  g.Shot("again");

  // Lost: the dog stung, the lose menu, and its toilet button back to the hub.
  level = g.Play(menu);
  ASSERT_NE(level, nullptr) << "level " << kLevel + 1;
  EXPECT_EQ(g.User().CurLevel(), kLevel + 1);
  ASSERT_TRUE(g.ClickWhenShown(g.Button(level, "Lose")));
  MyLoseMenu* lose = nullptr;
  ASSERT_TRUE(g.RunUntil(
      [&] {
        lose = g.app->FindObjectOfType<MyLoseMenu>();
        return lose && lose->btnToilet && g.Centre(lose->btnToilet.get()).x >= 0;
      },
      60 * 5));
  g.Shot("lose");
  ASSERT_TRUE(g.ClickWhenShown(lose->btnToilet.get())) << "the lose menu's toilet button";
  ASSERT_TRUE(g.BackInTheHub());
  EXPECT_EQ(g.User().Coin(), kCoins + 5) << "a loss costs nothing";
}

}  // namespace
}  // namespace pt::dog
