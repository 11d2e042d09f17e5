// The slider through the pointer: pressing the track, dragging the handle,
// whole numbers, the four directions, and a slider read from a template.
#include <gmock/gmock.h>

#include "Fixture.h"
#include "engine/ui/Slider.h"
#include "tests/support/TempDir.h"

namespace pt::test {
namespace {

// The usual slider: a background, a fill area with the fill, a handle area
// with the handle. The canvas scale is 0.5, so the 800 x 60 slider in the
// middle of the 540 x 960 screen spans screen x 70..470 at y 480.
class SliderTest : public UITest {
 protected:
  // Each call builds a new canvas and points fill and handle at the new slider's parts, but leaves
  // changes as it was. At scale 0.5 the 800 units of length become 400 px, so one px along the
  // track is 1/400 of the range.
  ui::Slider* MakeSlider(ui::SliderDirection dir = ui::SliderDirection::LeftToRight) {
    GameObject* canvas = MakeCanvas();
    bool vertical = dir == ui::SliderDirection::BottomToTop || dir == ui::SliderDirection::TopToBottom;
    RectTransform* rt = MakeCentered("Slider", canvas, {}, vertical ? Vec2{60, 800} : Vec2{800, 60});
    Solid(rt)->color = Color::Black();
    auto* fillArea = MakeRect("Fill Area", rt->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    fill = MakeRect("Fill", fillArea->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    Solid(fill)->color = Color::FromRGBA8(0x00FF00FF);
    auto* handleArea = MakeRect("Handle Area", rt->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    // Only the size along the track is given (40 units, 20 px on screen). The slider sets the
    // anchors itself: a vertical one has to stretch them across the bar, or its handle would sit
    // on the left edge instead of at x 270.
    handle = MakeRect("Handle", handleArea->gameObject(), {0, 0}, {0, 1}, {0.5f, 0.5f}, {}, vertical ? Vec2{0, 40} : Vec2{40, 0});
    Solid(handle);
    auto* s = rt->gameObject()->AddComponent<ui::Slider>();
    s->fillRect = fill;
    s->handleRect = handle;
    s->direction = dir;
    s->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    app.Frame();
    return s;
  }
  // Needs at least one point. Each point gets a frame of its own, so the slider meets every
  // position in turn, and the release comes at the last one.
  void Drag(std::vector<Vec2> points) {
    input().PointerDown(points.front());
    app.Frame();
    for (std::size_t i = 1; i < points.size(); ++i) {
      input().PointerMove(points[i]);
      app.Frame();
    }
    input().PointerUp(points.back());
    app.Frame();
  }
  Vec2 HandleCentre() { return handle->worldRect().center(); }

  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  // What onValueChanged reported, in order, from every slider MakeSlider built in this test.
  std::vector<float> changes;
};

TEST_F(SliderTest, PressingTheTrackMovesTheValueFillAndHandleThere) {
  ui::Slider* s = MakeSlider();
  EXPECT_EQ(s->value(), 0);
  Click({170, 480});  // a quarter of the way along
  EXPECT_NEAR(s->value(), 0.25f, 1e-3f);
  EXPECT_THAT(changes, ::testing::ElementsAre(::testing::FloatNear(0.25f, 1e-3f)));
  // The fill follows through its anchors: 0.25 of the 400 px track gives the 100 px width checked
  // next.
  EXPECT_NEAR(fill->anchorMax().x, 0.25f, 1e-3f);
  EXPECT_NEAR(fill->worldRect().width, 100, 0.1f);
  EXPECT_NEAR(HandleCentre().x, 170, 0.1f);
  EXPECT_NEAR(HandleCentre().y, 480, 0.1f);
  Click({170, 480});
  EXPECT_EQ(changes.size(), 1u) << "the same value again is no change";
  Click({900, 480});
  EXPECT_EQ(s->value(), 0.25f) << "a press beside the slider is not on it";
}

TEST_F(SliderTest, DraggingTheHandleFollowsTheFingerFromWhereItTookIt) {
  ui::Slider* s = MakeSlider();
  s->SetValue(0.25f);  // the handle spans screen x 160..180
  // Drops whatever SetValue reported, so that the list holds the pointer's changes alone.
  changes.clear();
  // Taken 8 px right of its centre: no jump on the press.
  input().PointerDown({178, 480});
  app.Frame();
  // Exactly equal: were the handle's centre to jump to the finger, the value would be (178 - 70) /
  // 400 = 0.27.
  EXPECT_EQ(s->value(), 0.25f);
  EXPECT_TRUE(changes.empty());
  input().PointerMove({228, 500});  // drifting off the bar does not matter
  app.Frame();
  input().PointerMove({278, 500});
  app.Frame();
  // The 8 px between finger and centre is kept: 278 - 8 = 270, and (270 - 70) / 400 = 0.5.
  EXPECT_NEAR(s->value(), 0.5f, 1e-3f);
  EXPECT_NEAR(HandleCentre().x, 270, 0.1f);
  input().PointerMove({700, 480});
  app.Frame();
  EXPECT_EQ(s->value(), 1) << "past the end stays at the end";
  input().PointerUp({700, 480});
  app.Frame();
  ASSERT_FALSE(changes.empty());
  // Only the last entry is checked, as the moves on the way report values too.
  EXPECT_EQ(changes.back(), 1);

  // A disabled slider ignores presses and drags.
  s->interactable = false;
  // Enabled, this would end at (300 - 70) / 400 = 0.575.
  Drag({{170, 480}, {200, 480}, {300, 480}});
  EXPECT_EQ(s->value(), 1);
}

TEST_F(SliderTest, WholeNumbersAndRange) {
  ui::Slider* s = MakeSlider();
  s->minValue = 10;
  s->maxValue = 20;
  s->wholeNumbers = true;
  s->SetValue(0);
  EXPECT_EQ(s->value(), 10);
  Click({70 + 0.33f * 400, 480});  // 13.3
  EXPECT_EQ(s->value(), 13);
  // At 13 the handle spans x 180..200, so the press at 202 is on the track and no offset is kept.
  // It rounds to 13 again and reports nothing.
  Drag({{202, 480}, {230, 480}, {236, 480}});  // 13.3 -> 14.0 -> 14.15: one change
  EXPECT_EQ(s->value(), 14);
  EXPECT_THAT(changes, ::testing::ElementsAre(13, 14)) << "0 was already kept at 10";
  EXPECT_NEAR(s->normalizedValue(), 0.4f, 1e-4f);
  // Moves the handle to 0.8 of the track while the count of changes stays at 2.
  s->SetValueWithoutNotify(18);
  EXPECT_EQ(changes.size(), 2u);
  EXPECT_NEAR(HandleCentre().x, 70 + 0.8f * 400, 0.1f);
}

// A press in screen px, with the value and the fill's anchors it should lead to. The fill reaches
// from the end where the value is lowest to the handle.
struct DirectionCase {
  ui::SliderDirection direction;
  Vec2 press;
  float value;
  Vec2 fillMin, fillMax;
};

TEST_F(SliderTest, EachDirectionRunsItsOwnWay) {
  // Horizontal track x 70..470; vertical track y 280..680.
  const DirectionCase cases[] = {
      {ui::SliderDirection::LeftToRight, {170, 480}, 0.25f, {0, 0}, {0.25f, 1}},
      {ui::SliderDirection::RightToLeft, {170, 480}, 0.75f, {0.25f, 0}, {1, 1}},
      {ui::SliderDirection::BottomToTop, {270, 380}, 0.25f, {0, 0}, {1, 0.25f}},
      {ui::SliderDirection::TopToBottom, {270, 380}, 0.75f, {0, 0.25f}, {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    // The last case's slider lies over the same middle of the screen and could take the press. The
    // first pass finds no canvas to remove.
    for (GameObject* go = app.Find("Canvas"); go; go = app.Find("Canvas")) app.DestroyImmediate(go);
    ui::Slider* s = MakeSlider(c.direction);
    Click(c.press);
    EXPECT_NEAR(s->value(), c.value, 1e-3f);
    EXPECT_NEAR(fill->anchorMin().x, c.fillMin.x, 1e-3f);
    EXPECT_NEAR(fill->anchorMin().y, c.fillMin.y, 1e-3f);
    EXPECT_NEAR(fill->anchorMax().x, c.fillMax.x, 1e-3f);
    EXPECT_NEAR(fill->anchorMax().y, c.fillMax.y, 1e-3f);
    // Whatever the direction, the handle's centre ends under the finger; only the value counts
    // from the other end, as with 1 - 0.25 = 0.75 from right to left.
    EXPECT_NEAR(HandleCentre().x, c.press.x, 0.1f);
    EXPECT_NEAR(HandleCentre().y, c.press.y, 0.1f);
  }
}

// Records the calls a template's onValueChanged makes.
struct Counter : Component {
  int calls = 0;
  void Count() { ++calls; }
};

// The default range ends at 1, so a 7 clamped as soon as it was read would be lost before maxValue
// arrives.
TEST(SliderTemplateTest, ReadFromATemplateWithTheValueBeforeItsRange) {
  // Declared before the app, so it is destroyed after the app that reads from it.
  TempDir dir;
  dir.Write("Panel.json", R"({"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "CanvasScaler"}, {"type": "Counter"}],
    "children": [{"name": "Volume", "components": [
      {"type": "RectTransform", "sizeDelta": [800, 60]},
      {"type": "Image"},
      {"type": "Slider", "value": 7, "minValue": 0, "maxValue": 10, "wholeNumbers": true,
       "direction": "RightToLeft", "handleRect": "#Volume/Handle Area/Handle",
       "onValueChanged": [{"target": "#", "method": "Count"}]}],
      "children": [{"name": "Handle Area", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
        "children": [{"name": "Handle", "components": [
          {"type": "RectTransform", "sizeDelta": [40, 0]}, {"type": "Image"}]}]}]}]})");
  dir.Write("Bad.json", R"({"name": "Bad", "components": [{"type": "RectTransform"},
      {"type": "Slider", "direction": "Up"}]})");
  AppConfig cfg;
  cfg.contentDir = dir.str();
  cfg.logToStderr = false;
  App app(cfg);
  InstallContent(app);
  auto& input = app.AddService<Input>(540, 960);
  InstallUI(app);
  // Has to come before Instantiate, since the template names both the type and the method. Count
  // takes no argument, so the new value is not passed on.
  app.GetService<ComponentRegistry>().Register<Counter>("Counter").Method("Count", &Counter::Count);
  GameObject* panel = Instantiate(app, "Panel");
  ASSERT_NE(panel, nullptr);
  // A panel that is not null proves little, as one with a bad field is built too (see Bad below).
  EXPECT_TRUE(app.GetService<Resources>().TemplateErrors("Panel").empty());
  auto* s = app.Find("Panel/Volume")->GetComponent<ui::Slider>();
  ASSERT_NE(s, nullptr);
  app.Frame();
  EXPECT_EQ(s->value(), 7);
  EXPECT_EQ(s->direction, ui::SliderDirection::RightToLeft);
  EXPECT_NEAR(s->handleRect->anchorMin().x, 0.3f, 1e-4f) << "7 of 10 from the right";
  // x 110 is a tenth from the left, so 0.9 of 10. The handle is at x 190, which makes this a press
  // on the track.
  input.PointerDown({70 + 0.1f * 400, 480});  // right to left: 9
  app.Frame();
  input.PointerUp({70 + 0.1f * 400, 480});
  app.Frame();
  EXPECT_EQ(s->value(), 9);
  // Just the click: taking 7 from the template did not call the listener.
  EXPECT_EQ(panel->GetComponent<Counter>()->calls, 1);

  EXPECT_EQ(Instantiate(app, "Bad") != nullptr, true);
  const auto& errors = app.GetService<Resources>().TemplateErrors("Bad");
  ASSERT_EQ(errors.size(), 1u);
  // The path counts components from 0, so 1 is the Slider after the RectTransform.
  EXPECT_EQ(errors[0].path, "/components/1/direction");
  EXPECT_NE(errors[0].reason.find("LeftToRight, RightToLeft, BottomToTop, TopToBottom"), std::string::npos);
}

}  // namespace
}  // namespace pt::test
