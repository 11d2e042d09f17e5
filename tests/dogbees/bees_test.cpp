// The dog game's bees: the hives' release, the choice of a dog, the chase's
// aims and bounces, the crawl along the line, and how the level starts,
// stops and clears them. Levels from tools/levels/dog_levels.py: level 4 is
// flat ground (top at y -1.5) with the dog at (0.3, -1.5), a hive of four at
// (-2, 1.5) and a ceiling from y 2.5; level 8 adds the queen at (1.7, 1.6).
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/Scenes.h"
#include "core/Core.h"
#include "dog/Events.h"
#include "dog/manager/GameManager2.h"
#include "dog/manager/Scenes2.h"
#include "dog/play/Bee2.h"
#include "dog/play/BeeChase2.h"
#include "dog/play/BeeQueen2.h"
#include "dog/play/Bullet2.h"
#include "dog/play/CharacterController2.h"
#include "dog/play/Hive2.h"
#include "dog/play/LevelController2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/LevelFlow2.h"
#include "engine/object/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"

namespace pt::dog {
namespace {

constexpr float kFrame = 1.0f / 60;

struct Bees {
  ::pt::test::TempDir dir;
  std::vector<json> trace;
  std::unique_ptr<App> app;

  explicit Bees(int level = 4) {
    app = ::pt::test::MakeGameApp(PT_CONTENT_DIR, (dir.path() / "data").string());
    InstallScenes(*app);
    app->trace().SetSink([this](const json& l) { trace.push_back(l); });
    app->scenes().LoadScene(kLoadingScene2);
    EXPECT_TRUE(app->RunUntil([&] { return app->scenes().activeScene().name == kGameplayScene; }, 240));
    app->RunFrames(2);
    if (!gm().currentLevel) {
      StartLevelWithHud(*app);
      app->RunFrames(2);
    }
    Load(level);
  }
  App& a() { return *app; }
  GameManager2& gm() { return *GameManager2::Find(*app); }
  LevelController2& level() {
    auto* l = dynamic_cast<LevelController2*>(gm().currentLevel.get());
    EXPECT_NE(l, nullptr);
    return *l;
  }
  CharacterController2& dog() { return *level().target.at(0); }
  void Load(int n) {
    UserConfig2::Instance(*app).SetCurLevel(n);
    gm().LoadLevel();
    app->RunFrames(2);
  }
  void RunSeconds(float s) { app->RunFrames(static_cast<int>(std::lround(s / kFrame))); }
  void Draw(const std::vector<Vec2>& points) {
    for (Vec2 p : points) {
      level().FingerHeld(p);
      app->RunFrames(1);
    }
    level().FingerReleased();
    app->RunFrames(1);
  }
  // The dome of level 4's solution: an arch over the dog from ground to ground.
  void DrawDome(float cx = 0.3f, float rx = 1.2f, float ry = 2.0f) {
    std::vector<Vec2> points;
    for (int i = 0; i <= 20; ++i) {
      float t = 3.14159265f * (1 - i / 20.0f);
      points.push_back({cx + rx * std::cos(t), -1.5f + ry * std::sin(t)});
    }
    Draw(points);
  }
  std::vector<Bee2*> LiveBees() {
    std::vector<Bee2*> out;
    for (auto& b : level().bees)
      if (b)
        if (auto* bee = b->GetComponent<Bee2>()) out.push_back(bee);
    return out;
  }
  // A bee of the pool placed at `at`, launched with no drifting phase at a
  // slow speed, so its aims can be watched before it reaches anything.
  Bee2* Launch(Vec2 at, float speed = 0.5f, bool followPath = false, int id = 0) {
    if (!ObjectPool2::HasPool(*app, Bee2::kTemplate)) ObjectPool2::CreatePool(*app, Bee2::kTemplate);
    GameObject* go = ObjectPool2::Spawn(*app, Bee2::kTemplate, level().transform(), Vec3{at, 0}, 0);
    EXPECT_NE(go, nullptr);
    go->transform()->SetPosition({at, 0});
    auto* bee = go->GetComponent<Bee2>();
    bee->FlyToTarget(level(), {0, 0}, level().target, true, 0, followPath, id);
    bee->speed = speed;
    return bee;
  }
  std::vector<bool> Endings() {
    std::vector<bool> out;
    for (auto& l : trace)
      if (l.value("kind", "") == "bus" && l.value("name", "") == "EndGame" && l.contains("data"))
        out.push_back(l["data"].get<bool>());
    return out;
  }
  // The sound clip played so many times.
  int Count(const std::string& clip) {
    int n = 0;
    for (auto& l : trace) n += l.value("kind", "") == "sound" && l.value("clip", "") == clip;
    return n;
  }
  int Menus(const std::string& menu) {
    int n = 0;
    for (auto& l : trace) n += l.value("kind", "") == "dog.menu" && l.value("menu", "") == menu;
    return n;
  }
  GameObject* Stone(Vec2 at, Vec2 size) {
    GameObject* go = app->CreateGameObject("Stone");
    go->SetLayer(app->layers().NameToLayer("BlockLine"));
    go->transform()->SetPosition({at, 0});
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    return go;
  }
};

float Heading(Vec2 v) { return std::atan2(v.y, v.x); }

TEST(DogHive, ReleasesItsBeesOneByOneThroughItsDoorway) {
  struct Case {
    const char* kind;
    int level;
    eTypeLevel type;
  };
  for (Case c : {Case{"Easy", 4, eTypeLevel::Easy}, Case{"Difficult", 4, eTypeLevel::Difficult}}) {
    SCOPED_TRACE(c.kind);
    Bees b(c.level);
    b.level().eTypeLevel = c.type;
    ASSERT_EQ(b.level().GetAmountHive(), 1);
    Hive2& hive = *b.level().hives[0];
    ASSERT_EQ(hive.amountBee, 4);
    EXPECT_TRUE(b.LiveBees().empty()) << "no bee before the drawing ends";
    b.level().EndDraw();
    // The first at once, then one every 0.1 s (looked at halfway between two).
    std::vector<std::size_t> counts;
    b.RunSeconds(0.05f);
    for (int step = 0; step < 5; ++step) {
      counts.push_back(b.LiveBees().size());
      b.RunSeconds(0.1f);
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2, 3, 4, 4}));
    auto bees = b.LiveBees();
    ASSERT_EQ(bees.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      Bee2& bee = *bees[static_cast<std::size_t>(i)];
      EXPECT_EQ(bee.ID, i) << "in release order";
      // Only even bees of a Difficult level may crawl along the line.
      EXPECT_EQ(bee.flyFollowPath, c.type == eTypeLevel::Difficult && i % 2 == 0) << i;
      EXPECT_FLOAT_EQ(bee.speed, c.type == eTypeLevel::Difficult ? 4.5f : 4.0f);
      EXPECT_EQ(bee.targetTF.get(), b.dog().transform());
    }
    // Drifting out of the doorway for its first second (to the right: the
    // hive is mirrored, its doorway towards the middle).
    Bee2& last = *bees.back();
    EXPECT_TRUE(last.start);
    EXPECT_NEAR(last.rb->velocity().x, 1, 1e-4f);
    EXPECT_LE(std::abs(last.rb->velocity().y), Hive2::kLaunchSpread + 1e-4f);
  }
}

TEST(DogHive, TheHivesOnBothSidesLetTheirBeesOutTowardsTheMiddle) {
  Bees b(5);  // level 5: a mirrored hive on the left, a plain one on the right
  ASSERT_EQ(b.level().GetAmountHive(), 2);
  b.level().EndDraw();
  b.a().RunFrames(1);
  auto bees = b.LiveBees();
  ASSERT_EQ(bees.size(), 2u);
  for (Bee2* bee : bees) {
    float x = bee->transform()->position().x;
    EXPECT_LT(x * bee->rb->velocity().x, 0) << "from x " << x;
  }
}

TEST(DogBeeChoice, ClosestTakesTheNearestDogAndRandomAnyOfThem) {
  Bees b;
  auto dogAt = [&](Vec2 p) {
    GameObject* go = b.a().CreateGameObject("dog");
    go->transform()->SetPosition({p, 0});
    return Ref<CharacterController2>(go->AddComponent<CharacterController2>());
  };
  std::vector<Ref<CharacterController2>> dogs = {dogAt({3, 0}), dogAt({1, 0}), dogAt({-1, 0})};
  Random random(7);
  // The nearest; of two equally near, the first.
  EXPECT_EQ(chase::PickDog(random, eTypeBeeFind::Closest, {0.9f, 0}, dogs), dogs[1]->transform());
  EXPECT_EQ(chase::PickDog(random, eTypeBeeFind::Closest, {0, 0}, dogs), dogs[1]->transform());
  // At random: every dog in turn, from the seeded generator.
  std::set<Transform*> picked;
  for (int i = 0; i < 60; ++i) picked.insert(chase::PickDog(random, eTypeBeeFind::Random, {0.9f, 0}, dogs));
  EXPECT_EQ(picked.size(), 3u);
  // With one dog, Random is Closest; with none, there is nothing to chase.
  std::vector<Ref<CharacterController2>> one = {dogs[0]};
  EXPECT_EQ(chase::PickDog(random, eTypeBeeFind::Random, {0, 0}, one), dogs[0]->transform());
  EXPECT_EQ(chase::PickDog(random, eTypeBeeFind::Random, {0, 0}, {}), nullptr);
  EXPECT_EQ(chase::PickDog(random, eTypeBeeFind::Closest, {0, 0}, {}), nullptr);
}

TEST(DogBeeChase, AClearViewHoldsItsCourseThreeSecondsABlockedOneReAimsBesideTheDog) {
  struct Case {
    const char* name;
    bool stone;
    float interval;
  };
  for (Case c : {Case{"clear view", false, 3.0f}, Case{"a forbidden area in the way", true, 0.5f}}) {
    SCOPED_TRACE(c.name);
    Bees b;
    Vec2 dogAt = b.dog().transform()->position().xy();
    if (c.stone) b.Stone(dogAt + Vec2{0, 2.5f}, {5.0f, 0.4f});
    Bee2* bee = b.Launch(dogAt + Vec2{0, 3.5f});
    float longest = 0;
    int aims = 0;
    float last = bee->flyTime;
    constexpr float kWatch = 3.5f;
    for (int f = 0; f < static_cast<int>(kWatch * 60); ++f) {
      b.a().RunFrames(1);
      if (bee->flyTime < last) ++aims;
      last = bee->flyTime;
      longest = std::max(longest, bee->flyTime);
    }
    EXPECT_FLOAT_EQ(bee->time, c.interval);
    EXPECT_NEAR(longest, c.interval, 2 * kFrame) << "the time between two aims";
    EXPECT_NEAR(aims, 1 + kWatch / c.interval, 1.0f) << "the first aim and those after it";
  }
}

TEST(DogBeeChase, TheCourseChangesOnlyAtTheNextAimWhenTheDogMoves) {
  Bees b;
  Vec2 dogAt = b.dog().transform()->position().xy();
  Bee2* bee = b.Launch(dogAt + Vec2{0, 3.5f});
  // The launch ends at the first physics step and the first aim comes at the
  // next: two steps of 0.02 s, which four frames hold whatever the step clock's phase.
  b.a().RunFrames(4);
  float heading = Heading(bee->rb->velocity());
  EXPECT_NEAR(heading, -3.14159265f / 2, 1e-3f) << "straight down at the dog";
  b.dog().transform()->SetPosition({dogAt + Vec2{-2.0f, 0}, 0});
  b.RunSeconds(2.5f);
  EXPECT_NEAR(Heading(bee->rb->velocity()), heading, 1e-3f) << "no new aim before 3 s";
  b.RunSeconds(0.6f);
  EXPECT_LT(bee->rb->velocity().x, -0.1f) << "aimed at where the dog went";
}

TEST(DogBeeBounce, FliesAwayFromTheDogWhenBlockedAndStraightBackWhenNot) {
  Bees b;
  Vec2 dogAt = b.dog().transform()->position().xy();
  Bee2* bee = b.Launch(dogAt + Vec2{1.0f, 3.0f}, 4.0f);
  // The view blocked (or the bump was the dog): speedBack, away from the dog on both axes.
  b.Stone(dogAt + Vec2{0.5f, 1.5f}, {2.0f, 0.4f});
  b.a().RunFrames(1);
  for (Vec2 normal : {Vec2{0, 1}, Vec2{1, 0}, Vec2{-0.6f, 0.8f}}) {
    bee->BounceBack(normal, false);
    Vec2 v = bee->rb->velocity();
    EXPECT_NEAR(v.Length(), bee->speedBack, 1e-4f);
    EXPECT_GE(v.x, 0) << "the dog is to the left";
    EXPECT_GE(v.y, 0) << "the dog is below";
    EXPECT_FLOAT_EQ(bee->time, 0.5f);
    EXPECT_TRUE(bee->bounceBack);
    EXPECT_FALSE(bee->bounceForward);
  }
  EXPECT_EQ(bee->countBounceBack, 3);
  // A clear view after a bump: straight back at the dog, with a second before the next aim.
  Bees clear;
  Vec2 at = clear.dog().transform()->position().xy();
  Bee2* other = clear.Launch(at + Vec2{0, 3.0f}, 4.0f);
  clear.a().RunFrames(1);
  other->BounceBack({0, 1}, false);
  EXPECT_NEAR(other->rb->velocity().x, 0, 1e-3f);
  EXPECT_NEAR(other->rb->velocity().y, -4.0f, 1e-3f);
  EXPECT_FLOAT_EQ(other->time, 1.0f);
}

TEST(DogBeeBounce, ABumpWithinATenthOfASecondOfTheLastIsIgnored) {
  Bees b;
  Vec2 dogAt = b.dog().transform()->position().xy();
  Bee2* bee = b.Launch(dogAt + Vec2{1.5f, 3.0f}, 4.0f);
  b.a().RunFrames(1);
  GameObject* wall = b.a().CreateGameObject("wall");
  Collision2D c;
  c.gameObject = wall;
  bee->OnCollisionEnter2D(c);
  EXPECT_EQ(bee->countBounceBack, 1);
  bee->OnCollisionEnter2D(c);
  EXPECT_EQ(bee->countBounceBack, 1) << "within 0.1 s";
  b.RunSeconds(0.15f);
  bee->OnCollisionEnter2D(c);
  EXPECT_EQ(bee->countBounceBack, 2);
}

TEST(DogBeePath, DifficultBeesCrawlAlongTheLineFromTheirSecondBumpAlternatingEnds) {
  Bees b;
  b.level().eTypeLevel = eTypeLevel::Difficult;
  for (auto& hive : b.level().hives) hive->amountBee = 0;
  // A straight line of segments high over the dog, left to right.
  std::vector<Vec2> line;
  for (float x = -1.6f; x <= 1.61f; x += 0.4f) line.push_back({x, 2.0f});
  b.Draw(line);
  b.level().lineRigid2D->SetBodyType(RigidbodyType2D::Static);  // held where it was drawn
  std::size_t segments = b.level().lineCols.size();
  ASSERT_EQ(segments, 8u);
  GameObject* segment = b.level().lineCols[5]->gameObject();
  Collision2D c;
  c.gameObject = segment;

  Bee2* first = b.Launch({0.5f, 2.5f}, 4.5f, true, 0);
  Bee2* second = b.Launch({0.5f, 2.5f}, 4.5f, true, 2);
  Bee2* odd = b.Launch({0.5f, 2.5f}, 4.5f, false, 1);
  for (Bee2* bee : {first, second, odd}) {
    bee->OnCollisionEnter2D(c);  // the first bump bounces
    EXPECT_FALSE(bee->flyingFollowPath);
    EXPECT_EQ(bee->countBounceBack, 1);
  }
  b.RunSeconds(0.15f);
  // The nearest segment to (0.55, 2.5) is the sixth (x 0.4 .. 0.8, centre 0.6).
  for (Bee2* bee : {first, second, odd}) bee->transform()->SetPosition({0.55f, 2.5f, 0});
  first->OnCollisionEnter2D(c);
  ASSERT_TRUE(first->flyingFollowPath);
  EXPECT_EQ(b.level().flagBeeFollowPath, 1);
  // Towards the line's first point: segments 5 .. 0, then one past the first, all above the line.
  ASSERT_EQ(first->pathFollows.size(), 7u);
  EXPECT_NEAR(first->WaypointPosition(first->pathFollows.front()).x, 0.6f, 0.01f);
  EXPECT_NEAR(first->WaypointPosition(first->pathFollows.back()).x, -1.7f, 0.01f);
  for (auto& w : first->pathFollows) EXPECT_NEAR(first->WaypointPosition(w).y, 2.3f, 0.01f) << "on the bee's side";
  second->OnCollisionEnter2D(c);
  ASSERT_TRUE(second->flyingFollowPath);
  // The next one goes the other way: segments 5 .. 7, then one past the last.
  ASSERT_EQ(second->pathFollows.size(), 4u);
  EXPECT_NEAR(second->WaypointPosition(second->pathFollows.back()).x, 1.7f, 0.01f);
  odd->OnCollisionEnter2D(c);
  EXPECT_FALSE(odd->flyingFollowPath) << "an odd bee only bounces";
  EXPECT_EQ(odd->countBounceBack, 2);

  // Crawling: bumps are ignored, and the bee ends up past the line's end, chasing again.
  int bumps = first->countBounceBack;
  first->OnCollisionEnter2D(c);
  EXPECT_EQ(first->countBounceBack, bumps);
  b.RunSeconds(1.0f);
  EXPECT_FALSE(first->flyingFollowPath);
  EXPECT_LT(first->transform()->position().x, -1.6f) << "past the line's first point";
}

TEST(DogBeePath, EasyBeesNeverCrawl) {
  Bees b;
  for (auto& hive : b.level().hives) hive->amountBee = 0;
  b.Draw({{-1.6f, 2.0f}, {0, 2.0f}, {1.6f, 2.0f}});
  Bee2* bee = b.Launch({0.5f, 2.5f}, 4.0f, true, 0);
  EXPECT_FALSE(bee->flyFollowPath);
  Collision2D c;
  c.gameObject = b.level().lineCols[0]->gameObject();
  for (int i = 0; i < 3; ++i) {
    bee->OnCollisionEnter2D(c);
    b.RunSeconds(0.15f);
  }
  EXPECT_FALSE(bee->flyingFollowPath);
  EXPECT_EQ(bee->countBounceBack, 3);
}

TEST(DogBeeEnd, BeesReachingAnOpenDogEndTheLevelOnce) {
  Bees b;
  b.level().EndDraw();  // no line at all: four bees, one dog
  b.RunSeconds(4.0f);
  EXPECT_EQ(b.Endings(), std::vector<bool>{false});
  EXPECT_EQ(b.Menus("lose"), 1);
  EXPECT_TRUE(b.dog().isDie);
  for (Bee2* bee : b.LiveBees()) EXPECT_TRUE(bee->stopped) << "the lose menu stops them";
}

TEST(DogBeeEnd, AWinStopsEveryBeeAndTheQueen) {
  Bees b(8);
  ASSERT_EQ(b.level().bosses.size(), 1u);
  b.DrawDome(0.0f, 1.25f, 2.1f);
  b.RunSeconds(6.5f);
  EXPECT_EQ(b.Endings(), std::vector<bool>{true});
  EXPECT_FALSE(b.LiveBees().empty());
  for (Bee2* bee : b.LiveBees()) {
    EXPECT_TRUE(bee->stopped);
    EXPECT_EQ(bee->rb->bodyType(), RigidbodyType2D::Static);
  }
  auto* queen = dynamic_cast<BeeQueen2*>(b.level().bosses[0].get());
  ASSERT_NE(queen, nullptr);
  EXPECT_TRUE(queen->stopped);
  EXPECT_EQ(queen->rb->bodyType(), RigidbodyType2D::Static);
}

TEST(DogBeeEnd, ABossThatDiedInATrapIsSkippedWhenTheBeesStop) {
  Bees b(8);
  ASSERT_EQ(b.level().bosses.size(), 1u);
  auto* queen = dynamic_cast<BeeQueen2*>(b.level().bosses[0].get());
  ASSERT_NE(queen, nullptr);
  b.DrawDome(0.0f, 1.25f, 2.1f);  // the dog safe under the dome, so the level goes on
  b.RunSeconds(0.6f);
  EXPECT_FALSE(queen->stopped) << "flying after her stinger";
  // A trap takes her: she is gone from the level.
  GameObject* trap = b.a().CreateGameObject("trap");
  trap->SetTag(CharacterController2::kTagTrapNoDestroy);
  queen->OnTriggerEnter2D(trap->AddComponent<BoxCollider2D>());
  EXPECT_TRUE(queen->isDie);
  b.level().StopBeeMove();  // the same frame: she is dead, not stopped again
  b.a().RunFrames(2);
  EXPECT_EQ(b.level().bosses[0].get(), nullptr) << "held weakly";
  b.level().StopBeeMove();
  for (Bee2* bee : b.LiveBees()) EXPECT_TRUE(bee->stopped);
}

TEST(DogQueen, FiresHerStingerAtTheDogThenChasesHalfASecondLater) {
  for (bool endedEarly : {false, true}) {
    SCOPED_TRACE(endedEarly ? "the level ends before she flies" : "she flies");
    Bees b(8);
    auto* queen = dynamic_cast<BeeQueen2*>(b.level().bosses.at(0).get());
    ASSERT_NE(queen, nullptr);
    EXPECT_TRUE(queen->stopped) << "waiting while the line is drawn";
    EXPECT_EQ(queen->rb->bodyType(), RigidbodyType2D::Kinematic);
    b.DrawDome(0.0f, 1.25f, 2.1f);  // under the dome, so the stinger cannot end the level
    b.a().RunFrames(1);
    auto stingers = b.a().FindObjectsOfType<Bullet2>();
    ASSERT_EQ(stingers.size(), 1u);
    Vec2 toDog = b.dog().transform()->position().xy() - stingers[0]->transform()->position().xy();
    Vec2 v = stingers[0]->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.Length(), stingers[0]->speed, 1e-3f);
    EXPECT_GT(Vec2::Dot(v.Normalized(), toDog.Normalized()), 0.99f) << "straight at the dog";
    EXPECT_EQ(queen->targetTF.get(), b.dog().transform());
    if (endedEarly) {
      // The level ends (a loss elsewhere) before her half second is up: she stays stopped.
      b.level().isEnd = true;
      b.level().StopBeeMove();
    }
    b.RunSeconds(0.55f);
    EXPECT_EQ(queen->stopped, endedEarly);
  }
}

TEST(DogBeeEnd, ATrapKillsABeeAndSendsItBackToThePool) {
  struct Case {
    const char* tag;
    bool trigger;
  };
  for (Case c : {Case{"TrapDestroy", false}, Case{"TrapDestroy", true}, Case{"TrapNoDestroy", true}}) {
    SCOPED_TRACE(std::string(c.tag) + (c.trigger ? " trigger" : " collision"));
    Bees b;
    for (auto& hive : b.level().hives) hive->amountBee = 0;
    Bee2* bee = b.Launch({0, 1.5f});
    Bee2* other = b.Launch({1, 1.5f});
    ASSERT_EQ(b.LiveBees().size(), 2u);
    int pooled = ObjectPool2::CountPooled(b.a(), Bee2::kTemplate);
    GameObject* trap = b.a().CreateGameObject("trap");
    trap->SetTag(c.tag);
    if (c.trigger) {
      bee->OnTriggerEnter2D(trap->AddComponent<BoxCollider2D>());
    } else {
      Collision2D hit;
      hit.gameObject = trap;
      bee->OnCollisionEnter2D(hit);
    }
    EXPECT_EQ(b.LiveBees(), std::vector<Bee2*>{other}) << "gone from the level's bees";
    EXPECT_EQ(ObjectPool2::CountPooled(b.a(), Bee2::kTemplate), pooled + 1);
    b.a().RunFrames(1);
    EXPECT_EQ(b.Count("BeeExplosion"), 1);
  }
}

TEST(DogBeeEnd, HivesInALevelWithoutADogDoNotFail) {
  Bees b;
  b.a().Destroy(b.dog().gameObject());
  b.a().RunFrames(1);
  b.level().EndDraw();
  b.RunSeconds(3.0f);
  auto bees = b.LiveBees();
  EXPECT_EQ(bees.size(), 4u) << "released all the same";
  for (Bee2* bee : bees) EXPECT_EQ(bee->targetTF.get(), nullptr) << "nothing to chase";
  b.level().StopBeeMove();
  for (Bee2* bee : bees) EXPECT_TRUE(bee->stopped);
}

TEST(DogBeeEnd, DestroyingTheLevelReturnsEveryBeeToThePool) {
  Bees b;
  b.level().EndDraw();
  b.RunSeconds(0.5f);
  ASSERT_EQ(ObjectPool2::CountSpawned(b.a(), Bee2::kTemplate), 4);
  b.gm().RecycleLevel();
  b.a().RunFrames(1);
  EXPECT_EQ(ObjectPool2::CountSpawned(b.a(), Bee2::kTemplate), 0);
  EXPECT_EQ(ObjectPool2::CountPooled(b.a(), Bee2::kTemplate), 4);
  // The next level takes them from the pool again, freshly launched.
  b.Load(4);
  b.level().EndDraw();
  b.RunSeconds(0.5f);
  EXPECT_EQ(ObjectPool2::CountPooled(b.a(), Bee2::kTemplate), 0);
  for (Bee2* bee : b.LiveBees()) {
    EXPECT_FALSE(bee->stopped);
    EXPECT_EQ(bee->countBounceBack, 0);
  }
}

TEST(DogBeeLook, TheBeesWearTheChosenBeeSkinAndLeanIntoTheirFlight) {
  Bees b;
  UserConfig2::Instance(b.a()).SetBeeUsing(3);
  b.level().EndDraw();
  b.a().RunFrames(1);
  auto bees = b.LiveBees();
  ASSERT_FALSE(bees.empty());
  EXPECT_EQ(bees[0]->skeletonAnimation->skeleton()->skin()->name, "Skin4");
  struct Case {
    float a;
    Vec3 euler;
  };
  for (Case c : {Case{30, {0, 0, 30}}, Case{120, {0, 180, 60}}, Case{-120, {0, 180, -60}}, Case{270, {0, 0, -90}},
                 Case{-200, {0, 180, 20}}}) {
    SCOPED_TRACE(c.a);
    Vec3 e = chase::TiltEuler(c.a);
    EXPECT_NEAR(e.y, c.euler.y, 1e-3f);
    EXPECT_NEAR(e.z, c.euler.z, 1e-3f);
  }
}

}  // namespace
}  // namespace pt::dog
