// The shipped hub: from the main menu into a level and home again, where a
// fresh main menu runs its entrance, dresses the characters in the skin in
// use, is the only one answering level choices and ends a try level.
#include <gtest/gtest.h>

#include "app/Modules.h"
#include "app/Scenes.h"
#include "core/Core.h"
#include "engine/object/App.h"
#include "engine/ui/Controls.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"
#include "toilet/hub/Buttons.h"
#include "toilet/hub/MainMenu.h"
#include "toilet/levelselect/LevelMenu.h"
#include "toilet/manager/GameSwitch.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/ui/UIManager.h"
#include "toilet/Events.h"

namespace pt::toilet {
namespace {

bool InScene(App& app, const char* name) { return app.scenes().activeScene().name == name; }

// From the loading scene to the hub of a fresh profile.
bool BootToHub(App& app) {
  app.scenes().LoadScene(kLoadingScene);
  if (!app.RunUntil([&] { return InScene(app, "Hub"); }, 700)) return false;
  app.RunFrames(2);
  return true;
}

// The HUD's home button, once the level's fade has lifted, and back in the hub.
bool GoHome(App& app) {
  app.RunFrames(90);
  GameObject* home = app.Find("IngameMenu/Home");
  auto* button = home ? home->GetComponent<ui::Button>() : nullptr;
  if (!button) return false;
  button->Press();
  if (!app.RunUntil([&] { return InScene(app, "Hub"); }, 200)) return false;
  app.RunFrames(2);
  return true;
}

TEST(HubRoundTrip, PlayThenHomeBringsTheMainMenuBackWithItsEntrance) {
  test::TempDir dir;
  auto game = test::MakeGameApp(PT_CONTENT_DIR, dir.str());
  App& app = *game;
  InstallScenes(app);
  std::vector<std::string> scenes;
  app.scenes().AddSceneLoadedListener([&](const SceneInfo& s) { scenes.push_back(s.name); });
  ASSERT_TRUE(BootToHub(app));
  auto inScene = [&](const char* name) { return InScene(app, name); };

  MainMenu* menu = app.FindObjectOfType<MainMenu>(true);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(UIManager::Instance(app).mainMenu.get(), menu) << "the hub's panel registry knows its menu";
  menu->playBtn->GetComponent<AnimatedButton>()->Press();
  ASSERT_TRUE(app.RunUntil([&] { return inScene("DrawToPee"); }, 200));
  auto* hud = UIManager::Instance(app).FindIngameMenu();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(app.RunUntil([&] { return hud->canControlUI; }, 200));
  ASSERT_TRUE(GoHome(app));
  EXPECT_EQ(scenes, (std::vector<std::string>{"Loading", "Hub", "DrawToPee", "Hub"}));

  auto menus = app.FindObjectsOfType<MainMenu>(true);
  ASSERT_EQ(menus.size(), 1u);
  menu = menus[0];
  EXPECT_TRUE(menu->gameObject()->activeInHierarchy());
  EXPECT_GT(menu->characterRect->anchoredPosition().x, 500) << "the boy runs in again";
  EXPECT_FLOAT_EQ(menu->playBtn->localScale().x, 0) << "the buttons wait for the characters";
  app.RunFrames(150);
  EXPECT_FLOAT_EQ(menu->characterRect->anchoredPosition().x, 150);
  EXPECT_FLOAT_EQ(menu->playBtn->localScale().x, 1);

  // The characters wear the skin in use, changed from the shop while the menu waits.
  auto skinOf = [](const Ref<SkeletonGraphic>& g) { return g->skeleton()->skin()->name; };
  EXPECT_EQ(skinOf(menu->characterAnim), "boy_classic");
  EXPECT_EQ(skinOf(menu->femaleAnim), "girl_classic");
  UserConfig::Instance(app).SetSkinUsing(2);
  app.GetService<GameEventBus>().Emit(toilet::events::ChangeSkin);
  EXPECT_EQ(skinOf(menu->characterAnim), "boy_pirate");
  EXPECT_EQ(skinOf(menu->femaleAnim), "girl_pirate");

  // A level chosen now starts once: no menu of the first visit answers too.
  int loads = 0;
  app.scenes().AddSceneLoadedListener([&](const SceneInfo& s) { loads += s.name == "DrawToPee"; });
  app.GetService<EventManager>().DispatchClientEvent(ClientEventType::EnterLevel, {std::int32_t{2}});
  ASSERT_TRUE(app.RunUntil([&] { return inScene("DrawToPee"); }, 200));
  app.RunFrames(120);
  EXPECT_EQ(loads, 1);
}

// A level tried from the level select and left by home is over: the next
// play from the hub is the real level, captioned and scored as such.
TEST(HubRoundTrip, HomeFromATryLevelEndsIt) {
  test::TempDir dir;
  auto game = test::MakeGameApp(PT_CONTENT_DIR, dir.str());
  App& app = *game;
  InstallScenes(app);
  VexaTool tool(app);
  tool.SetMaxLevel(3);
  tool.SetUnlockLevel(2);
  tool.SetUnlockLevel(3);
  ASSERT_TRUE(BootToHub(app));
  auto playing = [&] { return !InScene(app, "Hub") && UIManager::Instance(app).FindIngameMenu(); };
  auto caption = [&] { return UIManager::Instance(app).FindIngameMenu()->levelTxt->text; };

  ASSERT_TRUE(UIManager::Instance(app).ShowLevelMenu());
  app.RunFrames(2);
  LevelItem* two = nullptr;
  for (LevelItem* item : app.FindObjectsOfType<LevelItem>())
    if (item->Id == 2) two = item;
  ASSERT_NE(two, nullptr);
  two->OnClickBtn();
  ASSERT_TRUE(app.RunUntil(playing, 200));
  app.RunFrames(2);
  EXPECT_EQ(caption(), "关卡 2");
  ASSERT_TRUE(GoHome(app));
  EXPECT_FALSE(tool.state().IsTryLevelEndGame);

  app.RunFrames(150);  // the entrance, with the fade into the hub
  app.FindObjectOfType<MainMenu>()->PressedPlayBtn();
  ASSERT_TRUE(app.RunUntil(playing, 200));
  app.RunFrames(2);
  EXPECT_EQ(caption(), "关卡 3");
}

}  // namespace
}  // namespace pt::toilet
