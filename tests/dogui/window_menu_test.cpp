// The dog game's main menu in the real window with the X server's own mouse
// (xdotool's XTest events, as a player's hand would give them): from the
// toilet game's hub through its dog button into the dog game, the settings
// tray opened and a switch flipped, the online notice opened and closed, and
// Play into the level. CI runs it under Xvfb; without a display or xdotool it
// is skipped. PT_WINDOW_SHOT=DIR keeps the pictures (dog-*.png, as in
// docs/screenshots/).
#include <gtest/gtest.h>

#include <ctime>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>

#include "app/Modules.h"
#include "app/Scenes.h"
#include "dog/manager/GameManager2.h"
#include "dog/manager/Scenes2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/FadeMenu2.h"
#include "dog/ui/MainMenu2.h"
#include "dog/ui/UIManager2.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/support/TempDir.h"
#include "dog/profile/PrefKeys2.h"
#include "tests/support/ToiletWindow.h"
#include "tests/support/WindowTest.h"
#include "toilet/bonus/DailyBonusMenu.h"
#include "toilet/hub/MainMenu.h"
#include "toilet/manager/GameSwitch.h"
#include "toilet/ui/UIManager.h"

namespace pt::dog {
namespace {


using ::pt::test::WindowTest;

// A player who claimed the dog game's first daily bonus today, so the main
// menu shows on entry.
struct DogWindow : ::pt::test::ToiletWindowGame {
  bool Open() {
    shotPrefix = "dog";
    return ToiletWindowGame::Open([](PlayerPrefs& store) {
      store.SetInt(prefs::DailyLogin, 1);
      store.SetString(prefs::LastTimeOpen, UserConfig2::FormatUtc(UserConfig2::StartOfLocalDay(std::time(nullptr))));
    });
  }
};

TEST_F(WindowTest, TheDogMainMenuFromTheHubByMouseSettingsNoticeAndPlay) {
  DogWindow g;
  ASSERT_TRUE(g.Open()) << "a 540 x 960 game window";
  App& app = *g.app;

  // The hub, its daily bonus claimed as a player would.
  auto* hub = g.EnterHub();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(app.RunUntil([&] { return g.Centre(hub->btnDog.get()).x >= 0; }, 600)) << "the hub's dog button shows";
  ASSERT_TRUE(g.ClickOn(hub->btnDog.get()));

  // The dog game's loading scene, then its main menu.
  ASSERT_TRUE(app.RunUntil([&] { return g.InScene(kGameplayScene); }, 900));
  app.RunFrames(30);
  auto& ui = UIManager2::Instance(app);
  EXPECT_FALSE(ui.dailyBonusMenu && ui.dailyBonusMenu->gameObject()->activeSelf()) << "today's bonus was claimed";
  auto* menu = app.FindObjectOfType<MainMenu2>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->gameObject()->activeInHierarchy());
  g.Shot("mainmenu");

  // The settings tray by mouse: the switches slide out; the sound switch flips the setting.
  GameObject* gear = menu->transform()->Find("SettingButton")->gameObject();
  ASSERT_TRUE(g.ClickOn(gear));
  app.RunFrames(40);
  ASSERT_TRUE(menu->expandSetting);
  bool sound = UserConfig2::Instance(app).Sound();
  ASSERT_TRUE(g.ClickOn(menu->soundBtn->gameObject())) << "the sound switch is where it slid to";
  EXPECT_EQ(UserConfig2::Instance(app).Sound(), !sound);
  EXPECT_EQ(menu->offSound->activeSelf(), sound);
  g.Shot("settings");
  ASSERT_TRUE(g.ClickOn(gear));
  app.RunFrames(40);
  EXPECT_FALSE(menu->vibrateBtn->gameObject()->activeSelf());

  // The online button: the notice pops in over the menu; its button closes it.
  ASSERT_TRUE(g.ClickOn(menu->transform()->Find("Row/OnlineButton")->gameObject()));
  ASSERT_TRUE(ui.noticeMenu);
  app.RunFrames(40);
  EXPECT_EQ(ui.noticeMenu->contentTxt->GetText(), MainMenu2::kOnlineSoon);
  g.Shot("notice");
  ASSERT_TRUE(g.ClickOn(ui.noticeMenu->transform()->Find("Popup/Ok")->gameObject()));
  ASSERT_TRUE(app.RunUntil([&] { return !ui.noticeMenu->gameObject()->activeSelf(); }, 60));

  // Play: the fade covers the screen, the menu goes and the level is built.
  ASSERT_TRUE(g.ClickOn(menu->transform()->Find("PlayButton")->gameObject()));
  app.RunFrames(15);
  FadeMenu2* fade = FadeMenu2::Find(app);
  ASSERT_NE(fade, nullptr);
  EXPECT_TRUE(fade->fadeMenu->activeSelf());
  g.Shot("fade");
  ASSERT_TRUE(app.RunUntil([&] { return GameManager2::Find(app)->currentLevel != nullptr; }, 120));
  EXPECT_FALSE(menu->gameObject()->activeSelf());
  ASSERT_TRUE(app.RunUntil([&] { return !fade->fadeMenu->activeSelf(); }, 120));
}

}  // namespace
}  // namespace pt::dog
