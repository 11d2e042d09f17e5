// The shipped hub: from the main menu into a level and home again, where a
// fresh main menu runs its entrance, dresses the characters in the skin in
// use and is the only one answering level choices.
#include <gtest/gtest.h>

#include "app/Modules.h"
#include "app/Scenes.h"
#include "core/Core.h"
#include "core/global/GlobalObject.h"
#include "engine/ui/Controls.h"
#include "tests/support/TempDir.h"
#include "toilet/hub/Buttons.h"
#include "toilet/hub/MainMenu.h"
#include "toilet/manager/GameSwitch.h"
#include "toilet/manager/UIManager.h"
#include "toilet/manager/UserConfig.h"

namespace pt::toilet {
namespace {

TEST(HubRoundTrip, PlayThenHomeBringsTheMainMenuBackWithItsEntrance) {
  test::TempDir dir;
  AppConfig c;
  c.contentDir = PT_CONTENT_DIR;
  c.dataDir = dir.str();
  c.logToStderr = false;
  App app(c);
  InstallModules(app);
  InstallScenes(app);
  std::vector<std::string> scenes;
  app.scenes().AddSceneLoadedListener([&](const SceneInfo& s) { scenes.push_back(s.name); });
  app.scenes().LoadScene(kLoadingScene);
  auto inScene = [&](const char* name) { return app.scenes().activeScene().name == name; };
  ASSERT_TRUE(app.RunUntil([&] { return inScene("Hub"); }, 700));
  app.RunFrames(2);

  MainMenu* menu = app.FindObjectOfType<MainMenu>(true);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(UIManager::Instance(app).mainMenu.get(), menu) << "the hub's panel registry knows its menu";
  menu->playBtn->GetComponent<AnimatedButton>()->Press();
  ASSERT_TRUE(app.RunUntil([&] { return inScene("DrawToPee"); }, 200));
  auto* hud = UIManager::Instance(app).FindIngameMenu();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(app.RunUntil([&] { return hud->canControlUI; }, 200));
  app.RunFrames(90);  // a finger gets through once the fade has lifted

  GameObject* home = app.Find("IngameMenu/Home");
  ASSERT_NE(home, nullptr);
  auto* homeButton = home->GetComponent<ui::Button>();
  ASSERT_NE(homeButton, nullptr);
  homeButton->Press();
  ASSERT_TRUE(app.RunUntil([&] { return inScene("Hub"); }, 200));
  app.RunFrames(2);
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
  app.GetService<GameEventBus>().Emit("ChangeSkin5");
  EXPECT_EQ(skinOf(menu->characterAnim), "boy_pirate");
  EXPECT_EQ(skinOf(menu->femaleAnim), "girl_pirate");

  // A level chosen now starts once: no menu of the first visit answers too.
  int loads = 0;
  app.scenes().AddSceneLoadedListener([&](const SceneInfo& s) { loads += s.name == "DrawToPee"; });
  GlobalObject<EventManager>::Instance(app).DispatchClientEvent(ClientEventType::EnterLevel, {std::int32_t{2}});
  ASSERT_TRUE(app.RunUntil([&] { return inScene("DrawToPee"); }, 200));
  app.RunFrames(120);
  EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace pt::toilet
