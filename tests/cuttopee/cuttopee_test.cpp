// CutToPee play on the shipped levels in the real play scene: swipes through
// the input service, the start areas, the character's losses, the one end of
// a level, progress after a try level, the replayed cut line, and the step
// from a CutToPee level to a DrawToPee one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "toilet/Events.h"
#include "app/Scenes.h"
#include "core/Core.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UISystem.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/GameSwitch.h"
#include "toilet/manager/RemoteConfig.h"
#include "toilet/modes/cuttopee/CutToPee.h"
#include "toilet/modes/cuttopee/CutToPeeManager.h"
#include "engine/terrain/DestructibleSprite.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/ui/EndMenus.h"
#include "toilet/ui/UIManager.h"

namespace pt::toilet {
namespace {

using CutToPee::Player;

constexpr float kFrame = 1.0f / 60.0f;
// Level 1's solution: across the strut under the plank's right end.
const Vec2 kStrutFrom{2.35f, -1.0f}, kStrutTo{2.5f, -2.6f};

struct CutPlay : ::testing::Test {
  test::TempDir data;
  std::unique_ptr<App> app;
  std::vector<bool> endings;
  std::vector<std::string> menus;  // "win" / "lose", in order
  std::vector<std::string> sounds;  // clips started, in order
  int cuts = 0, startDraws = 0, levelLoads = 0, drawSceneLoads = 0;
  std::vector<std::string> switchPresses;  // "by" of each cuttopee.switch
  int clicks = 0;                          // "Button" sounds started
  int opened = 0;

  // A fresh app whose level list is `levels` (mode, template), playing level `level`.
  void Open(std::vector<std::pair<int, int>> levels, int level = 1) {
    app.reset();  // one app at a time holds the data folder
    menus.clear();
    sounds.clear();
    app = test::MakeGameApp(PT_CONTENT_DIR, (data.path() / ("data" + std::to_string(++opened))).string());
    InstallScenes(*app);
    app->trace().SetSink([this](const nlohmann::json& l) {
      std::string kind = l.value("kind", "");
      if (kind == "cuttopee.menu") menus.push_back(l.value("menu", ""));
      if (kind == "cuttopee.cut") ++cuts;
      if (kind == "cuttopee.switch") switchPresses.push_back(l.value("by", ""));
      if (kind == "sound" && l.value("event", "") == "start" && l.value("clip", "") == "Button") ++clicks;
      if (kind == "sound" && l.value("event", "") == "start") sounds.push_back(l.value("clip", ""));
      if (kind == "scene" && l.value("index", -1) == 2) ++drawSceneLoads;
      if (kind == "bus" && l.value("op", "") == "emit") {
        if (l.value("name", "") == toilet::events::StartDraw.str()) ++startDraws;
        if (l.value("name", "") == toilet::events::LoadLevel.str()) ++levelLoads;
      }
    });
    UserConfig::Instance(*app).Init();
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < levels.size(); ++i)
      list.push_back({{"level", i + 1}, {"mode", levels[i].first}, {"template", levels[i].second}});
    auto& remote = RemoteConfig::Instance(*app);
    remote.SetLevelDatas(nlohmann::json{{"levels", list}}.dump());
    ASSERT_TRUE(remote.LoadLevelData());
    UserConfig::Instance(*app).SetCurLevel(level);
    GameManager::Instance(*app);
    bus().StartListening(toilet::events::EndGame, nullptr, [this] { endings.push_back(bus().GetDataBool(toilet::events::EndGame)); });
  }
  void OpenCut(int tmpl = 1) {
    Open({{1, tmpl}});
    Play();
  }
  void Play() {
    app->scenes().LoadScene(PlayScene(eMode::CutToPee));
    app->RunFrames(3);
    ASSERT_NE(Manager().currentLevel.get(), nullptr);
  }

  GameEventBus& bus() { return app->GetService<GameEventBus>(); }
  CutToPeeManager& Manager() { return CutToPeeManager::Instance(*app); }
  Cutter& cutter() { return *Manager().cutter; }
  Player& player() { return *Manager().currentLevel->player; }
  void Seconds(float s) { app->RunFrames(static_cast<int>(std::lround(s / kFrame))); }

  Vec2 Screen(Vec2 world) { return Camera::main(*app)->WorldToScreenPoint(Vec3{world, 0}).xy(); }
  Input& input() { return app->GetService<Input>(); }
  // A finger drag in screen pixels, `frames` frames long, released one frame later.
  void DragScreen(Vec2 from, Vec2 to, int frames = 10) {
    input().PointerDown(from);
    app->RunFrames(1);
    for (int i = 1; i <= frames; ++i) {
      input().PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      app->RunFrames(1);
    }
    input().PointerUp(to);
    app->RunFrames(1);
  }
  void Drag(Vec2 from, Vec2 to, int frames = 10) { DragScreen(Screen(from), Screen(to), frames); }
  // A point of the screen well inside an element of the in-level menu (in
  // its lower left, where its buttons are; a pressed button shrinks a little).
  Vec2 OnInterface() {
    auto& ui = app->GetService<UISystem>();
    auto inside = [&](float x, float y) {
      for (float dx : {-25.0f, 0.0f, 25.0f})
        for (float dy : {-25.0f, 0.0f, 25.0f})
          if (!ui.Raycast({x + dx, y + dy})) return false;
      return true;
    };
    for (float y = 20; y < 600; y += 10)
      for (float x = 20; x < 500; x += 10)
        if (inside(x, y)) return {x, y};
    ADD_FAILURE() << "no interface under the lower left of the screen";
    return {};
  }
  // Plays the first end of the level through to its menu.
  void ToMenu() { Seconds(2.5f); }
};

// --- the swipe ---

TEST_F(CutPlay, SwipesThatAreNoCutLeaveNothingBehind) {
  // Each case is played on a fresh level 1; none may cut, and no swipe may
  // stay in progress after the release.
  struct Case {
    const char* what;
    std::function<void(CutPlay&)> input;
    int startDraws;
  } cases[] = {
      {"shorter than minCut", [](CutPlay& t) { t.Drag({2.4f, -1.8f}, {2.42f, -1.8f}); }, 1},
      {"pressed on the interface", [](CutPlay& t) { t.DragScreen(t.OnInterface(), t.Screen(kStrutTo)); }, 0},
      // A short swipe used to stay in progress: the next press on a button
      // went on from its start and cut on release.
      {"a short swipe, then a press on the interface",
       [](CutPlay& t) {
         t.Drag(kStrutFrom, kStrutFrom + Vec2{0.01f, 0});
         t.DragScreen(t.OnInterface(), t.Screen(kStrutTo));
       },
       1},
      {"while the level takes no input",
       [](CutPlay& t) {
         GameManager::Instance(*t.app).canControl = false;
         t.Drag(kStrutFrom, kStrutTo);
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cuts = startDraws = 0;
    OpenCut();
    c.input(*this);
    EXPECT_EQ(cuts, 0);
    EXPECT_EQ(startDraws, c.startDraws);
    EXPECT_FALSE(cutter().sliding);
    EXPECT_FALSE(cutter().canCut());
    EXPECT_FALSE(cutter().lineRenderer->gameObject()->activeSelf()) << "the swipe line is hidden";
    EXPECT_EQ(app->FindObjectsOfType<DestructibleSprite>().size(), 1u) << "the strut is whole";
  }
}

TEST_F(CutPlay, ACutSplitsTheStrutAndOnlyAHitMovesThePreviousLine) {
  OpenCut();
  auto cutPieces = [&] {
    int n = 0;
    for (auto* s : app->FindObjectsOfType<DestructibleSprite>())
      if (s->gameObject()->GetComponent<Rigidbody2D>()) ++n;
    return n;
  };
  Drag({-2.5f, 2.0f}, {-1.0f, 1.5f});  // through the sky: a cut, but it hits nothing
  EXPECT_EQ(cuts, 1);
  EXPECT_EQ(cutter().prevStartPos, Vec2{});
  // Across the plank alone: it is ground, not on the cutter's layers. The
  // ray hits it, so this is the cut the replay would show.
  Drag({0.5f, -1.2f}, {0.6f, -2.0f});
  EXPECT_EQ(cuts, 2);
  EXPECT_NEAR(cutter().prevStartPos.x, 0.5f, 0.02f);
  app->RunFrames(1);
  EXPECT_EQ(cutPieces(), 0);
  Drag(kStrutFrom, kStrutTo);
  EXPECT_EQ(cuts, 3);
  EXPECT_NEAR(cutter().prevStartPos.x, kStrutFrom.x, 0.02f);
  EXPECT_NEAR(cutter().prevEndPos.y, kStrutTo.y, 0.02f);
  app->RunFrames(1);
  GameObject* strut = app->Find("Strut");
  ASSERT_NE(strut, nullptr) << "the part at the post stays";
  EXPECT_EQ(strut->GetComponent<Rigidbody2D>(), nullptr);
  EXPECT_EQ(cutPieces(), 1) << "the part under the plank falls";
  EXPECT_FALSE(Manager().currentLevel->tutorialObj->activeSelf()) << "the first cut hides the tutorial";
}

// --- the thud of a landing ---

TEST_F(CutPlay, ABodyThudsOnceWhenItLandsAndNeverForATapOrAtRest) {
  // A 0.3-unit box over static ground whose top is at y = 0, watched for 4 s
  // (long enough to land and lie still). From h above the ground it meets it
  // at sqrt(2 g h): 0.3 -> 2.4, 1 -> 4.4, 3 -> 7.7 units/s; 3 cm -> 0.77,
  // under the 1.5 of a hard contact.
  struct Case {
    const char* what;
    float height;       // of the box's bottom above the ground
    float below = -1;   // >= 0: a second box, resting, under the first, this high
    int thuds, belowThuds = 0;
    bool seam = false;  // the ground is two boxes meeting under the box
  } cases[] = {
      {"dropped from 0.3", 0.3f, -1, 1},
      {"dropped from 1", 1.0f, -1, 1},
      {"dropped from 3", 3.0f, -1, 1},
      {"set down 3 cm above the ground", 0.03f, -1, 0},
      {"lying on the ground", 0.0f, -1, 0},
      // The box at rest is hit, it does not land: only the falling one thuds.
      {"dropped onto a box at rest", 1.5f, 0.0f, 1, 0},
      // It meets both boxes in one step: two contacts, one landing.
      {"dropped across two ground boxes", 1.0f, -1, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open({{1, 1}});
    for (float x : c.seam ? std::vector<float>{-2.5f, 2.5f} : std::vector<float>{0}) {
      GameObject* ground = app->CreateGameObject("Ground");
      ground->transform()->SetPosition({x, -0.5f, 0});
      ground->AddComponent<BoxCollider2D>()->SetSize({c.seam ? 5.0f : 10.0f, 1});
    }
    auto box = [&](const char* name, float bottom) {
      GameObject* go = app->CreateGameObject(name);
      go->transform()->SetPosition({0, bottom + 0.15f, 0});
      go->AddComponent<Rigidbody2D>();
      go->AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.3f});
      return LandingThud::AddTo(go);
    };
    LandingThud* under = c.below >= 0 ? box("Under", c.below) : nullptr;
    LandingThud* falling = box("Falling", c.height + (under ? 0.3f : 0));
    Seconds(4.0f);
    EXPECT_EQ(falling->thuds, c.thuds);
    if (under) {
      EXPECT_EQ(under->thuds, c.belowThuds);
    }
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "GroundHit"), c.thuds + c.belowThuds);
  }
}

TEST_F(CutPlay, ACutSoundsAndWhatFallsOffThudsWhenItLands) {
  // Level 2's solution: the shelf's loose part falls with the block on it,
  // 2.5 units down onto the floor behind the boy.
  OpenCut(2);
  auto count = [&](const char* clip) { return std::count(sounds.begin(), sounds.end(), clip); };
  std::vector<std::string> thudded;
  app->trace().SetSink([&](const nlohmann::json& l) {
    std::string kind = l.value("kind", "");
    if (kind == "sound" && l.value("event", "") == "start") sounds.push_back(l.value("clip", ""));
    if (kind == "cuttopee.thud") thudded.push_back(l.value("body", ""));
  });
  GameObject* block = app->Find("Block");
  ASSERT_NE(block, nullptr);
  ASSERT_NE(block->GetComponent<LandingThud>(), nullptr) << "the level's loose block";
  EXPECT_EQ(player().GetComponent<LandingThud>(), nullptr) << "the character is no loose body";
  app->RunFrames(30);
  EXPECT_EQ(count("GroundHit"), 0) << "nothing has fallen yet";

  Drag({-2.75f, 0.2f}, {-2.6f, -1.4f});
  app->RunFrames(1);
  std::vector<GameObject*> pieces;
  for (auto* s : app->FindObjectsOfType<DestructibleSprite>())
    if (s->gameObject()->GetComponent<Rigidbody2D>()) pieces.push_back(s->gameObject());
  ASSERT_EQ(pieces.size(), 1u) << "the shelf's part under the block falls";
  EXPECT_NE(pieces[0]->GetComponent<LandingThud>(), nullptr);
  ASSERT_GE(sounds.size(), 1u);
  EXPECT_EQ(sounds[0], "SwipeGround");
  Seconds(0.15f);
  EXPECT_EQ(count("EndCut"), 1) << "a tenth of a second later";

  Seconds(3.0f);
  // The piece and the block each land once; lying there they stay quiet.
  std::sort(thudded.begin(), thudded.end());
  std::vector<std::string> landed{"Block", pieces[0]->name()};
  std::sort(landed.begin(), landed.end());
  EXPECT_EQ(thudded, landed);
  EXPECT_GE(count("GroundHit"), 1);
  auto heard = count("GroundHit");
  Seconds(3.0f);
  EXPECT_EQ(count("GroundHit"), heard);
}

// --- the start areas ---

TEST_F(CutPlay, AStartAreaFiresOnceAndItsDelayedRunDiesWithTheLevel) {
  OpenCut();
  auto* checker = app->FindObjectOfType<Checker>();
  ASSERT_NE(checker, nullptr);
  float delay = checker->delay;
  ASSERT_GT(delay, 0.0f);
  Collider2D* body = player().GetComponent<Collider2D>();
  checker->OnTriggerEnter2D(body);
  checker->OnTriggerEnter2D(body);
  EXPECT_TRUE(checker->activition);
  EXPECT_FALSE(player().run) << "waits for its delay";
  // Replayed before the delay is over: the new level's character stays idle.
  StartLevelInThisScene(*app, false);
  Seconds(delay + 0.5f);
  EXPECT_FALSE(player().run) << "the old level's start area started the new character";
  EXPECT_TRUE(endings.empty());

  // Without the replay the delayed start runs once.
  OpenCut();
  checker = app->FindObjectOfType<Checker>();
  int moves = 0;
  app->trace().SetSink([&](const nlohmann::json& l) { moves += l.value("text", "") == "maxTime"; });
  checker->OnTriggerEnter2D(player().GetComponent<Collider2D>());
  checker->OnTriggerEnter2D(player().GetComponent<Collider2D>());
  Seconds(delay + 0.2f);
  EXPECT_TRUE(player().run);
  EXPECT_EQ(moves, 1);
}

// --- the switch and its gate ---

TEST_F(CutPlay, ASwitchIsPressedOnceByWhatFallsOnItNeverByTheCharacterAndSinksItsGate) {
  // Template 4: the block's shelf hangs over the switch, which lies in the
  // start area behind the boy; the gate stands between him and the toilet.
  OpenCut(4);
  GameObject* switchObj = app->Find("Switch");
  GameObject* gate = app->Find("Gate");
  ASSERT_NE(switchObj, nullptr);
  ASSERT_NE(gate, nullptr);
  auto* sw = switchObj->GetComponent<CutToPee::SwitchGate>();
  auto* picture = switchObj->GetComponent<SpriteRenderer>();
  auto* gateCol = gate->GetComponent<Collider2D>();
  ASSERT_NE(sw, nullptr);
  const Vec3 shut = gate->transform()->localPosition();
  const std::string upSprite = picture->sprite.path;

  // The boy dropped onto the switch (the start area off, so nothing runs).
  app->Find("StartArea")->SetActive(false);
  player().rb->SetPosition({-2.25f, -2.4f});
  Seconds(1.0f);
  ASSERT_LT(std::abs(player().rb->position().x + 2.25f), 0.4f) << "the boy stands on the switch";
  EXPECT_FALSE(sw->pressed);
  EXPECT_TRUE(switchPresses.empty());
  EXPECT_TRUE(gateCol->enabled());
  EXPECT_EQ(picture->sprite.path, upSprite);
  player().rb->SetPosition({-0.6f, -3.0f});
  Seconds(0.5f);

  // The shelf cut between the wall and the block: its loose part and the
  // block both land on the switch; only the first presses it.
  Drag({-2.62f, 0.35f}, {-2.58f, -0.4f});
  ASSERT_TRUE(app->RunUntil([&] { return sw->pressed; }, 120)) << "the shelf's part falls on the switch";
  EXPECT_FALSE(gateCol->enabled()) << "the gate lets the boy through at once";
  EXPECT_NE(picture->sprite.path, upSprite);
  EXPECT_NE(picture->sprite.path.find("SwitchDown"), std::string::npos);
  Seconds(0.2f);
  EXPECT_GT(gate->transform()->localPosition().y, shut.y + sw->gateOffset.y) << "still sinking";
  Seconds(2.0f);
  EXPECT_EQ(switchPresses.size(), 1u) << "the block landing after the shelf presses nothing more";
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(gate->transform()->localPosition().y, shut.y + sw->gateOffset.y, 1e-3f) << "sunk once, by its offset";
  EXPECT_NEAR(gate->transform()->localPosition().x, shut.x, 1e-4f);
}

// --- the character ---

TEST_F(CutPlay, StuckAndTiltedCharactersLoseOnceAndOnlyPastTheLimits) {
  struct Case {
    const char* what;
    float speed;      // held while running
    float tilt;       // degrees
    float seconds;
    bool loses;
  } cases[] = {
      {"stopped for just over 2 s", 0.49f, 0, 2.1f, true},
      {"stopped for just under 2 s", 0.49f, 0, 1.9f, false},
      {"moving at 0.5", 0.5f, 0, 4.0f, false},
      {"tilted past 63.3 degrees", 1.0f, 63.5f, 0.1f, true},
      {"tilted 63 degrees", 1.0f, 63.0f, 0.1f, false},
      {"tilted backwards past the limit", 1.0f, -64.0f, 0.1f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    endings.clear();
    OpenCut();
    Player& p = player();
    p.Move();
    p.transform()->SetLocalRotationZ(c.tilt);
    // The checks by hand, frame by frame, with the body held at its speed.
    int frames = static_cast<int>(std::lround(c.seconds / kFrame));
    for (int i = 0; i < frames && p.run; ++i) {
      p.rb->SetVelocity({c.speed, 0});
      p.grounded = true;
      p.RunStep(kFrame);
      p.PushStep();
    }
    EXPECT_EQ(endings, c.loses ? std::vector<bool>{false} : std::vector<bool>{});
    EXPECT_EQ(p.run, !c.loses);
  }
}

TEST_F(CutPlay, TheRunPushesRightAndACharacterOffTheGroundIsNeverStuck) {
  OpenCut();
  Player& p = player();
  p.Move();
  p.grounded = false;
  p.rb->SetVelocity({0, 0});
  for (int i = 0; i < 300; ++i) p.Update();  // the frame's checks, off the ground
  EXPECT_EQ(p.slowTime, 0.0f);
  EXPECT_TRUE(endings.empty());
  // Touching the ledge while running: pushed towards the right.
  Seconds(0.5f);
  EXPECT_GT(p.rb->velocity().x, 0.5f);
}

TEST_F(CutPlay, TheCharacterWearsTheSkinInUseAndTheHintShowsThroughTheModesBase) {
  OpenCut();
  auto skin = [&] { return player().skeletonAnimation->skeleton()->skin()->name; };
  EXPECT_EQ(skin(), "boy_classic");
  UserConfig::Instance(*app).SetSkinUsing(2);
  bus().SetDataGroup(toilet::events::ChangeSkin, {0, 2});
  bus().Emit(toilet::events::ChangeSkin);
  EXPECT_EQ(skin(), "boy_pirate");
  // The in-level menu's hint button reaches the level through ModeManager.
  GameObject* hint = Manager().currentLevel->hintObj.get();
  ASSERT_NE(hint, nullptr);
  EXPECT_FALSE(hint->activeSelf());
  ModeManager::Current(*app)->levelController->ActiveHint(true);
  EXPECT_TRUE(hint->activeSelf());
  Manager().StartMove();
  EXPECT_FALSE(hint->activeSelf()) << "the run hides it";
}

// --- the end of a level ---

TEST_F(CutPlay, ALostLevelStaysLostWhenTheCharacterSlidesIntoTheGoal) {
  OpenCut();
  Manager().StartMove();
  bus().EmitWithData(toilet::events::EndGame, false);  // the countdown ran out
  // The body goes on and reaches the goal, whose trigger fires.
  Target& goal = *Manager().currentLevel->target;
  goal.OnTriggerEnter2D(player().GetComponent<Collider2D>());
  bus().EmitWithData(toilet::events::EndGame, false);  // and a second time-out signal
  ToMenu();
  Seconds(2.0f);
  EXPECT_EQ(menus, std::vector<std::string>{"lose"});
  EXPECT_EQ(VexaTool(*app).GetLevelFail(1), 1);
  EXPECT_EQ(UserConfig::Instance(*app).CurLevel(), 1) << "a loss moves no progress pointer";
  // And after the loss no swipe cuts.
  Drag(kStrutFrom, kStrutTo);
  EXPECT_EQ(cuts, 0);
}

TEST_F(CutPlay, ALevelBuiltBeforeTheLastOnesMenuOpensShowsNoStaleMenu) {
  OpenCut();
  bus().EmitWithData(toilet::events::EndGame, false);
  Seconds(1.0f);
  StartLevelInThisScene(*app, false);
  Seconds(3.0f);
  EXPECT_TRUE(menus.empty()) << "the lost level's menu opened over the new one";
  EXPECT_EQ(VexaTool(*app).GetLevelFail(1), 1) << "the loss itself still counts";
  EXPECT_TRUE(GameManager::Instance(*app).canControl) << "the new level takes input";
}

TEST_F(CutPlay, AWonLevelEndsOnceWithNoLossCounted) {
  OpenCut();
  Drag(kStrutFrom, kStrutTo);
  Seconds(4.0f);  // the plank lands, the start area fires, the boy runs down to the goal
  ASSERT_FALSE(endings.empty());
  EXPECT_TRUE(endings.front());
  bus().EmitWithData(toilet::events::EndGame, false);  // a late time-out signal
  Seconds(3.0f);
  EXPECT_EQ(menus, std::vector<std::string>{"win"});
  EXPECT_EQ(VexaTool(*app).GetLevelFail(1), 0);
  EXPECT_EQ(UserConfig::Instance(*app).CurLevel(), 2);
}

TEST_F(CutPlay, WinningATryLevelGrantsNoProgress) {
  // The player is on level 3 and tries level 1 from the level menu.
  Open({{1, 1}, {1, 2}, {1, 3}, {1, 1}}, 1);
  VexaTool tool(*app);
  tool.SetMaxLevel(3);
  auto& st = tool.state();
  st.IsTryLevel = st.IsTryLevelEndGame = true;
  st.LastLevel = 3;
  st.TryLevel = 1;
  Play();
  ASSERT_EQ(UserConfig::Instance(*app).CurLevel(), 3) << "the level build puts the pointer back";
  Manager().StartMove();
  bus().EmitWithData(toilet::events::EndGame, true);
  ToMenu();
  Seconds(1.0f);
  ASSERT_EQ(menus, std::vector<std::string>{"win"});
  EXPECT_EQ(UserConfig::Instance(*app).CurLevel(), 3);
  EXPECT_EQ(tool.GetMaxLevel(), 3);
  EXPECT_FALSE(tool.IsUnlockLevel(4)) << "level 4 was never played";
}

// --- replay and next ---

TEST_F(CutPlay, AReplayShowsThePreviousCutAndANewLevelHidesIt) {
  OpenCut();
  Drag(kStrutFrom, kStrutTo);
  LineRenderer& prev = *cutter().prevLineRenderer;
  EXPECT_FALSE(prev.gameObject()->activeSelf());
  StartLevelInThisScene(*app, false);  // "Replay"
  app->RunFrames(2);
  EXPECT_TRUE(prev.gameObject()->activeSelf());
  ASSERT_EQ(prev.positionCount(), 2);
  EXPECT_NEAR(prev.positions[0].x, kStrutFrom.x, 0.02f);
  EXPECT_NEAR(prev.positions[1].y, kStrutTo.y, 0.02f);
  EXPECT_NE(app->Find("Strut"), nullptr) << "the level is whole again";
  StartLevelInThisScene(*app, true);  // "Next" or "Skip"
  EXPECT_FALSE(prev.gameObject()->activeSelf());
}

TEST_F(CutPlay, AReplayBeforeAnyCutHitSomethingShowsNoLine) {
  // Nothing to show yet: a line between the remembered ends, both still at
  // the origin, would be a dot in the middle of the screen.
  OpenCut();
  Drag({-2.5f, 2.0f}, {-1.0f, 1.5f});  // through the sky: a cut that hits nothing
  ASSERT_EQ(cuts, 1);
  StartLevelInThisScene(*app, false);  // "Replay"
  app->RunFrames(2);
  EXPECT_FALSE(cutter().prevLineRenderer->gameObject()->activeSelf());
  // Once a cut has hit, the replays show it, and later misses leave it as it was.
  Drag(kStrutFrom, kStrutTo);
  StartLevelInThisScene(*app, false);
  Drag({-2.5f, 2.0f}, {-1.0f, 1.5f});
  StartLevelInThisScene(*app, false);
  app->RunFrames(2);
  LineRenderer& prev = *cutter().prevLineRenderer;
  EXPECT_TRUE(prev.gameObject()->activeSelf());
  EXPECT_NEAR(prev.positions[0].x, kStrutFrom.x, 0.02f);
}

TEST_F(CutPlay, NextFromACutLevelToADrawLevelLoadsTheDrawSceneOnceWithOneLevelStart) {
  Open({{1, 1}, {0, 1}}, 1);
  Play();
  Manager().StartMove();
  bus().EmitWithData(toilet::events::EndGame, true);
  ToMenu();
  ASSERT_EQ(menus, std::vector<std::string>{"win"});
  auto* win = app->FindObjectOfType<WinMenu>();
  ASSERT_NE(win, nullptr);
  levelLoads = drawSceneLoads = 0;
  win->PressedNextBtn();
  Seconds(3.0f);
  EXPECT_EQ(drawSceneLoads, 1);
  EXPECT_EQ(levelLoads, 1);
  EXPECT_EQ(GameManager::Instance(*app).eMode, eMode::DrawToPee);
  EXPECT_EQ(app->FindObjectOfType<CutToPeeManager>(), nullptr);
}

}  // namespace
}  // namespace pt::toilet
