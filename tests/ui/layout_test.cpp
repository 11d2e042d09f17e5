/*
 * Checks where interface rectangles end up: anchors and canvas scaling, image fill shapes and
 * aspect fitting, layout groups, and objects made from templates. Trees are built with the
 * fixture's helpers or instantiated, and a frame is run before world rectangles are read. Those
 * are in screen pixels with y pointing up, while sizes, offsets and spacing are in canvas units,
 * so on the default screen pixel values are doubled before comparing. The fill, aspect and scale
 * cases call the computing methods directly and need no frame.
 */
#include <gmock/gmock.h>

#include "Fixture.h"

namespace pt::test {
namespace {

// The same layout on a 540 x 960 screen (half the reference) and a taller
// 1080 x 2340 phone matched by width (scale 1; the canvas grows taller).
TEST_F(UITest, AnchoringAndStretchingAtTwoScreenSizes) {
  GameObject* canvas = MakeCanvas();
  // On 540 x 960 the canvas measures 1080 x 1920 units. The right edge is 40 units in, so the left
  // edge is 1080 - 40 - 200 = 840 units, or 420 pixels; the bottom edge is 1920 - 40 - 100 = 1780
  // units, or 890 pixels.
  auto* corner = MakeRect("TopRight", canvas, {1, 1}, {1, 1}, {1, 1}, {-40, -40}, {200, 100});
  auto* bottom = MakeRect("Bottom", canvas, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 120}, {600, 180});
  auto* panel = MakeRect("Panel", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  // Offsets are distances from the anchors, with the upper pair negative to point inwards. On the
  // small screen the panel spans 50 to 1030 and 100 to 1720 units, which is 490 x 810 pixels.
  panel->SetOffsetMin({50, 100});
  panel->SetOffsetMax({-50, -200});
  // Stretches across the panel's top edge: a size of -20 makes it 20 units narrower than the
  // panel, and -10 drops it 10 units below the top.
  auto* inner = MakeRect("Inner", panel->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 80});
  struct Case {
    Vec2 screen;
    Rect corner, bottom, panel, inner;  // screen pixels
  } cases[] = {
      {{540, 960}, {420, 890, 100, 50}, {120, 60, 300, 90}, {25, 50, 490, 810}, {30, 815, 480, 40}},
      {{1080, 2340}, {840, 2200, 200, 100}, {240, 120, 600, 180}, {50, 100, 980, 2040}, {60, 2050, 960, 80}},
  };
  for (auto& c : cases) {
    // The same tree is laid out again after the resize; the frame is needed for the canvas to pick
    // up the new screen size.
    input().SetScreenSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    app.Frame();
    std::string at = " at " + std::to_string(static_cast<int>(c.screen.x)) + "x" + std::to_string(static_cast<int>(c.screen.y));
    ExpectRect(corner->worldRect(), c.corner, "top-right anchored" + at);
    ExpectRect(bottom->worldRect(), c.bottom, "bottom anchored" + at);
    ExpectRect(panel->worldRect(), c.panel, "stretched panel" + at);
    ExpectRect(inner->worldRect(), c.inner, "top strip of the panel" + at);
  }
  // offsets read back as written, and a moved Transform moves anchoredPosition.
  EXPECT_EQ(panel->offsetMin(), (Vec2{50, 100}));
  EXPECT_EQ(panel->offsetMax(), (Vec2{-50, -200}));
  corner->SetLocalPosition(corner->localPosition() + Vec3{-10, 0, 0});
  EXPECT_EQ(corner->anchoredPosition(), (Vec2{-50, -40}));
}

TEST_F(UITest, ScalerMatchesWidthHeightOrBetween) {
  CanvasScaler s;
  // In the last case the width ratio is 2 and the height ratio 1. A match of 0.5 gives the
  // geometric mean, sqrt(2) = 1.41421, not the average 1.5.
  struct Case {
    float match;
    Vec2 screen;
    float scale;
  } cases[] = {{0, {540, 960}, 0.5f}, {1, {540, 960}, 0.5f}, {0, {1080, 2340}, 1}, {1, {1080, 2340}, 2340.0f / 1920},
               {0.5f, {2160, 1920}, 1.41421f}};
  for (auto& c : cases) {
    s.matchWidthOrHeight = c.match;
    EXPECT_NEAR(s.ScaleFor(c.screen), c.scale, 1e-4) << c.match;
  }
}

// Shoelace formula: half the sum of the cross products of neighbouring corners, wrapping from the
// last to the first. The absolute value makes the winding direction irrelevant, and an empty
// polygon gives 0.
float Area(const std::vector<Vec2>& poly) {
  float a = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) a += Vec2::Cross(poly[i], poly[(i + 1) % poly.size()]);
  return std::fabs(a) / 2;
}

TEST_F(UITest, FillModesCoverTheirShare) {
  GameObject* canvas = MakeCanvas();
  auto* img = Solid(MakeCentered("Fill", canvas, {}, {100, 100}));
  img->type = ui::ImageType::Filled;
  for (auto method : {ui::FillMethod::Horizontal, ui::FillMethod::Vertical, ui::FillMethod::Radial360})
    for (int origin = 0; origin < 4; ++origin)
      // Radial fills sweep an angle; eighths of a turn also cover eighths of the square.
      for (float f : {0.0f, 0.125f, 0.25f, 0.5f, 0.875f, 1.0f}) {
        // FillPolygon works in a unit square, so its area equals the fill amount whatever the
        // image's size. Tying the direction to the origin's parity exercises both directions
        // without another loop.
        img->fillMethod = method;
        img->fillOrigin = origin;
        img->fillClockwise = origin % 2 == 0;
        img->SetFillAmount(f);
        EXPECT_NEAR(Area(img->FillPolygon()), f, 1e-4)
            << "method " << static_cast<int>(method) << " origin " << origin << " amount " << f;
      }
  // Where the fill lies: a quarter from the top going clockwise covers the
  // top-right quarter; horizontal from the right covers the right side.
  img->fillMethod = ui::FillMethod::Radial360;
  img->fillOrigin = 2;
  img->fillClockwise = true;
  img->SetFillAmount(0.25f);
  for (Vec2 p : img->FillPolygon()) {
    EXPECT_GE(p.x, 0.5f - 1e-5f);
    EXPECT_GE(p.y, 0.5f - 1e-5f);
  }
  // 0.6 of a turn clockwise from the top ends 216 degrees on, at 234 degrees from +x.
  img->SetFillAmount(0.6f);
  // The polygon's last point lies on the edge where the sweep ends, so its direction from the
  // centre gives the end angle.
  Vec2 end = img->FillPolygon().back() - Vec2{0.5f, 0.5f};
  // The expected value comes to -126, the same direction as 234 degrees, because atan2 returns
  // angles between -180 and 180.
  EXPECT_NEAR(std::atan2(end.y, end.x) * kRad2Deg, 90 - 216 + 360 - 360, 1e-3);
  img->fillMethod = ui::FillMethod::Horizontal;
  img->fillOrigin = 1;
  img->SetFillAmount(0.3f);
  for (Vec2 p : img->FillPolygon()) EXPECT_GE(p.x, 0.7f - 1e-5f);
  // Amounts above 1 are clamped.
  img->SetFillAmount(2);
  EXPECT_FLOAT_EQ(img->fillAmount(), 1);
}

TEST_F(UITest, PreserveAspectFitsInsideTheRectangle) {
  GameObject* canvas = MakeCanvas();
  auto* img = Solid(MakeCentered("Icon", canvas, {}, {200, 100}));
  img->preserveAspect = true;
  // The argument is the sprite's size. The scale is the smaller of the two ratios: min(200 / 50,
  // 100 / 50) = 2 gives 100 x 100, centred on the pivot. For 100 x 25 the width is the limit,
  // which gives 200 x 50.
  Rect r = img->DrawRect({50, 50});
  ExpectRect(r, {-50, -50, 100, 100}, "square sprite in a wide box");
  r = img->DrawRect({100, 25});
  ExpectRect(r, {-100, -25, 200, 50}, "wide sprite in a wide box");
}

TEST_F(UITest, LayoutGroupsPlaceChildrenAndSizeTheContent) {
  GameObject* canvas = MakeCanvas();
  auto* list = MakeRect("List", canvas, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 0});
  auto* v = list->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
  // The first two values pad the sides and the last two the top and bottom, so rows are 400 - 10 -
  // 10 = 380 wide.
  v->padding = {10, 10, 20, 20};
  v->spacing = 5;
  v->childControlWidth = true;
  // The list starts with height 0 and takes its height from its rows: 280 units with padding and
  // gaps.
  list->gameObject()->AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::FitMode::PreferredSize;
  std::vector<RectTransform*> rows;
  for (float h : {100.0f, 50.0f, 80.0f}) rows.push_back(MakeCentered("Row", list->gameObject(), {}, {10, h}));
  auto* hidden = MakeCentered("Hidden", list->gameObject(), {}, {10, 500});
  hidden->gameObject()->SetActive(false);
  app.Frame();
  // In canvas units (the canvas is at scale 0.5 on the 540 x 960 screen).
  EXPECT_NEAR(list->size().y, 20 + 100 + 5 + 50 + 5 + 80 + 20, 1e-3) << "inactive children take no room";
  Rect r0 = rows[0]->worldRect(), r2 = rows[2]->worldRect(), l = list->worldRect();
  EXPECT_NEAR((l.y + l.height - (r0.y + r0.height)) * 2, 20, 1e-3) << "top padding";
  EXPECT_NEAR(r0.width * 2, 380, 1e-3) << "rows fill the width inside the padding";
  EXPECT_NEAR((r2.y - l.y) * 2, 20, 1e-3) << "bottom padding";

  auto* grid = MakeRect("Grid", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {350, 400});
  auto* g = grid->gameObject()->AddComponent<ui::GridLayoutGroup>();
  g->cellSize = {100, 60};
  g->spacing = {10, 10};
  g->padding = {20, 0, 0, 0};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(MakeCentered("Cell", grid->gameObject(), {}, {1, 1}));
  app.Frame();
  // 3 columns fit in 330 units: (20, 400-60) is the first cell's corner.
  auto corner = [](RectTransform* rt) { Rect r = rt->worldRect(); return Vec2{r.x * 2, r.y * 2}; };
  EXPECT_NEAR(corner(cells[0]).x, 20, 1e-3);
  EXPECT_NEAR(corner(cells[0]).y, 340, 1e-3);
  // Columns are 100 + 10 apart, so the third starts at 20 + 2 * 110 = 240. A fourth would need 430
  // units, so cell 3 wraps to the next row, 60 + 10 lower at 340 - 70 = 270.
  EXPECT_NEAR(corner(cells[2]).x, 240, 1e-3);
  EXPECT_NEAR(corner(cells[3]).x, 20, 1e-3);
  EXPECT_NEAR(corner(cells[3]).y, 270, 1e-3);
}

TEST_F(UITest, TemplatesGiveInterfaceObjectsTheirRectangles) {
  GameObject* panel = Instantiate(app, "UI/Test/TestPanel");
  ASSERT_NE(panel, nullptr);
  // Problems while building from the template would show up in the log, so a non-null panel alone
  // isn't enough.
  EXPECT_EQ(app.log().count(LogLevel::Error), 0);
  app.Frame();
  auto* close = dynamic_cast<RectTransform*>(panel->transform()->Find("CloseButton"));
  ASSERT_NE(close, nullptr);
  ExpectRect(close->worldRect(), {540 - 20 - 70, 960 - 20 - 70, 70, 70}, "close button, top right");
  auto* scroll = panel->transform()->Find("List/Viewport")->gameObject()->GetComponent<ui::ScrollRect>();
  ASSERT_TRUE(scroll && scroll->content);
  // The content grows to fit its rows: 36 of padding, eight rows of 150 and seven gaps of 20 make
  // 1376 units.
  EXPECT_NEAR(scroll->content->size().y, 18 * 2 + 8 * 150 + 7 * 20, 1e-3);
  auto* toggle = panel->transform()->Find("Sound")->gameObject()->GetComponent<ui::Toggle>();
  EXPECT_TRUE(toggle->isOn());
  // The toggle's graphic has to match its state from the start, without a click.
  EXPECT_TRUE(toggle->graphic->enabled());
  // A copy of a live interface object keeps its rectangle.
  GameObject* copy = Instantiate(app, close->gameObject(), panel->transform());
  ASSERT_NE(copy, nullptr);
  app.Frame();
  auto* copied = dynamic_cast<RectTransform*>(copy->transform());
  ASSERT_NE(copied, nullptr);
  // The copy sits under the same parent as its source, so equal anchors, offsets and size must
  // give an equal world rectangle.
  ExpectRect(copied->worldRect(), close->worldRect(), "copied close button");
  EXPECT_EQ(copy->GetComponentInChildren<ui::Label>()->text, "X");
}

}  // namespace
}  // namespace pt::test
