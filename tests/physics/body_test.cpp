// Bodies: falling and resting, constraints, compound bodies, Transform sync,
// kinematic moves, mass, and determinism.
#include <cmath>

#include "Fixture.h"

namespace pt::test {
namespace {

// Exercises 2D bodies through their components: a test creates objects with colliders and mostly a
// Rigidbody2D, advances the simulation in steps of 0.02 s and reads the result from the transform
// or the body. Poses flow both ways, since a step writes moved bodies into their transforms, while
// a transform changed by the test moves its body or reshapes its collider by the end of the next
// step. Expected values are mostly worked out by hand from speed, time and size. The last test
// runs one mixed scene twice in separate Apps and demands identical poses.
TEST_F(PhysicsTest, DroppedBoxLandsAndComesToRest) {
  Ground(0);
  auto* box = Box("Box", {0, 5});
  auto* rb = box->GetComponent<Rigidbody2D>();
  // Ten steps are 0.2 s, so the speed is about 9.81 * 0.2 = 1.96 m/s downwards and the box is
  // still in the air.
  Steps(10);
  EXPECT_LT(box->transform()->position().y, 5) << "gravity pulls it down";
  EXPECT_LT(rb->velocity().y, -1);
  // The limit of 400 ends the wait if the box never sleeps. The checks below only make sense at
  // rest, hence the ASSERT after it.
  bool rested = app.RunUntil([&] { return !rb->IsAwake(); }, 400);
  ASSERT_TRUE(rested) << "the box falls asleep on the ground";
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f) << "it rests on the ground's top";
  EXPECT_NEAR(box->transform()->rotationZ(), 0, 0.5f);
  EXPECT_NEAR(rb->velocity().Length(), 0, 1e-3f);
}

TEST_F(PhysicsTest, GravityAndGravityScale) {
  EXPECT_EQ(physics().gravity(), (Vec2{0, -9.81f}));
  physics().SetGravity({0, -20});
  auto* normal = Ball("Normal", {0, 10});
  auto* floaty = Ball("Floaty", {5, 10});
  floaty->GetComponent<Rigidbody2D>()->SetGravityScale(0);
  Steps(25);  // half a second: v = g t
  EXPECT_NEAR(normal->GetComponent<Rigidbody2D>()->velocity().y, -10, 0.05f);
  EXPECT_NEAR(floaty->transform()->position().y, 10, 1e-5f);
}

TEST_F(PhysicsTest, EachConstraintHoldsAgainstPushes) {
  struct Case {
    RigidbodyConstraints2D constraints;
    bool xFixed, yFixed, rotationFixed;
  } cases[] = {
      {RigidbodyConstraints2D::FreezePositionX, true, false, false},
      {RigidbodyConstraints2D::FreezePositionY, false, true, false},
      {RigidbodyConstraints2D::FreezeRotation, false, false, true},
      {RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation, true, false, true},
      {RigidbodyConstraints2D::FreezePosition, true, true, false},
  };
  for (const Case& c : cases) {
    // A new App for each case, so no body or motion carries over from the previous constraint.
    App fresh(Config());
    InstallContent(fresh);
    InstallPhysics(fresh);
    auto* go = fresh.CreateGameObject("Body");
    go->transform()->SetPosition({1, 2});
    auto* rb = go->AddComponent<Rigidbody2D>();
    go->AddComponent<BoxCollider2D>();
    rb->SetConstraints(c.constraints);
    for (int i = 0; i < 50; ++i) {
      // Off-centre pushes: they would move and spin a free body.
      rb->AddForceAtPosition({30, 20}, rb->position() + Vec2{0.4f, 0.5f});
      fresh.Frame();
    }
    Vec3 p = go->transform()->position();
    SCOPED_TRACE(static_cast<int>(c.constraints));
    // Comparing against the flag tests both directions: a frozen axis must stay put, and a free
    // one must have moved beyond the tolerance.
    EXPECT_EQ(c.xFixed, std::fabs(p.x - 1) < 1e-4f) << p.x;
    EXPECT_EQ(c.yFixed, std::fabs(p.y - 2) < 1e-4f) << p.y;
    EXPECT_EQ(c.rotationFixed, std::fabs(go->transform()->rotationZ()) < 1e-3f) << go->transform()->rotationZ();
  }
}

TEST_F(PhysicsTest, ConstraintsChangeAtRunTime) {
  auto* go = Box("Body", {0, 10});
  auto* rb = go->GetComponent<Rigidbody2D>();
  rb->SetConstraints(RigidbodyConstraints2D::FreezePositionY);
  Steps(20);
  EXPECT_NEAR(go->transform()->position().y, 10, 1e-4f);
  rb->SetConstraints(RigidbodyConstraints2D::None);
  // Free fall over 0.4 s is about 0.8 m, which takes the body from 10 to roughly 9.2, clear of the
  // 9.5 limit.
  Steps(20);
  EXPECT_LT(go->transform()->position().y, 9.5f) << "released, it falls";
}

TEST_F(PhysicsTest, ChildCollidersMakeOneCompoundBody) {
  Ground(0);
  // A drawn line: one body, many small boxes in children.
  auto* line = app.CreateGameObject("Line");
  line->transform()->SetPosition({0, 3});
  auto* rb = line->AddComponent<Rigidbody2D>();
  for (int i = 0; i < 6; ++i) {
    auto* seg = app.CreateGameObject("Seg" + std::to_string(i), line->transform());
    seg->transform()->SetLocalPosition({-2.5f + i, 0});
    seg->AddComponent<BoxCollider2D>()->SetSize({1, 0.2f});
  }
  EXPECT_EQ(physics().bodyCount(), 1u);
  for (auto* c : line->GetComponentsInChildren<Collider2D>()) EXPECT_EQ(c->attachedRigidbody(), rb);
  EXPECT_NEAR(rb->mass(), 1.0f, 1e-5f) << "the body's mass, not one per collider";
  // The offset between the two end pieces, 5 long. Only its length is compared later, because its
  // direction turns with the body.
  Vec3 before = line->transform()->GetChild(5)->position() - line->transform()->GetChild(0)->position();
  rb->SetAngularVelocity(90);
  rb->SetVelocity({2, 0});
  // 0.3 s at 90 degrees a second is a turn of about 27 degrees, done before the line reaches the
  // ground.
  Steps(15);
  Vec3 after = line->transform()->GetChild(5)->position() - line->transform()->GetChild(0)->position();
  EXPECT_NEAR(before.Length(), after.Length(), 1e-4f) << "the pieces keep their distance";
  EXPECT_GT(std::fabs(line->transform()->rotationZ()), 5) << "the whole line turned";
  // Exact equality holds because the step moves the Line object alone; the pieces' local positions
  // are not rewritten.
  EXPECT_EQ(line->transform()->GetChild(0)->localPosition(), (Vec3{-2.5f, 0, 0})) << "children stay in place";
  ASSERT_TRUE(app.RunUntil([&] { return !rb->IsAwake(); }, 600));
  // bounds().y is the lower edge. A piece 0.2 thick lying flat has its centre at 0.1 and this edge
  // at 0.
  EXPECT_NEAR(line->GetComponentInChildren<Collider2D>()->bounds().y, 0, 0.03f) << "it lies on the ground";
}

TEST_F(PhysicsTest, BodiesInsideBodiesMoveOnTheirOwn) {
  // A ragdoll-like pair: the arm is a child object of the torso with a body of
  // its own, pinned to the torso by a hinge.
  Ground(0);
  auto* torso = Box("Torso", {0, 3}, {1, 1});
  auto* arm = app.CreateGameObject("Arm", torso->transform());
  arm->transform()->SetLocalPosition({1, 0});
  auto* armBody = arm->AddComponent<Rigidbody2D>();
  auto* armBox = arm->AddComponent<BoxCollider2D>();
  armBox->SetSize({1, 0.3f});
  auto* hinge = arm->AddComponent<HingeJoint2D>();
  hinge->connectedBody = torso->GetComponent<Rigidbody2D>();
  // The arm sits at world (1, 3), so its anchor falls on (0.5, 3), the middle of the torso's right
  // side. The torso's pin below uses that same point in torso space.
  hinge->anchor = {-0.5f, 0};
  // A collider belongs to the nearest body at or above it, so the arm's box does not join the
  // torso's compound.
  EXPECT_EQ(armBox->attachedRigidbody(), armBody);
  EXPECT_EQ(torso->GetComponent<Collider2D>()->attachedRigidbody(), torso->GetComponent<Rigidbody2D>());
  Steps(150);
  // Both pins are computed from the transforms. If the arm's world pose were stored as a local
  // one, the torso's motion would be added twice and the pins would part.
  Vec2 armPin = arm->transform()->TransformPoint({-0.5f, 0}).xy();
  Vec2 torsoPin = torso->transform()->TransformPoint({0.5f, 0}).xy();
  EXPECT_LT(Vec2::Distance(armPin, torsoPin), 0.02f) << "the child's pose is written in world space";
  EXPECT_LT(arm->transform()->position().y, 1) << "the arm dropped to the ground";
  EXPECT_NEAR(torso->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, ABodyMovedUnderAMovingBodyWithItsHolderStaysOnItsOwn) {
  // A limb inside a plain holder object is carried, holder and all, under a
  // moving carrier body made after it: the limb's body still moves on its own
  // (here: it floats still), never dragged along by its new parent's motion.
  physics().SetGravity({0, 0});
  auto* holder = app.CreateGameObject("Holder");
  auto* limb = Box("Limb", {0, 5});
  limb->transform()->SetParent(holder->transform());
  auto* carrier = Box("Carrier", {-3, 0}, {1, 1}, RigidbodyType2D::Kinematic);
  carrier->GetComponent<Rigidbody2D>()->SetVelocity({2, 0});
  Steps(2);
  // The carrier is already moving here and has covered 0.08 m in two steps.
  holder->transform()->SetParent(carrier->transform());
  Steps(25);
  EXPECT_NEAR(carrier->transform()->position().x, -3 + 27 * 0.02f * 2, 1e-3f);
  // Dragged along for the 25 steps after the change of parent, the limb would have ended near x =
  // 1.
  EXPECT_NEAR(limb->transform()->position().x, 0, 1e-3f) << "the limb stays where it floats";
  EXPECT_NEAR(limb->GetComponent<Rigidbody2D>()->position().x, 0, 1e-3f);
}

TEST_F(PhysicsTest, ColliderWithoutBodyIsStaticAndFollowsItsTransform) {
  auto* wall = app.CreateGameObject("Wall");
  auto* box = wall->AddComponent<BoxCollider2D>();
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  // Found before any step has run: a new collider can be queried at once.
  EXPECT_EQ(physics().OverlapPoint({0, 0}), box);
  wall->transform()->SetPosition({5, 0});
  Steps(1);
  EXPECT_EQ(physics().OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(physics().OverlapPoint({5, 0}), box);
  // Adding a body later takes the collider over.
  auto* rb = wall->AddComponent<Rigidbody2D>();
  // The collider changes owner as soon as the body is added, without a step in between. The new
  // body is dynamic by default, so the wall then falls.
  EXPECT_EQ(box->attachedRigidbody(), rb);
  Steps(10);
  EXPECT_LT(wall->transform()->position().y, 0);
}

TEST_F(PhysicsTest, SettingTheTransformTeleportsTheBody) {
  auto* ball = Ball("Ball", {0, 0});
  auto* rb = ball->GetComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetVelocity({1, 0});
  Steps(5);
  // Position and rotation are set separately, and the one step below picks up both.
  ball->transform()->SetPosition({10, 10});
  ball->transform()->SetRotationZ(45);
  Steps(1);
  EXPECT_NEAR(rb->position().x, 10.02f, 1e-4f) << "moved there, then one step at 1 m/s";
  EXPECT_NEAR(rb->position().y, 10, 1e-4f);
  EXPECT_NEAR(rb->rotation(), 45, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-5f) << "a teleport keeps the velocity";
}

TEST_F(PhysicsTest, ScalingTheObjectRebuildsItsShape) {
  auto* go = app.CreateGameObject("Box");
  auto* box = go->AddComponent<BoxCollider2D>();
  EXPECT_NEAR(box->bounds().width, 1, 0.05f);
  go->transform()->SetLocalScale({3, 1, 1});
  Steps(1);
  EXPECT_NEAR(box->bounds().width, 3, 0.05f);
  box->SetSize({2, 2});
  // SetSize shows in the bounds without a step. Size is in local units, so the scale applies on
  // top: 2 * 3 = 6 wide and 2 * 1 = 2 high.
  EXPECT_NEAR(box->bounds().width, 6, 0.05f);
  EXPECT_NEAR(box->bounds().height, 2, 0.05f);
}

TEST_F(PhysicsTest, KinematicBodyFollowsMovePositionAndPushes) {
  auto* pusher = Box("Pusher", {0, 0.5f}, {1, 1}, RigidbodyType2D::Kinematic);
  auto* rb = pusher->GetComponent<Rigidbody2D>();
  Ground(0);
  auto* crate = Box("Crate", {2, 0.5f});
  for (int i = 1; i <= 50; ++i) {
    // Each target lies 0.06 m further on, which is 3 m/s. The pusher's right edge meets the
    // crate's left edge at 1.5 when i is about 17, and it keeps pushing until x = 3.
    rb->MovePosition({0.06f * i, 0.5f});
    Steps(1);
    EXPECT_NEAR(pusher->transform()->position().x, 0.06f * i, 1e-4f);
  }
  EXPECT_NEAR(rb->velocity().x, 0, 1e-6f) << "a move leaves no velocity behind";
  EXPECT_GT(crate->transform()->position().x, 2.3f) << "the crate was pushed";
  EXPECT_NEAR(pusher->transform()->position().y, 0.5f, 1e-5f) << "gravity does not act on kinematic bodies";
  rb->MoveRotation(45);
  Steps(1);
  EXPECT_NEAR(pusher->transform()->rotationZ(), 45, 1e-3f);
  EXPECT_NEAR(rb->angularVelocity(), 0, 1e-4f);
  rb->SetVelocity({1, 0});  // a kinematic body also follows its velocity
  float x = rb->position().x;
  Steps(10);
  EXPECT_NEAR(rb->position().x, x + 0.2f, 1e-4f);
}

TEST_F(PhysicsTest, BodyTypeSwitchesAtRunTime) {
  auto* box = Box("Box", {0, 5}, {1, 1}, RigidbodyType2D::Static);
  auto* rb = box->GetComponent<Rigidbody2D>();
  Steps(10);
  EXPECT_EQ(box->transform()->position().y, 5);
  rb->SetBodyType(RigidbodyType2D::Dynamic);
  Steps(10);
  EXPECT_LT(box->transform()->position().y, 4.9f);
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  // Clears the speed gained in the fall; a kinematic body follows its velocity and would otherwise
  // keep sinking.
  rb->SetVelocity({0, 0});
  float y = box->transform()->position().y;
  Steps(10);
  EXPECT_EQ(box->transform()->position().y, y);
}

TEST_F(PhysicsTest, MassComesFromTheBodyOrTheDensities) {
  auto* go = Box("Box", {0, 0}, {2, 1});
  auto* rb = go->GetComponent<Rigidbody2D>();
  // The default mass is 1 whatever the shape; the area of 2 counts only once auto mass is on.
  EXPECT_NEAR(rb->mass(), 1, 1e-5f);
  rb->SetMass(4);
  EXPECT_NEAR(rb->mass(), 4, 1e-5f);
  rb->SetUseAutoMass(true);
  go->GetComponent<BoxCollider2D>()->SetDensity(3);
  EXPECT_NEAR(rb->mass(), 6, 0.1f) << "area 2 times density 3";
  rb->SetCenterOfMass({0.5f, 0});
  EXPECT_NEAR(rb->worldCenterOfMass().x, 0.5f, 1e-5f);
}

TEST_F(PhysicsTest, ImpulseAndForceChangeVelocity) {
  auto* ball = Ball("Ball", {0, 0});
  auto* rb = ball->GetComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->AddForce({2, 0}, ForceMode2D::Impulse);
  // An impulse changes the velocity at once, so no step is needed before reading it. The plain
  // force below acts only during the step: 50 * 0.02 / 1 = 1 m/s.
  EXPECT_NEAR(rb->velocity().x, 2, 1e-5f) << "impulse over a mass of 1";
  rb->AddForce({0, 50});  // for one step of 0.02 s
  Steps(1);
  EXPECT_NEAR(rb->velocity().y, 1, 1e-4f);
  rb->AddTorque(1, ForceMode2D::Impulse);
  // Only the sign is checked, since the size of the spin depends on the ball's moment of inertia.
  EXPECT_GT(rb->angularVelocity(), 0);
}

TEST_F(PhysicsTest, DisabledBodyLeavesTheSimulationAndComesBack) {
  auto* box = Box("Box", {0, 5});
  auto* rb = box->GetComponent<Rigidbody2D>();
  rb->SetSimulated(false);
  Steps(10);
  EXPECT_EQ(box->transform()->position().y, 5);
  EXPECT_EQ(physics().OverlapPoint({0, 5}), nullptr) << "queries skip bodies out of the simulation";
  rb->SetSimulated(true);
  Steps(10);
  EXPECT_LT(box->transform()->position().y, 5);
  box->SetActive(false);
  // Deactivating the object removes its body from the count immediately, and activating it puts
  // the body back just as directly.
  EXPECT_EQ(physics().bodyCount(), 0u);
  box->SetActive(true);
  EXPECT_EQ(physics().bodyCount(), 1u);
}

// The scene of the determinism check: a stack, a pendulum and rolling balls.
std::vector<Vec3> RunScene(int steps) {
  AppConfig config;
  // One frame lasts exactly one fixed step, so RunFrames(steps) simulates that many steps.
  config.headlessFrameTime = 0.02;
  config.logToStderr = false;
  App app(config);
  InstallContent(app);
  InstallPhysics(app);
  auto* ground = app.CreateGameObject("Ground");
  ground->transform()->SetPosition({0, -0.5f});
  ground->AddComponent<BoxCollider2D>()->SetSize({60, 1});
  std::vector<GameObject*> bodies;
  for (int i = 0; i < 10; ++i) {
    auto* box = app.CreateGameObject("Box");
    // The boxes are shifted by 0, 0.1 or 0.2 and start 0.01 apart, so the stack has to settle
    // under uneven contacts.
    box->transform()->SetPosition({0.1f * static_cast<float>(i % 3), 0.5f + i * 1.01f});
    box->AddComponent<Rigidbody2D>();
    box->AddComponent<BoxCollider2D>();
    bodies.push_back(box);
  }
  for (int i = 0; i < 20; ++i) {
    auto* ball = app.CreateGameObject("Ball");
    ball->transform()->SetPosition({-10.0f + i * 0.7f, 3.0f + (i % 4)});
    // Speeds fall from 3 to -2.7: the early balls on the left move right and the later ones move
    // left, so that they run into each other and the stack.
    ball->AddComponent<Rigidbody2D>()->SetVelocity({3.0f - 0.3f * i, 0});
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    bodies.push_back(ball);
  }
  auto* bob = app.CreateGameObject("Bob");
  bob->transform()->SetPosition({8, 6});
  bob->AddComponent<Rigidbody2D>();
  bob->AddComponent<CircleCollider2D>();
  auto* hinge = bob->AddComponent<HingeJoint2D>();
  // No connectedBody is set, so the hinge pins the bob to the world at (5, 6), 3 m to its left.
  hinge->anchor = {-3, 0};
  bodies.push_back(bob);
  app.RunFrames(steps);
  std::vector<Vec3> out;
  // Packs a pose into one Vec3: x and y are the position, z holds the rotation. Bodies are listed
  // in creation order, so equal indexes mean the same body in both runs.
  for (auto* b : bodies) out.push_back({b->transform()->position().xy(), b->transform()->rotationZ()});
  return out;
}

TEST(PhysicsDeterminism, TwoRunsGiveIdenticalPosesAfter600Steps) {
  // Each call builds and destroys its own App, so the second run inherits nothing from the first.
  auto first = RunScene(600);
  auto second = RunScene(600);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].x, second[i].x) << i;  // bit for bit, not nearly
    EXPECT_EQ(first[i].y, second[i].y) << i;
    EXPECT_EQ(first[i].z, second[i].z) << i;
  }
}

}  // namespace
}  // namespace pt::test
