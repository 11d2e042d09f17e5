// The real window, under a display (CI runs these under Xvfb; without
// $DISPLAY they are skipped).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "tests/render/Fixture.h"

namespace pt {
namespace {

std::unique_ptr<App> MakeWindowApp() {
  AppConfig cfg;
  cfg.headless = false;
  cfg.contentDir = PT_CONTENT_DIR;
  cfg.logToStderr = false;
  auto app = std::make_unique<App>(cfg);
  InstallContent(*app);
  app->AddService<Input>(cfg.width, cfg.height);
  InstallRender(*app);
  return app;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
  }
};

TEST_F(WindowTest, LetterboxesAndMapsTheMouseIntoGamePixels) {
  auto app = MakeWindowApp();
  auto& r = app->GetService<Renderer>();
  ASSERT_TRUE(r.windowed());
  test::AddCamera(*app, {0, 0}, 5, Color::FromRGBA8(0xFF0000FF));
  SDL_Window* w = app->GetService<Window>().sdl();
  SDL_SetWindowSize(w, 800, 800);  // wider than 9:16: bars left and right
  app->RunFrames(3);
  int ww = 0, wh = 0;
  SDL_GetWindowSize(w, &ww, &wh);
  ASSERT_EQ(ww, 800);
  auto shot = r.ReadScreen();
  ASSERT_NE(shot, nullptr);
  EXPECT_NEAR(shot->height(), 800, 1);
  EXPECT_NEAR(shot->width(), 450, 1);
  EXPECT_TRUE(test::Near(shot->GetPixel(5, 5), Color::FromRGBA8(0xFF0000FF)));

  // A click in the middle of the window is the middle of the game screen.
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = SDL_GetWindowID(w);
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.x = 400;
  e.button.y = 200;
  SDL_PushEvent(&e);
  app->Frame();
  auto& input = app->GetService<Input>();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_NEAR(input.mousePosition().x, 270, 2);
  EXPECT_NEAR(input.mousePosition().y, 960 - 240, 2);
}

TEST_F(WindowTest, ClosingTheWindowQuits) {
  auto app = MakeWindowApp();
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  app->Frame();
  EXPECT_TRUE(app->quitRequested());
}

}  // namespace
}  // namespace pt
