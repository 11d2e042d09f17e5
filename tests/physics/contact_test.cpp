// Contact messages: which objects get them, in what order, with what data;
// exits when colliders go away; changing the world from inside a message;
// the layer collision matrix.
#include <gmock/gmock.h>

#include "Fixture.h"

namespace pt::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// A static trigger zone and a ball flying through it without gravity.
struct TriggerScene {
  GameObject* zone;
  GameObject* ball;
};
// The zone spans x from -1 to 1 and the 0.5 m ball starts at x = -3, so they touch while the
// ball's centre lies between -1.5 and 1.5. At the default 5 m/s that is about step 15 to step 45;
// a slower ball moves both moments later.
TriggerScene FlyThrough(App& app, Vec2 ballVelocity = {5, 0}) {
  auto* zone = app.CreateGameObject("Zone");
  auto* box = zone->AddComponent<BoxCollider2D>();
  box->SetSize({2, 2});
  box->SetIsTrigger(true);
  auto* ball = app.CreateGameObject("Ball");
  ball->transform()->SetPosition({-3, 0});
  auto* rb = ball->AddComponent<Rigidbody2D>();
  // Gravity would bend the path and spoil the contact times worked out from the speed alone.
  rb->SetGravityScale(0);
  rb->SetVelocity(ballVelocity);
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  return {zone, ball};
}

TEST_F(PhysicsTest, TriggerEnterStayExitInOrderOnBothSides) {
  auto scene = FlyThrough(app);
  std::vector<std::string> zoneLog, ballLog;
  Listen(scene.zone, zoneLog);
  Listen(scene.ball, ballLog);
  // 80 steps carry the ball 8 m, from -3 to 5, well past the zone, so the exit falls inside the
  // run.
  Steps(80);
  for (auto* journal : {&zoneLog, &ballLog}) {
    const std::string other = journal == &zoneLog ? "Ball" : "Zone";
    // Stops here on a short log, since front() and back() on an empty vector are undefined.
    ASSERT_GE(journal->size(), 3u);
    EXPECT_EQ(journal->front(), "TriggerEnter:" + other);
    EXPECT_EQ(journal->back(), "TriggerExit:" + other);
    EXPECT_EQ(Count(*journal, "TriggerEnter:" + other), 1);
    EXPECT_EQ(Count(*journal, "TriggerExit:" + other), 1);
    // Overlapping while the centre is within 1.5 m of the zone's: 3 m at 5 m/s, 30 steps.
    int stays = Count(*journal, "TriggerStay:" + other);
    // With one enter and one exit counted above, this leaves no room for a message of another
    // kind.
    EXPECT_EQ(stays, static_cast<int>(journal->size()) - 2) << "only stays between enter and exit";
    // Of the 30 overlapping steps the first gives the enter, which leaves 29 stays; the tolerance
    // of 1 covers rounding at the zone's edges.
    EXPECT_NEAR(stays, 29, 1);
  }
  EXPECT_NEAR(scene.ball->transform()->position().x, -3 + 80 * 0.02f * 5, 1e-3f) << "triggers do not push";
}

TEST_F(PhysicsTest, CollisionReachesBothSidesWithNormalsAndImpulses) {
  auto* ground = Ground(0);
  auto* box = Box("Box", {0, 3});
  // Both listeners write to one journal under different prefixes, so the order between the two
  // sides can be checked as well as the messages.
  std::vector<std::string> journal;
  auto* groundLog = Listen(ground, journal, "G");
  auto* boxLog = Listen(box, journal, "B");
  ASSERT_TRUE(app.RunUntil([&] { return !journal.empty(); }, 200));
  EXPECT_THAT(journal, ElementsAre("G.CollisionEnter:Box", "B.CollisionEnter:Ground"));

  const Collision2D& seenByBox = boxLog->lastCollision;
  // The plain fields describe the partner and the "other" fields the listener's own side, so from
  // the box's view gameObject is the ground and otherRigidbody is the box's own.
  EXPECT_EQ(seenByBox.gameObject, ground);
  EXPECT_EQ(seenByBox.collider, ground->GetComponent<Collider2D>());
  EXPECT_EQ(seenByBox.otherCollider, box->GetComponent<Collider2D>());
  EXPECT_EQ(seenByBox.rigidbody, nullptr) << "the ground has no Rigidbody2D";
  EXPECT_EQ(seenByBox.otherRigidbody, box->GetComponent<Rigidbody2D>());
  // The sign is the partner's velocity minus the listener's own: 0 - (-7) is about +7 for the box
  // after a 2.5 m fall, and the ground sees the negative.
  EXPECT_GT(seenByBox.relativeVelocity.y, 5) << "the impact speed, taken before the contact was solved";
  ASSERT_EQ(boxLog->lastContacts.size(), 2u) << "a flat face touches at two points";
  float impulse = 0;
  for (auto& c : boxLog->lastContacts) {
    EXPECT_NEAR(c.normal.y, 1, 1e-4f) << "from the ground up into the box";
    EXPECT_NEAR(c.point.y, 0, 0.05f);
    EXPECT_GT(c.normalImpulse, 0);
    // The two contact points share the blow, so only their sum compares with the momentum: 1 kg at
    // sqrt(2 * 9.81 * 2.5) = 7.0 m/s.
    impulse += c.normalImpulse;
  }
  EXPECT_NEAR(impulse, 7.5f, 1.5f) << "about the box's momentum at impact (m v = sqrt(2 g h))";

  ASSERT_EQ(groundLog->lastContacts.size(), 2u);
  for (auto& c : groundLog->lastContacts) EXPECT_NEAR(c.normal.y, -1, 1e-4f) << "the ground's view is reversed";
  EXPECT_LT(groundLog->lastCollision.relativeVelocity.y, -5);

  // While they touch, stays come every step; once the box sleeps they stop.
  journal.clear();
  Steps(5);
  EXPECT_EQ(Count(journal, "B.CollisionStay:Ground"), 5);
  ASSERT_TRUE(app.RunUntil([&] { return !box->GetComponent<Rigidbody2D>()->IsAwake(); }, 300));
  // Stays kept piling up while the box settled; without this clear the check for silence would
  // count them.
  journal.clear();
  Steps(10);
  EXPECT_TRUE(journal.empty()) << journal.size() << " messages while asleep";
}

TEST_F(PhysicsTest, ChildColliderMessagesAlsoReachTheObjectWithTheBody) {
  Ground(0);
  auto* body = app.CreateGameObject("Body");
  body->transform()->SetPosition({0, 2});
  // The body has no collider of its own: the foot's shape is what touches the ground, and the
  // messages must reach both objects.
  body->AddComponent<Rigidbody2D>();
  auto* foot = app.CreateGameObject("Foot", body->transform());
  foot->transform()->SetLocalPosition({0, -0.5f});
  foot->AddComponent<BoxCollider2D>()->SetSize({1, 0.2f});
  std::vector<std::string> journal;
  auto* bodyLog = Listen(body, journal, "Body");
  Listen(foot, journal, "Foot");
  // Waits for two messages, one for each listener; their order is left open by the checks below.
  ASSERT_TRUE(app.RunUntil([&] { return journal.size() >= 2; }, 200));
  EXPECT_THAT(journal, Contains("Body.CollisionEnter:Ground"));
  EXPECT_THAT(journal, Contains("Foot.CollisionEnter:Ground"));
  EXPECT_EQ(bodyLog->lastCollision.otherCollider, foot->GetComponent<Collider2D>());
}

TEST_F(PhysicsTest, DisablingOrDestroyingAColliderSendsTheExits) {
  auto* ground = Ground(0);
  // Placed with its lower face exactly on the ground, so contact begins within the first steps
  // instead of after a fall.
  auto* box = Box("Box", {0, 0.5f});
  std::vector<std::string> journal;
  Listen(ground, journal, "G");
  Listen(box, journal, "B");
  Steps(3);
  ASSERT_THAT(journal, Contains("B.CollisionEnter:Ground"));

  journal.clear();
  // No step runs between this call and the check, so the exits must be sent from inside
  // SetEnabled, to the ground first as with the enter.
  box->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_THAT(journal, ElementsAre("G.CollisionExit:Box", "B.CollisionExit:Ground")) << "at once, not a step later";

  journal.clear();
  // Sets the box flush on the ground again, so that switching the collider on must be noticed as a
  // new contact with a new enter.
  box->transform()->SetPosition({0, 0.5f});
  box->GetComponent<BoxCollider2D>()->SetEnabled(true);
  Steps(2);
  EXPECT_THAT(journal, Contains("B.CollisionEnter:Ground"));

  journal.clear();
  app.Destroy(box);
  Steps(1);  // destruction happens at the end of the frame
  EXPECT_THAT(journal, Contains("G.CollisionExit:Box"));
  // Contains would also accept a repeated exit; the count rules out one from the destruction and
  // another from a later step.
  EXPECT_EQ(Count(journal, "G.CollisionExit:Box"), 1);
  journal.clear();
  Steps(3);
  EXPECT_TRUE(journal.empty());
}

TEST_F(PhysicsTest, DeactivatingAnObjectInATriggerSendsTriggerExit) {
  auto scene = FlyThrough(app);
  std::vector<std::string> journal;
  Listen(scene.zone, journal, "Z");
  // 20 steps move the ball 2 m to x = -1: past the enter at -1.5 and far from the exit at 1.5.
  Steps(20);
  ASSERT_THAT(journal, Contains("Z.TriggerEnter:Ball"));
  journal.clear();
  scene.ball->SetActive(false);
  EXPECT_THAT(journal, ElementsAre("Z.TriggerExit:Ball"));
}

TEST_F(PhysicsTest, CreatingAndDestroyingInsideMessagesIsSafe) {
  auto* ground = Ground(0);
  // The balls stand 2 m apart so they do not hit each other, and each starts 1 m higher than the
  // one before, so the landings are spread over different steps.
  for (int i = 0; i < 6; ++i) Ball("Ball" + std::to_string(i), {-5.0f + 2 * i, 1.0f + i});
  std::vector<std::string> journal;
  int spawned = 0;
  auto* log = Listen(ground, journal);
  log->onMessage = [&](MessageLog& self, const std::string& kind, GameObject* other) {
    if (kind != "CollisionEnter" || !other) return;
    // Replace each ball that lands with a new one higher up, destroying the
    // old one right away and creating the new one from inside the message.
    Vec2 at = other->transform()->position().xy() + Vec2{0, 4};
    // rfind from position 0 tests for a prefix: "Ball3" matches, while "New3" takes the other
    // branch, which ends the chain after one replacement.
    if (other->name().rfind("Ball", 0) == 0) {
      // The position was copied beforehand because other must not be touched after this call.
      self.app().DestroyImmediate(other);
      auto* fresh = self.app().CreateGameObject("New" + std::to_string(spawned++));
      fresh->transform()->SetPosition(at);
      fresh->AddComponent<Rigidbody2D>();
      fresh->AddComponent<CircleCollider2D>();
    } else {
      self.app().Destroy(other);  // deferred: it stays in the world, silent, until the frame ends
    }
  };
  // The highest ball falls 5.5 m in about 53 steps and its replacement 4 m in about 45, so 200
  // steps leave room for both landings.
  Steps(200);
  EXPECT_EQ(spawned, 6);
  EXPECT_EQ(Count(journal, "CollisionEnter:?"), 0);
  // The ground has no Rigidbody2D and does not add to this count.
  EXPECT_EQ(physics().bodyCount(), 0u) << "every ball landed and was removed";
  EXPECT_EQ(app.FindObjectsOfType<Rigidbody2D>().size(), 0u);
}

// An object (or a listening component) whose destruction was asked for hears
// nothing more: no Enter, Stay or Exit, even while it waits for the end of the
// frame; its living partner still gets one Exit when it goes.
TEST_F(PhysicsTest, DoomedObjectsAndComponentsGetNoMessages) {
  // The ways to doom something: the partner by a deferred Destroy, the partner at once, just one
  // listening component of a surviving object, or the object between frames, outside any message.
  enum Doom { PartnerInEnter, PartnerNowInEnter, OwnSecondListenerInEnter, BeforeTheStep };
  struct Case {
    const char* name;
    bool trigger;
    Doom doom;
  } cases[] = {
      {"collision: the first side destroys the second in its Enter", false, PartnerInEnter},
      {"trigger: the first side destroys the second in its Enter", true, PartnerInEnter},
      {"collision: destroyed at once in the first side's Enter", false, PartnerNowInEnter},
      {"trigger: destroyed at once in the first side's Enter", true, PartnerNowInEnter},
      {"collision: a listener destroys the one after it", false, OwnSecondListenerInEnter},
      {"trigger: a listener destroys the one after it", true, OwnSecondListenerInEnter},
      {"collision: destroyed between frames while touching", false, BeforeTheStep},
      {"trigger: destroyed between frames while inside", true, BeforeTheStep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own App, so leftover objects and contacts of one case cannot reach the
    // next.
    App fresh(Config());
    InstallContent(fresh);
    InstallPhysics(fresh);
    // First (lower id, told first) and Second: a ground and a box resting on
    // it, or a trigger zone and a ball drifting through it.
    GameObject *first, *second;
    if (c.trigger) {
      // At 2 m/s the ball enters near step 38 and would leave near step 113, so an undisturbed
      // pass fits into the 150 frames run below.
      auto scene = FlyThrough(fresh, {2, 0});
      first = scene.zone;
      second = scene.ball;
    } else {
      first = fresh.CreateGameObject("Ground");
      first->transform()->SetPosition({0, -0.5f});
      first->AddComponent<BoxCollider2D>()->SetSize({40, 1});
      second = fresh.CreateGameObject("Box");
      // Starts 0.1 m above the ground, so the enter comes only after the listeners and their
      // callbacks are in place.
      second->transform()->SetPosition({0, 0.6f});
      second->AddComponent<Rigidbody2D>();
      second->AddComponent<BoxCollider2D>();
    }
    const std::string kind = c.trigger ? "Trigger" : "Collision";
    std::vector<std::string> firstLog, secondLog, secondLog2;
    auto* firstListener = Listen(first, firstLog);
    Listen(second, secondLog);
    auto* secondListener2 = Listen(second, secondLog2);
    // A raw pointer cannot tell that its object is gone; the Ref turns false, which is checked at
    // the end.
    Ref<GameObject> secondRef(second);
    if (c.doom == PartnerInEnter || c.doom == PartnerNowInEnter) {
      firstListener->onMessage = [&, c](MessageLog& self, const std::string& k, GameObject* other) {
        if (k != kind + "Enter" || !other) return;
        // Destroy leaves the partner in memory until the frame ends, so its silence has to come
        // from a check before delivery; DestroyImmediate takes it away in the middle of the same
        // delivery.
        if (c.doom == PartnerInEnter) self.app().Destroy(other);
        else self.app().DestroyImmediate(other);
      };
    } else if (c.doom == OwnSecondListenerInEnter) {
      // GetComponent gives the listener added first, whose turn comes before secondListener2, so
      // the second is doomed just before its own enter.
      second->GetComponent<MessageLog>()->onMessage = [&](MessageLog& self, const std::string& k, GameObject*) {
        if (k == kind + "Enter") self.app().Destroy(secondListener2);
      };
    } else {
      // Two stays prove the contact is established, so the later exit belongs to a pair that was
      // really touching.
      ASSERT_TRUE(fresh.RunUntil([&] { return Count(secondLog, kind + "Stay:" + first->name()) >= 2; }, 200));
      secondLog.clear();
      secondLog2.clear();
      firstLog.clear();
      fresh.Destroy(second);
    }
    // Three frames cover a destruction already asked for; the other cases first need time to reach
    // the contact.
    fresh.RunFrames(c.doom == BeforeTheStep ? 3 : 150);

    if (c.doom == OwnSecondListenerInEnter) {
      EXPECT_THAT(secondLog, Contains(kind + "Enter:" + first->name())) << "the listener that stays is told";
      EXPECT_TRUE(secondLog2.empty()) << "the one destroyed before its turn hears nothing, first: "
                                      << (secondLog2.empty() ? "" : secondLog2.front());
      // Here only a component was destroyed, so the checks below, which expect the whole object to
      // be gone, do not apply.
      continue;
    }
    EXPECT_FALSE(secondRef) << "it is gone";
    EXPECT_TRUE(secondLog.empty()) << "the doomed object hears nothing, first: "
                                   << (secondLog.empty() ? "" : secondLog.front());
    EXPECT_TRUE(secondLog2.empty());
    EXPECT_EQ(Count(firstLog, kind + "Exit:" + (c.trigger ? "Ball" : "Box")), 1) << "its partner sees it leave once";
  }
}

TEST_F(PhysicsTest, LayerMatrixLetsIgnoredLayersPassThrough) {
  app.layers().SetName(8, "Ghost");
  Ground(0);
  auto* ghost = Ball("Ghost", {-2, 1});
  ghost->SetLayer(8);
  auto* solid = Ball("Solid", {2, 1});
  physics().IgnoreLayerCollision(0, 8);
  // Set as (0, 8) and read as (8, 0): the matrix is symmetric, and the second call below relies on
  // that too.
  EXPECT_TRUE(physics().GetIgnoreLayerCollision(8, 0));
  EXPECT_FALSE(physics().GetLayerCollisionMask(0).Contains(8));
  // Two seconds of free fall are almost 20 m, so the ghost ends far below -5 while the solid ball
  // has long come to rest.
  Steps(100);
  EXPECT_LT(ghost->transform()->position().y, -5) << "fell through the ground";
  EXPECT_NEAR(solid->transform()->position().y, 0.5f, 0.05f);

  // Changing the matrix or an object's layer acts on bodies already touching.
  physics().IgnoreLayerCollision(0, 8, false);
  solid->SetLayer(8);
  physics().IgnoreLayerCollision(8, 0);
  // The ball has rested long enough that it may be asleep, and a sleeping body would stay in place
  // even with its support gone.
  solid->GetComponent<Rigidbody2D>()->WakeUp();
  Steps(60);
  EXPECT_LT(solid->transform()->position().y, -2);
}

}  // namespace
}  // namespace pt::test
