// Following a body that physics moves: 60 Hz frames over a 0.02 s fixed step
// take 0, 1 or 2 steps a frame, so a body's physics pose advances unevenly
// from frame to frame. An interpolated body is drawn evenly between its last
// two poses; the follow camera must follow that drawn pose, so the view
// advances evenly too and the body keeps its place on screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "Fixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Interpolation.h"
#include "engine/physics/Rigidbody2D.h"

namespace pt::test {
namespace {

// While the picture is drawn (after the interpolation has placed the bodies,
// before the renderer): where the camera is and where the body is shown.
class DrawProbe : public Service {
 public:
  int order() const override { return PhysicsInterpolation::kOrder + 1; }
  void OnRender(App& app) override {
    if (Camera* c = Camera::main(app)) camera.push_back(c->transform()->position().xy());
    if (shown) body.push_back(shown->position().xy());
  }
  Transform* shown = nullptr;
  std::vector<Vec2> camera, body;
};

struct Steps {
  float least = 1e9f, most = -1e9f;
};
Steps StepsAlongX(const std::vector<Vec2>& at) {
  Steps s;
  for (std::size_t i = 1; i < at.size(); ++i) {
    s.least = std::min(s.least, at[i].x - at[i - 1].x);
    s.most = std::max(s.most, at[i].x - at[i - 1].x);
  }
  return s;
}

TEST(FollowCameraPhysics, AnInterpolatedBodyIsFollowedWithoutJudder) {
  struct Case {
    const char* name;
    RigidbodyInterpolation2D mode;
    bool followChild;  // follow a look point under the body instead of the body
    Vec2 damping;
  } cases[] = {
      {"interpolated body, no damping", RigidbodyInterpolation2D::Interpolate, false, {0, 0}},
      {"interpolated body, damped", RigidbodyInterpolation2D::Interpolate, false, {0.3f, 0.3f}},
      {"extrapolated body, damped", RigidbodyInterpolation2D::Extrapolate, false, {0.3f, 0.3f}},
      {"a look point under an interpolated body", RigidbodyInterpolation2D::Interpolate, true, {0.3f, 0.3f}},
  };
  const float speed = 3;  // units a second: 0.05 a frame, 0.06 a step
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CameraRig rig;
    auto& probe = rig.app.AddService<DrawProbe>();
    rig.app.GetService<Physics2D>().SetGravity({0, 0});
    GameObject* ball = rig.target->gameObject();
    auto* rb = ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    rb->SetAngularDrag(0);
    rb->SetInterpolation(c.mode);
    rb->SetVelocity({speed, 0});
    Transform* followed = ball->transform();
    if (c.followChild) {
      GameObject* look = rig.app.CreateGameObject("Look", ball->transform());
      look->transform()->SetLocalPosition({0, 1.5f, 0});
      followed = look->transform();
    }
    rig.follow->SetTarget(followed);
    rig.follow->damping = c.damping;
    probe.shown = followed;
    std::vector<Vec2> physicsPose;
    rig.Frames(180);  // 3 s: ten time constants of damping, settled
    probe.camera.clear();
    probe.body.clear();
    for (int i = 0; i < 60; ++i) {
      rig.Frames(1);
      physicsPose.push_back(followed->position().xy());
    }
    ASSERT_EQ(probe.camera.size(), 60u);
    // The fixture does judder: the physics pose moves 0, 0.06 or 0.12 a frame.
    Steps raw = StepsAlongX(physicsPose);
    EXPECT_NEAR(raw.least, 0, 1e-4f);
    EXPECT_GE(raw.most, 0.06f - 1e-4f);
    // The view advances by the same 0.05 every frame.
    Steps view = StepsAlongX(probe.camera);
    EXPECT_NEAR(view.least, speed / 60, 1e-3f);
    EXPECT_NEAR(view.most, speed / 60, 1e-3f);
    // And the body holds its place on screen: the same distance from the
    // view's centre in every picture (the damping's trailing distance,
    // speed x damping, or none).
    float least = 1e9f, most = -1e9f;
    for (std::size_t i = 0; i < probe.body.size(); ++i) {
      float ahead = probe.body[i].x - probe.camera[i].x;
      least = std::min(least, ahead);
      most = std::max(most, ahead);
    }
    EXPECT_LT(most - least, 1e-3f);
    EXPECT_NEAR(least, speed * c.damping.x, 0.03f);
    // Up and down: the look point's height stays put in the view.
    EXPECT_NEAR(probe.camera.back().y, followed->position().y, 1e-3f);
  }
}

TEST(FollowCameraPhysics, LookAheadLeadsAMovingBodyByItsVelocity) {
  CameraRig rig;
  rig.app.GetService<Physics2D>().SetGravity({0, 0});
  GameObject* ball = rig.target->gameObject();
  auto* rb = ball->AddComponent<Rigidbody2D>();
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
  rb->SetInterpolation(RigidbodyInterpolation2D::Interpolate);
  rb->SetVelocity({2, -1});
  rig.follow->lookAheadTime = 0.5f;
  rig.follow->lookAheadSmoothing = 0.1f;
  rig.Frames(60);
  // Half a second of velocity ahead of where the body is drawn.
  Vec2 lead = rig.cameraAt() - rb->drawnPosition();
  EXPECT_NEAR(lead.x, 1.0f, 0.01f);
  EXPECT_NEAR(lead.y, -0.5f, 0.01f);
  EXPECT_NEAR(rig.follow->followedPoint().x, rig.cameraAt().x, 1e-4f);
  // A plain object is led by its measured velocity the same way.
  CameraRig plain;
  plain.follow->lookAheadTime = 0.5f;
  plain.follow->lookAheadSmoothing = 0.1f;
  for (int i = 1; i <= 60; ++i) {
    plain.target->SetPosition({2.0f * i / 60, 0, 0});
    plain.Frames(1);
  }
  EXPECT_NEAR(plain.cameraAt().x - plain.target->position().x, 1.0f, 0.01f);
}

}  // namespace
}  // namespace pt::test
