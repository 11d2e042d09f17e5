// Joints: breaking, limits, motors, distances, springs, connected bodies.
#include <gmock/gmock.h>

#include <cmath>

#include "Fixture.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/physics/WheelJoint2D.h"

namespace pt::test {
namespace {

using ::testing::ElementsAre;

// Hangs a body from the world by a hinge or a weld and compares the load at rest with the limits.
// Over a limit, the joint sends one message, is removed and lets the body fall; under it, the
// joint stays and reports the load itself.
TEST_F(PhysicsTest, JointsBreakOverTheirBreakForceOrTorque) {
  enum Kind { Hinge, Fixed };
  struct Case {
    Kind kind;
    // Infinity switches a limit off, so each case tests force or torque alone.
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
      // The pivot is 1 m straight above the bob's centre, so the bob hangs still and the hinge
      // carries its plain weight without any swing.
      joint->anchor = {0, 1};
    } else {
      go->AddComponent<BoxCollider2D>()->SetSize({2, 0.2f});
      joint = go->AddComponent<FixedJoint2D>();
      // Welded at the left end, 1 m from the bar's centre of mass, so the weight acts on a 1 m
      // lever.
      joint->anchor = {-1, 0};
    }
    joint->breakForce = c.breakForce;
    joint->breakTorque = c.breakTorque;
    std::vector<std::string> journal;
    Listen(go, journal);
    fresh.RunFrames(60);
    if (c.breaks) {
      // ElementsAre demands exactly one message. From here on joint may point to a removed
      // component, so this branch asks the object instead.
      EXPECT_THAT(journal, ElementsAre("JointBreak:Hung"));
      EXPECT_EQ(go->GetComponent<Joint2D>(), nullptr) << "a broken joint is removed";
      // 1.2 s of free fall is about 7 m, from y = 5 to about -2.
      EXPECT_LT(go->transform()->position().y, 0) << "and the body falls";
    } else {
      EXPECT_TRUE(journal.empty());
      // Must stop the test when the joint is missing, because joint is dereferenced below.
      ASSERT_NE(go->GetComponent<Joint2D>(), nullptr);
      EXPECT_GT(go->transform()->position().y, 4.5f);
      // The weld's torque has a sign that depends on the side the bar sticks out, so its size is
      // compared.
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
  // Angles count from the starting pose. The arm drops clockwise, so the lower limit of -30
  // catches it.
  hinge->SetLimits({-30, 30});
  Steps(150);
  EXPECT_NEAR(arm->transform()->rotationZ(), -30, 1.5f);
  EXPECT_NEAR(hinge->jointAngle(), -30, 1.5f);
  // Maps the arm's left end back to the world: 1 m left of (1, 5) is (0, 5), where the pin must
  // remain after the swing.
  Vec2 pivot = arm->transform()->TransformPoint({-1, 0}).xy();
  EXPECT_NEAR(pivot.x, 0, 0.01f) << "the anchor stays where it was";
  EXPECT_NEAR(pivot.y, 5, 0.01f);
}

TEST_F(PhysicsTest, HingeMotorTurnsAtItsSpeed) {
  physics().SetGravity({0, 0});
  auto* wheel = Ball("Wheel", {0, 0}, 1);
  auto* hinge = wheel->AddComponent<HingeJoint2D>();
  hinge->SetUseMotor(true);
  // 90 degrees a second with ample torque: the wheel is at speed almost at once, so one second
  // gives a quarter turn.
  hinge->SetMotor({90, 1000});
  Steps(50);  // one second
  EXPECT_NEAR(wheel->transform()->rotationZ(), 90, 3);
  EXPECT_NEAR(hinge->jointSpeed(), 90, 1);
  // The anchor is at the wheel's centre, so it turns on the spot.
  EXPECT_NEAR(wheel->transform()->position().xy().Length(), 0, 1e-3f);
}

TEST_F(PhysicsTest, HingeConnectsTwoBodiesAndSurvivesLosingOne) {
  auto* a = Box("A", {0, 5});
  a->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
  auto* b = Box("B", {1, 5});
  auto* hinge = b->AddComponent<HingeJoint2D>();
  hinge->connectedBody = a->GetComponent<Rigidbody2D>();
  // B's left face meets A's right face at (0.5, 5), which is (0.5, 0) in A's own space; the
  // connected anchor is expected to come out as that.
  hinge->anchor = {-0.5f, 0};
  // The joint enters the world with a step, so inWorld() and the derived anchor are read only
  // afterwards.
  Steps(1);
  ASSERT_TRUE(hinge->inWorld());
  EXPECT_NEAR(hinge->connectedAnchor.x, 0.5f, 1e-4f) << "configured from the own anchor";
  Steps(100);
  Vec2 pin = b->transform()->TransformPoint({-0.5f, 0}).xy();
  EXPECT_NEAR((pin - Vec2{0.5f, 5}).Length(), 0, 0.02f);
  // Destroy is deferred to the end of the frame, so steps must run before the hinge can notice the
  // loss.
  app.Destroy(a);
  Steps(2);
  EXPECT_FALSE(hinge->inWorld()) << "its partner is gone";
  Steps(50);
  // The hinge component outlives its partner without holding B, which now falls freely.
  EXPECT_LT(b->transform()->position().y, 3);
}

// A limb hinged to a fixed torso, swinging down under gravity towards its
// -30 degree limit, is moved to another parent mid-swing: it keeps its body,
// its velocities, its joint with the same anchors, reference angle and limits.
TEST_F(PhysicsTest, ReparentingAJointedLimbKeepsBodyVelocityAndJoint) {
  enum Move { UnderRotatedHolder, UnderTheTorso, BackToTheRoot, OffAndOnAgain };
  struct Case {
    const char* name;
    Move move;
  } cases[] = {
      {"under a turned, moved holder", UnderRotatedHolder},
      {"under the torso's own object (a body inside a body)", UnderTheTorso},
      {"from a holder back to the root", BackToTheRoot},
      {"deactivated and activated again (the body is made anew)", OffAndOnAgain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App fresh(Config());
    InstallContent(fresh);
    InstallPhysics(fresh);
    auto* torso = fresh.CreateGameObject("Torso");
    torso->transform()->SetPosition({0, 5});
    torso->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    torso->AddComponent<BoxCollider2D>();
    auto* holder = fresh.CreateGameObject("Holder");
    holder->transform()->SetPosition({3, -2});
    // A holder both moved and turned makes a mix-up of local and world pose show: with an identity
    // parent the two would be equal.
    holder->transform()->SetRotationZ(40);
    auto* limb = fresh.CreateGameObject("Limb");
    if (c.move == BackToTheRoot) limb->transform()->SetParent(holder->transform());
    // Set in world space after the parenting, so each case starts from the same pose whether or
    // not the limb has a parent.
    limb->transform()->SetPosition({1, 5});  // its left end at the torso's right side
    limb->transform()->SetRotationZ(0);
    auto* rb = limb->AddComponent<Rigidbody2D>();
    limb->AddComponent<BoxCollider2D>()->SetSize({1, 0.2f});
    auto* hinge = limb->AddComponent<HingeJoint2D>();
    hinge->connectedBody = torso->GetComponent<Rigidbody2D>();
    hinge->anchor = {-0.5f, 0};
    hinge->SetUseLimits(true);
    hinge->SetLimits({-30, 30});
    // In 0.12 s the limb turns about 7 degrees and reaches about 100 degrees a second, so it has a
    // velocity to lose and is well short of the limit.
    fresh.RunFrames(6);  // swinging down, not yet at the limit
    ASSERT_TRUE(hinge->inWorld());
    // The pointers are kept for comparing identity only; after the object is deactivated the old
    // body and joint may no longer exist.
    b2Body* body = rb->body();
    b2Joint* joint = hinge->joint();
    Vec2 v = rb->velocity();
    float w = rb->angularVelocity();
    float angle = hinge->jointAngle();
    Vec2 connectedAnchor = hinge->connectedAnchor;
    ASSERT_LT(w, -20) << "it swings";
    ASSERT_GT(angle, -25);

    switch (c.move) {
      case UnderRotatedHolder: limb->transform()->SetParent(holder->transform()); break;
      case UnderTheTorso: limb->transform()->SetParent(torso->transform()); break;
      case BackToTheRoot: limb->transform()->SetParent(nullptr); break;
      case OffAndOnAgain:
        // This takes the body out of the world and makes a new one, so the velocities have to be
        // carried over by the component. The identity checks below are skipped for this case.
        limb->SetActive(false);
        limb->SetActive(true);
        break;
    }
    EXPECT_NEAR(limb->transform()->position().x, 1 + 0, 0.5f) << "the world pose stays";
    if (c.move != OffAndOnAgain) {
      EXPECT_EQ(rb->body(), body) << "the same body";
      EXPECT_EQ(hinge->joint(), joint) << "the same joint";
      EXPECT_NEAR(hinge->jointAngle(), angle, 1e-3f);
    }
    // No frame has run since the values were saved, so gravity cannot explain a difference.
    EXPECT_NEAR((rb->velocity() - v).Length(), 0, 1e-4f);
    EXPECT_NEAR(rb->angularVelocity(), w, 1e-3f);

    fresh.RunFrames(150);
    ASSERT_TRUE(hinge->inWorld());
    // If the reference angle were taken anew at the move, with the limb at about -7 degrees, the
    // stop would come near -37 instead of -30.
    EXPECT_NEAR(hinge->jointAngle(), -30, 1.5f) << "the limits still count from the first pose";
    EXPECT_NEAR(limb->transform()->rotationZ(), -30, 1.5f);
    Vec2 pin = limb->transform()->TransformPoint({-0.5f, 0}).xy();
    EXPECT_NEAR((pin - Vec2{0.5f, 5}).Length(), 0, 0.02f) << "the anchor stays on the torso";
    // Deriving the anchor again from the swung pose would shift it, so the first value must
    // survive the move.
    EXPECT_NEAR((hinge->connectedAnchor - connectedAnchor).Length(), 0, 1e-4f);
  }
}

// A box resting on the ground and moved to another parent stays in touch:
// no Exit and no new Enter.
TEST_F(PhysicsTest, ReparentingABodyKeepsItsContacts) {
  Ground(0);
  auto* box = Box("Box", {0, 0.5f});
  auto* holder = app.CreateGameObject("Holder");
  holder->transform()->SetPosition({2, 1});
  std::vector<std::string> journal;
  Listen(box, journal);
  Steps(5);
  ASSERT_THAT(journal, testing::Contains("CollisionEnter:Ground"));
  journal.clear();
  // The world pose must stay: a jump by the holder's offset, or a body made anew, would show as an
  // exit and perhaps an enter.
  box->transform()->SetParent(holder->transform());
  Steps(3);
  EXPECT_EQ(Count(journal, "CollisionExit:Ground"), 0);
  EXPECT_EQ(Count(journal, "CollisionEnter:Ground"), 0);
  // One stay for each step also shows that the box is awake; without this the two zero counts
  // could pass on a silent box.
  EXPECT_EQ(Count(journal, "CollisionStay:Ground"), 3);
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
    // Switched off because a derived anchor would coincide with the bob's own and leave no
    // distance to keep. No length is set either: the checks expect the starting gap of 2 m.
    joint->autoConfigureConnectedAnchor = false;
    joint->connectedAnchor = {0, 5};
    float minSeen = 1e9f, maxSeen = 0;
    // Samples each frame, since the extremes come during the swing and a single look at the end
    // would miss them.
    for (int i = 0; i < 200; ++i) {
      fresh.Frame();
      float d = (bob->transform()->position().xy() - Vec2{0, 5}).Length();
      minSeen = std::min(minSeen, d);
      maxSeen = std::max(maxSeen, d);
    }
    if (c.spring) {
      // At 0.5 Hz the weight alone stretches the spring by g / (2 pi f)^2 = 9.81 / 9.87, about 1
      // m, so 2.5 m is surely passed.
      EXPECT_GT(maxSeen, 2.5f) << "a spring stretches under the load";
    } else {
      EXPECT_NEAR(maxSeen, 2, 0.02f) << "never further than its length";
      // A rope may go slack and come closer, so only the rigid rod has a lower bound.
      if (!c.maxOnly) {
        EXPECT_NEAR(minSeen, 2, 0.02f);
      }
    }
  }
}

TEST_F(PhysicsTest, SliderJointKeepsItsAxisLimitsAndMotor) {
  // The first three setups are complete before the first frame; the last two change a joint that
  // is already in the world.
  enum Setup { Free, Limited, Motor, LimitsSetLive, AngleSetLive };
  struct Case {
    const char* name;
    float angle;
    Setup setup;
    float translation;  // after two seconds
  } cases[] = {
      // Falling along a 45 degree line: g sin 45 = 6.94 m/s^2 down the line; Box2D's
      // stepping gives a dt^2 n (n + 1) / 2 = 14.01 m after 100 steps.
      {"free on a 45 degree axis", 45, Free, -14.01f},
      {"stopped by its lower limit", 90, Limited, -1.0f},
      {"lifted by its motor at 0.5 m/s", 90, Motor, 1.0f},
      {"limits set on the live joint hold at once", 0, LimitsSetLive, 0.5f},
      // Held on a level axis for 10 steps, then dropping along the new one for 90:
      // 9.81 dt^2 90 91 / 2 = 16.07 m.
      {"an angle set on the live joint turns its axis at once", 90, AngleSetLive, -16.07f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App fresh(Config());
    InstallContent(fresh);
    InstallPhysics(fresh);
    auto* box = fresh.CreateGameObject("Box");
    box->transform()->SetPosition({1, 2});
    auto* rb = box->AddComponent<Rigidbody2D>();
    box->AddComponent<BoxCollider2D>();
    auto* slider = box->AddComponent<SliderJoint2D>();
    // The live case starts level and gets its real angle later.
    slider->SetAngle(c.setup == AngleSetLive ? 0 : c.angle);
    if (c.setup == Limited) {
      slider->SetUseLimits(true);
      // On an upright axis gravity pulls towards the negative side, so the box ends at -1 and not
      // at the upper limit.
      slider->SetLimits({-1, 1});
    } else if (c.setup == Motor) {
      slider->SetUseMotor(true);
      // The motor may use up to 100 N against a weight of 9.81 N, so it holds 0.5 m/s and climbs 1
      // m in two seconds.
      slider->SetMotor({0.5f, 100});
    } else if (c.setup == LimitsSetLive) {
      fresh.GetService<Physics2D>().SetGravity({0, 0});
      // Without gravity the box glides at 1 m/s: 0.2 m after 10 steps, and 2 m after the remaining
      // 90 if the new limits did not stop it at 0.5.
      rb->SetVelocity({1, 0});
      fresh.RunFrames(10);
      ASSERT_NEAR(slider->jointTranslation(), 0.2f, 1e-3f);
      slider->SetLimits({-0.5f, 0.5f});
      slider->SetUseLimits(true);
    } else if (c.setup == AngleSetLive) {
      fresh.RunFrames(10);
      ASSERT_NEAR(box->transform()->position().y, 2, 1e-3f) << "a level axis holds it up";
      slider->SetAngle(c.angle);
      // The joint must still be in the world right after the change, before another frame runs.
      EXPECT_TRUE(slider->inWorld());
    }
    rb->AddTorque(5, ForceMode2D::Impulse);  // the slider never lets it turn
    // The live setups have already used 10 frames, so each case comes to 100 in total.
    fresh.RunFrames(c.setup == LimitsSetLive || c.setup == AngleSetLive ? 90 : 100);
    EXPECT_NEAR(slider->jointTranslation(), c.translation, 0.05f);
    Vec2 axis{std::cos(c.angle * kDeg2Rad), std::sin(c.angle * kDeg2Rad)};
    Vec2 moved = box->transform()->position().xy() - Vec2{1, 2};
    // The cross product with a unit axis is the distance off the line, whichever way the box moved
    // along it.
    EXPECT_NEAR(moved.x * axis.y - moved.y * axis.x, 0, 0.01f) << "only along the axis";
    EXPECT_NEAR(box->transform()->rotationZ(), 0, 0.1f);
    if (c.setup == Motor) {
      EXPECT_NEAR(slider->jointSpeed(), 0.5f, 0.01f);
    }
  }
}

// A 2 m chassis on two wheels, dropped onto the ground.
struct Car {
  GameObject* chassis;
  WheelJoint2D* back;
  WheelJoint2D* front;
};
// Builds the car with its tyres 0.3 m above the ground. Each joint sits on a tyre and connects to
// the chassis, so its translation is the travel of that wheel's suspension. The ground is made
// here too, so a test must not add its own.
Car MakeCar(App& app, JointSuspension2D suspension) {
  auto* ground = app.CreateGameObject("Ground");
  ground->transform()->SetPosition({0, -0.5f});
  ground->AddComponent<BoxCollider2D>()->SetSize({200, 1});
  auto* chassis = app.CreateGameObject("Chassis");
  chassis->transform()->SetPosition({0, 1});
  chassis->AddComponent<Rigidbody2D>()->SetMass(4);
  chassis->AddComponent<BoxCollider2D>()->SetSize({2, 0.4f});
  Car car{chassis, nullptr, nullptr};
  for (float x : {-0.8f, 0.8f}) {
    auto* tyre = app.CreateGameObject(x < 0 ? "Back" : "Front");
    tyre->transform()->SetPosition({x, 0.6f});
    tyre->AddComponent<Rigidbody2D>()->SetMass(0.5f);
    tyre->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    auto* wheel = tyre->AddComponent<WheelJoint2D>();
    // The anchor on the chassis is derived from the starting pose, which is why the wheel's offset
    // of 0.8 m can be checked later.
    wheel->connectedBody = chassis->GetComponent<Rigidbody2D>();
    wheel->SetSuspension(suspension);
    (x < 0 ? car.back : car.front) = wheel;
  }
  return car;
}

TEST_F(PhysicsTest, WheelJointSuspensionCarriesTheChassis) {
  // Softer springs sag more under the chassis; frequency 0 is a rigid axle;
  // limits cap the travel.
  struct Case {
    const char* name;
    JointSuspension2D suspension;
    bool limited;
    // Sag goes with one over the frequency squared: from 2 Hz to 8 Hz it shrinks 16 times, hence
    // the bounds far apart.
    float minSag, maxSag;
  } cases[] = {
      {"soft", {1, 2, 90}, false, 0.05f, 0.5f},
      {"stiff", {1, 8, 90}, false, 0.002f, 0.03f},
      {"rigid", {1, 0, 90}, false, 0, 0.005f},
      {"soft but limited", {1, 2, 90}, true, 0.0f, 0.021f},
  };
  float softSag = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App fresh(Config());
    InstallContent(fresh);
    InstallPhysics(fresh);
    Car car = MakeCar(fresh, c.suspension);
    if (c.limited)
      for (auto* w : {car.back, car.front}) {
        w->SetUseLimits(true);
        // The travel is capped at 2 cm; the case's upper bound of 0.021 leaves 1 mm for solver
        // slack.
        w->SetLimits({-0.02f, 0.02f});
      }
    // Three seconds let the drop and the bouncing die away, so the sag is measured at rest.
    fresh.RunFrames(150);
    for (auto* w : {car.back, car.front}) {
      // The sign depends on which end of the axis counts as positive; only the amount matters
      // here.
      float sag = std::fabs(w->jointTranslation());
      EXPECT_GE(sag, c.minSag);
      EXPECT_LE(sag, c.maxSag);
      // The limited case has the same frequency and would overwrite the free sag, so it is left
      // out.
      if (c.suspension.frequency == 2 && !c.limited) softSag = sag;
      // The axle stays on its axis: straight below the chassis anchor.
      Vec2 local = car.chassis->transform()->InverseTransformPoint(w->transform()->position()).xy();
      // Measured in the chassis's own space, so a slight tilt or drift of the car does not count
      // as an error.
      EXPECT_NEAR(local.x, w == car.back ? -0.8f : 0.8f, 0.01f);
    }
    EXPECT_NEAR(car.chassis->transform()->rotationZ(), 0, 0.5f) << "level";
  }
  EXPECT_GT(softSag, 0.05f);
}

TEST_F(PhysicsTest, WheelJointMotorDrivesTheCar) {
  Car car = MakeCar(app, {0.7f, 4, 90});
  // Lets the car land and settle first, so the distance below comes from the motor and not from
  // the drop.
  Steps(50);
  float start = car.chassis->transform()->position().x;
  for (auto* w : {car.back, car.front}) {
    w->SetMotor({-360, 20});  // clockwise: rolls to the right
    w->SetUseMotor(true);
  }
  Steps(100);
  EXPECT_NEAR(car.back->jointSpeed(), -360, 10) << "the motor turns the wheel at its speed";
  // Rolling without slip: 2 pi r per turn, 1 turn a second, 3.77 m in 2 s less the start.
  EXPECT_GT(car.chassis->transform()->position().x - start, 2.5f);
  // The wheels cannot carry the car further than they roll: 2 * pi * 0.3 * 2 = 3.77 m. The lower
  // bound allows for the time spent getting up to speed.
  EXPECT_LT(car.chassis->transform()->position().x - start, 3.8f);
  car.back->SetUseMotor(false);
  car.front->SetUseMotor(false);
  EXPECT_FALSE(car.back->useMotor());
}

}  // namespace
}  // namespace pt::test
