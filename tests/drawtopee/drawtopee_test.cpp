// DrawToPee play: strokes drawn through the input service on small fixture
// levels (fixtures/Levels/DrawToPee), the runs, the endings, the props.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Modules.h"
#include "core/Core.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/RemoteConfig.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/modes/drawtopee/DrawToPee.h"
#include "toilet/modes/drawtopee/Vibration.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/Events.h"

namespace pt::toilet {
namespace {

using DrawToPee::CharacterController;
using DrawToPee::LevelController;

// Plays whole levels in an app stepped by hand, one 1/60 s frame at a time. Open builds the app
// and loads the level, Stroke turns world points into pointer input, and listeners on the event
// bus and the trace collect what the level reports while the tests run frames. Each test on the
// fixture has to call Open before anything else, since the app is null until then. A second Open
// replaces the app, so component pointers taken before it must not be used after it.
constexpr float kFrame = 1.0f / 60.0f;

struct Play : ::testing::Test {
  // Declared before app so that it is destroyed after it: the folder outlasts the app that stores
  // data there.
  test::TempDir data;
  std::unique_ptr<App> app;
  // One entry per event in the order sent, so comparing with {false} checks the value and also
  // that the event came once.
  std::vector<bool> getToilet, endGame;
  std::vector<float> arrivals;    // game time of each "GetToilet5" true
  std::vector<nlohmann::json> menus;
  float runStart = -1;
  // The profile's level at the moment the menu line was traced. Reading it later could not show
  // that the level rose before the menu.
  int curLevelAtMenu = 0;

  // Numbers the data folders, data1, data2 and so on, so a test that opens twice does not find the
  // first app's saved progress.
  int opened = 0;

  // A fresh app (with its own stored data) playing `level`; with `triedFrom`,
  // as a try of `level` chosen in the level menu while the player is on `triedFrom`.
  void Open(int level, int triedFrom = 0) {
    // The old app goes first: anything it reports while shutting down is wiped by the clears
    // below, and it is gone before the next one is made.
    app.reset();
    getToilet.clear();
    endGame.clear();
    arrivals.clear();
    menus.clear();
    runStart = -1;
    app = test::MakeGameApp(DTP_FIXTURES, (data.path() / ("data" + std::to_string(++opened))).string());
    app->trace().SetSink([this](const nlohmann::json& l) {
      if (l["kind"] != "drawtopee.menu") return;
      menus.push_back(l);
      curLevelAtMenu = UserConfig::Instance(*app).CurLevel();
    });
    app->scenes().AddScene(2, "DrawToPee", "Scenes/Toilet/DrawToPee");
    UserConfig::Instance(*app).Init();
    ASSERT_TRUE(RemoteConfig::Instance(*app).LoadLevelData());
    // Has to be set before LoadScene, as the level is built within the three frames after it.
    UserConfig::Instance(*app).SetCurLevel(level);
    if (triedFrom > 0) {
      VexaToolState& st = VexaTool(*app).state();
      st.IsTryLevel = st.IsTryLevelEndGame = true;
      st.LastLevel = triedFrom;
      st.TryLevel = level;
    }
    GameManager::Instance(*app);
    auto& b = bus();
    b.StartListening(toilet::events::GetToilet, nullptr, [this] {
      bool v = bus().GetDataBool(toilet::events::GetToilet);
      getToilet.push_back(v);
      if (v) arrivals.push_back(app->time().time());
    });
    b.StartListening(toilet::events::EndGame, nullptr, [this] { endGame.push_back(bus().GetDataBool(toilet::events::EndGame)); });
    app->scenes().LoadScene(2);
    app->RunFrames(3);
    ASSERT_NE(Level(), nullptr);
    // Heard after the level's own listener, which starts the run.
    b.StartListening(toilet::events::EndDraw, nullptr, [this] {
      // Control being off is what marks the run as started; an EndDraw that leaves it on is passed
      // over, and a later one does not move runStart.
      if (!GameManager::Instance(*app).canControl && runStart < 0) runStart = app->time().time();
    });
  }
  GameEventBus& bus() { return app->GetService<GameEventBus>(); }
  LevelController* Level() { return app->FindObjectOfType<LevelController>(); }
  CharacterController* Character(const char* name) {
    GameObject* go = app->Find(name);
    return go ? go->GetComponent<CharacterController>() : nullptr;
  }
  Vec2 Screen(Vec2 world) { return Camera::main(*app)->WorldToScreenPoint(Vec3{world, 0}).xy(); }
  Input& input() { return app->GetService<Input>(); }

  // One finger stroke through the given world points, one frame per point.
  void Stroke(const std::vector<Vec2>& points) {
    // Each pointer event gets its own frame, so the game sees them one by one. A stroke of n
    // points takes n + 1 frames: two points give press, move and release. The list must not be
    // empty.
    input().PointerDown(Screen(points.front()));
    app->RunFrames(1);
    for (std::size_t i = 1; i < points.size(); ++i) {
      input().PointerMove(Screen(points[i]));
      app->RunFrames(1);
    }
    input().PointerUp(Screen(points.back()));
    app->RunFrames(1);
  }
  int LevelFails(int level) { return VexaTool(*app).GetLevelFail(level); }
  // Rounds to the nearest frame, 2.1 s to 126, because cutting off the fraction could lose a frame
  // to float error.
  void RunSeconds(float s) { app->RunFrames(static_cast<int>(std::lround(s / kFrame))); }
};

// Points stand 3 apart, so three of them span 6 units and 300 span 897, yet both must give 20.
// Fewer than two points make no line and give 0.
TEST(LineLength, EveryPathOfTwoOrMorePointsCountsTwenty) {
  struct Case {
    std::size_t points;
    float length;
  } cases[] = {{0, 0}, {1, 0}, {2, 20}, {3, 20}, {300, 20}};
  for (auto [n, expected] : cases) {
    std::vector<Vec3> pts;
    for (std::size_t i = 0; i < n; ++i) pts.push_back({static_cast<float>(i) * 3.0f, 0, 0});
    EXPECT_NEAR(Pee::Utility::CalculateLengthOfLine(pts), expected, 1e-3f) << n << " points";
  }
}

TEST_F(Play, BothRunsTakeFiveSecondsWhateverTheirPointCountAndTheWinRaisesTheLevelBeforeTheMenu) {
  Open(1);
  Stroke({{-2, -3}, {-2, 3}});  // a handful of points
  std::vector<Vec2> zigzag{{2, -3}};
  // Forty points swinging between x 1.3 and 2.7 while y climbs from -2.85 to 3, which gives the
  // girl far more points than the boy.
  for (int i = 1; i <= 40; ++i) zigzag.push_back({i % 2 ? 1.3f : 2.7f, -3 + 6.0f * static_cast<float>(i) / 40});
  zigzag.push_back({2, 3});
  Stroke(zigzag);
  ASSERT_TRUE(Character("Girl")->findedToilet);
  EXPECT_GT(Character("Girl")->fingerPositions.size(), 10 * Character("Boy")->fingerPositions.size() / 2);
  ASSERT_GE(runStart, 0) << "both lines found their toilets, so the run started";
  EXPECT_FALSE(GameManager::Instance(*app).canControl);

  ASSERT_TRUE(app->RunUntil([&] { return arrivals.size() == 2; }, 400));
  for (float t : arrivals) EXPECT_NEAR(t - runStart, 5.0f, 2 * kFrame);
  EXPECT_EQ(endGame, std::vector<bool>{true});
  EXPECT_EQ(UserConfig::Instance(*app).CurLevel(), 2);
  EXPECT_TRUE(menus.empty()) << "the menu waits 2 s after the win";
  RunSeconds(2.1f);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0]["menu"], "win");
  EXPECT_EQ(curLevelAtMenu, 2);
  EXPECT_EQ(LevelFails(1), 0);
  EXPECT_EQ(Level(), nullptr) << "the level was recycled";
}

TEST_F(Play, CrossingPathsLoseOnceStopEveryoneAndCountAFailure) {
  Open(1);
  // The two strokes mirror each other about x = 0 and meet at (0, -1.5) and (0, 1.5). Runners who
  // leave together at the same pace reach the first meeting point together.
  Stroke({{-2, -3}, {2, 0}, {-2, 3}});
  Stroke({{2, -3}, {-2, 0}, {2, 3}});
  ASSERT_GE(runStart, 0);
  ASSERT_TRUE(app->RunUntil([&] { return !getToilet.empty(); }, 400));
  app->RunFrames(5);
  EXPECT_EQ(getToilet, std::vector<bool>{false});
  EXPECT_EQ(endGame, std::vector<bool>{false});
  Vec3 boy = Character("Boy")->transform()->position(), girl = Character("Girl")->transform()->position();
  RunSeconds(1);
  // Only the contact's push moves them now, by a hair.
  EXPECT_LT(Vec3::Distance(Character("Boy")->transform()->position(), boy), 0.05f) << "every character stops";
  EXPECT_LT(Vec3::Distance(Character("Girl")->transform()->position(), girl), 0.05f);
  EXPECT_TRUE(Character("Boy")->endgame && Character("Girl")->endgame);
  // The failure is counted with the menu, not at the contact: still 0 after 65 frames, 1 after
  // 131.
  EXPECT_EQ(LevelFails(1), 0);
  RunSeconds(1.1f);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0]["menu"], "lose");
  EXPECT_EQ(LevelFails(1), 1);
  EXPECT_EQ(UserConfig::Instance(*app).CurLevel(), 1);
}

TEST_F(Play, AFemaleLineEndsOnlyOnAGoalThatTakesHer) {
  struct Case {
    const char* goal;
    float x;
    bool ends;
  } cases[] = {{"ToiletMale", -2, false}, {"ToiletBoth", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goal);
    Open(2);
    // Turns aside at y -1 to pass the wall that stands across x 0 at y 0.
    Stroke({{0, -3}, {c.x, -1}, {c.x, 3}});
    CharacterController* girl = Character("Girl");
    EXPECT_EQ(girl->findedToilet, c.ends);
    EXPECT_EQ(app->Find(c.goal)->GetComponent<Toilet>()->matched, c.ends);
    EXPECT_EQ(girl->lineRenderer->gameObject()->activeSelf(), c.ends) << "a failed line is taken away";
  }
}

TEST_F(Play, AWallStopsTheLineAndShowsWhereItWouldGo) {
  Open(2);
  CharacterController* girl = Character("Girl");
  input().PointerDown(Screen({0, -3}));
  app->RunFrames(1);
  input().PointerMove(Screen({0, -1}));
  app->RunFrames(1);
  std::size_t before = girl->fingerPositions.size();
  input().PointerMove(Screen({0, 1}));  // through the wall at y 0
  app->RunFrames(1);
  EXPECT_EQ(girl->fingerPositions.size(), before);
  EXPECT_TRUE(girl->invalidLineRenderer->gameObject()->activeSelf());
  EXPECT_FALSE(SoundManager::Find(*app)->sound_medium->isPlaying());
  input().PointerMove(Screen({2, -1}));  // back into the open
  app->RunFrames(1);
  // Exactly one more point: the refused move left nothing behind in the line.
  EXPECT_EQ(girl->fingerPositions.size(), before + 1);
  EXPECT_FALSE(girl->invalidLineRenderer->gameObject()->activeSelf());
}

TEST_F(Play, TheDrawingSoundPausesWhileTheFingerRests) {
  Open(1);
  AudioSource* medium = SoundManager::Find(*app)->sound_medium.get();
  ASSERT_NE(medium, nullptr);
  input().PointerDown(Screen({-2, -3}));
  app->RunFrames(1);
  EXPECT_TRUE(medium->isPlaying());
  // Each step is measured from the one before: moving 1 unit plays, 0.05 and 0 pause, 0.45 plays
  // again. The distance per frame that counts as rest therefore ends somewhere between 0.05 and
  // 0.45.
  struct Step {
    Vec2 to;
    bool playing;
  } steps[] = {{{-2, -2}, true}, {{-2, -1.95f}, false}, {{-2, -1.95f}, false}, {{-2, -1.5f}, true}};
  for (const Step& s : steps) {
    input().PointerMove(Screen(s.to));
    app->RunFrames(1);
    EXPECT_EQ(medium->isPlaying(), s.playing) << "finger at y " << s.to.y;
  }
  input().PointerUp(Screen({-2, -1.5f}));
  app->RunFrames(1);
  EXPECT_FALSE(medium->isPlaying());
  EXPECT_FALSE(Character("Boy")->findedToilet);
}

TEST_F(Play, AToiletNeedingPaperTakesOnlyACharacterCarryingSome) {
  struct Case {
    std::vector<Vec2> stroke;
    bool counted;
  } cases[] = {{{{-2, -3}, {-2, 3}}, false}, {{{-2, -3}, {2, -1}, {2, 0}, {2, 1}, {-2, 3}}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counted ? "via the paper" : "straight");
    Open(3);
    Stroke(c.stroke);
    ASSERT_GE(runStart, 0);
    RunSeconds(5.5f);
    EXPECT_EQ(Character("Boy")->hasToiletPaper, c.counted);
    // Without paper the arrival sends nothing at all, not even a false, and the level stays open.
    EXPECT_EQ(getToilet, c.counted ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(endGame, c.counted ? std::vector<bool>{true} : std::vector<bool>{});
  }
}

TEST_F(Play, AYoyoMonsterFreezesAtTheFirstArrivalAPathMonsterRunsUntilTheEnd) {
  Open(4);
  Transform* yoyo = app->Find("YoYo")->transform();
  Transform* patrol = app->Find("Patrol")->transform();
  Stroke({{-2, -3}, {-2, 3}});
  Stroke({{0, -3}, {0, 3}});  // her toilet wants paper: she will not count
  ASSERT_TRUE(app->RunUntil([&] { return !arrivals.empty(); }, 400));
  app->RunFrames(1);
  Vec3 yoyoAt = yoyo->position(), patrolAt = patrol->position();
  RunSeconds(0.5f);
  EXPECT_EQ(yoyo->position(), yoyoAt) << "frozen by the arrival";
  EXPECT_NE(patrol->position(), patrolAt) << "still patrolling";
  EXPECT_TRUE(endGame.empty());

  // The countdown runs out.
  app->GetService<EventManager>().DispatchClientEvent(ClientEventType::Timer_GameFailed);
  // Checked with no frame between: the loss is reported during the dispatch itself.
  EXPECT_EQ(endGame, std::vector<bool>{false});
  app->RunFrames(1);
  patrolAt = patrol->position();
  app->RunFrames(5);
  EXPECT_EQ(patrol->position(), patrolAt) << "stopped by the end of the level";
  // That makes 21 frames, 0.35 s, since the time-out, far less than the 2 s wait after a crossing.
  RunSeconds(0.25f);
  ASSERT_EQ(menus.size(), 1u) << "0.2 s after a time-out";
  EXPECT_EQ(menus[0]["menu"], "lose");
  EXPECT_EQ(LevelFails(4), 1);
}

TEST_F(Play, TheSwitchOpensTheGateAndTheBatChasesWhoComesNear) {
  Open(5);
  auto* sw = app->Find("Switch")->GetComponent<SwitchDoor>();
  GameObject* gate = app->Find("Gate");
  auto* bat = app->Find("Bat")->GetComponent<MonsterLerp>();
  Stroke({{-2, -3}, {-2, 3}});
  app->RunFrames(10);
  EXPECT_FALSE(sw->activation);
  EXPECT_FALSE(bat->activation) << "nobody near yet";
  ASSERT_TRUE(app->RunUntil([&] { return sw->activation; }, 300)) << "the boy steps on the switch";
  EXPECT_FALSE(gate->GetComponent<Collider2D>()->enabled());
  RunSeconds(0.25f);
  EXPECT_NEAR(gate->transform()->localPosition().x, 1.0f, 1e-3f) << "opened in 0.2 s";
  EXPECT_NEAR(sw->switchTF->localPosition().y, 0.06f, 1e-4f);
  ASSERT_TRUE(app->RunUntil([&] { return bat->activation; }, 300));
  Transform* boy = Character("Boy")->transform();
  EXPECT_EQ(bat->target.get(), boy);
  float before = Vec3::Distance(bat->transform()->position(), boy->position());
  app->RunFrames(3);
  // Compared with the bat's place at rest. The boy runs on during these 3 frames, so the distance
  // may grow a little, by less than 0.2, without failing.
  EXPECT_NE(bat->transform()->position(), (Vec3{-1.2f, 1, 0})) << "closing in";
  EXPECT_LT(Vec3::Distance(bat->transform()->position(), boy->position()), before + 0.2f);
}

TEST_F(Play, ALossInATryLevelCountsOnTheLevelTriedNotOnThePlayersLevel) {
  Open(2, 5);
  ASSERT_EQ(UserConfig::Instance(*app).CurLevel(), 5) << "building the try level puts the player's level back";
  // The profile says 5 by now, so the menu and the failure count have to get their 2 from the try
  // state.
  app->GetService<EventManager>().DispatchClientEvent(ClientEventType::Timer_GameFailed);
  RunSeconds(0.5f);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0]["menu"], "lose");
  EXPECT_EQ(menus[0]["level"], 2);
  EXPECT_EQ(LevelFails(2), 1);
  EXPECT_EQ(LevelFails(5), 0);
}

TEST_F(Play, ShowTimerAsksForTheLevelTimePlusThree) {
  Open(4);
  int seconds = 0;
  bus().StartListening(toilet::events::CountDown, nullptr, [&] { seconds = bus().GetDataInt(toilet::events::CountDown); });
  app->GetService<EventManager>().DispatchClientEvent(ClientEventType::ShowTimer);
  EXPECT_EQ(seconds, 8 + 3);
}

TEST_F(Play, VibrationsInsideTheWindowOnlyReplaceWithALongerOne) {
  Open(1);
  std::vector<int> started;
  app->trace().SetSink([&](const nlohmann::json& l) {
    if (l["kind"] == "vibrate") started.push_back(l.value("ms", 0));
  });
  auto& v = Vibration::Instance(*app);
  // Trace: 80 starts; an equal 80 and a shorter 40, one frame apart, are dropped; 120 and then 200
  // are longer and take over. The last, 50, is shorter but starts, since 0.1 s, 6 frames, lies
  // outside the window.
  struct Step {
    float after;  // seconds since the previous request
    int ms;
    bool starts;
  } steps[] = {{0, 80, true}, {0.02f, 80, false}, {0.02f, 40, false}, {0.02f, 120, true}, {0.02f, 200, true},
               {0.1f, 50, true}};
  for (const Step& s : steps) {
    if (s.after > 0) app->RunFrames(std::max(1, static_cast<int>(std::lround(s.after / kFrame))));
    std::size_t before = started.size();
    v.Request(*app, s.ms);
    EXPECT_EQ(started.size() > before, s.starts) << s.ms << " ms";
  }
  UserConfig::Instance(*app).SetVibrate(false);
  // 20 frames, a third of a second, put the request outside the window, and 500 ms is longer than
  // all before it, so only the switch can hold it back.
  app->RunFrames(20);
  std::size_t before = started.size();
  v.Request(*app, 500);
  EXPECT_EQ(started.size(), before) << "the profile's switch is off";
}

}  // namespace
}  // namespace pt::toilet
