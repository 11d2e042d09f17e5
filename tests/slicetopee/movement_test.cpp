// SliceToPee characters on small worlds built in the test: static boxes on the
// "Ground" layer, the shipped Boy template on "Character", and a stand-in for
// the level manager that only records what the characters ask of it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/content/Content.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/water/WaterVolume2D.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"
#include "toilet/Events.h"
#include "toilet/modes/slicetopee/PrisonMovement.h"
#include "toilet/profile/UserConfig.h"

namespace pt::toilet::SliceToPee {
namespace {

constexpr int kGround = 11;     // "Ground", named by the CutToPee install
constexpr int kCharacter = 8;   // "Character", named by the DrawToPee install

// The level side as the characters see it: masks, and a record of removals and losses.
class RecordingLevel : public LevelHooks {
 public:
  std::vector<std::pair<std::string, bool>> removed;
  int losses = 0;
  void RemoveCharacter(PrisonMovement& c, bool checkLose) override { removed.push_back({c.gameObject()->name(), checkLose}); }
  void LoseGame() override { ++losses; }
};

// A breakable box that counts its breaks.
class CountingBox : public Component, public IBoxBreak {
 public:
  int breaks = 0;
  void Break() override { ++breaks; }
};

// A waiter that runs the punch's callback after the delay, as the real one does.
class DelayedWaiter : public Component, public IWaiter {
 public:
  float delay = -1;
  void Die(float d, std::function<void()> callback) override {
    delay = d;
    StartSequence(Run(d, std::move(callback)));
  }
  static Seq Run(float d, std::function<void()> callback) {
    co_await Wait(d);
    callback();
  }
};

struct SliceWalk : ::testing::Test {
  test::TempDir data;
  std::unique_ptr<App> app;
  RecordingLevel* level = nullptr;
  std::vector<std::string> warnings;
  int opened = 0;

  // A fresh world (a table's cases call it again: one app at a time holds the data folder).
  void SetUp() override {
    app.reset();
    warnings.clear();
    app = test::MakeGameApp(PT_CONTENT_DIR, (data.path() / ("data" + std::to_string(++opened))).string());
    app->trace().SetSink([this](const nlohmann::json& l) {
      std::string kind = l.value("kind", "");
      if (kind == "log" && l.value("level", "") == "warning") warnings.push_back(l.value("text", ""));
    });
    UserConfig::Instance(*app).Init();
    level = app->CreateGameObject("Level")->AddComponent<RecordingLevel>();
    level->obstacleLayer = LayerMask(1u << kGround);
    level->characterLayer = LayerMask(1u << kCharacter);
  }

  float Step() const { return app->time().fixedDeltaTime(); }
  void Run(float seconds) { app->RunFrames(static_cast<int>(std::lround(seconds * 60))); }

  // A static box of ground centred at `c`, turned `angle` degrees.
  GameObject* Box(Vec2 c, Vec2 size, float angle = 0, const char* name = "Ground") {
    GameObject* g = app->CreateGameObject(name);
    g->SetLayer(kGround);
    g->transform()->SetPosition({c.x, c.y, 0});
    g->transform()->SetLocalRotationZ(angle);
    g->AddComponent<BoxCollider2D>()->SetSize(size);
    return g;
  }
  // A trigger area (on the default layer, as props are).
  GameObject* Area(Vec2 c, Vec2 size, const char* name) {
    GameObject* g = app->CreateGameObject(name);
    g->transform()->SetPosition({c.x, c.y, 0});
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return g;
  }
  // The Boy template with its feet at `feet`.
  PrisonMovement* Character(Vec2 feet, float direction = 1, const char* name = "Boy") {
    GameObject* g = Instantiate(*app, "Props/SliceToPee/Boy");
    EXPECT_NE(g, nullptr);
    g->SetName(name);
    g->transform()->SetPosition({feet.x, feet.y + 0.7f, 0});
    auto* p = g->GetComponent<PrisonMovement>();
    p->directionInput = direction;
    if (direction == PrisonMovement::kPrisoner) p->isAllowRun = false;
    return p;
  }
  GameObject* Floor() { return Box({0, -0.5f}, {40, 1}); }
  static float X(PrisonMovement* p) { return p->transform()->position().x; }
  static float Y(PrisonMovement* p) { return p->transform()->position().y; }
  static std::string Track0(PrisonMovement* p) {
    auto* s = p->characterAnimator().skeleton();
    auto* e = s && s->valid() ? s->state()->GetCurrent(0) : nullptr;
    return e ? e->animationName() : "";
  }
};

// ---------------------------------------------------------------- walking

TEST_F(SliceWalk, WalksOnFlatGroundAtItsSpeedInEitherDirection) {
  Floor();
  for (float direction : {1.0f, -1.0f}) {
    SCOPED_TRACE(direction);
    auto* p = Character({direction * -5, 0}, direction, direction > 0 ? "Right" : "Left");
    Run(0.5f);
    float x0 = X(p), y0 = Y(p);
    Run(1.0f);
    EXPECT_NEAR(X(p) - x0, direction * p->movementSpeed, 0.05f);
    EXPECT_NEAR(Y(p), y0, 0.01f);
    EXPECT_TRUE(p->isGrounded);
    EXPECT_EQ(p->characterAnimator().currentTypeMovement, eTypeMovement::Run);
    EXPECT_EQ(Track0(p), "Run");
    app->Destroy(p->gameObject());
    app->RunFrames(1);
  }
}

TEST_F(SliceWalk, TurningLeftMirrorsTheSkeletonAndPointsTheProbesBack) {
  Floor();
  auto* p = Character({0, 0}, 1);
  Run(0.2f);
  auto* skeleton = p->characterAnimator().skeleton();
  ASSERT_NE(skeleton, nullptr);
  EXPECT_FALSE(skeleton->flipX());
  for (auto& probe : p->raycastCheckers) {
    EXPECT_EQ(probe->eDirection, eDirection::Right);
    EXPECT_GT(probe->offsetX, 0);
  }
  p->directionInput = -1;
  Run(0.2f);
  EXPECT_TRUE(skeleton->flipX());
  for (auto& probe : p->raycastCheckers) {
    EXPECT_EQ(probe->eDirection, eDirection::Left);
    EXPECT_LT(probe->offsetX, 0);
  }
  for (auto& probe : p->circleCastCheckers) EXPECT_EQ(probe->eDirection, eDirection::Left);
  EXPECT_LT(p->GetVelocity().x, 0);
}

TEST_F(SliceWalk, AWallStopsItAndADirectionTriggerTurnsIt) {
  Floor();
  Box({4, 1.5f}, {1, 3}, 0, "Wall");  // its face at x = 3.5
  // No trigger: it walks up to the wall and stays facing it.
  auto* p = Character({0, 0}, 1);
  Run(3);
  EXPECT_LT(X(p), 3.5f - 0.25f + 0.01f);
  EXPECT_GT(X(p), 2.0f);
  EXPECT_EQ(p->directionInput, 1);
  EXPECT_TRUE(p->isObstacleBlocked);
  app->Destroy(p->gameObject());
  // A trigger before the wall turns it round.
  GameObject* turn = Area({2.5f, 0.7f}, {0.2f, 1.4f}, "TurnLeft");
  turn->AddComponent<TriggerMovement>()->eDirection = eDirection::Left;
  auto* q = Character({0, 0}, 1, "Turner");
  Run(2);
  EXPECT_EQ(q->directionInput, -1);
  EXPECT_EQ(q->amountTriggerMovement, 1);
  EXPECT_LT(q->GetVelocity().x, 0);
  EXPECT_LT(X(q), 2.5f);
}

TEST_F(SliceWalk, StopsBehindAnotherCharacterAndPausesWithFriction) {
  Floor();
  auto* stander = Character({3, 0}, 0, "Stander");
  auto* walker = Character({0, 0}, 1, "Walker");
  bool paused = false, frictionWhilePaused = true;
  float closest = 1e9f;
  for (int i = 0; i < 180; ++i) {
    app->RunFrames(1);
    closest = std::min(closest, X(stander) - X(walker));
    if (!walker->isAllowRun) {
      paused = true;
      auto m = walker->rb->sharedMaterial();
      frictionWhilePaused = frictionWhilePaused && m && m->friction == walker->frictionMaterial->friction;
    }
  }
  EXPECT_TRUE(paused);
  EXPECT_TRUE(frictionWhilePaused);
  // It may bump into the other one while braking, never through it, and it never turns.
  EXPECT_GT(closest, 0.45f);
  EXPECT_EQ(walker->directionInput, 1);
  EXPECT_LT(X(stander) - X(walker), 1.0f);  // it stays behind, close
}

TEST_F(SliceWalk, TwoCharactersHeadOnBothWaitAndNeitherTurns) {
  Floor();
  auto* a = Character({-2, 0}, 1, "A");
  auto* b = Character({2, 0}, 1, "B");
  app->RunFrames(1);
  b->directionInput = -1;  // a turn, so its probes look the way it walks
  Run(3);
  EXPECT_EQ(a->directionInput, 1);
  EXPECT_EQ(b->directionInput, -1);
  EXPECT_LT(X(a), X(b) - 0.5f);
  EXPECT_NEAR(X(a) + X(b), 0, 0.3f);
}

TEST_F(SliceWalk, ALeftWalkerFromTheStartKeepsItsTemplateFacing) {
  Floor();
  auto* p = Character({0, 0}, -1);
  Run(0.2f);
  // Its facing starts as "right" in the flip's terms, so nothing turns it:
  // the skeleton keeps the template's facing and the probes still look right.
  EXPECT_FALSE(p->characterAnimator().skeleton()->flipX());
  for (auto& probe : p->raycastCheckers) EXPECT_EQ(probe->eDirection, eDirection::Right);
  p->directionInput = 1;
  Run(0.1f);
  p->directionInput = -1;
  Run(0.1f);
  EXPECT_TRUE(p->characterAnimator().skeleton()->flipX());
  for (auto& probe : p->raycastCheckers) EXPECT_EQ(probe->eDirection, eDirection::Left);
}

// A ramp from the floor at x = 2 rising at `angle`, then a shelf on top.
TEST_F(SliceWalk, WalksUpGentleSlopesButNotSteepOnes) {
  struct Case {
    float angle;
    bool climbs;
  };
  for (Case c : {Case{25, true}, Case{40, true}, Case{65, false}}) {
    SCOPED_TRACE(c.angle);
    SetUp();
    Floor();
    float rad = c.angle * kDeg2Rad, run = 1.5f / std::tan(rad), len = 1.5f / std::sin(rad);
    // A thin plank from (2, 0) to (2 + run, 1.5), then the shelf.
    Vec2 mid{2 + run * 0.5f, 0.75f};
    Vec2 n{-std::sin(rad), std::cos(rad)};
    Box(mid - n * 0.05f, {len, 0.1f}, c.angle, "Ramp");
    Box({2 + run + 5, 0.75f}, {10, 1.5f}, 0, "Shelf");
    auto* p = Character({0, 0}, 1);
    Run(5);
    if (c.climbs) {
      EXPECT_GT(Y(p), 1.5f + 0.6f);
      EXPECT_GT(X(p), 2 + run);
    } else {
      EXPECT_LT(Y(p), 1.5f);
      EXPECT_LT(X(p), 2 + run);
      EXPECT_FALSE(p->canWalkOnSlope);
    }
  }
}

TEST_F(SliceWalk, FallsWhereTheGroundEndsAndRunsAgainOnLanding) {
  Box({-3, 2.5f}, {6, 1});  // a ledge, top at y = 3, ending at x = 0
  Floor();
  auto* p = Character({-2, 3}, 1);
  std::vector<eTypeMovement> states{eTypeMovement::Flying};  // the animator's first state
  float airSpeed = 0;
  for (int i = 0; i < 240; ++i) {
    app->RunFrames(1);
    auto s = p->characterAnimator().currentTypeMovement;
    if (states.empty() || states.back() != s) states.push_back(s);
    if (s == eTypeMovement::Falling) airSpeed = p->GetVelocity().x;
  }
  EXPECT_EQ(states, (std::vector<eTypeMovement>{eTypeMovement::Flying, eTypeMovement::Run, eTypeMovement::Falling, eTypeMovement::Run}));
  EXPECT_NEAR(airSpeed, p->movementSpeed, 1e-3f);
  EXPECT_NEAR(Y(p), 0.7f, 0.05f);
  EXPECT_TRUE(p->isGrounded);
}

TEST_F(SliceWalk, StandingOnABreakableBoxBreaksIt) {
  Floor();
  GameObject* box = Box({0, 0.25f}, {1.5f, 0.5f}, 0, "Box");
  auto* counter = box->AddComponent<CountingBox>();
  Character({0, 0.5f}, 0);
  Run(0.1f);
  EXPECT_GT(counter->breaks, 0);
}

// ---------------------------------------------------------------- props

TEST_F(SliceWalk, ClimbsALadderAtAFifthOfASecondPerUnit) {
  for (float height : {1.0f, 3.0f}) {
    SCOPED_TRACE(height);
    SetUp();
    Floor();
    Box({6.5f, height * 0.5f}, {5, height}, 0, "Top");  // a block from x = 4, `height` high
    // The ladder against its face, as high as the block; the climb ends a
    // little above it, so the character steps onto the top.
    GameObject* ladderObject = Area({4.3f, height * 0.5f}, {0.7f, height}, "Ladder");
    auto* ladder = ladderObject->AddComponent<Ladder>();
    ladder->finishPositionY = height + 1;
    auto* p = Character({0, 0}, 1);
    int start = -1, end = -1;
    float startY = 0, climbX = 0;
    for (int i = 0; i < 400 && end < 0; ++i) {
      app->RunFrames(1);
      if (start < 0 && p->isClimpUp) {
        start = i;
        startY = Y(p);
        climbX = X(p);
        EXPECT_EQ(p->characterAnimator().currentTypeMovement, eTypeMovement::Climb);
      }
      if (start >= 0 && end < 0 && !p->isClimpUp) end = i;
    }
    ASSERT_GE(start, 0);
    ASSERT_GT(end, start);
    EXPECT_NEAR(climbX, 4.3f - 0.7f, 1e-3f);
    float expected = std::abs(ladder->finishPositionY - startY) * PrisonMovement::kClimbSecondsPerUnit;
    EXPECT_NEAR((end - start) / 60.0f, expected, 2.0f / 60);
    EXPECT_TRUE(p->isAllowRun);
    EXPECT_EQ(p->characterAnimator().currentTypeMovement, eTypeMovement::Grounded);
    Run(1.5f);
    EXPECT_NEAR(Y(p), height + 0.7f, 0.1f);  // walked off onto the top
    EXPECT_GT(X(p), 4.5f);
  }
}

TEST_F(SliceWalk, ATeleportPutsItBeyondTheExit) {
  Floor();
  GameObject* exit = app->CreateGameObject("Exit");
  exit->transform()->SetPosition({10, 0.7f, 0});
  exit->transform()->SetLocalScale({-1, 1, 1});  // the exit faces left
  GameObject* gate = Area({2, 0.7f}, {0.2f, 1.4f}, "Teleport");
  gate->AddComponent<Teleport>()->outTf = Ref<Transform>(exit->transform());
  auto* p = Character({0, 0}, 1);
  float lastX = 0;
  bool jumped = false;
  for (int i = 0; i < 120 && !jumped; ++i) {
    app->RunFrames(1);
    jumped = X(p) > 5;
    if (!jumped) lastX = X(p);
  }
  ASSERT_TRUE(jumped);
  EXPECT_LT(lastX, 2.5f);
  EXPECT_NEAR(X(p), 10 - 2, 0.1f);
  EXPECT_NEAR(Y(p), 0.7f, 0.05f);
}

TEST_F(SliceWalk, WindLiftsItAndWalkingWaitsUntilItLeaves) {
  Floor();
  GameObject* wind = Area({3, 3}, {1, 6}, "Wind");
  wind->AddComponent<WindZone>()->force = {0, 0.4f};  // more than gravity's pull per step
  auto* p = Character({0, 0}, 1);
  float peak = 0;
  bool flew = false;
  for (int i = 0; i < 300; ++i) {
    app->RunFrames(1);
    peak = std::max(peak, Y(p));
    if (p->isInWindZone) {
      flew = true;
      EXPECT_EQ(p->characterAnimator().currentTypeMovement, eTypeMovement::Flying);
    }
  }
  EXPECT_TRUE(flew);
  EXPECT_GT(peak, 3);
}

TEST_F(SliceWalk, SwimsAtThreeQuartersOfItsSpeedAtTheSurface) {
  Box({-4, -0.5f}, {8, 1});     // bank, top y = 0, to x = 0
  Box({5, -5.5f}, {10, 1});     // pool bottom at y = -5
  Box({10.5f, -2}, {1, 8});     // far wall
  GameObject* pool = Area({5, -2.5f}, {10, 5}, "Pool");  // surface at y = 0
  pool->AddComponent<Water>();
  auto* water = pool->AddComponent<WaterVolume2D>();
  water->colliderMask = LayerMask(1u << kGround);  // the characters swim by themselves
  auto* p = Character({-1, 0}, 1);
  Run(1.5f);
  ASSERT_TRUE(p->isSwimming);
  EXPECT_EQ(p->characterAnimator().currentTypeMovement, eTypeMovement::Swim);
  float x0 = X(p);
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 60; ++i) {
    app->RunFrames(1);
    low = std::min(low, Y(p));
    high = std::max(high, Y(p));
  }
  EXPECT_NEAR(X(p) - x0, p->movementSpeed * 0.75f, 0.05f);
  EXPECT_GT(low, -1.0f);  // afloat, far from the bottom
  EXPECT_LT(high, 0.6f);
}

TEST_F(SliceWalk, PunchingAWaiterWaitsForItsDeathThenWalksOn) {
  Floor();
  GameObject* w = Area({2, 0.7f}, {0.3f, 1.4f}, "Waiter");
  w->SetTag("Waiter");
  auto* waiter = w->AddComponent<DelayedWaiter>();
  auto* p = Character({0, 0}, 1);
  for (int i = 0; i < 120 && waiter->delay < 0; ++i) app->RunFrames(1);
  ASSERT_FLOAT_EQ(waiter->delay, PrisonMovement::kPunchDelay);
  EXPECT_FALSE(p->isAllowRun);
  Run(0.2f);
  EXPECT_TRUE(p->isAllowRun);
  EXPECT_EQ(p->characterAnimator().currentTypeMovement, eTypeMovement::Run);
}

TEST_F(SliceWalk, CarryingABombDriftsOnUntilItGoesOff) {
  Floor();
  auto* p = Character({0, 0}, 1);
  Run(0.5f);
  p->CarryBomb();
  EXPECT_TRUE(p->isCarrying);
  EXPECT_EQ(p->characterAnimator().currentTypeMovement, eTypeMovement::Carry);
  EXPECT_EQ(Track0(p), "Run");  // the carrying pose goes over the walk
  p->directionInput = -1;        // walking is suspended: a trigger now changes nothing yet
  float x0 = X(p);
  Run(0.5f);
  EXPECT_GT(X(p), x0 + 0.5f);
  p->ExitBomb();
  EXPECT_FALSE(p->isCarrying);
  EXPECT_EQ(p->characterAnimator().currentTypeMovement, eTypeMovement::Run);
  Run(0.5f);
  EXPECT_NEAR(p->GetVelocity().x, -p->movementSpeed, 0.05f);
}

// ---------------------------------------------------------------- rescue and the end

TEST_F(SliceWalk, AFreeCharacterRescuesAPrisonerWhoWalksAtNormalSpeed) {
  Floor();
  GameObject* help = app->CreateGameObject("Help");
  auto* prisoner = Character({3, 0}, PrisonMovement::kPrisoner, "Prisoner");
  prisoner->helpVFX = Ref<GameObject>(help);
  auto* rescuer = Character({0, 0}, 1, "Rescuer");
  for (int i = 0; i < 180 && prisoner->directionInput != 1; ++i) app->RunFrames(1);
  ASSERT_EQ(prisoner->directionInput, 1);
  EXPECT_FALSE(help->activeSelf());
  EXPECT_EQ(prisoner->characterAnimator().currentTypeMovement, eTypeMovement::Rescue);
  EXPECT_EQ(rescuer->characterAnimator().currentTypeMovement, eTypeMovement::Rescue);
  float rescuerX = X(rescuer);
  Run(0.6f);
  EXPECT_TRUE(prisoner->isAllowRun);
  Run(0.5f);
  // The prisoner walks at its own speed (it took the rescuer's direction, not
  // a prisoner's mark), and the rescuer walks on behind it.
  EXPECT_NEAR(prisoner->GetVelocity().x, prisoner->movementSpeed, 0.05f);
  Run(1);
  EXPECT_GT(X(rescuer), rescuerX + 0.5f);
  EXPECT_LT(X(rescuer), X(prisoner));
}

TEST_F(SliceWalk, PrisonersTouchingEachOtherStayPrisoners) {
  Floor();
  auto* a = Character({0, 0}, PrisonMovement::kPrisoner, "A");
  auto* b = Character({0.4f, 2}, PrisonMovement::kPrisoner, "B");  // drops onto A
  Run(2);
  for (auto* p : {a, b}) {
    EXPECT_EQ(p->directionInput, PrisonMovement::kPrisoner);
    EXPECT_FALSE(p->isAllowRun);
    EXPECT_EQ(p->newVelocity.x, 0);  // the walking logic never moved it
  }
  // And a direct call between prisoners changes nothing either.
  a->SavePrison(*b);
  Run(1);
  EXPECT_EQ(b->directionInput, PrisonMovement::kPrisoner);
  EXPECT_FALSE(b->isAllowRun);
}

TEST_F(SliceWalk, AWonCharacterStaysStillWhenItsPauseOrRescueEnds) {
  Floor();
  auto* paused = Character({-5, 0}, 1, "Paused");
  auto* rescuer = Character({0, 0}, 1, "Rescuer");
  auto* prisoner = Character({0.6f, 0}, PrisonMovement::kPrisoner, "Prisoner");
  auto* carrier = Character({-8, 0}, 1, "Carrier");
  auto* climber = Character({8, 0}, 1, "Climber");
  GameObject* w = app->CreateGameObject("Waiter");
  auto* waiter = w->AddComponent<DelayedWaiter>();
  auto* puncher = Character({-12, 0}, 1, "Puncher");
  Run(0.1f);
  paused->ResetVelocity();
  rescuer->SavePrison(*prisoner);
  ASSERT_EQ(prisoner->directionInput, 1);
  carrier->CarryBomb();
  climber->ClimbUp(Y(climber) + 1);
  puncher->PunchWaiter(*waiter);
  paused->WinPee();
  rescuer->Dance();
  prisoner->WinPee();
  carrier->Dance();
  climber->Dance();
  puncher->Dance();
  carrier->ExitBomb();  // the bomb goes off after the goal took the character
  Run(1);
  for (auto* p : {paused, rescuer, prisoner, carrier, climber, puncher}) {
    SCOPED_TRACE(p->gameObject()->name());
    EXPECT_FALSE(p->isAllowRun);
    EXPECT_FALSE(p->inPlay());
  }
  EXPECT_EQ(level->characterHasPee, 2);
  // Won characters are not free: they rescue nobody.
  auto* late = Character({-3, 0}, PrisonMovement::kPrisoner, "Late");
  rescuer->SavePrison(*late);
  EXPECT_EQ(late->directionInput, PrisonMovement::kPrisoner);
}

TEST_F(SliceWalk, DelayedWorkEndsWithTheCharacter) {
  Floor();
  auto* loser = Character({-6, 0}, 1, "Loser");
  auto* punched = Character({-2, 0}, 1, "Puncher");
  auto* paused = Character({2, 0}, 1, "Paused");
  auto* rescuer = Character({6, 0}, 1, "Rescuer");
  auto* prisoner = Character({6.6f, 0}, PrisonMovement::kPrisoner, "Prisoner");
  GameObject* w = app->CreateGameObject("Waiter");
  auto* waiter = w->AddComponent<DelayedWaiter>();
  Run(0.1f);
  loser->Lose(1);
  punched->PunchWaiter(*waiter);
  paused->ResetVelocity();
  rescuer->SavePrison(*prisoner);
  for (auto* p : {loser, punched, paused, rescuer}) p->Die();
  app->RunFrames(1);
  Run(2);  // past every delay: nothing of the dead characters runs
  EXPECT_EQ(level->losses, 0);
  EXPECT_EQ(app->FindObjectsOfType<PrisonMovement>().size(), 1u);
  EXPECT_EQ(level->removed.size(), 4u);
  for (auto& [name, checkLose] : level->removed) EXPECT_TRUE(checkLose) << name;
  // The rescue's wait belonged to the rescuer: the prisoner it had started
  // freeing is held until someone else comes.
  EXPECT_FALSE(prisoner->isAllowRun);
}

TEST_F(SliceWalk, LosingAtTheEndSparesWinnersAndPausedCharacters) {
  Floor();
  auto* walker = Character({-6, 0}, 1, "Walker");
  auto* prisoner = Character({-3, 0}, PrisonMovement::kPrisoner, "Prisoner");
  auto* winner = Character({3, 0}, 1, "Winner");
  auto* paused = Character({6, 0}, 1, "Paused");
  Run(0.1f);
  winner->Dance();
  paused->ResetVelocity();
  app->GetService<GameEventBus>().EmitWithData(events::EndGame, false);
  app->RunFrames(1);
  EXPECT_EQ(walker->characterAnimator().currentTypeMovement, eTypeMovement::Lose);
  EXPECT_EQ(prisoner->characterAnimator().currentTypeMovement, eTypeMovement::Lose);
  EXPECT_EQ(winner->characterAnimator().currentTypeMovement, eTypeMovement::Win1);
  EXPECT_NE(paused->characterAnimator().currentTypeMovement, eTypeMovement::Lose);
  // The two that lost each told the level (which ends once, whoever asks).
  EXPECT_EQ(level->losses, 2);
}

TEST_F(SliceWalk, FindsTheCharacterOfAChildColliderAndNothingElse) {
  auto* p = Character({0, 0}, 0);
  GameObject* hand = app->CreateGameObject("Hand", p->transform());
  auto* handCollider = hand->AddComponent<CircleCollider2D>();
  GameObject* stray = app->CreateGameObject("Stray");
  stray->SetTag("Player");
  auto* strayCollider = stray->AddComponent<CircleCollider2D>();
  app->RunFrames(1);
  EXPECT_EQ(PrisonMovement::Of(p->cc.get()), p);
  EXPECT_EQ(PrisonMovement::Of(handCollider), p);
  EXPECT_EQ(PrisonMovement::Of(strayCollider), nullptr);
  EXPECT_EQ(PrisonMovement::Of(static_cast<Collider2D*>(nullptr)), nullptr);
}

TEST_F(SliceWalk, AMissingAnimationPlaysIdleAndIsLoggedOnce) {
  auto* p = Character({0, 0}, 0);
  app->RunFrames(1);
  auto& animator = p->characterAnimator();
  bool hasFalling = animator.skeleton()->skeleton()->data().FindAnimation("Falling") != nullptr;
  animator.ChangeState(eTypeMovement::Falling);
  animator.ChangeState(eTypeMovement::Run);
  animator.ChangeState(eTypeMovement::Falling);
  if (hasFalling) {
    EXPECT_EQ(Track0(p), "Falling");
    return;
  }
  EXPECT_EQ(Track0(p), "Idle");
  int logged = 0;
  for (auto& w : warnings) logged += w.find("\"Falling\"") != std::string::npos;
  EXPECT_EQ(logged, 1);
}

}  // namespace
}  // namespace pt::toilet::SliceToPee
