// The follow camera in a running App: it drives the main camera, damps over
// real frame time (the same view at 30 and 60 frames a second), keeps the
// view inside the world bounds, holds still inside its dead zone, snaps,
// stays without a target, fits tall screens and comes from templates.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "Fixture.h"
#include "engine/content/Template.h"
#include "engine/object/Transform.h"
#include "tests/support/TempDir.h"

namespace pt::test {
namespace {

// Moves its object along a fixed path of game time: still for 0.2 s, then
// 4 units a second to the right and 1 up for a second, then still again.
class PathMover : public Component {
 public:
  void Update() override { transform()->SetPosition(At(app().time().time())); }
  static Vec3 At(float t) {
    float moving = std::clamp(t - 0.2f, 0.0f, 1.0f);
    return {4 * moving, 1 * moving, 0};
  }
};

TEST(FollowCamera, DampingConvergesTheSameWayAtAnyFrameRate) {
  // Samples the view every 0.1 s of a 2.4 s run at a given frame pattern
  // (the path's corners fall on frame boundaries of every pattern).
  auto run = [](std::vector<double> pattern) {
    CameraRig rig;
    rig.follow->damping = {0.25f, 0.5f};
    rig.target->gameObject()->AddComponent<PathMover>();
    std::vector<Vec2> samples;
    double t = 0, nextSample = 0.1;
    for (std::size_t i = 0; t < 2.4 - 1e-9; ++i) {
      double dt = pattern[i % pattern.size()];
      rig.app.Frame(dt);
      t += dt;
      if (t + 1e-9 >= nextSample) {
        samples.push_back(rig.cameraAt());
        nextSample += 0.1;
      }
    }
    return samples;
  };
  auto at60 = run({1.0 / 60});
  auto at30 = run({1.0 / 30});
  auto uneven = run({1.0 / 20, 1.0 / 100, 1.0 / 50, 1.0 / 50});  // 0.1 s per four frames
  ASSERT_EQ(at60.size(), 24u);
  ASSERT_EQ(at30.size(), 24u);
  ASSERT_EQ(uneven.size(), 24u);
  for (std::size_t i = 0; i < at60.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(at30[i].x, at60[i].x, 2e-3f);
    EXPECT_NEAR(at30[i].y, at60[i].y, 2e-3f);
    EXPECT_NEAR(uneven[i].x, at60[i].x, 2e-3f);
    EXPECT_NEAR(uneven[i].y, at60[i].y, 2e-3f);
  }
  // Worked out: after a second of steady motion the view trails by speed x
  // damping x (1 - e^(-1 / damping)): 4 x 0.25 x (1 - e^-4) = 0.982 across,
  // 1 x 0.5 x (1 - e^-2) = 0.432 up.
  Vec2 at1 = at60[11], target = PathMover::At(1.2f).xy();
  EXPECT_NEAR(target.x - at1.x, 0.982f, 2e-3f);
  EXPECT_NEAR(target.y - at1.y, 0.432f, 2e-3f);
  // Then it settles on the target: 1.2 s after it stopped, e^-4.8 of that gap
  // is left across (0.008) and e^-2.4 up (0.039).
  Vec2 at2 = at60.back();
  EXPECT_NEAR(4 - at2.x, 0.982f * std::exp(-4.8f), 2e-3f);
  EXPECT_NEAR(1 - at2.y, 0.432f * std::exp(-2.4f), 2e-3f);
  EXPECT_LT(at2.x, 4) << "approached from behind, never passed";
  EXPECT_LT(at2.y, 1);
}

TEST(FollowCamera, TheViewStaysInsideTheWorldBounds) {
  // A 540 x 960 screen, size 5: the view is 5.625 x 10.
  struct Case {
    const char* name;
    Rect bounds;
    Vec2 targetAt, expected;
  } cases[] = {
      {"inside: on the target", {-10, -20, 20, 40}, {1, 2}, {1, 2}},
      {"near the right edge: the view's edge on it", {-10, -20, 20, 40}, {9.5f, 0}, {10 - 2.8125f, 0}},
      {"below the bottom: the bottom edge on it", {-10, -20, 20, 40}, {0, -40}, {0, -15}},
      {"bounds narrower than the view: centred across, following up and down", {-2, -20, 4, 40}, {1.5f, 6}, {0, 6}},
      {"bounds smaller both ways: their centre", {1, 1, 4, 6}, {3, 9}, {3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CameraRig rig;
    rig.follow->bounds = c.bounds;
    rig.follow->damping = {0.2f, 0.2f};
    rig.target->SetPosition(Vec3{c.targetAt, 0});
    rig.Frames(120);
    Vec2 at = rig.cameraAt();
    EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
    Rect seen = rig.camera->worldRect();
    EXPECT_EQ(seen, rig.follow->viewRect());
    if (seen.width <= c.bounds.width) {
      EXPECT_GE(seen.x, c.bounds.x - 1e-4f);
      EXPECT_LE(seen.x + seen.width, c.bounds.x + c.bounds.width + 1e-4f);
    }
  }
  // While damping, the view never leaves the bounds either: a target far
  // outside, reached over many frames.
  CameraRig rig;
  rig.follow->bounds = Rect{-10, -20, 20, 40};
  rig.follow->damping = {0.4f, 0.4f};
  rig.Frames(1);
  rig.target->SetPosition({50, 50, 0});
  for (int i = 0; i < 90; ++i) {
    rig.Frames(1);
    Rect seen = rig.camera->worldRect();
    ASSERT_GE(seen.x, -10 - 1e-4f);
    ASSERT_LE(seen.x + seen.width, 10 + 1e-4f);
    ASSERT_LE(seen.y + seen.height, 20 + 1e-4f);
  }
}

TEST(FollowCamera, TheTargetMovesFreelyInsideTheDeadZone) {
  CameraRig rig;
  rig.follow->deadZone = {2, 3};  // 1 either side across, 1.5 up and down
  rig.Frames(1);
  EXPECT_EQ(rig.cameraAt(), (Vec2{0, 0}));
  // Wandering inside: the view holds still.
  for (Vec2 p : {Vec2{0.9f, 0}, Vec2{-0.9f, 1.4f}, Vec2{0.5f, -1.4f}}) {
    rig.target->SetPosition(Vec3{p, 0});
    rig.Frames(3);
    EXPECT_EQ(rig.cameraAt(), (Vec2{0, 0})) << p.x << ", " << p.y;
  }
  // Leaving it to the right: the view moves just enough to keep the target
  // on the zone's right edge, and no further when it comes back.
  rig.target->SetPosition({4, 0, 0});
  rig.Frames(1);
  EXPECT_NEAR(rig.cameraAt().x, 3, 1e-5f);
  rig.target->SetPosition({2.5f, 0, 0});
  rig.Frames(5);
  EXPECT_NEAR(rig.cameraAt().x, 3, 1e-5f);
  // And down.
  rig.target->SetPosition({3, -4, 0});
  rig.Frames(1);
  EXPECT_NEAR(rig.cameraAt().y, -2.5f, 1e-5f);
}

TEST(FollowCamera, SnapJumpsToTheTargetAtOnce) {
  CameraRig rig;
  rig.follow->damping = {1, 1};
  rig.follow->deadZone = {1, 1};
  rig.follow->offset = {0, 2};
  rig.target->SetPosition({3, 4, 0});
  rig.Frames(1);
  // The first frame after it is enabled puts the view on the target.
  EXPECT_EQ(rig.cameraAt(), (Vec2{3, 6}));
  // A teleport with a second of damping: a frame later the view is still
  // near where it was.
  rig.target->SetPosition({40, -30, 0});
  rig.Frames(1);
  EXPECT_LT(rig.cameraAt().x, 5);
  // Snap: there at once (before any frame runs), the Camera too, and the
  // dead zone centred on the new place (a small step then moves nothing).
  rig.follow->Snap();
  EXPECT_EQ(rig.cameraAt(), (Vec2{40, -28}));
  EXPECT_EQ(rig.follow->viewCenter(), (Vec2{40, -28}));
  rig.target->SetPosition({40.4f, -29.6f, 0});
  rig.Frames(10);
  EXPECT_EQ(rig.cameraAt(), (Vec2{40, -28}));
  // With bounds, the snapped view is inside them.
  rig.follow->bounds = Rect{-10, -10, 20, 20};
  rig.follow->Snap();
  Rect seen = rig.camera->worldRect();
  EXPECT_NEAR(seen.x + seen.width, 10, 1e-4f);
  EXPECT_NEAR(seen.y, -10, 1e-4f);
  // Reached through the registry too (a button or an animation event).
  rig.target->SetPosition({0, 0, 0});
  EXPECT_TRUE(rig.app.InvokeMethod(*rig.follow, "Snap"));
  EXPECT_EQ(rig.cameraAt(), (Vec2{0, 2}));
}

TEST(FollowCamera, WithoutATargetTheViewStays) {
  CameraRig rig;
  rig.follow->damping = {0.2f, 0.2f};
  rig.target->SetPosition({2, 1, 0});
  rig.Frames(5);
  EXPECT_EQ(rig.cameraAt(), (Vec2{2, 1}));
  // Told to follow nothing: the old target walks off, the view stays.
  rig.follow->SetTarget(nullptr);
  EXPECT_EQ(rig.follow->GetTarget(), nullptr);
  rig.target->SetPosition({9, 9, 0});
  rig.Frames(30);
  EXPECT_EQ(rig.cameraAt(), (Vec2{2, 1}));
  // A new target is reached smoothly from there, not jumped to.
  GameObject* other = rig.app.CreateGameObject("Other");
  other->transform()->SetPosition({-6, 1, 0});
  rig.follow->SetTarget(other->transform());
  rig.Frames(1);
  float x = rig.cameraAt().x;
  EXPECT_LT(x, 2);
  EXPECT_GT(x, -6);
  rig.Frames(120);
  EXPECT_NEAR(rig.cameraAt().x, -6, 1e-3f);
  // A destroyed target reads as none: the view stays where it was.
  rig.app.Destroy(other);
  rig.Frames(1);
  Vec2 left = rig.cameraAt();
  rig.Frames(30);
  EXPECT_EQ(rig.cameraAt(), left);
  // Without a target from the start, the view begins where the follow
  // camera's object stands.
  CameraRig idle;
  idle.follow->SetTarget(nullptr);
  idle.follow->transform()->SetPosition({5, -3, 0});
  idle.Frames(2);
  EXPECT_EQ(idle.cameraAt(), (Vec2{5, -3}));
  EXPECT_FLOAT_EQ(idle.camera->transform()->position().z, -10) << "the Camera keeps its depth";
}

TEST(FollowCamera, TallScreensSeeTheWidthOfA16By9Screen) {
  struct Case {
    const char* name;
    int width, height;
    bool keepWidth;
    float size;
  } cases[] = {
      {"1080 x 2400 keeping the width: 5 x 1.25", 1080, 2400, true, 6.25f},
      {"1080 x 1920 keeping the width: unchanged", 1080, 1920, true, 5},
      {"a 3:4 tablet keeping the width: unchanged", 1536, 2048, true, 5},
      {"1080 x 2400 without the rule: as set", 1080, 2400, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CameraRig rig(CameraConfig(c.width, c.height));
    rig.follow->orthographicSize = 5;
    rig.follow->keepWidthOnTallScreens = c.keepWidth;
    rig.Frames(1);
    EXPECT_NEAR(rig.follow->effectiveOrthographicSize(), c.size, 1e-5f);
    EXPECT_NEAR(rig.camera->orthographicSize, c.size, 1e-5f) << "the driven Camera gets the size";
    if (c.keepWidth && c.height * 9 >= c.width * 16) {
      EXPECT_NEAR(rig.camera->worldRect().width, 2 * 5 * 9.0f / 16, 1e-4f);
    }
  }
}

TEST(FollowCamera, TheHighestPriorityDrivesTheCameraAndTheOthersKeepTracking) {
  CameraRig rig;
  GameObject* spot = rig.app.CreateGameObject("Spot");
  spot->transform()->SetPosition({20, 0, 0});
  auto* close = rig.app.CreateGameObject("Close Up")->AddComponent<FollowCamera>();
  close->SetTarget(spot->transform());
  close->damping = {0, 0};
  close->orthographicSize = 2;
  close->priority = 1;
  rig.target->SetPosition({-3, 0, 0});
  rig.Frames(1);
  EXPECT_TRUE(close->isLive());
  EXPECT_FALSE(rig.follow->isLive());
  EXPECT_EQ(rig.cameraAt(), (Vec2{20, 0}));
  EXPECT_EQ(rig.camera->orthographicSize, 2);
  // The standby one follows its target all along: giving up the close-up
  // cuts to a settled view of the other target.
  rig.target->SetPosition({-7, 1, 0});
  rig.Frames(2);
  EXPECT_EQ(rig.follow->viewCenter(), (Vec2{-7, 1}));
  close->SetEnabled(false);
  rig.Frames(1);
  EXPECT_TRUE(rig.follow->isLive());
  EXPECT_EQ(rig.cameraAt(), (Vec2{-7, 1}));
  EXPECT_EQ(rig.camera->orthographicSize, 5);
  // Equal priorities: the one enabled last.
  close->priority = 0;
  close->SetEnabled(true);
  rig.Frames(1);
  EXPECT_TRUE(close->isLive());
  EXPECT_EQ(rig.cameraAt(), (Vec2{20, 0}));
  // One aimed at another Camera leaves the main camera alone.
  auto* other = rig.app.CreateGameObject("Thumbnail Camera")->AddComponent<Camera>();
  close->camera = Ref<Camera>(other);
  rig.Frames(1);
  EXPECT_EQ(rig.cameraAt(), (Vec2{-7, 1}));
  EXPECT_EQ(other->transform()->position().xy(), (Vec2{20, 0}));
}

// Moves its object in LateUpdate, as game code that places things after
// everything else has moved does.
class LateMover : public Component {
 public:
  void LateUpdate() override { transform()->SetPosition({transform()->position().x + 0.5f, 0, 0}); }
};

TEST(FollowCamera, RunsAfterEveryLateUpdateOfTheFrame) {
  CameraRig rig;
  // Made after the follow camera, so its LateUpdate comes later in the pass.
  GameObject* late = rig.app.CreateGameObject("Late");
  late->AddComponent<LateMover>();
  rig.follow->SetTarget(late->transform());
  for (int i = 0; i < 4; ++i) {
    rig.Frames(1);
    EXPECT_EQ(rig.cameraAt().x, late->transform()->position().x) << "frame " << i;
  }
}

TEST(FollowCamera, ComesFromTemplatesAndIsPlacedBeforeTheFirstPicture) {
  TempDir dir;
  dir.Write("Scenes/Follow.json", R"({"children": [
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera"},
                    {"type": "FollowCamera", "target": "#Ball/Look", "priority": 2, "offset": [0, 1],
                     "damping": [0.1, 0.6], "deadZone": [1, 2], "bounds": [-8, -30, 16, 40],
                     "orthographicSize": 6, "keepWidthOnTallScreens": true, "lookAheadTime": 0.2,
                     "lookAheadSmoothing": 0.1, "ignoreTimeScale": true}]},
    {"name": "Ball", "transform": {"position": [3, -12]}, "children": [{"name": "Look", "transform": {"position": [0, 1]}}]}
  ]})");
  App app(CameraConfig(540, 1200, dir.str()));
  InstallCameraApp(app);
  app.scenes().AddScene(0, "Follow", "Scenes/Follow");
  // Records the camera as the picture is drawn.
  struct Probe : Service {
    int order() const override { return 95; }
    void OnRender(App& a) override {
      if (Camera* c = Camera::main(a)) drawnAt.push_back(c->transform()->position().xy());
    }
    std::vector<Vec2> drawnAt;
  };
  auto& probe = app.AddService<Probe>();
  app.scenes().LoadScene(0);
  app.Frame();  // the scene is built at the end of this frame, then drawn
  auto* f = app.Find("Main Camera")->GetComponent<FollowCamera>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetTarget(), app.Find("Ball/Look")->transform());
  EXPECT_EQ(f->priority, 2);
  EXPECT_EQ(f->offset, (Vec2{0, 1}));
  EXPECT_EQ(f->damping, (Vec2{0.1f, 0.6f}));
  EXPECT_EQ(f->deadZone, (Vec2{1, 2}));
  ASSERT_TRUE(f->bounds);
  EXPECT_EQ(*f->bounds, (Rect{-8, -30, 16, 40}));
  EXPECT_EQ(f->orthographicSize, 6);
  EXPECT_TRUE(f->keepWidthOnTallScreens);
  EXPECT_EQ(f->lookAheadTime, 0.2f);
  EXPECT_EQ(f->lookAheadSmoothing, 0.1f);
  EXPECT_TRUE(f->ignoreTimeScale);
  ASSERT_EQ(probe.drawnAt.size(), 1u);
  EXPECT_EQ(probe.drawnAt[0], (Vec2{3, -10})) << "the first picture already shows the target";
  // 540 x 1200 is 1.25 times taller than 16:9.
  EXPECT_NEAR(Camera::main(app)->orthographicSize, 7.5f, 1e-5f);

  // Bad values name the field.
  std::vector<ContentError> errors;
  TemplateCompileContext ctx;
  ctx.resources = &app.GetService<Resources>();
  ctx.errors = &errors;
  CompileTemplate(json::parse(R"({"components": [{"type": "FollowCamera", "bounds": [0, 0, -4, 10],
      "damping": 0.3, "deadZone": [1, 2, 3, 4], "target": "Ball"}]})"),
                  "Bad.json", "Bad", ctx);
  std::vector<std::string> messages;
  for (auto& e : errors) messages.push_back(e.path + ": " + e.reason);
  EXPECT_EQ(errors.size(), 4u) << ::testing::PrintToString(messages);
  EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr("/components/0/bounds: the width")));
  EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr("/components/0/damping")));
  EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr("/components/0/deadZone")));
  EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr("/components/0/target")));
}

}  // namespace
}  // namespace pt::test
