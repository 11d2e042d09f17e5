/*
 * Checks a camera's coordinate conversions, its drawing order and its rendering into a texture.
 * The cases share a fresh headless app with a 270 x 480 screen, so expected pixels follow from 480
 * / (2 * size) pixels per world unit. Points are converted by the camera directly, or by Input,
 * which is handed no camera and goes through the main one. Drawing is judged by sampling single
 * pixels after a frame.
 */
#include <gtest/gtest.h>

#include "engine/input/InputScript.h"
#include "tests/render/Fixture.h"

namespace pt {
namespace {

struct CameraCase {
  const char* name;
  Vec2 position;
  float size;
  Rect rect;
  Vec3 world;
  Vec3 screen;  // expected, on a 270 x 480 screen
};

TEST(CameraTest, ConvertsBetweenWorldScreenAndViewportBothWays) {
  // Size 5 spans 10 units over 480 px, so 48 px per unit and a half width of 5 * 270 / 480 =
  // 2.8125 units. Size 2.5 doubles that to 96 px. The half viewport is 135 px wide, so its centre
  // lands at 67.5.
  const CameraCase cases[] = {
      {"centre maps to the middle", {0, 0}, 5, {0, 0, 1, 1}, {0, 0, 0}, {135, 240, 0}},
      {"top right corner", {0, 0}, 5, {0, 0, 1, 1}, {5 * 270.0f / 480.0f, 5, 0}, {270, 480, 0}},
      {"moved camera", {2, -1}, 5, {0, 0, 1, 1}, {2, -1, 3}, {135, 240, 3}},
      {"zoomed in", {0, 0}, 2.5f, {0, 0, 1, 1}, {1, 1, 0}, {135 + 96, 240 + 96, 0}},
      {"left half viewport", {0, 0}, 5, {0, 0, 0.5f, 1}, {0, 0, 0}, {67.5f, 240, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto app = test::MakeRenderApp();
    Camera* cam = test::AddCamera(*app, c.position, c.size);
    cam->rect = c.rect;
    Vec3 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    // Screen z is the world z carried through, not the distance from the camera, which stands at z
    // = -10.
    EXPECT_EQ(s.z, c.world.z);
    Vec3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    Vec3 v = cam->WorldToViewportPoint(c.world);
    Vec3 w = cam->ViewportToWorldPoint(v);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f);
    EXPECT_NEAR(w.y, c.world.y, 1e-4f);
    // Viewport coordinates run from 0 to 1 inside the camera's own rect: in the left half case 0.5
    // * 135 + 0 = 67.5.
    EXPECT_NEAR(v.x * cam->pixelRect().width + cam->pixelRect().x, s.x, 1e-3f);
  }
}

TEST(CameraTest, InputWorldPointsGoThroughTheMainCamera) {
  auto app = test::MakeRenderApp();
  Camera* cam = test::AddCamera(*app, {1, 1}, 5);
  Vec2 s = app->GetService<Input>().WorldToScreen({1, 1});
  EXPECT_NEAR(s.x, 135, 1e-3f);
  EXPECT_NEAR(s.y, 240, 1e-3f);
  EXPECT_EQ(Camera::main(*app), cam);
}

TEST(CameraTest, ScriptedWorldTapsReachThePointerApiThroughTheMainCamera) {
  auto app = test::MakeRenderApp();
  test::AddCamera(*app, {10, 0}, 2);  // 120 px per world unit
  std::vector<ScriptEvent> events;
  std::string err;
  ASSERT_TRUE(ParseInputScript(R"({"frame": 1, "type": "down", "pos": [11, 0.5], "space": "world"})", events, err)) << err;
  app->AddService<InputScriptPlayer>(std::move(events));
  auto& input = app->GetService<Input>();
  app->Frame();
  // Frames count from 0, so the event for frame 1 shows up in the second Frame() call.
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  app->Frame();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  // The tap is (1, 0.5) units from the camera at (10, 0), which is (120, 60) px from the screen's
  // middle.
  EXPECT_NEAR(input.mousePosition().x, 135 + 120, 1e-3f);
  EXPECT_NEAR(input.mousePosition().y, 240 + 60, 1e-3f);
  Vec3 w = Camera::main(*app)->ScreenToWorldPoint({input.mousePosition(), 0});
  EXPECT_NEAR(w.x, 11, 1e-4f);
  EXPECT_NEAR(w.y, 0.5f, 1e-4f);
}

TEST(CameraTest, DrawsInDepthOrderIntoItsViewportWithItsCullingMask) {
  auto app = test::MakeRenderApp();
  Camera* back = test::AddCamera(*app, {0, 0}, 5, Color::FromRGBA8(0x0000FFFF));
  back->depth = 0;
  Camera* front = test::AddCamera(*app, {0, 0}, 5, Color::FromRGBA8(0xFF0000FF));
  front->depth = 1;
  front->rect = {0.5f, 0, 0.5f, 1};
  front->cullingMask = LayerMask(1u << 3);
  auto* sq = test::AddSquare(*app, {0, 0, 0}, Color::FromRGBA8(0x00FF00FF));
  sq->gameObject()->SetLayer(0);
  app->Frame();
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 20, 20), Color::FromRGBA8(0x0000FFFF)));
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 250, 20), Color::FromRGBA8(0xFF0000FF)));
  // The square (layer 0) is seen by the back camera only: left of the split.
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 130, 240), Color::FromRGBA8(0x00FF00FF)));
  // The back camera draws the square over x 111 to 159, so this pixel is red because the front
  // camera, with the higher depth, clears its half afterwards.
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 140, 240), Color::FromRGBA8(0xFF0000FF)));
}

TEST(CameraTest, RendersIntoATextureAndReadsItBack) {
  auto app = test::MakeRenderApp();
  Camera* cam = test::AddCamera(*app, {0, 0}, 1, Color::FromRGBA8(0x102030FF));
  test::AddSquare(*app, {0.5f, 0.5f, 0}, Color::FromRGBA8(0xFFFF00FF));
  // No frame has run before this call. At size 1 the 32 px height gives 16 px per unit, so the
  // square fills x 32 to 48 and y 16 to 32.
  auto tex = cam->RenderToTexture(64, 32);
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->width(), 64);
  EXPECT_EQ(tex->height(), 32);
  EXPECT_TRUE(test::Near(tex->GetPixel(2, 2), Color::FromRGBA8(0x102030FF)));
  // The square covers world [0, 1] x [0, 1]: the upper right quarter's middle.
  EXPECT_TRUE(test::Near(tex->GetPixel(40, 24), Color::FromRGBA8(0xFFFF00FF)));
}

}  // namespace
}  // namespace pt
