// Dog level 1 played in the real window with the X server's own mouse
// (xdotool's XTest events, as a player's hand would give them): from the hub's
// dog button into the dog game, a stroke across the pit drawn by mouse, the
// stroke falling onto the ledges as one body and the dog landing on it.
// CI runs it under Xvfb; without a display or xdotool it is skipped.
// PT_WINDOW_SHOT=DIR keeps the pictures (dog-window-draw.png, dog-window-fall.png).
#include <gtest/gtest.h>

#include <ctime>

#include "dog/manager/GameManager2.h"
#include "dog/play/LevelController2.h"
#include "dog/profile/PrefKeys2.h"
#include "dog/profile/UserConfig2.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UISystem.h"
#include "tests/support/ToiletWindow.h"
#include "tests/support/WindowTest.h"

namespace pt::dog {
namespace {

using ::pt::test::WindowTest;

TEST_F(WindowTest, DogLevelOneABridgeDrawnByMouseCatchesTheDog) {
  ::pt::test::ToiletWindowGame game;
  game.shotPrefix = "dog-window";
  // A player who claimed the dog game's first daily bonus today: its panel
  // would cover the main menu.
  auto prepare = [](PlayerPrefs& store) {
    store.SetInt(prefs::DailyLogin, 1);
    store.SetString(prefs::LastTimeOpen, UserConfig2::FormatUtc(UserConfig2::StartOfLocalDay(std::time(nullptr))));
  };
  if (!game.Open(prepare)) GTEST_SKIP() << "no window of the size asked";
  App& app = *game.app;
  ASSERT_NE(game.EnterHub(), nullptr);
  ASSERT_TRUE(game.ClickWhenShown(app.Find("parentUI1/MainMenu/DogButton")));
  LevelController2* level = nullptr;
  auto built = [&] {
    auto* gm = GameManager2::Find(app);
    level = gm ? dynamic_cast<LevelController2*>(gm->currentLevel.get()) : nullptr;
    return level != nullptr;
  };
  // The play scene may open on the dog game's main menu: then Play starts the level.
  GameObject* play = nullptr;
  ASSERT_TRUE(game.RunUntil([&] { return built() || (play = app.Find("Canvas/ParentUI1/MainMenu/PlayButton")) != nullptr; }, 900));
  if (!level) {
    ASSERT_TRUE(game.ClickWhenShown(play));
  }
  ASSERT_TRUE(game.RunUntil(built, 300)) << "the dog game's first level";
  Ref<LevelController2> live(level);
  // The player waits until nothing of the interface lies over the pit.
  const Vec2 from{-1.6f, -1.3f}, to{1.6f, -1.3f};
  auto& ui = app.GetService<UISystem>();
  ASSERT_TRUE(game.RunUntil([&] { return !ui.Raycast(game.Screen(from)) && !ui.Raycast(game.Screen(to)); }, 300));

  ASSERT_TRUE(game.MoveTo(game.Screen(from)));
  ASSERT_TRUE(game.Press());
  for (int i = 1; i <= 16; ++i) {
    ASSERT_TRUE(game.MoveTo(game.Screen(from + (to - from) * (static_cast<float>(i) / 16))));
    if (i == 10) game.Shot("draw");
  }
  ASSERT_TRUE(live);
  EXPECT_TRUE(live->canControl) << "still drawing while the button is down";
  EXPECT_GE(live->fingerPositions.size(), 10u);
  ASSERT_TRUE(game.Release());
  EXPECT_FALSE(live->canControl);
  EXPECT_NEAR(live->curLengthLine, 3.2f, 0.1f) << "the ink of the stroke as drawn";

  game.RunFrames(120);
  game.Shot("fall");
  ASSERT_TRUE(live);
  ASSERT_EQ(live->target.size(), 1u);
  CharacterController2& dog = *live->target[0];
  EXPECT_FALSE(dog.isDie);
  // On the bridge, which lies on the ledges (tops at y -1.5, stroke 0.15 thick).
  EXPECT_NEAR(dog.transform()->position().y, -1.35f, 0.08f);
  auto& line = *GameManager2::Find(app)->lineRenderer;
  EXPECT_NEAR(line.transform()->position().y + (-1.3f), -1.425f, 0.05f) << "the stroke fell onto the ledges";
}

}  // namespace
}  // namespace pt::dog
