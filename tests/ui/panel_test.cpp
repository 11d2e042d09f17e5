#include <gmock/gmock.h>

#include <cstdlib>

#include "../support/TempDir.h"
#include "Fixture.h"
#include "engine/render/Render.h"

namespace pt::test {
namespace {

// The test panel drawn headlessly: anchored buttons, a radial fill, a toggle
// and a scroll list of rows with labels. PT_UI_SHOT=path keeps the picture.
class PanelTest : public UITest {
 protected:
  PanelTest() { InstallRender(app); }
  TempDir dir;
};

Color At(const Texture2D& t, Vec2 p) { return t.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)); }

TEST_F(PanelTest, DrawsTheTestPanel) {
  GameObject* panel = Instantiate(app, "UI/Test/TestPanel");
  ASSERT_NE(panel, nullptr);
  auto* list = panel->transform()->Find("List/Viewport")->gameObject()->GetComponent<ui::ScrollRect>();
  ASSERT_NE(list, nullptr);
  list->SetVerticalNormalizedPosition(0.8f);
  app.RunFrames(3);
  auto& r = app.GetService<Renderer>();
  auto shot = r.ReadScreen();
  ASSERT_TRUE(shot);
  if (const char* keep = std::getenv("PT_UI_SHOT")) {
    std::string err;
    EXPECT_TRUE(WriteFileAtomic(keep, shot->EncodeToPNG(), err)) << err;
  }
  auto rectOf = [&](const char* path) { return dynamic_cast<RectTransform*>(panel->transform()->Find(path))->worldRect(); };
  // The play button's green, the close button's red, the radial fill's blue
  // where the fill is (top right of the ring) and the ring's grey where it is not.
  Color play = At(*shot, rectOf("PlayButton").center());
  EXPECT_GT(play.g, 0.6f);
  EXPECT_LT(play.r, 0.4f);
  Color close = At(*shot, rectOf("CloseButton").center() + Vec2{20, -20});
  EXPECT_GT(close.r, 0.8f);
  Rect ring = rectOf("Progress");
  float radius = ring.width / 2 * 0.86f;
  Vec2 c = ring.center();
  Color filled = At(*shot, c + Vec2{radius * 0.7071f, radius * 0.7071f});
  Color empty = At(*shot, c + Vec2{-radius * 0.7071f, radius * 0.7071f});  // past 70% from the top, clockwise
  EXPECT_GT(filled.b, 0.8f);
  EXPECT_LT(filled.r, 0.5f);
  EXPECT_GT(empty.r, 0.7f);
  // Rows outside the list's mask are clipped away: just below the list is background.
  Rect lr = rectOf("List");
  Color below = At(*shot, {lr.center().x, lr.y - 6});
  Color background{1, 0.914f, 0.722f};
  EXPECT_NEAR(below.r, background.r, 0.05f);
  EXPECT_NEAR(below.b, background.b, 0.05f);
}

// A ScreenSpaceCamera canvas sorts with the world's drawables: a sprite with
// a higher order shows over it, one with a lower order under it.
TEST_F(PanelTest, CameraCanvasSortsWithTheWorld) {
  auto* cam = app.CreateGameObject("Camera")->AddComponent<Camera>();
  cam->gameObject()->SetTag("MainCamera");
  GameObject* canvas = MakeCanvas();
  canvas->GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
  auto* cover = MakeRect("Cover", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  Solid(cover)->color = {1, 0, 0, 1};
  auto* star = app.CreateGameObject("Star")->AddComponent<SpriteRenderer>();
  star->SetSprite("Sprites/Test/UI/star");
  auto centre = [&] {
    app.Frame();
    return At(*app.GetService<Renderer>().ReadScreen(), {270, 480});
  };
  star->sortingOrder = 5;
  Color over = centre();
  EXPECT_GT(over.g, 0.6f) << "the yellow star over the red canvas";
  star->sortingOrder = -5;
  Color under = centre();
  EXPECT_GT(under.r, 0.9f);
  EXPECT_LT(under.g, 0.1f) << "the canvas covers the star";
  // An overlay canvas is over the world whatever the order.
  canvas->GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceOverlay;
  star->sortingOrder = 50;
  EXPECT_LT(centre().g, 0.1f);
}

}  // namespace
}  // namespace pt::test
