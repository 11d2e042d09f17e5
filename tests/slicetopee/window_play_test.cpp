// A SliceToPee level taller than the screen played in the real window with the
// X server's own mouse (xdotool's XTest events): from the hub into level 13
// (SliceToPee template 4, three floors of earth one under another), the
// solution's three digs dragged by hand while the camera follows the boy down,
// each point of a dig placed on the screen through the camera of that moment,
// to one win menu. CI runs it under Xvfb; without a display or xdotool it is
// skipped. PT_WINDOW_SHOT=DIR keeps the pictures of the key moments
// (slicetopee-window-*.png, as in docs/screenshots/).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>

#include "app/Modules.h"
#include "app/Scenes.h"
#include "engine/content/Json.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToiletWindow.h"
#include "tests/support/WindowTest.h"
#include "toilet/bonus/DailyBonusMenu.h"
#include "toilet/hub/MainMenu.h"
#include "toilet/manager/FadeMenu.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/GameSwitch.h"
#include "toilet/manager/LevelConfig.h"
#include "toilet/modes/slicetopee/PrisonMovement.h"
#include "toilet/modes/slicetopee/Solution.h"
#include "toilet/modes/slicetopee/SliceToPeeManager.h"
#include "toilet/profile/PrefKeys.h"
#include "toilet/ui/EndMenus.h"
#include "toilet/ui/IngameMenu.h"
#include "toilet/ui/UIManager.h"

namespace pt::toilet {
namespace {

// In the shipped list, level 13 is SliceToPee template 4: 18 units tall, the
// boy on the top floor, the toilet at the bottom.
constexpr int kTallLevel = 13;
constexpr float kBoyStartY = 6.7f;
constexpr float kToiletY = -9.44f;

using ::pt::test::WindowTest;

// The game in a window of its own, its mouse moved by the X server.
struct WindowGame : ::pt::test::ToiletWindowGame {
  std::vector<std::string> menus;  // "win" / "lose", in order
  // The view as the player saw it, frame by frame while the level plays.
  float topViewY = -1e9f, lowestViewY = 1e9f, lowestBoyY = 1e9f;
  int framesWatched = 0, boyOutOfView = 0;

  bool Open() {
    shotPrefix = "slicetopee-window";
    everyFrame = [this] { Watch(); };
    // A player who has reached level 13: the data folder as an earlier session left it.
    auto prepare = [](PlayerPrefs& store) {
      store.SetInt(prefs::BestLevel, kTallLevel);
      store.SetInt(prefs::MaxLevel, kTallLevel);
    };
    return ToiletWindowGame::Open(prepare, [this](const nlohmann::json& l) {
      if (l.value("kind", "") == "slicetopee.menu") menus.push_back(l.value("menu", ""));
    });
  }

  SliceToPeeManager& Manager() { return SliceToPeeManager::Instance(*app); }
  IngameMenu* Hud() { return UIManager::Instance(*app).FindIngameMenu(); }
  bool HudTakesInput() { return Hud() && Hud()->canControlUI && GameManager::Instance(*app).canControl; }
  std::string LevelName() {
    auto& level = Manager().currentLevel;
    return level ? level->gameObject()->name() : "";
  }

  // Each frame of play: where the camera looks and whether the boy is in its view.
  void Watch() {
    Camera* cam = Camera::main(*app);
    auto* boy = SliceToPeeManager::HasInstance(*app) ? Manager().GetCharacterTarget() : nullptr;
    if (!cam || !boy) return;
    Vec3 centre = cam->transform()->position();
    Vec3 at = boy->transform()->position();
    float halfH = cam->orthographicSize, halfW = halfH * cam->aspect();
    ++framesWatched;
    topViewY = std::max(topViewY, centre.y);
    lowestViewY = std::min(lowestViewY, centre.y);
    lowestBoyY = std::min(lowestBoyY, at.y);
    if (std::abs(at.y - centre.y) > halfH || std::abs(at.x - centre.x) > halfW) ++boyOutOfView;
  }

  // A dig of the solution: the finger pressed at its first point and dragged
  // through the others in about `frames` moves, each point put on the screen
  // with the camera as it is then. `midway` runs with the finger halfway.
  bool Dig(const SliceDig& dig, const std::function<void()>& midway = {}) {
    const auto& pts = dig.points;
    if (pts.empty() || !Shows(pts.front()) || !MoveTo(Screen(pts.front())) || !Press()) return false;
    float length = 0;
    for (std::size_t i = 1; i < pts.size(); ++i) length += Vec2::Distance(pts[i - 1], pts[i]);
    int steps = std::max(dig.frames, 1), done = 0;
    for (std::size_t i = 1; i < pts.size(); ++i) {
      float part = length > 0 ? Vec2::Distance(pts[i - 1], pts[i]) / length : 1;
      int n = std::max(1, static_cast<int>(std::lround(part * static_cast<float>(steps))));
      for (int k = 1; k <= n; ++k) {
        float t = static_cast<float>(k) / static_cast<float>(n);
        if (!MoveTo(Screen(pts[i - 1] + (pts[i] - pts[i - 1]) * t))) return false;
        if (++done == steps / 2 && midway) midway();
      }
    }
    if (pts.size() == 1) RunFrames(steps);  // the finger held there
    return Release();
  }

  // The next frame as drawn, a whole window's picture.
  bool Shot(const char* name) {
    auto picture = ToiletWindowGame::Shot(name);
    return picture && picture->width() == kWidth && picture->height() == kHeight;
  }
};

TEST_F(WindowTest, ASliceLevelPlayedByMouseFromTheHubWinsWithTheCameraFollowing) {
  // The digs that win template 4, as the level check plays them.
  SliceSolution solution;
  {
    std::string file = std::string(PT_CONTENT_DIR) + "/Solutions/SliceToPee/Level4.json", text, error;
    ASSERT_TRUE(ReadFileBytes(file, text, error)) << error;
    ASSERT_TRUE(ParseSliceSolution(text, file, solution, error)) << error;
    ASSERT_EQ(solution.digs.size(), 3u) << "one hole per floor";
  }

  WindowGame g;
  ASSERT_TRUE(g.Open()) << "a 540 x 960 game window";
  App& app = *g.app;

  // The hub, its daily bonus claimed as a player would.
  MainMenu* hub = g.EnterHub();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->levelTxt->text, fmt::format("关卡 {}", kTallLevel));

  // Play: the SliceToPee scene with template 4, the view on the boy at the top.
  ASSERT_TRUE(g.ClickOn(hub->playBtn->gameObject()));
  ASSERT_TRUE(g.RunUntil([&] { return g.InScene("SliceToPee") && g.HudTakesInput(); }, 600));
  EXPECT_EQ(g.LevelName(), "Level4");
  EXPECT_EQ(g.Hud()->levelTxt->text, fmt::format("关卡 {}", kTallLevel));
  auto* boy = g.Manager().GetCharacterTarget();
  ASSERT_NE(boy, nullptr);
  EXPECT_NEAR(boy->transform()->position().y, kBoyStartY, 0.3f);
  Camera* cam = Camera::main(app);
  ASSERT_NE(cam, nullptr);
  EXPECT_LT(cam->orthographicSize * 2, 18.f) << "the level is taller than the view";
  ASSERT_TRUE(g.Shows(solution.digs[0].points.front()));
  g.RunFrames(30);
  const float startViewY = cam->transform()->position().y;
  EXPECT_GT(startViewY + cam->orthographicSize, kBoyStartY) << "the view starts at the top floor";
  EXPECT_GT(startViewY - cam->orthographicSize, kToiletY) << "the toilet is out of sight";
  ASSERT_TRUE(g.Shot("start"));

  // The three digs, each after the solution's wait, the last ones low in the
  // level where only the following camera shows them.
  for (std::size_t i = 0; i < solution.digs.size(); ++i) {
    const SliceDig& dig = solution.digs[i];
    g.RunFrames(dig.after);
    std::function<void()> midway;
    if (i == 0) midway = [&] { ASSERT_TRUE(g.Shot("dig")); };
    if (i == 2) midway = [&] { ASSERT_TRUE(g.Shot("follow")); };
    ASSERT_TRUE(g.Dig(dig, midway)) << "dig " << i + 1;
    ASSERT_TRUE(g.menus.empty()) << "no end before dig " << i + 1 << " is done";
  }

  // The boy drops to the bottom floor and walks to the toilet: one win menu.
  ASSERT_TRUE(g.RunUntil([&] { return !g.menus.empty(); }, 60 * 30));
  auto* win = app.FindObjectOfType<WinMenu>();
  ASSERT_NE(win, nullptr);
  ASSERT_TRUE(g.RunUntil([&] { return win->nextBtn->transform()->localScale().x == 1; }, 400));
  g.RunFrames(120);  // a second end would show by now
  EXPECT_EQ(g.menus, std::vector<std::string>{"win"});
  EXPECT_TRUE(g.Manager().won());
  ASSERT_TRUE(g.Shot("win"));

  // The camera followed: down from the top by most of the level's height,
  // with the boy in its view on every frame it was watched.
  EXPECT_LT(g.lowestBoyY, -8.f) << "the boy reached the bottom floor";
  EXPECT_GT(g.framesWatched, 300);
  EXPECT_NEAR(g.topViewY, startViewY, 0.5f) << "the view never rose above the top";
  EXPECT_LT(g.lowestViewY, startViewY - 6.f) << "the view went down with the boy";
  EXPECT_LT(g.lowestViewY - cam->orthographicSize, kToiletY) << "and showed the toilet";
  EXPECT_EQ(g.boyOutOfView, 0) << "the boy stayed in the view";
}

}  // namespace
}  // namespace pt::toilet
