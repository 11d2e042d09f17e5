/*
 * These tests check that tweens change UI components frame by frame and that a nested canvas can
 * sort apart from its parent. A frame advances time by a tenth of a second, so five frames are the
 * middle of a one-second tween. Linear easing makes the halfway values exact.
 */
#include <gmock/gmock.h>

#include "Fixture.h"
#include "engine/tween/Tweens.h"

namespace pt::test {
namespace {

// The tween shortcuts reach the interface components: anchored position,
// fades of images, labels and groups, fill amounts and counting labels.
TEST_F(UITest, TweensDriveInterfaceComponents) {
  GameObject* canvas = MakeCanvas();
  auto* rt = MakeCentered("Panel", canvas, {}, {200, 200});
  auto* image = Solid(rt);
  auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
  auto* label = MakeCentered("Score", rt->gameObject(), {}, {100, 50})->gameObject()->AddComponent<ui::Label>();
  auto& tw = app.GetService<Tweens>();
  tw.AnchorPos(rt, {100, -50}, 1).SetEase(Ease::Linear);
  tw.Fade(image, 0.5f, 1).SetEase(Ease::Linear);
  tw.Fade(group, 0, 1).SetEase(Ease::Linear);
  tw.FillAmount(image, 0, 1).SetEase(Ease::Linear);
  tw.Count(label, 0, 100, 1).SetEase(Ease::Linear);
  app.RunFrames(5);
  // Halfway from 0 to {100, -50}; likewise the image's alpha goes from 1 to 0.5 and stands at
  // 0.75.
  EXPECT_NEAR(rt->anchoredPosition().x, 50, 1e-3);
  EXPECT_NEAR(rt->anchoredPosition().y, -25, 1e-3);
  EXPECT_NEAR(image->color.a, 0.75f, 1e-3);
  EXPECT_NEAR(group->alphaValue, 0.5f, 1e-3);
  EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-3);
  EXPECT_EQ(label->text, "50");
  // A plain local move of a RectTransform moves its anchored position.
  EXPECT_EQ(tw.Kill(rt), 1);
  // The kill above counts 1 because only the position tween has `rt` as its target; the others
  // target components and run on to their ends. This move starts at 50 and ends at 50 + 40 = 90.
  tw.LocalMoveX(rt, rt->localPosition().x + 40, 0.5f);
  app.RunFrames(10);
  EXPECT_NEAR(rt->anchoredPosition().x, 90, 1e-3);
  EXPECT_EQ(label->text, "100");
}

TEST_F(UITest, NestedCanvasWithOverrideSortingDrawsAndHitsOnItsOwnOrder) {
  GameObject* back = MakeCanvas(0);
  GameObject* front = MakeCanvas(3);
  auto* frontImage = Solid(MakeCentered("Front", front, {}, {300, 300}));
  auto* holder = MakeCentered("Popup", back, {}, {100, 100});
  auto* popup = Solid(holder);
  // The comma runs a frame before the raycast within one expression.
  EXPECT_EQ((app.Frame(), ui().Raycast({270, 480})), frontImage);
  auto* nested = holder->gameObject()->AddComponent<Canvas>();
  nested->overrideSorting = true;
  // 10 beats the front canvas's 3, while the parent canvas stays at 0.
  nested->sortingOrder = 10;
  EXPECT_EQ(ui().Raycast({270, 480}), popup) << "sorts above the front canvas now";
  EXPECT_EQ(nested->sortingCanvas(), nested);
  nested->overrideSorting = false;
  EXPECT_EQ(ui().Raycast({270, 480}), frontImage) << "part of its parent canvas again";
}

}  // namespace
}  // namespace pt::test
