// Rigidbody interpolation: with 60 Hz frames over a 0.02 s step, bodies are
// drawn between their last two physics poses, so a steady motion advances
// evenly on screen, while game code keeps reading the physics pose.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "Fixture.h"
#include "engine/object/Service.h"
#include "engine/physics/Interpolation.h"

namespace pt::test {
namespace {

// Records where an object is while the world is drawn: after the
// interpolation has placed the bodies, before the renderer reads them.
class DrawnPoseProbe : public Service {
 public:
  int order() const override { return PhysicsInterpolation::kOrder + 1; }
  void OnRender(App&) override {
    if (target) drawn.push_back(target->position().xy());
  }
  Transform* target = nullptr;
  std::vector<Vec2> drawn;
};

TEST_F(PhysicsTest, InterpolatedBodiesAreDrawnEvenlyBetweenSteps) {
  struct Case {
    const char* name;
    RigidbodyInterpolation2D mode;
    bool even;
  } cases[] = {
      {"none: 5 steps in 6 frames, drawn jumps of 0.06 m and standstills", RigidbodyInterpolation2D::None, false},
      {"interpolate: 0.05 m each frame, one step behind", RigidbodyInterpolation2D::Interpolate, true},
      {"extrapolate: 0.05 m each frame, ahead from the last step", RigidbodyInterpolation2D::Extrapolate, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App fresh(Config());
    InstallContent(fresh);
    InstallPhysics(fresh);
    auto& probe = fresh.AddService<DrawnPoseProbe>();
    fresh.GetService<Physics2D>().SetGravity({0, 0});
    auto* go = fresh.CreateGameObject("Mover");
    auto* rb = go->AddComponent<Rigidbody2D>();
    go->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    rb->SetVelocity({3, 0});
    rb->SetAngularDrag(0);
    rb->SetInterpolation(c.mode);
    EXPECT_EQ(rb->interpolation(), c.mode);
    probe.target = go->transform();
    const double frame = 1.0 / 60;
    for (int i = 0; i < 3; ++i) fresh.Frame(frame);
    probe.drawn.clear();
    for (int i = 0; i < 60; ++i) {
      fresh.Frame(frame);
      // Between frames the Transform is the physics pose again.
      EXPECT_FLOAT_EQ(go->transform()->position().x, rb->position().x);
      EXPECT_NEAR(rb->position().x, 3 * 0.02f * static_cast<float>(fresh.GetService<Physics2D>().stepCount()), 1e-3f);
    }
    ASSERT_EQ(probe.drawn.size(), 60u);
    float least = 1e9f, most = -1e9f;
    for (std::size_t i = 1; i < probe.drawn.size(); ++i) {
      float step = probe.drawn[i].x - probe.drawn[i - 1].x;
      least = std::min(least, step);
      most = std::max(most, step);
    }
    if (c.even) {
      EXPECT_NEAR(least, 3.0f / 60, 1e-3f);
      EXPECT_NEAR(most, 3.0f / 60, 1e-3f);
    } else {
      EXPECT_NEAR(least, 0, 1e-4f);
      EXPECT_NEAR(most, 0.06f, 1e-3f);
    }

    // Moved by game code: drawn where it was put, never smeared back.
    go->transform()->SetPosition({10, 0});
    probe.drawn.clear();
    for (int i = 0; i < 6; ++i) fresh.Frame(frame);
    for (Vec2 p : probe.drawn) EXPECT_GE(p.x, 10 - 1e-4f);
  }
}

}  // namespace
}  // namespace pt::test
