// Shapes: convex decomposition of polygons, the other collider kinds, and
// the component fields as templates name them.
#include <gmock/gmock.h>

#include <cmath>

#include "Fixture.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/content/Template.h"
#include "engine/physics/Decompose.h"

namespace pt::test {
namespace {

// Walks the ring with wrapped indices, so the corners at the seam between last and first point are
// tested too. An empty list or a two-point piece also returns true, which is why the caller
// compares areas as well.
bool IsConvexCcw(const std::vector<Vec2>& p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    // A negative cross product of two successive edges is a right turn. For (0,0), (1,0), (1,1)
    // the edges are (1,0) and (0,1), giving +1, a left turn. The small tolerance lets collinear
    // points and rounding pass.
    if (Vec2::Cross(b - a, c - b) < -1e-6f) return false;
  }
  return true;
}

// Runs a table of polygons through DecomposeConvex and checks the rules a result must keep, not
// exact pieces: a cap on the count, at most 8 points in a piece, counter-clockwise convexity, and
// an unchanged total area.
TEST(Decompose, PiecesAreConvexSmallAndCoverThePolygon) {
  struct Case {
    const char* name;
    std::vector<Vec2> polygon;
    std::size_t maxPieces;
  };
  std::vector<Vec2> star, comb;
  // Points step by 36 degrees. Even ones lie at radius 2.5 and odd ones at 1, which gives five
  // tips with a reflex corner between neighbouring tips.
  for (int i = 0; i < 10; ++i) {
    float r = i % 2 ? 1.0f : 2.5f, a = i * kPi / 5;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  // Round i adds a tooth from x = 2i to 2i + 1, reaching from y = 0 to 3, and then the top of the
  // gap to its right. Round 0 gives (0,0), (1,0), (1,3), (2,3).
  for (int i = 0; i < 6; ++i) {
    comb.push_back({i * 2.0f, 0});
    comb.push_back({i * 2.0f + 1, 0});
    comb.push_back({i * 2.0f + 1, 3});
    comb.push_back({i * 2.0f + 2, 3});
  }
  // The last tooth has no gap after it, so its fourth point (12,3) is pulled back to (11,3). The
  // third point is already there, so the comb also feeds a repeated vertex to the decomposition.
  comb.back() = {11, 3};
  comb.push_back({11, 4});
  comb.push_back({0, 4});
  std::reverse(comb.begin(), comb.end());  // clockwise input must work too
  std::vector<Vec2> ground;  // a wavy cut surface over a flat bottom, 400 points
  // The two sines take at most 1.5 off the height of 3, so the surface stays at 1.5 or above and
  // cannot cross the flat bottom. The last x is 397 * 0.1 = 39.7, matching the corner added next.
  for (int i = 0; i < 398; ++i) ground.push_back({i * 0.1f, 3 + std::sin(i * 0.7f) + 0.5f * std::sin(i * 0.13f)});
  ground.push_back({39.7f, 0});
  ground.push_back({0, 0});
  // The last number is an upper bound on the pieces, so a different but still reasonable split
  // passes. The square must stay whole; the decagon is convex but has 10 points against a limit of
  // 8, so it has to be cut.
  const Case cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
      {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2},
      {"star", star, 6},
      {"comb", comb, 20},
      {"wavy ground", ground, 250},
      {"decagon (too many points for one piece)", {}, 2},
  };
  for (const Case& c : cases) {
    std::vector<Vec2> poly = c.polygon;
    // An empty polygon in the table stands for the decagon, which is built here on the unit
    // circle.
    if (poly.empty())
      for (int i = 0; i < 10; ++i) poly.push_back({std::cos(i * kPi / 5), std::sin(i * kPi / 5)});
    SCOPED_TRACE(c.name);
    auto pieces = DecomposeConvex(poly, 8);
    // Must come before the loop over the pieces: an empty result would meet the upper bound on the
    // count and leave the per-piece checks with nothing to test.
    ASSERT_FALSE(pieces.empty());
    EXPECT_LE(pieces.size(), c.maxPieces);
    float area = 0;
    for (auto& piece : pieces) {
      EXPECT_LE(piece.size(), 8u);
      EXPECT_TRUE(IsConvexCcw(piece));
      // Pieces wound counter-clockwise add positive area, so an overlap raises the sum and a gap
      // lowers it. The expected side takes the absolute value because the comb and the wavy ground
      // are wound clockwise.
      area += SignedArea2(piece);
    }
    EXPECT_NEAR(area, std::fabs(SignedArea2(poly)), 1e-3f) << "the pieces tile the polygon";
  }
  EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 1}, {2, 2}}).empty()) << "a flat polygon has no pieces";
}

TEST_F(PhysicsTest, ConcavePolygonColliderCollidesInItsNotch) {
  // A U-shaped cup; a small ball dropped into it rests on the inner floor.
  auto* cup = app.CreateGameObject("Cup");
  // The walls and the floor are 1 thick and the notch spans x from -1 to 1. The two reflex corners
  // at (1,1) and (-1,1) each need their own cut, so fewer than three convex pieces cannot form
  // this shape.
  cup->AddComponent<PolygonCollider2D>()->SetPoints({{-2, 0}, {2, 0}, {2, 3}, {1, 3}, {1, 1}, {-1, 1}, {-1, 3}, {-2, 3}});
  EXPECT_GE(cup->GetComponent<PolygonCollider2D>()->fixtures().size(), 3u);
  auto* ball = Ball("Ball", {0, 4}, 0.3f);
  auto* rb = ball->GetComponent<Rigidbody2D>();
  ASSERT_TRUE(app.RunUntil([&] { return !rb->IsAwake(); }, 500));
  // Inner floor at 1 plus radius 0.3. Were the notch filled in by a convex hull, the ball would
  // stop at 3.3 instead.
  EXPECT_NEAR(ball->transform()->position().y, 1.3f, 0.02f);
}

TEST_F(PhysicsTest, CapsuleAndEdgeCollidersHaveTheirShapes) {
  auto* capsule = app.CreateGameObject("Capsule");
  auto* cap = capsule->AddComponent<CapsuleCollider2D>();
  cap->SetSize({1, 3});
  EXPECT_NEAR(cap->bounds().height, 3, 0.03f);
  EXPECT_NEAR(cap->bounds().width, 1, 0.03f);
  EXPECT_TRUE(cap->OverlapPoint({0, 1.4f}));
  // With size 1 by 3 the end cap has radius 0.5 around (0,1). This point is about 0.64 from that
  // centre, so it is outside the capsule although it is inside the 1 by 3 bounding box.
  EXPECT_FALSE(cap->OverlapPoint({0.45f, 1.45f})) << "the ends are round";
  cap->SetDirection(CapsuleDirection2D::Horizontal);
  cap->SetSize({3, 1});
  EXPECT_NEAR(cap->bounds().width, 3, 0.03f);

  auto* slope = app.CreateGameObject("Slope");
  slope->transform()->SetPosition({0, 5});
  // The points are relative to the object at (0,5): in the world the edge falls from (-3,8) to
  // (0,5) and then runs flat to (3,5). The first ball starts above the flat part, the second above
  // the slope.
  slope->AddComponent<EdgeCollider2D>()->SetPoints({{-3, 3}, {0, 0}, {3, 0}});
  auto* resting = Ball("Resting", {1.5f, 8});
  auto* rolling = Ball("Rolling", {-2, 9});
  // The wait ends when the ball on the flat part falls asleep. The other ball is read at that same
  // moment and merely has to be past x = 0, not at rest.
  ASSERT_TRUE(app.RunUntil([&] { return !resting->GetComponent<Rigidbody2D>()->IsAwake(); }, 500));
  EXPECT_NEAR(resting->transform()->position().y, 5.5f, 0.02f) << "it rests on the flat part";
  EXPECT_GT(rolling->transform()->position().x, 0) << "the slope sent it down to the right";
}

TEST_F(PhysicsTest, MaterialsSetBounceAndFriction) {
  Ground(0);
  auto* bouncy = Ball("Bouncy", {-2, 3});
  // The material's values are friction first, then bounciness.
  bouncy->GetComponent<Collider2D>()->SetSharedMaterial(PhysicsMaterial2D{0.4f, 1.0f});
  auto* dead = Ball("Dead", {2, 3});
  float best = 0;
  bool bounced = false;
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    float vy = bouncy->GetComponent<Rigidbody2D>()->velocity().y;
    // The height counts only after an upward speed has been seen. Without this flag the start
    // height of 3 would itself satisfy the check for 2.5, even if the ball never bounced.
    if (vy > 1) bounced = true;
    if (bounced) best = std::max(best, bouncy->transform()->position().y);
  }
  EXPECT_GT(best, 2.5f) << "a bounciness of 1 returns near the start height";
  EXPECT_NEAR(dead->transform()->position().y, 0.5f, 0.05f);

  // On a 30 degree slope a box with friction 1 holds, one with none slides.
  auto* ramp = app.CreateGameObject("Ramp");
  ramp->transform()->SetPosition({20, 0});
  ramp->transform()->SetRotationZ(30);
  ramp->AddComponent<BoxCollider2D>()->SetSize({10, 1});
  // Places a box on the ramp through the ramp's own transform, so position and tilt follow the
  // slope. The ramp is 1 thick, so a centre at local y = 1 leaves 0.5 above its top face for the
  // lower half of the box.
  auto place = [&](const char* name, float friction) {
    auto* box = app.CreateGameObject(name);
    box->transform()->SetPosition(ramp->transform()->TransformPoint({0, 1}).xy());
    box->transform()->SetRotationZ(30);
    auto* rb = box->AddComponent<Rigidbody2D>();
    // The material is set on the body, not on the collider, so the test also depends on the
    // collider taking it from there.
    rb->SetSharedMaterial(PhysicsMaterial2D{friction, 0});
    box->AddComponent<BoxCollider2D>();
    return box;
  };
  auto* sticky = place("Sticky", 1.0f);
  Vec3 start = sticky->transform()->position();
  auto* slick = place("Slick", 0.0f);
  // Both boxes are placed at the same spot, so this one is lifted by 3 before the first step to
  // keep them from overlapping.
  slick->transform()->SetPosition(start + Vec3{0, 3});
  Steps(60);
  // Holding on a 30 degree slope takes a friction coefficient above tan 30, about 0.58. The ramp
  // rises to the right, so sliding down lowers x.
  EXPECT_LT(Vec3::Distance(sticky->transform()->position(), start), 0.1f);
  EXPECT_LT(slick->transform()->position().x, start.x - 1);
}

// Takes one JSON document through compiling, instantiating and reading the fields back from the
// live components, then compiles a faulty document to check the error reports.
TEST_F(PhysicsTest, TemplatesNameTheComponentsAndFields) {
  // The root is a static anchor; its hinge holds the arm (a child) by its end.
  json doc = json::parse(R"({
    "name": "Rig",
    "transform": { "position": [0, 6] },
    "components": [
      { "type": "Rigidbody2D", "bodyType": "Static" },
      { "type": "HingeJoint2D", "connectedBody": "#Arm", "useLimits": true,
        "limits": { "min": -10, "max": 10 }, "breakForce": 1000 } ],
    "children": [
      { "name": "Floor", "transform": { "position": [0, -6.5] },
        "components": [ { "type": "BoxCollider2D", "size": [20, 1],
                          "sharedMaterial": { "friction": 0.2, "bounciness": 0.5 } } ] },
      { "name": "Arm", "transform": { "position": [1, 0] },
        "components": [
          { "type": "Rigidbody2D", "gravityScale": 2, "constraints": ["FreezeRotation"], "mass": 3 },
          { "type": "CapsuleCollider2D", "size": [0.5, 2], "direction": "Horizontal", "offset": [0.1, 0] } ] },
      { "name": "Zone", "transform": { "position": [5, 0] }, "components": [
          { "type": "PolygonCollider2D", "isTrigger": true, "points": [[0, 0], [1, 0], [0, 1]] },
          { "type": "CircleCollider2D", "radius": 0.25, "density": 2 },
          { "type": "EdgeCollider2D", "points": [[0, 0], [1, 1]], "edgeRadius": 0.1 } ] },
      { "name": "Joints", "transform": { "position": [-5, 0] }, "components": [
          { "type": "Rigidbody2D" },
          { "type": "SpringJoint2D", "frequency": 3, "dampingRatio": 0.2, "distance": 2, "autoConfigureDistance": false },
          { "type": "DistanceJoint2D", "maxDistanceOnly": true },
          { "type": "FixedJoint2D", "frequency": 1 } ] }
    ]
  })");
  std::vector<ContentError> errors;
  TemplateCompileContext ctx;
  ctx.resources = &app.GetService<Resources>();
  // The context keeps a pointer to this vector, so errors from both compilations below land in it
  // and it has to outlive them.
  ctx.errors = &errors;
  Template t = CompileTemplate(doc, "Rig.json", "Rig", ctx);
  // The message is evaluated only when the assertion fails, so front() is not called on an empty
  // vector.
  ASSERT_TRUE(errors.empty()) << errors.front().ToString();
  GameObject* root = InstantiateTemplate(app, t);
  ASSERT_NE(root, nullptr);
  auto* arm = root->transform()->Find("Arm")->gameObject();
  auto* rb = arm->GetComponent<Rigidbody2D>();
  EXPECT_EQ(rb->gravityScale(), 2);
  EXPECT_EQ(rb->constraints(), RigidbodyConstraints2D::FreezeRotation);
  EXPECT_NEAR(rb->mass(), 3, 1e-5f);
  auto* capsule = arm->GetComponent<CapsuleCollider2D>();
  EXPECT_EQ(capsule->direction(), CapsuleDirection2D::Horizontal);
  EXPECT_EQ(capsule->offset(), (Vec2{0.1f, 0}));
  auto* hinge = root->GetComponent<HingeJoint2D>();
  // "#Arm" names an object in the template, while the joint must end up holding the Rigidbody2D of
  // the instantiated arm, hence the pointer comparison.
  EXPECT_EQ(hinge->connectedBody.get(), rb);
  EXPECT_EQ(hinge->limits(), (JointAngleLimits2D{-10, 10}));
  auto* floor = root->transform()->Find("Floor")->gameObject()->GetComponent<BoxCollider2D>();
  EXPECT_EQ(floor->size(), (Vec2{20, 1}));
  EXPECT_EQ(floor->effectiveMaterial(), (PhysicsMaterial2D{0.2f, 0.5f}));
  EXPECT_TRUE(root->transform()->Find("Zone")->gameObject()->GetComponent<PolygonCollider2D>()->isTrigger());
  Steps(5);
  // Reading fields back does not show that the simulation took them, so a few steps run first and
  // the hinge must then be in the physics world.
  EXPECT_TRUE(hinge->inWorld());

  // Bad values are reported with their JSON path.
  json bad = json::parse(R"({ "components": [
      { "type": "Rigidbody2D", "bodyType": "Floaty", "constraints": ["FreezeZ"] },
      { "type": "BoxCollider2D", "sharedMaterial": { "friction": 0.2, "grip": 1 } },
      { "type": "HingeJoint2D", "limits": { "min": "low" } } ] })");
  errors.clear();
  CompileTemplate(bad, "Bad.json", "Bad", ctx);
  std::vector<std::string> messages;
  for (auto& e : errors) messages.push_back(e.path + ": " + e.reason);
  // Four mistakes in three components: the first has both a bad bodyType and a bad constraint. The
  // exact count shows that compiling goes on after an error and that none is reported twice.
  EXPECT_EQ(errors.size(), 4u) << ::testing::PrintToString(messages);
  EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr("/components/0/bodyType")));
  EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr("FreezeZ")));
  EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr("grip")));
  EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr("/components/2/limits/min")));
}

// Same route for the remaining component kinds: nested suspension, motor and limits objects, enums
// given as strings, and a joint that refers to a sibling object.
TEST_F(PhysicsTest, SlidersWheelsEffectorsAndInterpolationComeFromTemplates) {
  json doc = json::parse(R"({
    "name": "Kit",
    "children": [
      { "name": "Car", "transform": { "position": [0, 2] }, "components": [
          { "type": "Rigidbody2D", "interpolation": "Interpolate" },
          { "type": "BoxCollider2D", "size": [2, 0.5] } ] },
      { "name": "Wheel", "transform": { "position": [0.8, 1.6] }, "components": [
          { "type": "Rigidbody2D", "interpolation": "Extrapolate" },
          { "type": "CircleCollider2D", "radius": 0.3 },
          { "type": "WheelJoint2D", "connectedBody": "#Car",
            "suspension": { "dampingRatio": 0.5, "frequency": 4, "angle": 80 },
            "useMotor": true, "motor": { "motorSpeed": -360, "maxMotorTorque": 20 },
            "useLimits": true, "limits": { "min": -0.1, "max": 0.1 } } ] },
      { "name": "Lift", "transform": { "position": [4, 1] }, "components": [
          { "type": "Rigidbody2D" },
          { "type": "BoxCollider2D" },
          { "type": "SliderJoint2D", "angle": 90, "useLimits": true, "limits": { "min": 0, "max": 3 },
            "useMotor": true, "motor": { "motorSpeed": 1, "maxMotorTorque": 100 } } ] },
      { "name": "Fan", "transform": { "position": [-4, 1] }, "components": [
          { "type": "BoxCollider2D", "isTrigger": true, "size": [2, 4] },
          { "type": "AreaEffector2D", "forceAngle": 90, "useGlobalAngle": true, "forceMagnitude": 30,
            "forceVariation": 2, "drag": 0.5, "angularDrag": 0.1, "colliderMask": 1,
            "forceTarget": "Collider" } ] }
    ]
  })");
  std::vector<ContentError> errors;
  TemplateCompileContext ctx;
  ctx.resources = &app.GetService<Resources>();
  ctx.errors = &errors;
  Template t = CompileTemplate(doc, "Kit.json", "Kit", ctx);
  ASSERT_TRUE(errors.empty()) << errors.front().ToString();
  GameObject* root = InstantiateTemplate(app, t);
  ASSERT_NE(root, nullptr);
  auto child = [&](const char* name) { return root->transform()->Find(name)->gameObject(); };
  EXPECT_EQ(child("Car")->GetComponent<Rigidbody2D>()->interpolation(), RigidbodyInterpolation2D::Interpolate);
  EXPECT_EQ(child("Wheel")->GetComponent<Rigidbody2D>()->interpolation(), RigidbodyInterpolation2D::Extrapolate);
  auto* wheel = child("Wheel")->GetComponent<WheelJoint2D>();
  EXPECT_EQ(wheel->connectedBody.get(), child("Car")->GetComponent<Rigidbody2D>());
  // Positional order is damping ratio, frequency, angle, matching the JSON values 0.5, 4 and 80. A
  // swap of two fields would show because the three numbers differ.
  EXPECT_EQ(wheel->suspension(), (JointSuspension2D{0.5f, 4, 80}));
  EXPECT_TRUE(wheel->useMotor());
  EXPECT_EQ(wheel->motor(), (JointMotor2D{-360, 20}));
  EXPECT_TRUE(wheel->useLimits());
  EXPECT_EQ(wheel->limits(), (JointTranslationLimits2D{-0.1f, 0.1f}));
  auto* slider = child("Lift")->GetComponent<SliderJoint2D>();
  EXPECT_EQ(slider->angle(), 90);
  EXPECT_TRUE(slider->useLimits());
  EXPECT_EQ(slider->limits(), (JointTranslationLimits2D{0, 3}));
  EXPECT_EQ(slider->motor(), (JointMotor2D{1, 100}));
  auto* fan = child("Fan")->GetComponent<AreaEffector2D>();
  EXPECT_EQ(fan->forceAngle, 90);
  EXPECT_TRUE(fan->useGlobalAngle);
  EXPECT_EQ(fan->forceMagnitude, 30);
  EXPECT_EQ(fan->forceVariation, 2);
  EXPECT_EQ(fan->drag, 0.5f);
  EXPECT_EQ(fan->angularDrag, 0.1f);
  // The JSON number is taken as the mask's bits, so 1 selects the lowest bit alone.
  EXPECT_EQ(fan->colliderMask, LayerMask(1u));
  EXPECT_EQ(fan->forceTarget, EffectorSelection2D::Collider);
  Steps(3);
  EXPECT_TRUE(wheel->inWorld());
  EXPECT_TRUE(slider->inWorld());

  json bad = json::parse(R"({ "components": [
      { "type": "Rigidbody2D", "interpolation": "Smooth" },
      { "type": "WheelJoint2D", "suspension": { "frequency": -1, "angle": 90 } },
      { "type": "SliderJoint2D", "limits": { "min": 0, "top": 1 } },
      { "type": "AreaEffector2D", "forceTarget": "Body" } ] })");
  errors.clear();
  CompileTemplate(bad, "Bad.json", "Bad", ctx);
  std::vector<std::string> messages;
  for (auto& e : errors) messages.push_back(e.path + ": " + e.reason);
  // One mistake per component: an unknown enum name, a negative frequency, an unknown key in the
  // limits and an unknown force target. The wheel's angle of 90 must not add a fifth.
  EXPECT_EQ(errors.size(), 4u) << ::testing::PrintToString(messages);
  EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr("/components/0/interpolation")));
  EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr("/components/1/suspension")));
  EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr("top")));
  EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr("/components/3/forceTarget")));
}

}  // namespace
}  // namespace pt::test

namespace pt::test {
namespace {

// The arm has no Rigidbody2D of its own, so its box belongs to the parent's body and must carry
// the child's position, rotation and inherited scale.
TEST_F(PhysicsTest, ChildShapesKeepTheirPoseInsideTheBody) {
  auto* body = app.CreateGameObject("Body");
  body->transform()->SetPosition({3, 0});
  body->transform()->SetLocalScale({2, 2, 1});
  body->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  auto* arm = app.CreateGameObject("Arm", body->transform());
  arm->transform()->SetLocalPosition({1, 0});
  arm->transform()->SetLocalRotationZ(90);
  auto* box = arm->AddComponent<BoxCollider2D>();
  box->SetSize({2, 0.2f});
  Rect b = box->bounds();
  // Turned upright and doubled by the parent's scale, one scaled unit right of the body.
  EXPECT_NEAR(b.width, 0.4f, 0.03f);
  EXPECT_NEAR(b.height, 4, 0.03f);
  // The child's local x of 1 is doubled by the parent's scale and added to the body's position: 3
  // + 2 * 1 = 5.
  EXPECT_NEAR(b.center().x, 5, 1e-3f);
  // Moving the child inside the body moves its shape with it.
  arm->transform()->SetLocalPosition({-1, 0});
  Steps(1);
  // The same sum with the new local position: 3 + 2 * -1 = 1. Gravity is off, so the step does not
  // move the body itself.
  EXPECT_NEAR(box->bounds().center().x, 1, 1e-3f);
}

TEST_F(PhysicsTest, DebugGeometryShowsShapesContactsAndJoints) {
  Ground(0);
  auto* box = Box("Box", {0, 0.5f});
  Ball("Ball", {3, 0.5f});
  auto* zone = app.CreateGameObject("Zone");
  zone->transform()->SetPosition({-5, 1});
  auto* trigger = zone->AddComponent<CircleCollider2D>();
  trigger->SetIsTrigger(true);
  // No connected body is set, so the hinge ties the box to the world. The anchor is local to the
  // box.
  box->AddComponent<HingeJoint2D>()->anchor = {0, 2};
  // Contacts come out of the simulation, so steps must run before the geometry is collected.
  Steps(2);
  DebugGeometry g = physics().CollectDebugGeometry();
  ASSERT_EQ(g.polylines.size(), 2u) << "the ground and the box";
  EXPECT_EQ(g.circles.size(), 2u);
  int triggers = 0;
  // The comparison adds 1 for a trigger and 0 otherwise; of the two circles, the ball must not
  // count.
  for (auto& c : g.circles) triggers += c.kind == DebugShapeKind::Trigger;
  EXPECT_EQ(triggers, 1);
  for (auto& p : g.polylines) EXPECT_EQ(p.points.size(), 4u);
  EXPECT_EQ(g.contacts.size(), 3u) << "two where the box sits, one under the ball";
  // The absolute value accepts a normal pointing up or down, since its sign depends on which shape
  // of the pair comes first.
  for (auto& c : g.contacts) EXPECT_NEAR(std::fabs(c.normal.y), 1, 1e-3f);
  ASSERT_EQ(g.joints.size(), 1u) << "the hinge, not the bodies' own axis locks";
  // The box's centre at 0.5 plus the local anchor height of 2 gives 2.5, which shows that anchors
  // are reported in world space.
  EXPECT_NEAR(g.joints[0].anchorA.y, 2.5f, 1e-3f);
}

}  // namespace
}  // namespace pt::test
