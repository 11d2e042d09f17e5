#pragma once
// The whole game in a real window, played with the X server's own mouse
// (xdotool's XTest events, as a player's hand would give them). The window
// tests of every game drive it through this: open the game on a data folder
// an earlier session left, move and press the mouse in game pixels, click an
// interface element after checking it is what a press there hits, and take
// the pictures a player would see.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <memory>
#include <string>

#include "app/Modules.h"
#include "engine/object/App.h"
#include "app/Scenes.h"
#include "engine/content/Json.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/support/TempDir.h"

namespace pt::test {

class WindowGame {
 public:
  static constexpr int kWidth = 540, kHeight = 960;

  TempDir data;
  std::unique_ptr<App> app;
  SDL_Window* window = nullptr;
  Vec2 origin;  // the window's top left on the X screen
  // PT_WINDOW_SHOT=DIR keeps the pictures (as in docs/screenshots/).
  const char* keep = std::getenv("PT_WINDOW_SHOT");
  std::string shotPrefix = "window";  // pictures are <prefix>-<name>.png
  // Runs after every frame this harness runs (what a test watches while it plays).
  std::function<void()> everyFrame;

  // The data folder as an earlier session left it: `prepare` writes the
  // preferences through an App of its own, which is gone before the game opens.
  static void Prepare(const std::string& dataDir, const std::function<void(PlayerPrefs&)>& prepare) {
    AppConfig c;
    c.contentDir = PT_CONTENT_DIR;
    c.dataDir = dataDir;
    c.logToStderr = false;
    App earlier(c);
    InstallModules(earlier);
    prepare(earlier.GetService<PlayerPrefs>());
  }

  // Opens the game window (muted: the sounds still go into the trace) with
  // `sink` receiving the trace lines. False without a real window of the size asked.
  bool Open(const std::function<void(PlayerPrefs&)>& prepare = {},
            std::function<void(const nlohmann::json&)> sink = {}) {
    if (prepare) Prepare(data.str(), prepare);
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
    if (sink) app->trace().SetSink(std::move(sink));
    app->RunFrames(2);  // the window is mapped and placed
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    origin = {static_cast<float>(x), static_cast<float>(y)};
    return w == kWidth && h == kHeight;
  }

  Input& input() { return app->GetService<Input>(); }
  bool InScene(const char* name) { return app->scenes().activeScene().name == name; }

  bool RunUntil(const std::function<bool()>& done, int frames) {
    return app->RunUntil(
        [&] {
          if (everyFrame) everyFrame();
          return done();
        },
        frames);
  }
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      app->Frame();
      if (everyFrame) everyFrame();
    }
  }

  // ---- the mouse, in the game's screen pixels (from the bottom left) ----
  static bool Xdo(const std::string& args) { return std::system(("xdotool " + args).c_str()) == 0; }
  // X events reach the game asynchronously: each step waits for the game to see it.
  bool MoveTo(Vec2 p) {
    int x = static_cast<int>(std::lround(origin.x + p.x)), y = static_cast<int>(std::lround(origin.y + kHeight - p.y));
    if (!Xdo(fmt::format("mousemove {} {}", x, y))) return false;
    return RunUntil([&] { return Vec2::Distance(input().mousePosition(), p) < 1.5f; }, 120);
  }
  bool Press() { return Xdo("mousedown 1") && RunUntil([&] { return input().GetMouseButton(0); }, 120); }
  bool Release() { return Xdo("mouseup 1") && RunUntil([&] { return !input().GetMouseButton(0); }, 120); }
  bool Click(Vec2 p) { return MoveTo(p) && Press() && Release(); }
  // A world point on the screen, through the camera of this moment.
  Vec2 Screen(Vec2 world) { return Camera::main(*app)->WorldToScreenPoint(Vec3{world, 0}).xy(); }
  // The middle of an interface element, checked to be what a press there
  // hits; (-1, -1) when something else would take the press.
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
  // Waits (up to `frames`) until the element can be clicked and stands still,
  // then clicks it: what a player does while a panel still grows in or a fade lifts.
  bool ClickWhenShown(GameObject* go, int frames = 300) {
    Vec2 last{-1, -1};
    int still = 0;
    bool shown = RunUntil(
        [&] {
          Vec2 c = Centre(go);
          still = c.x >= 0 && Vec2::Distance(c, last) < 0.5f ? still + 1 : 0;
          last = c;
          return still >= 10;
        },
        frames);
    return shown && Click(last);
  }

  // ---- what the player sees ----
  // The next frame as drawn, written before it is shown: once a window has
  // shown a frame, what is left in its buffer is no longer that frame.
  std::shared_ptr<Texture2D> Shot(const std::string& name) {
    std::string path = fmt::format("{}/{}-{}.png", keep ? keep : data.str(), shotPrefix, name);
    std::filesystem::remove(path);
    app->GetService<Renderer>().RequestScreenshot(app->time().frameCount(), path);
    app->Frame();
    if (everyFrame) everyFrame();
    std::string bytes, err;
    auto picture = std::make_shared<Texture2D>();
    if (!ReadFileBytes(path, bytes, err) || !picture->LoadImage(bytes, &err)) {
      ADD_FAILURE() << "screenshot " << path << ": " << err;
      return nullptr;
    }
    return picture;
  }
};

}  // namespace pt::test
