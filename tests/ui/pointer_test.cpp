/*
 * These tests drive the UI through fake mouse and finger input and check which graphic a point
 * hits, which events a component gets, and how buttons, toggles and scroll views react. Input
 * calls are followed by `app.Frame()`, because the events are handled when a frame runs. Points
 * are in screen pixels with {270, 480} as the centre, while rect sizes are in canvas units, two to
 * a pixel; a 200-unit square thus reaches 50 pixels from its middle. The scroll tests share a
 * fixture whose constructor builds the view and whose drag and release helpers must be called in
 * that order.
 */
#include <gmock/gmock.h>

#include "Fixture.h"

namespace pt::test {
namespace {

using ::testing::ElementsAre;

// Records the pointer events it gets.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IPointerEnterHandler,
                  IPointerExitHandler {
  // Grows over the whole test and is not cleared, so later checks look at the last entry or search
  // the list.
  std::vector<std::string> events;
  void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
  void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
};

TEST_F(UITest, HitTestingFollowsSortingOrderSiblingsMasksAndGroups) {
  // Two canvases over the same point: the higher sorting order is on top,
  // whatever order they were made in.
  GameObject* high = MakeCanvas(5);
  GameObject* low = MakeCanvas(0);
  auto* top = Solid(MakeCentered("Top", high, {}, {200, 200}));
  auto* under = Solid(MakeCentered("Under", low, {}, {400, 400}));
  app.Frame();
  // The middle of the screen, where both centred squares overlap.
  Vec2 center{270, 480};
  EXPECT_EQ(ui().Raycast(center), top);
  // 80 pixels are 160 units: past Top's half width of 100, still within Under's 200.
  EXPECT_EQ(ui().Raycast({270 + 80, 480}), under) << "outside the top one";
  // No frame runs between this change and the next raycast, so hit testing must read the sorting
  // order as it is now.
  high->GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(ui().Raycast(center), under);

  // Within a canvas later siblings are drawn, and hit, over earlier ones.
  auto* a = Solid(MakeCentered("A", low, {}, {100, 100}));
  auto* b = Solid(MakeCentered("B", low, {}, {100, 100}));
  EXPECT_EQ(ui().Raycast(center), b);
  b->transform()->SetAsFirstSibling();
  EXPECT_EQ(ui().Raycast(center), a);
  a->raycastTarget = false;
  EXPECT_EQ(ui().Raycast(center), under) << "a graphic that takes no pointer is skipped";

  // A mask hides what lies outside it from the pointer too.
  auto* maskRect = MakeCentered("Mask", low, {0, 400}, {200, 200});
  maskRect->gameObject()->AddComponent<ui::Mask>();
  // The mask's own graphic takes no pointer, so a hit in this area can only come from the child.
  Solid(maskRect)->raycastTarget = false;
  auto* inside = Solid(MakeCentered("Wide", maskRect->gameObject(), {}, {600, 100}));
  app.Frame();
  EXPECT_EQ(ui().Raycast({270, 680}), inside);
  // 120 pixels are 240 units: inside the child's half width of 300 but beyond the mask's 100, so
  // only the clipping can explain the miss.
  EXPECT_NE(ui().Raycast({270 + 120, 680}), inside) << "clipped by the mask";

  // A canvas group that blocks no raycasts lets the pointer through.
  maskRect->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_NE(ui().Raycast({270, 680}), inside);
}

TEST_F(UITest, ButtonClicksFromMouseAndTouch) {
  GameObject* canvas = MakeCanvas();
  auto* rt = MakeCentered("Button", canvas, {}, {300, 200});
  Solid(rt);
  auto* button = rt->gameObject()->AddComponent<ui::Button>();
  // Sits on the same object as the button and gets the same events, which shows their order as
  // well as the click count.
  auto* rec = rt->gameObject()->AddComponent<Recorder>();
  auto* label = Solid(MakeCentered("Label", rt->gameObject(), {}, {100, 50}));
  (void)label;
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  app.Frame();
  Vec2 c{270, 480};

  Click(c);  // the press lands on the child graphic and goes up to the button
  EXPECT_EQ(clicks, 1);
  // There is no "exit" yet, so the one looked for after the drag below must come from the drag.
  EXPECT_THAT(rec->events, ElementsAre("enter", "down", "up", "click"));

  // Pressed, dragged off and released elsewhere: no click.
  input().PointerDown(c);
  app.Frame();
  // The button covers 150 by 100 pixels around the centre, so {10, 10} is well outside it.
  input().PointerMove({10, 10});
  app.Frame();
  input().PointerUp({10, 10});
  app.Frame();
  EXPECT_EQ(clicks, 1);
  // The object that was pressed still gets the "up" although the pointer has left it; no "click"
  // follows.
  EXPECT_EQ(rec->events.back(), "up");
  EXPECT_NE(std::find(rec->events.begin(), rec->events.end(), "exit"), rec->events.end());

  button->interactable = false;
  Click(c);
  EXPECT_EQ(clicks, 1);
  button->interactable = true;
  // The group sits on the canvas root, so its setting has to reach the button from an ancestor.
  canvas->AddComponent<CanvasGroup>()->interactable = false;
  Click(c);
  EXPECT_EQ(clicks, 1) << "a non-interactable group disables its buttons";
  // Both switches must be back on before the finger tap, or the count would stay at 1.
  canvas->GetComponent<CanvasGroup>()->interactable = true;

  // A second finger taps it too.
  input().FingerDown(3, c);
  // The press gets a frame of its own before the finger lifts.
  app.Frame();
  input().FingerUp(3, c);
  app.Frame();
  EXPECT_EQ(clicks, 2);
}

TEST_F(UITest, PointerOverUI) {
  GameObject* canvas = MakeCanvas();
  Solid(MakeCentered("Panel", canvas, {}, {200, 200}));
  app.Frame();
  input().PointerMove({270, 480});
  app.Frame();
  EXPECT_TRUE(IsPointerOverUI(app));
  // The panel spans 220 to 320 pixels across, so {5, 5} misses it.
  input().PointerMove({5, 5});
  app.Frame();
  EXPECT_FALSE(IsPointerOverUI(app));
}

TEST_F(UITest, ToggleFlipsAndTellsListeners) {
  GameObject* canvas = MakeCanvas();
  auto* rt = MakeCentered("Toggle", canvas, {}, {200, 100});
  Solid(rt);
  auto* check = Solid(MakeCentered("Check", rt->gameObject(), {}, {50, 50}));
  // Presses go to the toggle's own image instead of the check mark.
  check->raycastTarget = false;
  auto* toggle = rt->gameObject()->AddComponent<ui::Toggle>();
  toggle->graphic = check;
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  app.Frame();
  // The toggle starts off and hides its check mark by disabling the graphic, not the object.
  EXPECT_FALSE(check->enabled());
  Click({270, 480});
  Click({270, 480});
  EXPECT_THAT(seen, ElementsAre(true, false));
  // The check mark must follow at once, without a frame, while the listener's list keeps its two
  // entries.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(check->enabled());
  EXPECT_EQ(seen.size(), 2u);
}

class ScrollTest : public UITest {
 protected:
  ScrollTest() {
    GameObject* canvas = MakeCanvas();
    // 600 by 800 units are 300 by 400 pixels, so the view covers y 280 to 680 and the drag start
    // at y 400 lies inside.
    view = MakeCentered("View", canvas, {}, {600, 800});
    Solid(view);
    view->gameObject()->AddComponent<ui::Mask>();
    scroll = view->gameObject()->AddComponent<ui::ScrollRect>();
    // Stretched across the view's width and hung from its top edge: anchored y is 0 at the top and
    // grows as the content moves up, to 3000 - 800 = 2200 at the bottom.
    content = MakeRect("Content", view->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 3000});
    Solid(content);
    scroll->content = content;
    app.Frame();
  }
  // Drags by `dy` screen pixels over a few frames, keeping the finger down.
  void Drag(float dy, int steps = 5) {
    input().PointerDown(start_);
    app.Frame();
    for (int i = 1; i <= steps; ++i) {
      // The finger moves in equal parts: a drag of 200 in 5 steps goes 40 pixels a frame.
      input().PointerMove({start_.x, start_.y + dy * i / steps});
      app.Frame();
    }
    // Kept for `Release`, which must lift the finger where the drag left it.
    end_ = {start_.x, start_.y + dy};
  }
  void Release() {
    input().PointerUp(end_);
    app.Frame();
  }
  Vec2 start_{270, 400}, end_;
  RectTransform* view;
  RectTransform* content;
  ui::ScrollRect* scroll;
};

TEST_F(ScrollTest, DragMovesContentAndInertiaCarriesOn) {
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4) << "starts at the top";
  Drag(200);  // 200 screen pixels are 400 canvas units
  EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3) << "the content follows the finger";
  Release();
  float released = content->anchoredPosition().y;
  EXPECT_GT(scroll->velocity().y, 0);
  // The finger is up, so further movement comes from the velocity alone.
  app.RunFrames(10);
  float coasted = content->anchoredPosition().y;
  EXPECT_GT(coasted, released + 20) << "inertia after release";
  app.RunFrames(100);
  // Compared exactly: the slowing velocity has to be set to zero in the end, not just become
  // small.
  EXPECT_EQ(scroll->velocity().y, 0) << "and it comes to rest";
  EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollTest, ElasticPullsBackAndClampedStops) {
  // Ends at y 250, below the view's edge at 280; the drag goes on though the finger has left the
  // view.
  Drag(-150);  // pulling down past the top
  EXPECT_LT(content->anchoredPosition().y, 0);
  // 150 pixels would be 300 units if the content followed fully; past the end the elastic view
  // gives way less.
  EXPECT_GT(content->anchoredPosition().y, -300) << "pulled less than the finger moved";
  Release();
  app.RunFrames(30);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f) << "springs back to the top";

  scroll->movementType = ui::MovementType::Clamped;
  Drag(-150);
  // Checked while the finger is still down: a clamped view does not leave its range even during
  // the drag.
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);
  Release();
  // 1 is the top and 0 the bottom.
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->anchoredPosition().y, 3000 - 800, 1e-2) << "the bottom end";
}

}  // namespace
}  // namespace pt::test
