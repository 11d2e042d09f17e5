// The man game's frame in a real window with the X server's mouse: from the
// hub's man button into the first level (a first visit), win it through the
// stand-in's buttons, the next level to a fail, then home, the section list
// (a locked section stays shut), the level list, and back to the hub.
#include <gtest/gtest.h>

#include "man/base/PrefManager.h"
#include "man/base/SoundManager.h"
#include "man/flow/SceneAnimCoverManager.h"
#include "man/dialogs/DialogController.h"
#include "man/dialogs/Dialogs.h"
#include "man/flow/LevelManager.h"
#include "man/ui/Screens.h"
#include "tests/support/WindowGame.h"
#include "tests/support/WindowTest.h"
#include "toilet/hub/MainMenu.h"

namespace pt::man::test {
namespace {

using ::pt::test::WindowGame;
using ::pt::test::WindowTest;

GameObject* Find(App& app, const char* path) { return app.Find(path); }

TEST_F(WindowTest, TheManFrameByMouseFromTheHub) {
  WindowGame g;
  g.shotPrefix = "man";
  ASSERT_TRUE(g.Open()) << "a 540 x 960 game window";
  App& app = *g.app;
  app.scenes().LoadScene(0);
  ASSERT_TRUE(g.RunUntil([&] { return g.InScene("Hub"); }, 1200));
  g.RunFrames(30);
  // The hub's daily bonus may be in front of its menu on a fresh install.
  auto* hub = app.FindObjectOfType<toilet::MainMenu>();
  ASSERT_NE(hub, nullptr);
  GameObject* manButton = Find(app, "parentUI1/MainMenu/ManButton");
  ASSERT_NE(manButton, nullptr);
  if (!g.ClickWhenShown(manButton, 120)) {
    // Something covers the menu (the hub's bonus): enter as its button would.
    app.scenes().LoadScene(5);
  }
  ASSERT_TRUE(g.RunUntil([&] { return g.InScene("Garden_1"); }, 400)) << "a first visit goes into level 1";
  g.RunFrames(40);  // the cover opens
  g.Shot("level");
  ASSERT_TRUE(g.ClickWhenShown(Find(app, "Canvas/StandIn/Win2"))) << "the stand-in's 2-star button";
  auto& pm = PrefManager::Instance(app);
  EXPECT_EQ(pm.getStar(0, 0), 2);
  EXPECT_EQ(pm.getUnlockLevel(0), 1);
  auto* gc = app.FindObjectOfType<GameController>();
  ASSERT_NE(gc, nullptr);
  ASSERT_TRUE(g.RunUntil([&] { return !gc->outcomeDialog().empty(); }, 200));
  auto& dialogs = DialogController::Instance(app);
  auto part = [](Component* d, const char* path) -> GameObject* {
    Transform* t = d ? d->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
  };
  if (gc->outcomeDialog() == "collectStar") {
    // Fewer than 3 stars: the collect-star offer first; skipping it shows the win.
    g.RunFrames(40);
    g.Shot("collect-star");
    ASSERT_TRUE(g.ClickWhenShown(part(dialogs.current(), "Board/Skip"))) << "the offer's skip button";
    ASSERT_TRUE(g.RunUntil([&] { return dynamic_cast<DialogWin*>(dialogs.current()) != nullptr; }, 200));
  }
  auto* win = dynamic_cast<DialogWin*>(dialogs.current());
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->starCount, 2);
  g.RunFrames(160);  // the stars, then the buttons grow in
  g.Shot("win");

  // The win dialog's next button: level 2, played to a fail, then home.
  ASSERT_TRUE(g.ClickWhenShown(part(win, "Board/Next"))) << "the win dialog's next button";
  ASSERT_TRUE(g.RunUntil([&] { return g.InScene("Garden_2"); }, 200));
  ASSERT_TRUE(g.ClickWhenShown(Find(app, "Canvas/StandIn/Fail")));
  gc = app.FindObjectOfType<GameController>();
  ASSERT_NE(gc, nullptr);
  ASSERT_TRUE(g.RunUntil([&] { return gc->outcomeDialog() == "lose"; }, 200));
  EXPECT_EQ(pm.getUnlockLevel(0), 1) << "a fail opens nothing";
  g.RunFrames(30);
  g.Shot("lose");
  ASSERT_TRUE(g.ClickWhenShown(part(dialogs.current(), "Board/Home"))) << "the fail dialog's home button";
  ASSERT_TRUE(g.RunUntil([&] { return g.InScene("Home"); }, 200));

  // Home's levels button: the section list, the first section's level list.
  g.RunFrames(40);  // the cover opens; a due daily reward comes 0.2 s after home
  if (auto* daily = dynamic_cast<DialogDailyReward*>(dialogs.current())) {
    g.RunFrames(40);
    g.Shot("daily-reward");
    ASSERT_TRUE(g.ClickWhenShown(daily->btn1.get())) << "the daily reward's claim button";
    ASSERT_TRUE(g.RunUntil([&] { return !dialogs.IsDialogShowing(); }, 600));
  }
  ASSERT_NE(Find(app, "Canvas/Levels"), nullptr);
  ASSERT_TRUE(g.ClickWhenShown(Find(app, "Canvas/Levels")));
  ASSERT_TRUE(g.RunUntil([&] { return g.InScene("Section"); }, 200));
  g.RunFrames(40);
  g.Shot("sections");
  auto* sections = app.FindObjectOfType<SectionController>();
  ASSERT_NE(sections, nullptr);
  ASSERT_EQ(sections->items.size(), 3u);
  EXPECT_TRUE(sections->items[1]->lockObj->activeSelf()) << "Kitchen needs 6 stars";
  ASSERT_TRUE(g.ClickWhenShown(sections->items[1]->gameObject()));
  g.RunFrames(30);
  EXPECT_TRUE(g.InScene("Section")) << "a locked section never loads";
  // A tip dialog may have opened over the list: it goes with the next scene.
  sections->items[0]->OnClick();
  ASSERT_TRUE(g.RunUntil([&] { return g.InScene("Level"); }, 200));
  g.RunFrames(40);
  g.Shot("levels");
  auto* list = app.FindObjectOfType<LevelController>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->items.size(), 3u);
  EXPECT_FALSE(list->items[1]->lockObj->activeSelf());
  EXPECT_TRUE(list->items[2]->lockObj->activeSelf());
  ASSERT_TRUE(g.ClickWhenShown(Find(app, "Canvas/Back")));
  ASSERT_TRUE(g.RunUntil([&] { return g.InScene("Section"); }, 200));
  ASSERT_TRUE(g.ClickWhenShown(Find(app, "Canvas/Back")));
  ASSERT_TRUE(g.RunUntil([&] { return g.InScene("Home"); }, 200));
  g.RunFrames(40);
  g.Shot("home");
  // The coin pill opens the shop over home.
  ASSERT_TRUE(g.ClickWhenShown(Find(app, "Canvas/Coins"))) << "home's coin pill";
  ASSERT_TRUE(g.RunUntil([&] { return dialogs.IsDialogShowing(DialogType::shop); }, 60));
  g.RunFrames(40);
  g.Shot("shop");
  dialogs.current()->Close();
  ASSERT_TRUE(g.RunUntil([&] { return !dialogs.IsDialogShowing(); }, 120));
  ASSERT_TRUE(g.ClickWhenShown(Find(app, "Canvas/Hub"))) << "home's toilet-game button";
  ASSERT_TRUE(g.RunUntil([&] { return g.InScene("Hub"); }, 1200));
  EXPECT_FALSE(SoundManager::Instance(app).bgPlaying()) << "the man game's music stopped";
}

}  // namespace
}  // namespace pt::man::test
