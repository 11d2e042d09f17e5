// A CutToPee level played in the real window with the X server's own mouse
// (xdotool's XTest events, as a player's hand would give them): from the hub
// into level 4, a swipe that cuts, the run to one win menu, the next level,
// a cut there and the in-level replay, which shows that cut as a thin line.
// CI runs it under Xvfb; without a display or xdotool it is skipped.
// PT_WINDOW_SHOT=DIR keeps the pictures of the key moments
// (cuttopee-window-*.png, as in docs/screenshots/).
#include <gtest/gtest.h>

#include <SDL.h>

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
#include "toilet/modes/cuttopee/CutToPee.h"
#include "toilet/modes/cuttopee/CutToPeeManager.h"
#include "toilet/profile/PrefKeys.h"
#include "toilet/ui/EndMenus.h"
#include "toilet/ui/IngameMenu.h"
#include "toilet/ui/UIManager.h"

namespace pt::toilet {
namespace {

// Level 4 is CutToPee template 1: the strut under the plank's right end.
const Vec2 kStrutSwipeFrom{2.35f, -1.0f}, kStrutSwipeTo{2.5f, -2.6f};
// Level 5 (in this run's stored list) is template 2: the shelf between the wall and the block.
const Vec2 kShelfFrom{-2.75f, 0.2f}, kShelfTo{-2.6f, -1.4f};

using ::pt::test::WindowTest;

// The game in a window of its own, its mouse moved by the X server.
struct WindowGame : ::pt::test::ToiletWindowGame {
  std::vector<std::string> menus;  // "win" / "lose", in order
  std::vector<nlohmann::json> cuts;
  int levelLoads = 0;

  bool Open() {
    shotPrefix = "cuttopee-window";
    // A player who has won the three DrawToPee levels, so the hub offers
    // level 4: the data folder as an earlier session left it.
    auto prepare = [](PlayerPrefs& store) {
      store.SetInt(prefs::BestLevel, 4);
      store.SetInt(prefs::MaxLevel, 4);
      // The shipped list goes on from level 4 to another mode; this run wants
      // two CutToPee levels in a row, so its stored list (as the remote config
      // would leave it) makes level 5 CutToPee template 2.
      LevelConfig list;
      std::string text, error;
      ASSERT_TRUE(ReadFileBytes(std::string(PT_CONTENT_DIR) + "/Data/Toilet/LevelDatas.json", text, error)) << error;
      ASSERT_TRUE(ParseLevelConfig(text, list, error)) << error;
      list.levels[4] = {5, static_cast<int>(eMode::CutToPee), 2};
      store.SetString(prefs::LevelDatas, LevelConfigToJson(list));
    };
    return ToiletWindowGame::Open(prepare, [this](const nlohmann::json& l) {
      std::string kind = l.value("kind", "");
      if (kind == "cuttopee.menu") menus.push_back(l.value("menu", ""));
      if (kind == "cuttopee.cut") cuts.push_back(l);
      if (kind == "bus" && l.value("name", "") == events::LoadLevel.str()) ++levelLoads;
    });
  }

  // A straight swipe between two world points, `steps` moves long;
  // `midway` runs with the finger halfway.
  bool Swipe(Vec2 from, Vec2 to, int steps, const std::function<void()>& midway = {}) {
    if (!Shows(from) || !MoveTo(Screen(from)) || !Press()) return false;
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      if (!MoveTo(Screen(from + (to - from) * t))) return false;
      if (i == steps / 2 && midway) midway();
    }
    return Release();
  }

  CutToPeeManager& Manager() { return CutToPeeManager::Instance(*app); }
  IngameMenu* Hud() { return UIManager::Instance(*app).FindIngameMenu(); }
  bool HudTakesInput() { return Hud() && Hud()->canControlUI && GameManager::Instance(*app).canControl; }
  std::string LevelName() {
    auto& level = Manager().currentLevel;
    return level ? level->gameObject()->name() : "";
  }
};

// How much darker the screen is at `p` than a little to the side, in 0..255
// summed over red, green and blue.
float Darker(const Texture2D& shot, Vec2 p, Vec2 aside) {
  auto sum = [&](Vec2 q) {
    Color c = shot.GetPixel(static_cast<int>(q.x), static_cast<int>(q.y));
    return (c.r + c.g + c.b) * 255;
  };
  return sum(p + aside) - sum(p);
}

TEST_F(WindowTest, ACutLevelPlayedByMouseFromTheHubWinsOnceAndTheReplayShowsTheCut) {
  WindowGame g;
  ASSERT_TRUE(g.Open()) << "a 540 x 960 game window";
  App& app = *g.app;

  // The hub, its daily bonus claimed as a player would.
  MainMenu* hub = g.EnterHub();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->levelTxt->text, "关卡 4");
  g.Shot("hub");

  // Play: the CutToPee scene with level 4, CutToPee template 1.
  ASSERT_TRUE(g.ClickOn(hub->playBtn->gameObject()));
  ASSERT_TRUE(app.RunUntil([&] { return g.InScene("CutToPee") && g.HudTakesInput(); }, 600));
  EXPECT_EQ(g.LevelName(), "Level1");
  EXPECT_EQ(g.Hud()->levelTxt->text, "关卡 4");
  Cutter& cutter = *g.Manager().cutter;
  EXPECT_FALSE(cutter.prevLineRenderer->gameObject()->activeSelf()) << "a new level shows no earlier cut";
  app.RunFrames(60);  // the countdown box shows
  g.Shot("start");

  // The swipe: the line follows the finger; the release cuts the strut.
  bool lineShown = false;
  float lineDarker = 0;
  ASSERT_TRUE(g.Swipe(kStrutSwipeFrom, kStrutSwipeTo, 12, [&] {
    lineShown = cutter.sliding && cutter.lineRenderer->gameObject()->activeSelf();
    // A tenth of the way along, between the tutorial's first two dots, over the sky.
    Vec2 along = g.Screen(kStrutSwipeFrom + (kStrutSwipeTo - kStrutSwipeFrom) * 0.1f);
    if (auto shot = g.Shot("swipe")) lineDarker = Darker(*shot, along, {-10, 0});
  }));
  EXPECT_TRUE(lineShown) << "the swipe line follows the finger";
  EXPECT_GT(lineDarker, 150) << "and is seen on the screen";
  ASSERT_TRUE(app.RunUntil([&] { return !g.cuts.empty(); }, 30));
  ASSERT_EQ(g.cuts.size(), 1u);
  EXPECT_EQ(g.cuts[0].value("sprites", 0), 1) << "the strut is cut";
  EXPECT_GE(g.cuts[0].value("pieces", 0), 1) << "and a piece of it falls";
  EXPECT_FALSE(cutter.lineRenderer->gameObject()->activeSelf());
  EXPECT_NEAR(cutter.prevStartPos.x, kStrutSwipeFrom.x, 0.03f);
  EXPECT_NEAR(cutter.prevEndPos.y, kStrutSwipeTo.y, 0.03f);
  app.RunFrames(20);
  g.Shot("fall");

  // The plank swings down, the boy runs to the toilet: one win menu.
  ASSERT_TRUE(app.RunUntil([&] { return !g.menus.empty(); }, 60 * 11));
  auto* win = app.FindObjectOfType<WinMenu>();
  ASSERT_NE(win, nullptr);
  ASSERT_TRUE(app.RunUntil([&] { return win->nextBtn->transform()->localScale().x == 1; }, 400));
  app.RunFrames(30);
  EXPECT_EQ(g.menus, std::vector<std::string>{"win"});
  g.Shot("win");

  // Next: level 5 in the same scene, again with no earlier cut shown.
  int loads = g.levelLoads;
  ASSERT_TRUE(g.ClickOn(win->nextBtn.get()));
  ASSERT_TRUE(app.RunUntil([&] { return g.levelLoads > loads && g.HudTakesInput(); }, 600));
  EXPECT_EQ(g.LevelName(), "Level2");
  EXPECT_EQ(g.Hud()->levelTxt->text, "关卡 5");
  EXPECT_FALSE(cutter.prevLineRenderer->gameObject()->activeSelf());

  // A cut there, then the in-level replay while its pieces fall.
  ASSERT_TRUE(g.Swipe(kShelfFrom, kShelfTo, 12));
  ASSERT_TRUE(app.RunUntil([&] { return g.cuts.size() == 2; }, 30));
  app.RunFrames(15);
  loads = g.levelLoads;
  GameObject* replay = app.Find("IngameMenu/Replay");
  ASSERT_TRUE(g.ClickOn(replay));
  ASSERT_TRUE(app.RunUntil([&] { return g.levelLoads > loads && g.HudTakesInput(); }, 600));
  Vec2 quarter = kShelfFrom + (kShelfTo - kShelfFrom) * 0.25f;
  ASSERT_TRUE(g.Shows(quarter));
  EXPECT_EQ(g.LevelName(), "Level2");
  ASSERT_NE(app.Find("Shelf"), nullptr);
  EXPECT_EQ(app.Find("Shelf")->GetComponent<Rigidbody2D>(), nullptr) << "the shelf is whole again";
  LineRenderer& prev = *cutter.prevLineRenderer;
  ASSERT_TRUE(prev.gameObject()->activeInHierarchy()) << "the replay shows the last cut";
  ASSERT_EQ(prev.positionCount(), 2);
  EXPECT_NEAR(prev.positions[0].x, kShelfFrom.x, 0.03f);
  EXPECT_NEAR(prev.positions[0].y, kShelfFrom.y, 0.03f);
  EXPECT_NEAR(prev.positions[1].x, kShelfTo.x, 0.03f);
  EXPECT_NEAR(prev.positions[1].y, kShelfTo.y, 0.03f);
  EXPECT_LT(prev.startWidth, cutter.lineRenderer->startWidth) << "thinner than the swipe";
  auto shot = g.Shot("replay");
  ASSERT_NE(shot, nullptr);
  // On the screen: darker than the sky beside it, a quarter of the way down
  // (above the shelf and left of the block).
  Vec2 onLine = g.Screen(quarter);
  EXPECT_GT(Darker(*shot, onLine, {8, 0}), 60) << "the previous cut is visible";
  EXPECT_EQ(g.menus, std::vector<std::string>{"win"}) << "no menu of the replayed level";
}

}  // namespace
}  // namespace pt::toilet
