// The dog game's level on the shipped content: the stroke's drawing loop
// (forbidden areas, ink, taps, the drawing sound), the line body it becomes,
// the score and what a win stores, the dog's deaths and skins, the hint, and
// what a level gives back to the pool when it goes.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Scenes.h"
#include "core/Core.h"
#include "dog/Events.h"
#include "dog/manager/GameManager2.h"
#include "dog/manager/Scenes2.h"
#include "dog/play/CharacterController2.h"
#include "dog/play/CurvedLineRenderer2.h"
#include "dog/play/Hive2.h"
#include "dog/play/LevelController2.h"
#include "dog/play/LineSmoother2.h"
#include "dog/play/SkinPlayerChange2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/LevelFlow2.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"

namespace pt::dog {
namespace {

// Level 1 (tools/levels/dog_levels.py): ledges with tops at y -1.5 left of
// x -1 and right of x 1, the dog over the gap at (0, -0.8), ink 1 + 1 + 3.6.
struct Play {
  ::pt::test::TempDir dir;
  std::vector<json> trace;
  std::unique_ptr<App> app;

  explicit Play(int level = 1) {
    app = ::pt::test::MakeGameApp(PT_CONTENT_DIR, (dir.path() / "data").string());
    InstallScenes(*app);
    app->trace().SetSink([this](const json& l) { trace.push_back(l); });
    app->scenes().LoadScene(kLoadingScene2);
    EXPECT_TRUE(app->RunUntil([&] { return app->scenes().activeScene().name == kGameplayScene; }, 240));
    app->RunFrames(2);
    app->log().SetEnabled(true);  // the loading scene turned it off; the dog's death logs
    // A play scene that opens on its main menu: the level starts as Play starts it.
    if (!gm().currentLevel) {
      StartLevelWithHud(*app);
      app->RunFrames(2);
    }
    if (level != 1) Load(level);
  }
  App& a() { return *app; }
  GameManager2& gm() { return *GameManager2::Find(*app); }
  UserConfig2& profile() { return UserConfig2::Instance(*app); }
  GameEventBus& bus() { return app->GetService<GameEventBus>(); }
  LevelController2& level() {
    auto* l = dynamic_cast<LevelController2*>(gm().currentLevel.get());
    EXPECT_NE(l, nullptr);
    return *l;
  }
  CharacterController2& dog(std::size_t i = 0) { return *level().target.at(i); }
  LineRenderer& stroke() { return *gm().lineRenderer; }
  LineRenderer& invalid() { return *gm().invalidLineRenderer; }
  void Load(int n) {
    profile().SetCurLevel(n);
    gm().LoadLevel();
    app->RunFrames(2);
  }
  // One frame of the finger held at p, or lifted.
  void Hold(Vec2 p) {
    level().FingerHeld(p);
    app->RunFrames(1);
  }
  void Release() {
    level().FingerReleased();
    app->RunFrames(1);
  }
  // Trace lines of `kind` with `key` = `value` (and, for sounds, the event: "start", "pause"...).
  int Count(const std::string& kind, const std::string& key, const std::string& value, const char* event = nullptr) {
    int n = 0;
    for (auto& l : trace)
      n += l.value("kind", "") == kind && l.value(key, "") == value && (!event || l.value("event", "") == event);
    return n;
  }
  int Emits(const char* name) {
    int n = 0;
    for (auto& l : trace) n += l.value("kind", "") == "bus" && l.value("name", "") == name && l.value("op", "") == "emit";
    return n;
  }
  std::vector<bool> Endings() {
    std::vector<bool> out;
    for (auto& l : trace)
      if (l.value("kind", "") == "bus" && l.value("name", "") == "EndGame" && l.contains("data"))
        out.push_back(l["data"].get<bool>());
    return out;
  }
  // A static box on the "BlockLine" layer: no stroke may start in it or cross it.
  GameObject* Stone(Vec2 at, Vec2 size) {
    GameObject* go = app->CreateGameObject("Stone");
    go->SetLayer(app->layers().NameToLayer("BlockLine"));
    go->transform()->SetPosition({at, 0});
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    return go;
  }
  // A body with `tag` on the dog (a bee, a boss, a trap): it touches the dog in the next step.
  GameObject* Hit(CharacterController2& d, const char* tag, bool trigger) {
    GameObject* go = app->CreateGameObject(tag);
    go->SetTag(tag);
    go->transform()->SetPosition(d.transform()->position() + Vec3{0, 0.6f, 0});
    if (!trigger) go->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* c = go->AddComponent<CircleCollider2D>();
    c->SetRadius(0.3f);
    c->SetIsTrigger(trigger);
    return go;
  }
  std::string Animation(CharacterController2& d) {
    auto* entry = d.skeletonAnimation->state()->GetCurrent(0);
    return entry ? entry->animationName() : "";
  }
  // The stroke ends (the drawing over) and the dogs wake: the bridge of level 1.
  void DrawBridge() {
    for (float x = -1.6f; x <= 1.61f; x += 0.4f) Hold({x, -1.3f});
    Release();
  }
};

TEST(DogDrawing, ForbiddenAreasStopTheStrokeWhereItWasLastAccepted) {
  Play p;
  p.Stone({0, 2}, {1, 1});  // x -0.5..0.5, y 1.5..2.5

  // Pressing inside the stone starts nothing, frame after frame.
  p.Hold({0, 2});
  p.Hold({0.1f, 2});
  EXPECT_FALSE(p.level().isClick);
  EXPECT_EQ(p.Count("sound", "clip", "Draw", "start"), 0);

  // Sliding in from outside: the invalid line runs from the last accepted point
  // to the finger, and the stroke keeps what it had.
  p.Hold({-1.5f, 2});
  ASSERT_TRUE(p.level().isClick);
  p.Hold({-1, 2});
  ASSERT_EQ(p.level().fingerPositions.size(), 2u);
  float ink = p.level().curLengthLine;
  EXPECT_NEAR(ink, 0.5f, 1e-4f);
  p.Hold({0.2f, 2});
  EXPECT_TRUE(p.invalid().gameObject()->activeSelf());
  ASSERT_EQ(p.invalid().positionCount(), 2);
  EXPECT_NEAR(p.invalid().GetPosition(0).x, -1, 1e-4f);
  EXPECT_NEAR(p.invalid().GetPosition(1).x, 0.2f, 1e-4f);
  EXPECT_EQ(p.level().fingerPositions.size(), 2u);
  EXPECT_EQ(p.level().lineCols.size(), 1u);
  EXPECT_EQ(p.level().curLengthLine, ink);
  EXPECT_EQ(p.Count("sound", "clip", "Draw", "pause"), 1);

  // Back out below the stone: the stroke goes on from (-1, 2), the invalid line goes.
  p.Hold({-0.4f, 1});
  EXPECT_FALSE(p.invalid().gameObject()->activeSelf());
  ASSERT_EQ(p.level().fingerPositions.size(), 3u);
  EXPECT_NEAR(p.level().curLengthLine, ink + std::hypot(0.6f, 1.0f), 1e-4f);
  EXPECT_EQ(p.stroke().positionCount(), 3);
  EXPECT_EQ(p.Count("sound", "clip", "Draw", "resume"), 1);
}

TEST(DogDrawing, AStillFingerPausesTheDrawingSoundAndMovingResumesIt) {
  Play p;
  p.Hold({-2, 3});
  p.Hold({-1.5f, 3});
  p.Hold({-1.48f, 3});  // 0.02: resting
  p.Hold({-1.46f, 3});
  EXPECT_EQ(p.level().fingerPositions.size(), 2u) << "a move of 0.05 or less adds no point";
  EXPECT_EQ(p.Count("sound", "clip", "Draw", "pause"), 1) << "paused once, and stays paused";
  EXPECT_EQ(p.Count("sound", "clip", "Draw", "resume"), 0);
  p.Hold({-1, 3});
  EXPECT_EQ(p.Count("sound", "clip", "Draw", "resume"), 1);
  EXPECT_EQ(p.level().fingerPositions.size(), 3u);
}

TEST(DogDrawing, ATapSpendsNoInkAndLeavesTheDrawingOpen) {
  Play p;
  p.Hold({0, 3});
  p.Release();
  EXPECT_TRUE(p.level().canControl);
  EXPECT_FALSE(p.level().isClick);
  EXPECT_EQ(p.level().curLengthLine, 0);
  EXPECT_TRUE(p.level().lineCols.empty());
  EXPECT_EQ(p.Emits("CountDown"), 0);
  // A real stroke may follow.
  p.Hold({-1, 3});
  p.Hold({1, 3});
  p.Release();
  EXPECT_FALSE(p.level().canControl);
  EXPECT_EQ(p.Emits("CountDown"), 1);
}

TEST(DogDrawing, TheInkRunningOutEndsTheDrawingWithTheFingerStillDown) {
  Play p;  // 5.6 of ink
  p.Hold({-2.5f, 3});
  p.Hold({2.5f, 3});  // 5
  EXPECT_TRUE(p.level().canControl);
  p.Hold({2.5f, 2});  // 6: over by the last segment, which still counts
  EXPECT_FALSE(p.level().canControl);
  EXPECT_FALSE(p.level().isValid);
  EXPECT_EQ(p.Emits("CountDown"), 1);
  EXPECT_NEAR(p.level().curLengthLine, 6, 1e-4f);
  EXPECT_EQ(p.level().CalculateScore(), 0) << "a final segment past the whole ink earns nothing";
  // The finger goes on moving and lifts: nothing more.
  p.Hold({0, 0});
  p.Release();
  EXPECT_EQ(p.level().fingerPositions.size(), 3u);
  EXPECT_EQ(p.Emits("CountDown"), 1);
}

TEST(DogLine, TheStrokeBecomesOneBodyOfATenthOfItsLengthInMass) {
  Play p;
  p.Hold({-1.5f, 3});
  p.Hold({0, 3});
  p.Hold({0, 1});  // 1.5 + 2: length 3.5
  auto& rb = *p.level().lineRigid2D;
  EXPECT_EQ(rb.bodyType(), RigidbodyType2D::Kinematic) << "held still while drawn";
  EXPECT_FALSE(rb.simulated());
  ASSERT_EQ(p.level().lineCols.size(), 2u);
  for (auto& c : p.level().lineCols) EXPECT_FALSE(c->enabled()) << "the segments wait for the end";
  // The segments: centred between their points, as long as the step and as
  // thick as the stroke, turned along it.
  BoxCollider2D& down = *p.level().lineCols[1];
  EXPECT_EQ(down.transform()->parent(), p.stroke().transform());
  EXPECT_NEAR(down.transform()->localPosition().x, 0, 1e-4f);
  EXPECT_NEAR(down.transform()->localPosition().y, 2, 1e-4f);
  EXPECT_NEAR(down.size().x, 2, 1e-4f);
  EXPECT_NEAR(down.size().y, p.stroke().startWidth, 1e-4f);
  EXPECT_NEAR(down.transform()->localEulerAngles().z, -90, 1e-3f);
  EXPECT_EQ(down.gameObject()->layer(), p.a().layers().NameToLayer("Line"));
  EXPECT_EQ(down.gameObject()->tag(), "Line");

  p.Release();
  EXPECT_EQ(rb.bodyType(), RigidbodyType2D::Dynamic);
  EXPECT_TRUE(rb.simulated());
  for (auto& c : p.level().lineCols) EXPECT_TRUE(c->enabled());
  p.a().RunFrames(2);
  EXPECT_NEAR(rb.mass(), 0.35f, 1e-4f);
  EXPECT_LT(rb.transform()->position().y, 0) << "it falls";
}

TEST(DogLine, SmoothLineKeepsThePointsAndFillsLongSegments) {
  struct Case {
    const char* what;
    std::vector<Vec3> in;
    float segment;
    std::size_t count;
  };
  const Case cases[] = {
      {"one unit in quarters: three points between", {{0, 0, 0}, {1, 0, 0}}, 0.25f, 5},
      {"closer than two segments: just the two", {{0, 0, 0}, {0.49f, 0, 0}}, 0.25f, 2},
      {"each segment on its own length", {{0, 0, 0}, {1, 0, 0}, {1, 0.5f, 0}}, 0.25f, (1 + 3) + (1 + 1) + 1},
      {"one point", {{2, 3, 0}}, 0.25f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto out = LineSmoother2::SmoothLine(c.in, c.segment);
    ASSERT_EQ(out.size(), c.count);
    EXPECT_EQ(out.front().x, c.in.front().x);
    EXPECT_EQ(out.back().y, c.in.back().y);
  }
  // On a straight, evenly spaced row the curve stays on the row, evenly spaced.
  auto row = LineSmoother2::SmoothLine({{0, 0, 0}, {1, 0, 0}}, 0.25f);
  for (std::size_t i = 0; i < row.size(); ++i) {
    EXPECT_NEAR(row[i].x, 0.25f * static_cast<float>(i), 1e-5f);
    EXPECT_NEAR(row[i].y, 0, 1e-6f);
  }
  // Through a corner the curve bends smoothly: the point between (0,0) and
  // (1,0) with (1,1) next lies below the chord (Catmull-Rom overshoots outward).
  auto bend = LineSmoother2::SmoothLine({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0.5f);
  ASSERT_EQ(bend.size(), 5u);
  EXPECT_LT(bend[1].y, 0);
}

TEST(DogLine, ACurvedLineRunsThroughItsPointsInHierarchyOrder) {
  Play p;
  GameObject* root = p.a().CreateGameObject("Curve");
  root->transform()->SetPosition({1, 1, 0});
  auto* line = root->AddComponent<LineRenderer>();
  auto* curve = root->AddComponent<CurvedLineRenderer2>();
  curve->lineSegmentSize = 0.5f;
  curve->lineWidth = 0.2f;
  // The points: a child, a grandchild under a plain object, then another child.
  auto point = [&](const char* name, Transform* parent, Vec3 local) {
    GameObject* go = p.a().CreateGameObject(name, parent);
    go->transform()->SetLocalPosition(local);
    go->AddComponent<CurvedLinePoint2>();
  };
  point("A", root->transform(), {0, 0, 0});
  GameObject* group = p.a().CreateGameObject("Group", root->transform());
  point("B", group->transform(), {2, 0, 0});
  point("C", root->transform(), {2, 2, 0});
  curve->UpdateLine();
  ASSERT_EQ(curve->linePositions.size(), 3u);
  EXPECT_EQ(curve->linePoints[1]->name(), "B");
  EXPECT_EQ(curve->linePositions[1].x, 3) << "world positions";
  EXPECT_TRUE(line->useWorldSpace);
  EXPECT_EQ(line->startWidth, 0.2f);
  EXPECT_EQ(line->endWidth, 0.2f);
  // 2 units in 0.5 steps: 3 points between each pair.
  ASSERT_EQ(line->positionCount(), 3 + 3 + 3);
  EXPECT_EQ(line->GetPosition(4).x, 3);
  EXPECT_EQ(line->GetPosition(8).y, 3);
}

TEST(DogScore, StarsCountTheThresholdsTheInkStaysWithin) {
  // targetLevels {1, 1, 3.6}: three stars within 3.6, two within 4.6, one within 5.6.
  struct Case {
    float ink;
    int stars;
  };
  const Case cases[] = {{0, 3}, {3.6f, 3}, {3.61f, 2}, {4.6f, 2}, {4.61f, 1}, {5.6f, 1}, {5.61f, 0}};
  Play p;
  for (const Case& c : cases) {
    p.level().curLengthLine = c.ink;
    EXPECT_EQ(p.level().CalculateScore(), c.stars) << c.ink;
  }
}

TEST(DogScore, ABetterReplayAddsOnlyTheDifferenceAndAWorseOneKeepsTheScore) {
  struct Case {
    const char* what;
    int stored;        // stars of level 1 before
    float ink;         // of the new win
    int stored_after;  // stars of level 1 after
    int total_gain;
    bool new_level;
    const char* menu;
  };
  const Case cases[] = {
      {"first win, three stars", 0, 3.2f, 3, 3, true, "win"},
      {"one star before, three now: two more", 1, 3.2f, 3, 2, false, "win"},
      {"three before, one now: the three stay", 3, 5.0f, 3, 0, false, "addMoreStar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Play p;
    if (c.stored > 0) p.profile().SetScoreLevel(1, c.stored);
    int total = p.profile().TotalStar();
    p.level().curLengthLine = c.ink;
    p.bus().EmitWithData(events::EndGame, true);
    p.a().RunFrames(static_cast<int>(1.6f * 60));
    EXPECT_EQ(p.profile().GetScoreLevel(1), c.stored_after);
    EXPECT_EQ(p.profile().TotalStar() - total, c.total_gain);
    EXPECT_EQ(p.profile().CurLevel(), 2) << "the level pointer moves on either way";
    EXPECT_EQ(p.gm().isNewLevel, c.new_level);
    EXPECT_EQ(p.Count("dog.menu", "menu", c.menu), 1);
    EXPECT_EQ(p.Count("sound", "clip", "Win"), 1) << "the offer of stars plays Win, as the win menu does";
  }
}

TEST(DogScore, ACustomLevelScoresThreeAndStoresNothing) {
  Play p;
  p.profile().SetCustomLevel(std::make_shared<CustomLevel>("My level"));
  p.gm().RecycleLevel();
  // Built as the custom-level reader will build one: a level under the controller.
  GameObject* go = Instantiate(p.a(), GameManager2::LevelPath(1));
  ASSERT_NE(go, nullptr);
  p.gm().currentLevel = Ref<LevelBase2>(go->GetComponent<LevelBase2>());
  p.a().RunFrames(2);
  EXPECT_FLOAT_EQ(p.level().maxLengthLine, 300) << "ink without end";
  EXPECT_EQ(p.level().eTypeLevel, eTypeLevel::Difficult);
  p.level().curLengthLine = 250;  // past two thresholds
  int total = p.profile().TotalStar();
  p.bus().EmitWithData(events::EndGame, true);
  p.a().RunFrames(static_cast<int>(1.6f * 60));
  EXPECT_EQ(p.gm().scoreLevel, 3);
  EXPECT_EQ(p.Count("dog.menu", "menu", "win"), 1);
  EXPECT_EQ(p.profile().TotalStar(), total);
  EXPECT_EQ(p.profile().GetScoreLevel(1), 0);
  EXPECT_EQ(p.profile().CurLevel(), 1);
}

TEST(DogDeath, ADogHitAfterAWonCountdownIsHurtButLosesNothing) {
  Play p;
  p.DrawBridge();
  p.a().RunFrames(60);
  p.bus().EmitWithData(events::EndGame, true);  // the countdown ran out
  p.a().RunFrames(1);
  EXPECT_EQ(p.dog().eTypeState, eTypeState::Win);
  p.Hit(p.dog(), CharacterController2::kTagBee, false);
  p.a().RunFrames(3);
  EXPECT_TRUE(p.dog().isDie);
  EXPECT_EQ(p.Animation(p.dog()), "Hurt");
  EXPECT_EQ(p.Count("sound", "clip", "BeeAtk"), 1);
  p.a().RunFrames(90);
  EXPECT_EQ(p.dog().eTypeState, eTypeState::Death);
  EXPECT_EQ(p.Count("sound", "clip", "Dead"), 1);
  EXPECT_EQ(p.Endings(), std::vector<bool>{true}) << "no loss after the win";
  EXPECT_EQ(p.Count("dog.menu", "menu", "lose"), 0);
  EXPECT_EQ(p.Count("dog.menu", "menu", "win"), 1) << "the win sequence had already begun with the dog alive";
}

TEST(DogDeath, ADogStungBeforeTheWinSequenceRunsSpoilsTheWin) {
  Play p;
  p.DrawBridge();
  p.a().RunFrames(30);
  p.dog().isDie = true;  // stung in the countdown's last frame
  p.bus().EmitWithData(events::EndGame, true);
  p.a().RunFrames(120);
  EXPECT_EQ(p.Count("sound", "clip", "Laugh"), 0);
  EXPECT_EQ(p.Count("dog.menu", "menu", "win") + p.Count("dog.menu", "menu", "addMoreStar"), 0);
  EXPECT_EQ(p.profile().CurLevel(), 1);
}

TEST(DogDeath, EachHazardEndsTheLevelOnceWithOneLoseMenu) {
  struct Case {
    const char* tag;
    bool trigger;
    const char* sound;
    bool visible;  // the skeleton still drawn
  };
  const Case cases[] = {
      {CharacterController2::kTagBee, false, "BeeAtk", true},
      {CharacterController2::kTagBoss, false, "DogExplosion", true},
      {CharacterController2::kTagTrapDestroy, true, "DogExplosion", false},
      {CharacterController2::kTagTrapNoDestroy, true, "Dead", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    Play p;
    p.DrawBridge();
    p.a().RunFrames(30);
    p.Hit(p.dog(), c.tag, c.trigger);
    p.a().RunFrames(3);
    EXPECT_TRUE(p.dog().isDie);
    EXPECT_GE(p.Count("sound", "clip", c.sound), 1);
    EXPECT_EQ(p.Endings(), std::vector<bool>{false});
    EXPECT_EQ(p.Emits("StopCountDown"), 1);
    EXPECT_EQ(p.Count("dog.menu", "menu", "lose"), 0) << "the lose menu waits a second";
    p.a().RunFrames(62);
    EXPECT_EQ(p.Count("dog.menu", "menu", "lose"), 1);
    EXPECT_EQ(p.Count("log", "text", "重玩"), 1);
    EXPECT_EQ(p.dog().eTypeState, eTypeState::Death);
    EXPECT_EQ(p.dog().skeletonAnimation->enabled(), c.visible);
    EXPECT_FALSE(p.dog().eyes->gameObject()->activeSelf());
    EXPECT_TRUE(p.level().isEnd);
  }
}

TEST(DogDeath, TwoDogsHitTogetherGiveOneLoss) {
  Play p;
  // A second dog beside the first, found when the level starts anew.
  auto& gm = p.gm();
  gm.RecycleLevel();
  GameObject* go = Instantiate(p.a(), GameManager2::LevelPath(1));
  GameObject* second = Instantiate(p.a(), "Props/Dog/Dog", go->transform());
  second->transform()->SetLocalPosition({1.6f, -0.8f, 0});
  gm.currentLevel = Ref<LevelBase2>(go->GetComponent<LevelBase2>());
  p.a().RunFrames(2);
  ASSERT_EQ(p.level().target.size(), 2u);
  p.DrawBridge();
  p.a().RunFrames(30);
  for (std::size_t i = 0; i < 2; ++i) p.Hit(p.dog(i), CharacterController2::kTagBee, false);
  p.a().RunFrames(3);
  EXPECT_TRUE(p.dog(0).isDie);
  EXPECT_TRUE(p.dog(1).isDie);
  EXPECT_GE(p.Count("sound", "clip", "BeeAtk"), 1) << "one clip at a time within its repeat guard";
  EXPECT_EQ(p.Endings(), std::vector<bool>{false}) << "the second dog heard the first one's loss";
  p.a().RunFrames(70);
  EXPECT_EQ(p.Count("dog.menu", "menu", "lose"), 1);
}

TEST(DogSkin, TheDogsWearTheChosenDogSkinAndIgnoreABeeSkin) {
  Play p;
  auto skin = [&] { return p.dog().skeletonAnimation->skeleton()->skin()->name; };
  EXPECT_EQ(skin(), "Skin1");
  p.profile().SetSkinUsing(4);
  p.bus().SetDataGroup(events::ChangeSkin, {1, 2});  // a bee skin
  p.bus().Emit(events::ChangeSkin);
  EXPECT_EQ(skin(), "Skin1");
  p.bus().SetDataGroup(events::ChangeSkin, {0, 4});
  p.bus().Emit(events::ChangeSkin);
  EXPECT_EQ(skin(), "Skin5");
  // A level built afterwards starts in it.
  p.gm().LoadLevel();
  p.a().RunFrames(2);
  EXPECT_EQ(skin(), "Skin5");
}

TEST(DogSkin, AMenuPreviewWearsTheDogSkinInUseEachTimeItShows) {
  Play p;
  GameObject* canvas = p.a().CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  struct Case {
    eTabSkin tab;
    const char* skin;  // what the preview wears after the skin in use became 6
  };
  for (const Case& c : {Case{eTabSkin::Skin, "Skin7"}, Case{eTabSkin::Bee, "Skin2"}}) {
    SCOPED_TRACE(static_cast<int>(c.tab));
    p.profile().SetSkinUsing(0);
    GameObject* go = p.a().CreateGameObject("Preview", canvas->transform());
    go->SetActive(false);
    auto* graphic = go->AddComponent<SkeletonGraphic>();
    graphic->skeletonData = SkeletonRef{"Skeletons/Dog/Dog"};
    graphic->initialSkin = "Skin2";
    auto* preview = go->AddComponent<SkinPlayerChange2>();
    preview->eTabSkin = c.tab;
    preview->skeletonGraphic = Ref<SkeletonGraphic>(graphic);
    go->SetActive(true);
    EXPECT_EQ(graphic->skeleton()->skin()->name, c.tab == eTabSkin::Skin ? "Skin1" : "Skin2");
    p.profile().SetSkinUsing(6);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(graphic->skeleton()->skin()->name, c.skin);
  }
}

TEST(DogEyes, ThePupilsFollowTheNearestBeeAndStayWhenNoneIsLeft) {
  Play p;
  auto& d = p.dog();
  EXPECT_FALSE(d.eyes->gameObject()->activeSelf()) << "hidden while the dog sits";
  GameObject* near = p.a().CreateGameObject("near bee");
  near->transform()->SetPosition(d.eyes->transform()->parent()->position() + Vec3{0, 2, 0});
  GameObject* far = p.a().CreateGameObject("far bee");
  far->transform()->SetPosition({-2.5f, 4, 0});
  p.level().bees = {Ref<GameObject>(far), Ref<GameObject>(near)};
  // The level's own hive lets out no bee here: the two above are the only ones.
  for (auto& hive : p.level().hives) hive->amountBee = 0;
  p.DrawBridge();
  EXPECT_EQ(d.eTypeState, eTypeState::Scared);
  EXPECT_TRUE(d.eyes->gameObject()->activeSelf());
  p.a().RunFrames(1);
  EXPECT_NEAR(d.eyes->transform()->localPosition().x, 0, 1e-3f);
  EXPECT_NEAR(d.eyes->transform()->localPosition().y, d.eyes->radius, 1e-3f) << "straight up at the near bee";
  // Both bees gone: after the next look the pupils stop where they are.
  p.a().Destroy(near);
  p.a().Destroy(far);
  p.a().RunFrames(static_cast<int>(d.timeResetTarget * 60) + 2);
  EXPECT_TRUE(d.eyes->stopped);
  Vec3 at = d.eyes->transform()->localPosition();
  p.a().RunFrames(30);
  EXPECT_EQ(d.eyes->transform()->localPosition().y, at.y);
}

TEST(DogHint, ShownUntilTheFirstLevelIsPassedAndHiddenByTheFirstSegment) {
  Play p;
  ASSERT_TRUE(p.level().hintObj);
  GameObject& hint = *p.level().hintObj;
  EXPECT_TRUE(hint.activeSelf()) << "best level 1: the hint shows by itself";
  Transform* hand = hint.transform()->GetChild(0);
  Vec3 start = hand->position();
  EXPECT_LT(start.x, -1.4f) << "from the start of the line";
  p.a().RunFrames(60);
  EXPECT_GT(hand->position().x, start.x + 0.5f) << "the hand runs along the line";
  p.a().RunFrames(5 * 60);
  EXPECT_LT(hand->position().x, 1.61f) << "and starts again";
  p.Hold({-2, 3});
  EXPECT_TRUE(hint.activeSelf()) << "a press alone keeps it";
  p.Hold({-1.5f, 3});
  EXPECT_FALSE(hint.activeSelf());
  // Past the first level it waits for the hint button.
  p.profile().SetBestLevel(2);
  p.Load(1);
  EXPECT_FALSE(p.level().hintObj->activeSelf());
  p.level().ShowHint();
  EXPECT_TRUE(p.level().hintObj->activeSelf());
}

TEST(DogLevel, DestroyingALevelGivesItsSegmentsBackAndResetsTheStroke) {
  Play p;
  p.DrawBridge();
  std::size_t segments = p.level().lineCols.size();
  ASSERT_GE(segments, 5u);
  p.a().RunFrames(30);
  p.gm().LoadLevel();  // replay
  p.a().RunFrames(2);
  EXPECT_EQ(ObjectPool2::CountSpawned(p.a(), LevelController2::kLineColliderPath), 0);
  EXPECT_EQ(ObjectPool2::CountPooled(p.a(), LevelController2::kLineColliderPath), static_cast<int>(segments));
  EXPECT_EQ(p.stroke().positionCount(), 1);
  EXPECT_EQ(p.stroke().transform()->position().y, 0) << "back at the origin";
  EXPECT_EQ(p.level().lineRigid2D->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_TRUE(p.level().canControl);
  // The next stroke takes its segments from the pool.
  p.Hold({-1, 3});
  p.Hold({1, 3});
  EXPECT_EQ(ObjectPool2::CountPooled(p.a(), LevelController2::kLineColliderPath), static_cast<int>(segments) - 1);
}

TEST(DogContent, ANumberedLevelNeedsADogAndAHive) {
  auto app = ::pt::test::MakeGameApp(PT_CONTENT_DIR, "");
  auto& reg = app->GetService<ComponentRegistry>();
  auto node = [&](const char* type) {
    TemplateNode n;
    TemplateComponent c;
    c.type = reg.Find(type);
    EXPECT_NE(c.type, nullptr) << type;
    n.components.push_back(c);
    return n;
  };
  struct Case {
    const char* file;
    bool dog, hive;
    std::vector<std::string> errors;  // what each error's reason names, in order
  };
  const Case cases[] = {
      {"/Level/Level9.json", false, false, {"at least one dog", "at least one hive"}},
      {"/Level/Level9.json", true, false, {"at least one hive"}},
      {"/Level/Level9.json", false, true, {"at least one dog"}},
      {"/Level/Level9.json", true, true, {}},
      // A template that is not a numbered level needs neither.
      {"/Demo/DogLevelParts.json", false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.dog ? " dog" : "") + (c.hive ? " hive" : ""));
    TemplateNode root = node("LevelController2");
    root.components[0].file = std::string(PT_CONTENT_DIR) + c.file;
    root.components[0].jsonPath = "/components/0";
    // Dogs and hives count anywhere below the level.
    TemplateNode group;
    if (c.dog) group.children.push_back(node("CharacterController2"));
    if (c.hive) group.children.push_back(node("Hive2"));
    root.children.push_back(group);
    std::vector<ContentError> errors;
    app->GetService<ContentCheckers>().CheckComponents(*app, root, errors);
    ASSERT_EQ(errors.size(), c.errors.size());
    for (std::size_t i = 0; i < errors.size(); ++i)
      EXPECT_NE(errors[i].reason.find(c.errors[i]), std::string::npos) << errors[i].reason;
  }
}

}  // namespace
}  // namespace pt::dog
