// Sleeping bodies: Stay messages stop for pairs in which nothing is awake and
// come back when a body is woken; a body whose velocity is set every fixed
// step (a walking character) never falls asleep, even pressed against a wall;
// the sleep modes of Rigidbody2D.
#include "Fixture.h"

namespace pt::test {
namespace {

// Sets the body's horizontal speed before every step, keeping its fall, as
// a walking character does.
class Walker : public Component {
 public:
  float speed = 2;
  void FixedUpdate() override {
    auto* rb = GetComponent<Rigidbody2D>();
    rb->SetVelocity({speed, rb->velocity().y});
  }
};

TEST_F(PhysicsTest, ARestingBoxStopsGettingStaysWhenAsleepAndGetsThemAgainWhenWoken) {
  Ground(0);
  auto* box = Box("Box", {0, 0.5f});
  std::vector<std::string> journal;
  Listen(box, journal);
  auto* rb = box->GetComponent<Rigidbody2D>();
  ASSERT_TRUE(app.RunUntil([&] { return rb->IsSleeping(); }, 300)) << "a resting box falls asleep";
  journal.clear();
  Steps(20);
  EXPECT_EQ(Count(journal, "CollisionStay:Ground"), 0) << "asleep on static ground: nothing is awake in the pair";
  rb->WakeUp();
  Steps(3);
  EXPECT_EQ(Count(journal, "CollisionStay:Ground"), 3) << "woken, it reports the contact every step";
  EXPECT_EQ(Count(journal, "CollisionEnter:Ground"), 0) << "the contact never ended";
  ASSERT_TRUE(app.RunUntil([&] { return rb->IsSleeping(); }, 300)) << "and falls asleep again";
}

// A body that walks for 200 steps (4 s, eight times Box2D's time to sleep)
// hears its contact at every one of them.
struct WalkCase {
  const char* what;
  RigidbodyType2D type;
  bool wall;        // a static wall right ahead: the walker pushes and does not move
  bool onSensor;    // the walker is a sensor sweeping over a sleeping crate
  const char* stay;
};

TEST_F(PhysicsTest, ABodyWhoseVelocityIsSetEveryStepNeverSleepsWhileItWalks) {
  const WalkCase cases[] = {
      {"dynamic, walking along the ground", RigidbodyType2D::Dynamic, false, false, "CollisionStay:Ground"},
      {"dynamic, pressing against a wall", RigidbodyType2D::Dynamic, true, false, "CollisionStay:Wall"},
      {"kinematic sensor over a sleeping crate", RigidbodyType2D::Kinematic, false, true, "TriggerStay:Crate"},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.what);
    App fresh(Config());
    InstallContent(fresh);
    InstallPhysics(fresh);
    auto* ground = fresh.CreateGameObject("Ground");
    ground->transform()->SetPosition({0, -0.5f});
    ground->AddComponent<BoxCollider2D>()->SetSize({200, 1});
    if (c.wall) {
      auto* wall = fresh.CreateGameObject("Wall");
      wall->transform()->SetPosition({1.5f, 2});
      wall->AddComponent<BoxCollider2D>()->SetSize({1, 4});
    }
    if (c.onSensor) {
      auto* crate = fresh.CreateGameObject("Crate");
      crate->transform()->SetPosition({0, 0.5f});
      crate->AddComponent<Rigidbody2D>()->SetSleepMode(RigidbodySleepMode2D::StartAsleep);
      crate->AddComponent<BoxCollider2D>()->SetSize({200, 1});  // the walker stays over it throughout
    }
    auto* walker = fresh.CreateGameObject("Walker");
    walker->transform()->SetPosition({0, c.onSensor ? 1.5f : 0.5f});
    auto* rb = walker->AddComponent<Rigidbody2D>();
    rb->SetBodyType(c.type);
    auto* box = walker->AddComponent<BoxCollider2D>();
    box->SetSize({1, 1});
    box->SetIsTrigger(c.onSensor);
    if (c.onSensor) box->SetSize({1, 1.5f});  // reaches down into the crate
    walker->AddComponent<Walker>();
    std::vector<std::string> journal;
    Listen(walker, journal);
    fresh.RunFrames(25);  // settled: pressing, or walking
    journal.clear();
    int asleep = 0;
    for (int i = 0; i < 200; ++i) {
      fresh.RunFrames(1);
      asleep += rb->IsSleeping();
    }
    EXPECT_EQ(asleep, 0);
    EXPECT_EQ(Count(journal, c.stay), 200);
    if (c.wall) EXPECT_LT(rb->position().x, 0.51f) << "the wall holds it";
    else EXPECT_GT(rb->position().x, 7.0f) << "it walked 2 m/s for 4.5 s";
  }
}

TEST_F(PhysicsTest, SleepModesDecideHowABodyStartsAndWhetherItMaySleep) {
  Ground(0);
  auto* early = Box("Early", {-3, 0.5f});
  auto* dozing = app.CreateGameObject("Dozing");
  dozing->transform()->SetPosition({0, 3});
  dozing->SetActive(false);
  dozing->AddComponent<Rigidbody2D>()->SetSleepMode(RigidbodySleepMode2D::StartAsleep);
  dozing->AddComponent<BoxCollider2D>();
  dozing->SetActive(true);
  auto* restless = Box("Restless", {3, 0.5f});
  restless->GetComponent<Rigidbody2D>()->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
  EXPECT_TRUE(restless->GetComponent<Rigidbody2D>()->neverSleep());

  auto* rb = dozing->GetComponent<Rigidbody2D>();
  EXPECT_TRUE(rb->IsSleeping()) << "StartAsleep: asleep from the start";
  Steps(30);
  EXPECT_NEAR(rb->position().y, 3, 1e-5f) << "asleep in the air, it does not fall until woken";
  rb->WakeUp();
  ASSERT_TRUE(app.RunUntil([&] { return rb->position().y < 0.6f; }, 200)) << "woken, it falls";

  Steps(100);
  EXPECT_TRUE(early->GetComponent<Rigidbody2D>()->IsSleeping()) << "StartAwake: sleeps once at rest";
  EXPECT_TRUE(restless->GetComponent<Rigidbody2D>()->IsAwake()) << "NeverSleep: always awake";

  restless->GetComponent<Rigidbody2D>()->SetNeverSleep(false);
  EXPECT_EQ(restless->GetComponent<Rigidbody2D>()->sleepMode(), RigidbodySleepMode2D::StartAwake);
  EXPECT_TRUE(app.RunUntil([&] { return restless->GetComponent<Rigidbody2D>()->IsSleeping(); }, 100));
}

}  // namespace
}  // namespace pt::test
