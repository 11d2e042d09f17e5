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

}  // namespace
}  // namespace pt::test
