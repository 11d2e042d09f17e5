/*
 * Checks text from finding a font to the pixels on the screen. The measuring tests ask the
 * renderer for a layout and look at its lines, widths and heights; the drawing tests put a
 * TextMesh in front of a camera, run a frame and count coloured pixels in the screen read back.
 * Widths are mostly compared with tolerances, because the font is whichever one the search finds.
 * The last test instead demands identical pictures, since both of its apps run with the same font.
 */
#include <gtest/gtest.h>

#include "tests/render/Fixture.h"

namespace pt {
namespace {

TEST(TextTest, FindsAFontWithChineseGlyphs) {
  std::string err;
  std::string font = FindChineseFont(err);
  ASSERT_FALSE(font.empty()) << err;
  auto app = test::MakeRenderApp();
  EXPECT_TRUE(app->GetService<Renderer>().text().ok());
}

TEST(TextTest, MeasuresWidthAndLinesAtTheGivenSize) {
  auto app = test::MakeRenderApp();
  auto& r = app->GetService<Renderer>();
  TextStyle style;
  style.size = 20;
  TextLayout one = r.MeasureText("Hello", style);
  TextLayout two = r.MeasureText("Hello Hello", style);
  ASSERT_EQ(one.lines.size(), 1u);
  EXPECT_GT(one.size.x, 20);
  // The longer text holds the word twice plus a space, so 1.8 times the width is a cautious lower
  // limit.
  EXPECT_GT(two.size.x, one.size.x * 1.8f);
  EXPECT_NEAR(one.size.y, one.lineHeight, 1e-4f);
  EXPECT_GE(one.lineHeight, 20);
  // The size stays 40 for the rest of the test, so the two Chinese characters at the end should
  // measure about 2 * 40 = 80.
  style.size = 40;
  TextLayout big = r.MeasureText("Hello", style);
  EXPECT_NEAR(big.size.x, one.size.x * 2, one.size.x * 0.15f);
  TextLayout lines = r.MeasureText("a\nbb\n\nccc", style);
  // Three line breaks make four lines; the empty one is kept and takes a full line height.
  ASSERT_EQ(lines.lines.size(), 4u);
  EXPECT_EQ(lines.lines[2].text, "");
  EXPECT_NEAR(lines.size.y, 4 * lines.lineHeight, 1e-3f);
  TextLayout chinese = r.MeasureText("中文", style);
  EXPECT_NEAR(chinese.size.x, 80, 8);  // full-width glyphs are one em wide
}

struct WrapCase {
  const char* name;
  const char* text;
  float maxWidthEm;  // in multiples of the font size
  std::vector<std::string> lines;
};

TEST(TextTest, WrapsAtSpacesAndBetweenChineseCharacters) {
  // With a font size of 20, 3.5 em is 70 pixels: three Chinese characters (60) fit and a fourth
  // (80) does not. The space at a break belongs to neither line, and a width of 0 turns wrapping
  // off.
  const WrapCase cases[] = {
      {"fits on one line", "one two", 20, {"one two"}},
      {"breaks at spaces", "one two three", 4.2f, {"one two", "three"}},
      {"no wrapping at zero width", "one two three", 0, {"one two three"}},
      {"Chinese breaks anywhere", "中文测试一下", 3.5f, {"中文测", "试一下"}},
      {"mixed text", "分数 score 十", 3.5f, {"分数", "score", "十"}},
      {"a long word breaks by letters", "abcdefghijklmnop", 3, {"abcdef", "ghijkl", "mnop"}},
  };
  auto app = test::MakeRenderApp();
  auto& r = app->GetService<Renderer>();
  TextStyle style;
  style.size = 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextLayout l = r.MeasureText(c.text, style, c.maxWidthEm * style.size);
    std::vector<std::string> got;
    for (auto& line : l.lines) got.push_back(line.text);
    // The case is recognised by its name, so renaming it in the table would send it to the exact
    // comparison below.
    if (std::string(c.name) == "a long word breaks by letters") {
      // Letter widths vary: check the shape, not the exact cut.
      EXPECT_GE(got.size(), 2u);
      // Joined again, the pieces must give the whole word: no letter lost, no hyphen added.
      std::string joined;
      for (auto& g : got) joined += g;
      EXPECT_EQ(joined, c.text);
    } else {
      EXPECT_EQ(got, c.lines);
    }
    // A limit of 0 means unlimited, so there is nothing to compare the widths with.
    if (c.maxWidthEm > 0) {
      for (auto& line : l.lines) EXPECT_LE(line.width, c.maxWidthEm * style.size + 0.5f) << line.text;
    }
  }
}

TEST(TextTest, DrawsAlignedTextInItsColour) {
  auto app = test::MakeRenderApp();
  test::AddCamera(*app, {0, 0}, 5, Color::Black());
  auto* go = app->CreateGameObject("Label");
  auto* label = go->AddComponent<TextMesh>();
  label->text = "中中中";
  label->fontSize = 1;  // 48 px
  label->color = Color::FromRGBA8(0xFF0000FF);
  label->alignment = TextAlign::Left;  // starts at x = 0 (screen x 135)
  app->Frame();
  auto screen = app->GetService<Renderer>().ReadScreen();
  // `screen` is captured by reference, so after it is read again below the same lambda counts in
  // the new picture. The rows 200 to 279 surround the middle of the screen, where the label sits.
  auto redIn = [&](int x0, int x1) {
    int n = 0;
    for (int x = x0; x < x1; ++x)
      for (int y = 200; y < 280; ++y)
        if (screen->GetPixel(x, y).r > 0.5f) ++n;
    return n;
  };
  // The empty side is checked only up to 5 pixels from the anchor at 135, which leaves room for
  // soft glyph edges.
  EXPECT_EQ(redIn(0, 130), 0);
  EXPECT_GT(redIn(135, 270), 100);
  label->alignment = TextAlign::Right;
  app->Frame();
  screen = app->GetService<Renderer>().ReadScreen();
  EXPECT_GT(redIn(0, 135), 100);
  EXPECT_EQ(redIn(140, 270), 0);
}

// Every size and outline shares one opened font face, set to the size and
// outline a text needs when it is measured or drawn. A label drawn right
// after others of other sizes and outlines must come out as in a fresh app.
TEST(TextTest, SizesAndOutlinesSharingTheFontLookAsIfOpenedAlone) {
  struct Style {
    const char* text;
    float size, outline;
  };
  const Style target{"分数 Score 42", 0.6f, 0.05f};
  const Style before[] = {{"中文 abc", 1.2f, 0}, {"Level 7", 0.3f, 0.1f}, {"字", 0.9f, 0.02f}};
  // Returns the label so that the caller can hide it again after its frame.
  auto draw = [](App& app, const Style& st) {
    auto* label = app.CreateGameObject("Label")->AddComponent<TextMesh>();
    label->text = st.text;
    label->fontSize = st.size;
    label->outlineWidth = st.outline;
    label->color = Color::FromRGBA8(0xFF0000FF);
    label->outlineColor = Color::FromRGBA8(0x0000FFFF);
    app.Frame();
    return label;
  };
  // TextMesh sizes are in world units and MeasureText takes pixels; this camera shows 48 pixels
  // per unit, so 0.6 becomes 28.8.
  auto measure = [](App& app, const Style& st) {
    TextStyle style;
    style.size = st.size * 48;
    return app.GetService<Renderer>().MeasureText(st.text, style);
  };

  auto fresh = test::MakeRenderApp();
  test::AddCamera(*fresh, {0, 0}, 5, Color::Black());
  TextLayout freshLayout = measure(*fresh, target);
  draw(*fresh, target);
  auto expected = fresh->GetService<Renderer>().ReadScreen();
  ASSERT_TRUE(expected);

  auto app = test::MakeRenderApp();
  test::AddCamera(*app, {0, 0}, 5, Color::Black());
  // Each label is hidden after its frame, so that only the target is left in the final picture.
  for (const Style& st : before) {
    measure(*app, st);
    draw(*app, st)->gameObject()->SetActive(false);
  }
  // More sizes than the engine keeps metrics for (a label growing in a tween).
  for (int px = 6; px < 100; ++px) measure(*app, {"Grow 中", px / 48.0f, 0});
  // By now 94 more sizes, 6 to 99 pixels, have been measured. The target must still measure
  // exactly as in the fresh app, hence no tolerance.
  TextLayout layout = measure(*app, target);
  EXPECT_EQ(layout.lineHeight, freshLayout.lineHeight);
  EXPECT_EQ(layout.size.x, freshLayout.size.x);
  draw(*app, target);
  auto screen = app->GetService<Renderer>().ReadScreen();
  ASSERT_TRUE(screen);
  int outlinePixels = 0, differing = 0;
  for (int y = 0; y < screen->height(); ++y)
    for (int x = 0; x < screen->width(); ++x) {
      // Both pictures are indexed with the width of `screen`, so the two apps must use the same
      // screen size.
      Color32 a = expected->GetPixels32()[static_cast<std::size_t>(y * screen->width() + x)];
      Color32 b = screen->GetPixels32()[static_cast<std::size_t>(y * screen->width() + x)];
      if (a.r != b.r || a.g != b.g || a.b != b.b) ++differing;
      // Blue comes only from the outline colour here. Counting it rules out a match between two
      // empty pictures.
      if (a.b > 128) ++outlinePixels;
    }
  EXPECT_GT(outlinePixels, 50);  // the outline was drawn
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace pt
