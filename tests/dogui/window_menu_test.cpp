// The dog game's main menu in the real window with the X server's own mouse
// (xdotool's XTest events, as a player's hand would give them): from the
// toilet game's hub through its dog button into the dog game, the settings
// tray opened and a switch flipped, the online notice opened and closed, and
// Play into the level. CI runs it under Xvfb; without a display or xdotool it
// is skipped. PT_WINDOW_SHOT=DIR keeps the pictures (dog-*.png, as in
// docs/screenshots/).
#include <gtest/gtest.h>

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
#include "tests/support/WindowTest.h"
#include "toilet/bonus/DailyBonusMenu.h"
#include "toilet/hub/MainMenu.h"
#include "toilet/manager/GameSwitch.h"
#include "toilet/ui/UIManager.h"

namespace pt::dog {
namespace {

constexpr int kWidth = 540, kHeight = 960;

using ::pt::test::WindowTest;

struct DogWindow {
  ::pt::test::TempDir data;
  std::unique_ptr<App> app;
  SDL_Window* window = nullptr;
  Vec2 origin;  // the window's top left on the X screen
  const char* keep = std::getenv("PT_WINDOW_SHOT");

  bool Open() {
    AppConfig c;
    c.headless = false;
    c.mute = true;
    c.width = kWidth;
    c.height = kHeight;
    c.contentDir = PT_CONTENT_DIR;
    c.dataDir = data.str();
    c.logToStderr = false;
    app = std::make_unique<App>(c);
    InstallModules(*app);
    InstallScenes(*app);
    if (!app->GetService<Renderer>().windowed()) return false;
    window = app->GetService<Window>().sdl();
    app->RunFrames(2);
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    origin = {static_cast<float>(x), static_cast<float>(y)};
    return w == kWidth && h == kHeight;
  }
  Input& input() { return app->GetService<Input>(); }
  bool InScene(const char* name) { return app->scenes().activeScene().name == name; }

  static bool Xdo(const std::string& args) { return std::system(("xdotool " + args).c_str()) == 0; }
  bool MoveTo(Vec2 p) {
    int x = static_cast<int>(std::lround(origin.x + p.x)), y = static_cast<int>(std::lround(origin.y + kHeight - p.y));
    if (!Xdo(fmt::format("mousemove {} {}", x, y))) return false;
    return app->RunUntil([&] { return Vec2::Distance(input().mousePosition(), p) < 1.5f; }, 120);
  }
  bool Press() { return Xdo("mousedown 1") && app->RunUntil([&] { return input().GetMouseButton(0); }, 120); }
  bool Release() { return Xdo("mouseup 1") && app->RunUntil([&] { return !input().GetMouseButton(0); }, 120); }
  bool Click(Vec2 p) { return MoveTo(p) && Press() && Release(); }
  // The middle of an interface element, checked to be what a press there hits.
  Vec2 Centre(GameObject* go) {
    auto* rect = go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
    if (!rect) return {-1, -1};
    Vec2 c = rect->worldRect().center();
    Graphic* hit = app->GetService<UISystem>().Raycast(c);
    bool onIt = hit && (hit->gameObject() == go || hit->transform()->IsChildOf(go->transform()));
    return onIt ? c : Vec2{-1, -1};
  }
  bool ClickOn(GameObject* go) {
    Vec2 c = Centre(go);
    return c.x >= 0 && Click(c);
  }
  void Shot(const char* name) {
    std::string path = fmt::format("{}/dog-{}.png", keep ? keep : data.str(), name);
    app->GetService<Renderer>().RequestScreenshot(app->time().frameCount(), path);
    app->Frame();
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
  }
};

TEST_F(WindowTest, TheDogMainMenuFromTheHubByMouseSettingsNoticeAndPlay) {
  DogWindow g;
  ASSERT_TRUE(g.Open()) << "a 540 x 960 game window";
  App& app = *g.app;

  // The hub, its daily bonus claimed as a player would.
  app.scenes().LoadScene(toilet::kLoadingScene);
  ASSERT_TRUE(app.RunUntil([&] { return g.InScene("Hub"); }, 1200));
  app.RunFrames(2);
  auto* bonus = dynamic_cast<toilet::DailyBonusMenu*>(toilet::UIManager::Instance(app).dailyBonusMenu.get());
  if (bonus && bonus->gameObject()->activeInHierarchy()) {
    app.RunFrames(60);
    auto* toggle = bonus->GetComponentInChildren<toilet::DailyToggle>(true);
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(g.ClickOn(toggle->ObjBtnClain.get())) << "the bonus's claim button";
    ASSERT_TRUE(app.RunUntil([&] { return !bonus->gameObject()->activeInHierarchy(); }, 600));
  }
  auto* hub = app.FindObjectOfType<toilet::MainMenu>();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(app.RunUntil([&] { return g.Centre(hub->btnDog.get()).x >= 0; }, 600)) << "the hub's dog button shows";
  ASSERT_TRUE(g.ClickOn(hub->btnDog.get()));

  // The dog game's loading scene, then its main menu.
  ASSERT_TRUE(app.RunUntil([&] { return g.InScene(kGameplayScene); }, 900));
  app.RunFrames(30);
  auto& ui = UIManager2::Instance(app);
  if (ui.dailyBonusMenu && ui.dailyBonusMenu->gameObject()->activeSelf()) ui.dailyBonusMenu->gameObject()->SetActive(false);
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
