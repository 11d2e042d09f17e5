// Joints: breaking, limits, motors, distances, springs, connected bodies.
#include <gmock/gmock.h>

#include <cmath>

#include "Fixture.h"

namespace pt::test {
namespace {

using ::testing::ElementsAre;

// Each case runs in an app of its own, so a broken joint or a fallen body cannot affect the next
// one. An infinite limit switches that kind of breaking off, which leaves one limit under test per
// case.
TEST_F(PhysicsTest, JointsBreakOverTheirBreakForceOrTorque) {
  enum Kind { Hinge, Fixed };
  struct Case {
    Kind kind;
    float breakForce, breakTorque;
    bool breaks;
  } cases[] = {
      // A 1 kg bob hangs from a hinge: the hinge carries m g = 9.81 N.
      {Hinge, 5, kInfinity, true},
      {Hinge, 15, kInfinity, false},
      // A 2 m bar of 1 kg welded at one end: the weld carries m g L/2 = 9.81 N m.
      {Fixed, kInfinity, 5, true},
      {Fixed, kInfinity, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " force " << c.breakForce << " torque " << c.breakTorque);
    App fresh(Config());
    InstallContent(fresh);
    InstallPhysics(fresh);
    auto* go = fresh.CreateGameObject("Hung");
    go->transform()->SetPosition({0, 5});
    go->AddComponent<Rigidbody2D>();
    Joint2D* joint;
    if (c.kind == Hinge) {
      go->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
      joint = go->AddComponent<HingeJoint2D>();
      // The pivot is 1 m straight above the bob, so the bob hangs at rest from the start and the
      // hinge carries its plain weight, without any swing to add to the load.
      joint->anchor = {0, 1};
    } else {
      go->AddComponent<BoxCollider2D>()->SetSize({2, 0.2f});
      joint = go->AddComponent<FixedJoint2D>();
      // Welding the left end puts the centre of mass 1 m from the anchor, the lever arm behind the
      // 9.81 N m.
      joint->anchor = {-1, 0};
    }
    joint->breakForce = c.breakForce;
    joint->breakTorque = c.breakTorque;
    std::vector<std::string> journal;
    Listen(go, journal);
    fresh.RunFrames(60);
    if (c.breaks) {
      // The match is exact, so the message must come once only, and it names the joint's own
      // object.
      EXPECT_THAT(journal, ElementsAre("JointBreak:Hung"));
      EXPECT_EQ(go->GetComponent<Joint2D>(), nullptr) << "a broken joint is removed";
      // 60 frames are 1.2 s, enough to fall about 7 m from y = 5.
      EXPECT_LT(go->transform()->position().y, 0) << "and the body falls";
    } else {
      EXPECT_TRUE(journal.empty());
      ASSERT_NE(go->GetComponent<Joint2D>(), nullptr);
      EXPECT_GT(go->transform()->position().y, 4.5f);
      // `joint` is read in this branch only, because a broken joint has been removed and the
      // pointer no longer holds. The hinge is judged by force and the weld by torque, as in the
      // table.
      float load = c.kind == Hinge ? joint->reactionForce().Length() : std::fabs(joint->reactionTorque());
      EXPECT_NEAR(load, 9.81f, 0.5f);
    }
  }
}

TEST_F(PhysicsTest, HingeLimitsStopTheSwing) {
  // A 2 m arm hinged at its left end, free to drop 30 degrees.
  auto* arm = Box("Arm", {1, 5}, {2, 0.2f});
  auto* hinge = arm->AddComponent<HingeJoint2D>();
  hinge->anchor = {-1, 0};
  hinge->SetUseLimits(true);
  hinge->SetLimits({-30, 30});
  Steps(150);
  // The arm falls clockwise, which is the negative direction, so it comes to rest on the lower
  // limit. It started at 0 degrees, so its rotation and the joint angle agree.
  EXPECT_NEAR(arm->transform()->rotationZ(), -30, 1.5f);
  EXPECT_NEAR(hinge->jointAngle(), -30, 1.5f);
  Vec2 pivot = arm->transform()->TransformPoint({-1, 0}).xy();
  EXPECT_NEAR(pivot.x, 0, 0.01f) << "the anchor stays where it was";
  EXPECT_NEAR(pivot.y, 5, 0.01f);
}

TEST_F(PhysicsTest, HingeMotorTurnsAtItsSpeed) {
  // Without gravity the motor is the only thing that acts on the wheel, and its anchor at the
  // centre keeps the position fixed while it turns.
  physics().SetGravity({0, 0});
  auto* wheel = Ball("Wheel", {0, 0}, 1);
  auto* hinge = wheel->AddComponent<HingeJoint2D>();
  hinge->SetUseMotor(true);
  hinge->SetMotor({90, 1000});
  Steps(50);  // one second
  // 90 degrees per second for 50 steps of 0.02 s gives 90 degrees; the tolerance leaves room for
  // getting up to speed.
  EXPECT_NEAR(wheel->transform()->rotationZ(), 90, 3);
  EXPECT_NEAR(hinge->jointSpeed(), 90, 1);
  EXPECT_NEAR(wheel->transform()->position().xy().Length(), 0, 1e-3f);
}

TEST_F(PhysicsTest, HingeConnectsTwoBodiesAndSurvivesLosingOne) {
  auto* a = Box("A", {0, 5});
  // A static partner stays at (0, 5), so the pin can be compared with a fixed world point.
  a->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
  auto* b = Box("B", {1, 5});
  auto* hinge = b->AddComponent<HingeJoint2D>();
  hinge->connectedBody = a->GetComponent<Rigidbody2D>();
  hinge->anchor = {-0.5f, 0};
  Steps(1);
  ASSERT_TRUE(hinge->inWorld());
  // B's anchor lies at 1 - 0.5 = 0.5 in the world, and A sits at x = 0, so the same point is 0.5
  // in A's own space.
  EXPECT_NEAR(hinge->connectedAnchor.x, 0.5f, 1e-4f) << "configured from the own anchor";
  Steps(100);
  Vec2 pin = b->transform()->TransformPoint({-0.5f, 0}).xy();
  EXPECT_NEAR((pin - Vec2{0.5f, 5}).Length(), 0, 0.02f);
  app.Destroy(a);
  Steps(2);
  // The component outlives its partner and only leaves the world, so `hinge` can still be read
  // here.
  EXPECT_FALSE(hinge->inWorld()) << "its partner is gone";
  Steps(50);
  EXPECT_LT(b->transform()->position().y, 3);
}

TEST_F(PhysicsTest, DistanceAndSpringJointsKeepTheirLengths) {
  struct Case {
    const char* name;
    bool spring;
    float frequency;
    bool maxOnly;
  } cases[] = {{"rigid rod", false, 0, false}, {"rope", false, 0, true}, {"spring", true, 0.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App fresh(Config());
    InstallContent(fresh);
    InstallPhysics(fresh);
    auto* bob = fresh.CreateGameObject("Bob");
    bob->transform()->SetPosition({2, 5});  // 2 m right of the fixed point (0, 5)
    bob->AddComponent<Rigidbody2D>();
    bob->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    Joint2D* joint;
    if (c.spring) {
      auto* s = bob->AddComponent<SpringJoint2D>();
      s->frequency = c.frequency;
      s->dampingRatio = 0.5f;
      joint = s;
    } else {
      auto* d = bob->AddComponent<DistanceJoint2D>();
      d->maxDistanceOnly = c.maxOnly;
      joint = d;
    }
    // With automatic configuration on, the anchor set on the next line would not be kept as the
    // fixed point.
    joint->autoConfigureConnectedAnchor = false;
    joint->connectedAnchor = {0, 5};
    float minSeen = 1e9f, maxSeen = 0;
    for (int i = 0; i < 200; ++i) {
      // The distance is sampled every frame, since a look at the end alone would miss a stretch or
      // a slack moment during the swing.
      fresh.Frame();
      float d = (bob->transform()->position().xy() - Vec2{0, 5}).Length();
      minSeen = std::min(minSeen, d);
      maxSeen = std::max(maxSeen, d);
    }
    if (c.spring) {
      // At 0.5 Hz the stiffness per kilogram is (2 * pi * 0.5)^2, about 9.87, so the weight alone
      // stretches the spring by about 1 m beyond its 2 m.
      EXPECT_GT(maxSeen, 2.5f) << "a spring stretches under the load";
    } else {
      EXPECT_NEAR(maxSeen, 2, 0.02f) << "never further than its length";
      // A rope may go slack and bring the bob closer, so only the rigid rod has a lower bound.
      if (!c.maxOnly) {
        EXPECT_NEAR(minSeen, 2, 0.02f);
      }
    }
  }
}

}  // namespace
}  // namespace pt::test
