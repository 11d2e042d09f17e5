// The follow camera example scene as a player runs it: the camera follows
// the ball down the whole world without ever showing what lies outside the
// world bounds, and snaps back to the top when the ball starts again.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Demo.h"
#include "engine/camera/FollowCamera.h"
#include "engine/object/App.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"

namespace pt {
namespace {

TEST(FollowCameraDemo, TheCameraFollowsTheBallDownAndSnapsBackWhenItStartsAgain) {
  test::TempDir data;
  auto app = test::MakeGameApp(PT_CONTENT_DIR, data.str());
  InstallDemo(*app);
  ASSERT_TRUE(app->scenes().LoadScene("FollowCameraDemo"));
  app->Frame();
  Camera* cam = Camera::main(*app);
  GameObject* ballObject = app->Find("Ball");
  ASSERT_NE(cam, nullptr);
  ASSERT_NE(ballObject, nullptr);
  auto* follow = cam->GetComponent<FollowCamera>();
  auto* ball = ballObject->GetComponent<Rigidbody2D>();
  ASSERT_NE(follow, nullptr);
  ASSERT_TRUE(follow->bounds);
  const Rect bounds = *follow->bounds;
  ASSERT_GT(bounds.height, 2 * cam->orthographicSize) << "a world taller than the screen";
  float top = cam->transform()->position().y, lowest = top;
  bool restarted = false;
  float farthest = 0;  // how far the ball got from the view's centre
  for (int frame = 0; frame < 60 * 40 && !restarted; ++frame) {
    float before = cam->transform()->position().y;
    app->Frame();
    Rect seen = cam->worldRect();
    ASSERT_GE(seen.x, bounds.x - 1e-3f) << frame;
    ASSERT_LE(seen.x + seen.width, bounds.x + bounds.width + 1e-3f) << frame;
    ASSERT_GE(seen.y, bounds.y - 1e-3f) << frame;
    ASSERT_LE(seen.y + seen.height, bounds.y + bounds.height + 1e-3f) << frame;
    Vec2 at = cam->transform()->position().xy();
    lowest = std::min(lowest, at.y);
    farthest = std::max(farthest, std::fabs(ball->drawnPosition().y - at.y));
    // The director puts the ball back at the top: the view is there in the same frame.
    if (at.y > before + 1) {
      restarted = true;
      EXPECT_NEAR(at.y, top, 0.5f);
      EXPECT_GT(ball->position().y, at.y - cam->orthographicSize);
    }
  }
  EXPECT_TRUE(restarted) << "the ball reached the floor and started again within 40 s";
  EXPECT_NEAR(lowest, bounds.y + cam->orthographicSize, 0.05f) << "the view went down to the world's floor";
  EXPECT_LT(farthest, cam->orthographicSize) << "the ball never left the screen";
}

}  // namespace
}  // namespace pt
