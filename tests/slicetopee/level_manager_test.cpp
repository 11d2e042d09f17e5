// The SliceToPee manager in its play scene: the list order and the camera
// target, the one end of a level (win or loss, whoever asks and how often),
// the countdown, goal flags taking characters, the first dig, and the HUD's
// buttons of the mode.
#include "tests/slicetopee/level_fixture.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/terrain/DestructibleSprite.h"
#include "engine/terrain/Terrain.h"
#include "toilet/ui/IngameMenu.h"
#include "toilet/ui/UIManager.h"

namespace pt::toilet::test {
namespace {

using SliceToPee::eDirection;
using SliceToPee::GoalFlag;

struct SliceManager : SliceLevelTest {
  void SetUp() override {
    Open();
    Play();
  }
};

TEST_F(SliceManager, ListFollowsTheWalkingDirectionAndItsLastEntryIsTheCameraTarget) {
  struct Case {
    eDirection dir;
    std::vector<Vec2> at;
    std::vector<int> order;  // indexes of `at`, list order
  };
  // Equal coordinates go after the ones already listed (indexes 1 then 3 below).
  const Case cases[] = {
      {eDirection::Right, {{0, 0}, {2, 0}, {-1, 0}, {2, 5}}, {2, 0, 1, 3}},
      {eDirection::None, {{3, 0}, {1, 0}, {2, 0}}, {1, 2, 0}},
      {eDirection::Left, {{0, 0}, {2, 0}, {-1, 0}, {2, 5}}, {1, 3, 0, 2}},
      {eDirection::Up, {{0, 1}, {0, -2}, {0, 3}}, {1, 0, 2}},
      {eDirection::Down, {{0, 1}, {0, -2}, {0, 3}}, {2, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.dir));
    if (level) app->DestroyImmediate(level);
    auto walkers = Build(c.at, c.dir);
    Start();
    std::vector<PrisonMovement*> want;
    for (int i : c.order) want.push_back(walkers[static_cast<std::size_t>(i)]);
    EXPECT_EQ(List(), want);
    EXPECT_EQ(Manager().GetCharacterTarget(), want.back());
  }
}

TEST_F(SliceManager, CameraStartsOnTheFirstCharacterAndMovesToTheNewLastOneWhenTheTargetDies) {
  auto w = Build({{-2, 0}, {0, 0}, {2, 0}});
  Start();
  // The level starts on characterStarts[0], before any reset.
  EXPECT_EQ(Followed(), w[0]->transform());
  EXPECT_EQ(Cameras().targetFollow.get(), w[0]->transform());
  bus().Emit(events::ResetTargetCamera);
  EXPECT_EQ(Followed(), w[2]->transform());
  w[2]->Die();
  EXPECT_EQ(Followed(), w[1]->transform());
  EXPECT_EQ(Cameras().targetFollow.get(), w[1]->transform());
  EXPECT_TRUE(menus.empty());
  EXPECT_FALSE(Manager().levelEnded());
}

TEST_F(SliceManager, ViewKeepsToTheLevelsSolidCollidersAndCentresOnALevelNarrowerThanTheScreen) {
  auto w = Build({{-2.5f, 0}});
  auto box = [&](const char* name, Vec2 at, Vec2 size, bool trigger) {
    GameObject* go = app->CreateGameObject(name, level->transform());
    go->transform()->SetPosition(at);
    auto* c = go->AddComponent<BoxCollider2D>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
  };
  // Walls 4 units apart (narrower than the 5.625-wide view), a floor, and a
  // trigger and a character far outside them that must not widen the bounds.
  box("WallLeft", {-2, 0}, {0.2f, 12}, false);
  box("WallRight", {2, 0}, {0.2f, 12}, false);
  box("Floor", {0, -5.9f}, {4.2f, 0.2f}, false);
  box("Trigger", {9, 9}, {1, 1}, true);
  Start();
  ASSERT_TRUE(Cameras().virtualCam->bounds.has_value());
  Rect b = *Cameras().virtualCam->bounds;
  EXPECT_NEAR(b.x, -2.1f, 0.05f);
  EXPECT_NEAR(b.x + b.width, 2.1f, 0.05f);
  EXPECT_NEAR(b.y, -6.0f, 0.05f);
  EXPECT_NEAR(b.y + b.height, 6.0f, 0.05f);
  // The character stands near the left wall, yet the view is centred on the level.
  app->RunFrames(2);
  EXPECT_NEAR(Cameras().virtualCam->transform()->position().x, 0, 0.05f);
  // A level with nothing solid leaves the view unbounded.
  app->DestroyImmediate(level);
  Build({{0, 0}});
  Start(false);
  EXPECT_FALSE(Cameras().virtualCam->bounds.has_value());
}

TEST_F(SliceManager, CameraPassingToAPrisonerLosesTheLevelASecondLater) {
  auto w = Build({{-2, 0}, {0, 0}, {2, 0}});
  w[1]->directionInput = PrisonMovement::kPrisoner;
  w[1]->isAllowRun = false;
  Start();
  bus().Emit(events::ResetTargetCamera);
  w[2]->Die();
  EXPECT_EQ(Followed(), w[1]->transform());
  bus().Emit(events::ResetTargetCamera);  // the same target again asks nothing more
  Seconds(0.9f);
  EXPECT_FALSE(Manager().levelEnded());
  // Lost although a free character is still walking.
  Seconds(0.2f);
  EXPECT_TRUE(Manager().levelEnded());
  EXPECT_FALSE(Manager().won());
  EXPECT_FALSE(w[0]->inPlay());
  Seconds(1.1f);
  EXPECT_EQ(menus, std::vector<std::string>{"lose"});
  EXPECT_EQ(Fails(), 1);
}

TEST_F(SliceManager, MissingAndDestroyedStartsAreSkipped) {
  auto w = Build({{-2, 0}, {0, 0}, {2, 0}});
  Controller().characterStarts.insert(Controller().characterStarts.begin(), Ref<PrisonMovement>());
  app->DestroyImmediate(w[0]->gameObject());
  Start();
  EXPECT_EQ(Followed(), w[1]->transform());
  EXPECT_EQ(List(), (std::vector<PrisonMovement*>{w[1], w[2]}));
  // A listed character destroyed without leaving the list is no camera target.
  app->DestroyImmediate(w[2]->gameObject());
  EXPECT_EQ(Manager().GetCharacterTarget(), w[1]);

  // A level with no characters at all: nothing to follow, no crash.
  app->DestroyImmediate(level);
  Build({});
  Start();
  EXPECT_EQ(Followed(), nullptr);
  EXPECT_EQ(Manager().GetCharacterTarget(), nullptr);
  bus().Emit(events::ResetTargetCamera);
  EXPECT_EQ(Followed(), nullptr);
}

TEST_F(SliceManager, LastDeathLosesOnceWithTheMenuAfterASecond) {
  auto w = Build({{0, 0}, {1, 0}});
  Start();
  // Two deaths in one frame, and a stray removal of one no longer listed.
  w[0]->Die();
  w[1]->Die();
  EXPECT_FALSE(Manager().RemoveCharacter(w[1], true));
  EXPECT_TRUE(Manager().levelEnded());
  EXPECT_FALSE(Manager().won());
  Seconds(0.9f);
  EXPECT_TRUE(menus.empty());
  Seconds(0.2f);
  EXPECT_EQ(menus, std::vector<std::string>{"lose"});
  Seconds(2);
  EXPECT_EQ(menus, std::vector<std::string>{"lose"});
  EXPECT_EQ(Fails(), 1);
  EXPECT_EQ(endings, std::vector<bool>{false});
}

TEST_F(SliceManager, RemovingSomeoneNotListedNeverLoses) {
  auto w = Build({{0, 0}});
  Start();
  EXPECT_TRUE(Manager().RemoveCharacter(w[0], false));
  EXPECT_FALSE(Manager().RemoveCharacter(w[0], true));
  EXPECT_FALSE(Manager().RemoveCharacter(nullptr, true));
  Seconds(2);
  EXPECT_FALSE(Manager().levelEnded());
  EXPECT_TRUE(menus.empty());
}

TEST_F(SliceManager, TimeOutWithThreeCharactersShowsOneLoseMenuAndCountsOneLoss) {
  auto w = Build({{0, 0}, {1, 0}, {2, 0}});
  Start();
  // The countdown's end: every character loses by itself, as does the manager.
  bus().EmitWithData(events::EndGame, false);
  app->RunFrames(1);
  for (Walker* x : w) EXPECT_FALSE(x->inPlay());
  Seconds(2);
  EXPECT_EQ(menus, std::vector<std::string>{"lose"});
  EXPECT_EQ(Fails(), 1);
}

TEST_F(SliceManager, AWinAndALossNeverBothEndTheLevel) {
  auto w = Build({{0, 0}});
  Start();
  Manager().WinGame();
  Manager().LoseGame();
  Manager().WinGame();
  Seconds(2);
  EXPECT_EQ(menus, std::vector<std::string>{"win"});
  EXPECT_EQ(UserConfig::Instance(*app).CurLevel(), 2);
  EXPECT_EQ(Fails(), 0);
  EXPECT_EQ(endings, std::vector<bool>{true});
}

TEST_F(SliceManager, CountdownIsTimePlayPlusThreeAndALossStopsIt) {
  auto w = Build({{0, 0}});
  Start();
  Controller().timePlay = 30;
  int shown = -1;
  bus().StartListening(events::CountDown, nullptr, [&] { shown = bus().GetDataInt(events::CountDown); });
  IngameMenu* hud = UIManager::Instance(*app).FindIngameMenu();
  ASSERT_NE(hud, nullptr);
  Manager().OnClientEventHandler(ClientEventType::ShowTimer, {});
  EXPECT_EQ(shown, 33);
  ASSERT_TRUE(hud->countdownRunning());
  w[0]->Die();
  EXPECT_FALSE(hud->countdownRunning());
}

TEST_F(SliceManager, OldCountdownCannotEndAReplayedLevel) {
  auto w = Build({{0, 0}});
  Start();
  Controller().timePlay = -2;  // the HUD counts 1 second
  IngameMenu* hud = UIManager::Instance(*app).FindIngameMenu();
  ASSERT_NE(hud, nullptr);
  Manager().OnClientEventHandler(ClientEventType::ShowTimer, {});
  Seconds(0.5f);
  w[0]->Die();  // lost half a second before the countdown's end
  // The player replays at once: the same level built again.
  app->DestroyImmediate(level);
  auto again = Build({{0, 0}});
  Start(false);
  Seconds(2);
  EXPECT_FALSE(Manager().levelEnded());
  EXPECT_EQ(endings, std::vector<bool>{false});
  EXPECT_TRUE(again[0]->inPlay());
}

TEST_F(SliceManager, TwoCharactersAtOneFlagWithinTheDelayBothLeaveAndTheLevelIsWon) {
  auto w = Build({{0, 0}, {1, 0}});
  GameObject* flagObj = app->CreateGameObject("Flag", level->transform());
  flagObj->transform()->SetPosition({3, 1});
  auto* flag = flagObj->AddComponent<GoalFlag>();
  Start();
  flag->InteractCharacter(*w[0]);
  Seconds(0.5f);
  flag->InteractCharacter(*w[1]);
  EXPECT_EQ(flag->characterInteract.get(), w[1]);
  Seconds(1.1f);  // the first check
  EXPECT_EQ(List(), std::vector<PrisonMovement*>{w[1]});
  EXPECT_FALSE(Manager().levelEnded());
  Seconds(0.5f);  // the second, at 2 s
  EXPECT_TRUE(List().empty());
  EXPECT_TRUE(Manager().won());
  EXPECT_EQ(Followed(), nullptr);
  Seconds(0.3f);
  EXPECT_TRUE(menus.empty());
  Seconds(0.2f);
  EXPECT_EQ(menus, std::vector<std::string>{"win"});
  EXPECT_EQ(Manager().characterHasPee, 2);
}

TEST_F(SliceManager, FlagsTakeTheirOwnSexAndSeatTheCharacter) {
  auto w = Build({{0, 0}, {1, 0}, {2, 0}});
  w[1]->eTypeSex = eTypeSex::Female;
  GameObject* toiletObj = app->CreateGameObject("Toilet", level->transform());
  toiletObj->transform()->SetPosition({4, 1});
  auto* toilet = toiletObj->AddComponent<GoalFlag>();
  GameObject* doorObj = app->CreateGameObject("Door", level->transform());
  doorObj->transform()->SetPosition({-4, 2});
  auto* door = doorObj->AddComponent<GoalFlag>();
  door->eTypeGoal = eTypeGoal::Door;
  Start();
  toilet->InteractCharacter(*w[1]);  // a woman passes a man's toilet by
  EXPECT_TRUE(w[1]->inPlay());
  EXPECT_EQ(toilet->characterInteract.get(), nullptr);
  toilet->InteractCharacter(*w[0]);
  door->InteractCharacter(*w[2]);
  EXPECT_EQ(w[0]->characterAnimator().currentTypeMovement, SliceToPee::eTypeMovement::Win2);  // WinPee
  EXPECT_EQ(w[2]->characterAnimator().currentTypeMovement, SliceToPee::eTypeMovement::Win1);  // Dance
  Vec3 seat = w[0]->transform()->position(), stand = w[2]->transform()->position();
  EXPECT_NEAR(seat.x, 4.15f, 1e-4f);
  EXPECT_NEAR(seat.y, 1.5f, 1e-4f);
  EXPECT_NEAR(stand.x, -4.0f, 1e-4f);
  EXPECT_NEAR(stand.y, 1.45f, 1e-4f);
  Seconds(1.6f);
  // The woman is still walking: no win yet, and the camera is on her.
  EXPECT_EQ(List(), std::vector<PrisonMovement*>{w[1]});
  EXPECT_EQ(Followed(), w[1]->transform());
  EXPECT_FALSE(Manager().levelEnded());
}

TEST_F(SliceManager, FirstDigOverDiggableGroundFreesTheCharacters) {
  auto w = Build({{0, 3}});
  Start();
  auto freeze = RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation;
  EXPECT_EQ(w[0]->GetComponent<Rigidbody2D>()->constraints(), freeze);
  // A block of diggable ground under (0, -2).
  GameObject* ground = app->CreateGameObject("Ground", level->transform());
  ground->SetLayer(app->layers().NameToLayer("Diggable"));
  ground->transform()->SetPosition({0, -2});
  ground->SetActive(false);
  auto* sprite = ground->AddComponent<DestructibleSprite>();
  sprite->outline = {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}};
  sprite->pictureRect = PolygonSet::FromPolygon(sprite->outline).Bounds();
  ground->SetActive(true);
  app->RunFrames(2);
  double before = sprite->area();
  auto screen = [&](Vec2 p) { return Camera::main(*app)->WorldToScreenPoint(Vec3{p, 0}).xy(); };
  Input& in = app->GetService<Input>();
  // Held over the sky: nothing.
  in.PointerDown(screen({0, 4}));
  app->RunFrames(3);
  EXPECT_FALSE(Manager().startPlayGame);
  in.PointerMove(screen({0, -2}));
  app->RunFrames(3);
  EXPECT_TRUE(Manager().startPlayGame);
  EXPECT_EQ(w[0]->GetComponent<Rigidbody2D>()->constraints(), RigidbodyConstraints2D::FreezeRotation);
  EXPECT_LT(sprite->area(), before);
  ASSERT_TRUE(Manager().sliceVFX);
  EXPECT_TRUE(Manager().sliceVFX->isEmitting());
  in.PointerUp(screen({0, -2}));
  app->RunFrames(2);
  EXPECT_FALSE(Manager().sliceVFX->isEmitting());
  // A new level starts frozen and undug again.
  app->DestroyImmediate(level);
  auto again = Build({{0, 3}});
  Start(false);
  EXPECT_FALSE(Manager().startPlayGame);
  EXPECT_EQ(again[0]->GetComponent<Rigidbody2D>()->constraints(), freeze);
}

TEST_F(SliceManager, TutorialGoesOnceTheFingerDragsMoreThanTenPixels) {
  Build({{0, 0}});
  GameObject* tut = app->CreateGameObject("Tutorial", level->transform());
  Start();
  EXPECT_TRUE(Controller().hasTut);
  Input& in = app->GetService<Input>();
  in.PointerDown({500, 900});
  app->RunFrames(1);
  in.PointerMove({508, 900});  // 8 pixels: a tap that wobbles
  app->RunFrames(1);
  EXPECT_TRUE(tut->activeSelf());
  in.PointerUp({508, 900});
  app->RunFrames(1);
  // Released: a move without a press dismisses nothing.
  in.PointerMove({600, 900});
  app->RunFrames(1);
  EXPECT_TRUE(tut->activeSelf());
  in.PointerDown({600, 900});
  app->RunFrames(1);
  in.PointerMove({600, 911});
  app->RunFrames(1);
  EXPECT_FALSE(tut->activeSelf());
  EXPECT_FALSE(Controller().hasTut);
  // A level without one skips it.
  app->DestroyImmediate(level);
  Build({{0, 0}});
  Start();
  EXPECT_FALSE(Controller().hasTut);
}

// A whole level: the boy waits on diggable ground until the first dig, then
// drops through the hole onto the floor, walks into the toilet and wins.
TEST_F(SliceManager, DiggingLetsTheBoyFallAndWalkToTheToilet) {
  auto w = Build({{-3, 1.2f}});
  w[0]->GetComponent<Rigidbody2D>()->SetGravityScale(1);
  auto box = [&](const char* name, Vec2 at, Vec2 size, const char* layer) {
    GameObject* go = app->CreateGameObject(name, level->transform());
    go->SetLayer(app->layers().NameToLayer(layer));
    go->transform()->SetPosition(at);
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    return go;
  };
  box("Floor", {0, -2.5f}, {12, 1}, "Ground");
  // A shelf of diggable ground, walled in on the right: only a hole lets the boy down.
  GameObject* shelf = app->CreateGameObject("Shelf", level->transform());
  shelf->SetLayer(app->layers().NameToLayer("Diggable"));
  shelf->SetActive(false);
  auto* sprite = shelf->AddComponent<DestructibleSprite>();
  sprite->outline = {{-4, -0.5f}, {0, -0.5f}, {0, 0.5f}, {-4, 0.5f}};
  sprite->pictureRect = PolygonSet::FromPolygon(sprite->outline).Bounds();
  shelf->SetActive(true);
  box("Wall", {0.25f, 1}, {0.5f, 2}, "Ground");
  GameObject* toiletObj = box("Toilet", {3, -1.3f}, {0.6f, 1.4f}, "Default");
  toiletObj->GetComponent<Collider2D>()->SetIsTrigger(true);
  toiletObj->AddComponent<GoalFlag>();
  Start();
  Seconds(1);
  EXPECT_NEAR(w[0]->transform()->position().x, -3, 0.05f);  // held until the first dig
  auto screen = [&](Vec2 p) { return Camera::main(*app)->WorldToScreenPoint(Vec3{p, 0}).xy(); };
  Input& in = app->GetService<Input>();
  // The finger sweeps a hole from the shelf's top to its bottom next to the wall.
  in.PointerDown(screen({-1.8f, 0.3f}));
  for (float y : {0.3f, -0.1f, -0.5f})
    for (float x = -1.8f; x <= -0.2f; x += 0.1f) {
      in.PointerMove(screen({x, y}));
      app->RunFrames(1);
    }
  in.PointerUp(screen({-0.2f, -0.5f}));
  Seconds(8);
  EXPECT_TRUE(Manager().won());
  EXPECT_EQ(menus, std::vector<std::string>{"win"});
  EXPECT_EQ(Manager().characterHasPee, 1);
}

// Phones taller than 16:9 see the width a 16:9 screen sees (the view's
// height grows by (h / w) / (16 / 9)); wider ones keep the designed height.
TEST(SliceCamera, TallScreensSeeTheDesignedWidth) {
  struct Case {
    Vec2 screen;
    float size;  // the scene's follow camera has 5
  };
  for (Case c : {Case{{1080, 2400}, 6.25f}, Case{{1080, 1920}, 5}, Case{{1080, 1620}, 5}}) {
    SCOPED_TRACE(c.screen.y);
    struct Fixture : SliceLevelTest {
      void TestBody() override {}
    } f;
    f.Open({2}, 1, c.screen);
    f.Play();
    Camera* cam = Camera::main(*f.app);
    ASSERT_NE(cam, nullptr);
    EXPECT_NEAR(cam->orthographicSize, c.size, 1e-4f);
  }
}

// The HUD picks its buttons by the mode of the level built, also when a
// tried SliceToPee level has already put CurLevel back on a DrawToPee level.
TEST(SliceHud, CoinButtonOnATriedSliceLevel) {
  struct Fixture : SliceLevelTest {
    void TestBody() override {}
  } f;
  f.Open({0, 2}, 2);
  auto& st = VexaTool(*f.app).state();
  st.IsTryLevel = true;
  st.LastLevel = 1;
  st.TryLevel = 2;
  f.Play();
  EXPECT_EQ(UserConfig::Instance(*f.app).CurLevel(), 1);
  EXPECT_EQ(GameManager::Instance(*f.app).eMode, eMode::SliceToPee);
  IngameMenu* hud = UIManager::Instance(*f.app).FindIngameMenu();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->coinBtn && hud->hintBtn);
  EXPECT_TRUE(hud->coinBtn->activeSelf());
  EXPECT_FALSE(hud->hintBtn->activeSelf());
}

}  // namespace
}  // namespace pt::toilet::test
