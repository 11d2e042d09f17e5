/*
 * Checks what the renderer puts on screen for sprites, lines and screen-space shapes, and how
 * pictures are loaded, saved and checked. The drawing cases build a small scene, run frames and
 * compare sampled pixels with a tolerance, so sample points are chosen well inside or outside each
 * shape. Screen-space shapes come from a service that calls back into the test during rendering.
 * The picture cases work on textures and on files in a temporary directory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/ContentCheck.h"
#include "tests/render/Fixture.h"
#include "tests/support/TempDir.h"

namespace pt {
namespace {

const Color kRed = Color::FromRGBA8(0xFF0000FF), kGreen = Color::FromRGBA8(0x00FF00FF),
            kBlue = Color::FromRGBA8(0x0000FFFF);

// Square A is created before square B at the same x and y, so the centre pixel shows which of them
// was drawn last.
struct SortCase {
  const char* name;
  const char* layerA;
  int orderA;
  float zA;
  const char* layerB;
  int orderB;
  float zB;
  bool aOnTop;
};

TEST(SortingTest, LayerThenOrderThenDepthThenEnableOrder) {
  // In a full tie B wins, being enabled later. The rows where A wins therefore prove that the
  // compared key outranks the enable order. The camera stands at z = -10, so a smaller z is
  // nearer: -1 is 9 units away and 1 is 11.
  const SortCase cases[] = {
      {"later layer wins over order", "Foreground", -5, 0, "Default", 50, 0, true},
      {"earlier layer loses", "Background", 10, 0, "Default", 0, 0, false},
      {"higher order wins in a layer", "Default", 2, 0, "Default", 1, 0, true},
      {"nearer z wins at equal order", "Default", 0, -1, "Default", 0, 1, true},
      {"farther z loses", "Default", 0, 2, "Default", 0, 0, false},
      {"enabled later wins a tie", "Default", 0, 0, "Default", 0, 0, false},
      {"unknown layer sorts as Default", "NoSuchLayer", 1, 0, "Default", 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto app = test::MakeRenderApp();
    test::AddCamera(*app, {0, 0}, 2);
    test::AddSquare(*app, {0, 0, c.zA}, kRed, c.layerA, c.orderA);
    test::AddSquare(*app, {0, 0, c.zB}, kGreen, c.layerB, c.orderB);
    app->Frame();
    EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 135, 240), c.aOnTop ? kRed : kGreen));
  }
}

TEST(SpriteTest, SvgSpritesRasterizeAtTheirSizeOnceAndInStepsWhileResizing) {
  auto app = test::MakeRenderApp();
  test::AddCamera(*app, {0, 0}, 5);
  auto* go = app->CreateGameObject("Ball");
  auto* s = go->AddComponent<SpriteRenderer>();
  s->SetSprite("Sprites/Test/Ball");
  auto& r = app->GetService<Renderer>();
  EXPECT_NEAR(s->size().x, 1.28f, 1e-4f);  // 128 px at 100 pixels per unit
  app->RunFrames(3);
  // The three frames share one raster, so an unchanged size must be served from what was drawn
  // before.
  EXPECT_EQ(r.sprites().rasterizations(), 1);
  // The ball's middle is its blue fill.
  Color mid = test::ScreenPixel(*app, 150, 251);
  EXPECT_GT(mid.b, 0.8f);
  EXPECT_LT(mid.r, 0.5f);
  // Growing by half over 30 frames: a raster per size step crossed (an
  // eighth of an octave each), not one per frame; then one at the final size.
  for (int i = 1; i <= 30; ++i) {
    float k = 1 + 0.5f * static_cast<float>(i) / 30;
    go->transform()->SetLocalScale({k, k, 1});
    app->Frame();
  }
  int afterGrowing = r.sprites().rasterizations();
  // Growing to 1.5 times is log2(1.5) = 0.585 octaves, or about 4.7 steps of an eighth. Six leaves
  // room for rounding at the ends.
  EXPECT_LE(afterGrowing, 1 + 6);
  app->RunFrames(5);
  // Once the scale rests, exactly one more raster replaces the last step's approximation with the
  // true size.
  EXPECT_EQ(r.sprites().rasterizations(), afterGrowing + 1);
  // Spinning for a second: drawn turned, without a raster per angle; then
  // one raster for the angle it stops at.
  int beforeSpinning = r.sprites().rasterizations();
  // Sixty turns of 3 degrees end at 180 degrees.
  for (int i = 0; i < 60; ++i) {
    go->transform()->Rotate(3);
    app->Frame();
  }
  EXPECT_LE(r.sprites().rasterizations(), beforeSpinning + 1);
  app->RunFrames(3);
  EXPECT_LE(r.sprites().rasterizations(), beforeSpinning + 2);
  EXPECT_GT(test::ScreenPixel(*app, 135, 240).b, 0.5f);
}

TEST(SpriteTest, FlipPivotAndColourChangeWhatIsDrawn) {
  auto app = test::MakeRenderApp();
  test::AddCamera(*app, {0, 0}, 2);
  auto* sq = test::AddSquare(*app, {0, 0, 0}, kBlue);
  // A texture whose left half is red and right half green.
  auto tex = std::make_shared<Texture2D>(16, 1);
  for (int x = 0; x < 16; ++x) tex->SetPixel(x, 0, x < 8 ? kRed : kGreen);
  tex->Apply();
  sq->texture = tex;
  sq->color = Color::White();
  // At one pixel per unit the 16 px texture would be 16 units wide. Scaled by 1/16 it covers x 75
  // to 195 on screen, at 120 px per unit, so 135 - 20 samples its left half.
  sq->gameObject()->transform()->SetLocalScale({1 / 16.0f, 1, 1});  // 1 x 1 world units
  app->Frame();
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 135 - 20, 240), kRed, 0.05f));
  sq->flipX = true;
  app->Frame();
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 135 - 20, 240), kGreen, 0.05f));
  sq->pivot = {0, 0};  // the square now starts at the origin
  app->Frame();
  EXPECT_FALSE(test::Near(test::ScreenPixel(*app, 135 - 20, 240 - 20), kGreen, 0.05f));  // left of the origin: empty
  // The flip mirrors the picture within its rectangle and not around the pivot: the square still
  // extends right and up from the origin, with green in its left half.
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 135 + 20, 240 + 20), kGreen, 0.05f));
  sq->color = {1, 1, 1, 0};
  app->Frame();
  // With alpha 0 the square leaves the camera's default background showing.
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 135 + 20, 240 + 20), Color::FromRGBA8(0x8ED1FCFF)));
}

TEST(SpriteTest, MissingSpriteDrawsNothingAndLogsOnce) {
  auto app = test::MakeRenderApp();
  test::AddCamera(*app, {0, 0}, 5, kBlue);
  for (int i = 0; i < 3; ++i) app->CreateGameObject("Ghost")->AddComponent<SpriteRenderer>()->SetSprite("Sprites/Test/NoSuchThing");
  // Counted after SetSprite, so the one expected warning has to come from the frames. The three
  // objects name the same missing sprite and share that warning, across all three frames.
  int warnings = app->log().count(LogLevel::Warning);
  app->RunFrames(3);
  EXPECT_EQ(app->log().count(LogLevel::Warning), warnings + 1);
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 135, 240), kBlue));
}

TEST(LineTest, DrawsWidthColourAndLocalSpace) {
  auto app = test::MakeRenderApp();
  test::AddCamera(*app, {0, 0}, 2);  // 120 px per world unit
  auto* go = app->CreateGameObject("Line");
  auto* line = go->AddComponent<LineRenderer>();
  line->SetPositions({{-1, 0, 0}, {1, 0, 0}});
  line->SetWidth(0.2f);
  line->SetColor(kRed);
  app->Frame();
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 135, 240), kRed));
  // A width of 0.2 units is 24 px, 12 on each side of the centre: 9 px off is inside, 16 px off is
  // outside.
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 135, 240 + 9), kRed));
  EXPECT_FALSE(test::Near(test::ScreenPixel(*app, 135, 240 + 16), kRed));
  // No round caps: nothing beyond the end point.
  EXPECT_FALSE(test::Near(test::ScreenPixel(*app, 135 + 126, 240), kRed));
  line->numCapVertices = 4;
  app->Frame();
  // The line ends at x = 255 and the sample at 261 is 6 px further, within the 12 px radius of a
  // round cap.
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 135 + 126, 240), kRed));
  // In local space the line follows its object.
  line->useWorldSpace = false;
  go->transform()->SetPosition({0, 1, 0});
  app->Frame();
  EXPECT_FALSE(test::Near(test::ScreenPixel(*app, 135, 240), kRed));
  // The points keep y = 0, and the object's y = 1 lifts the line by 120 px.
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 135, 360), kRed));
  EXPECT_EQ(line->positionCount(), 2);
  line->SetPosition(1, {1, 1, 0});
  // GetPosition returns the point as it was set, without the object's offset added.
  EXPECT_EQ(line->GetPosition(1), (Vec3{1, 1, 0}));
}

// Draws screen-space shapes after the world, as the interface module does.
class Overlay : public Service {
 public:
  // Must be set before the first frame, because calling an empty std::function throws.
  std::function<void(Renderer&)> draw;
  int order() const override { return Renderer::kOrder + 10; }
  void OnRender(App& app) override { draw(app.GetService<Renderer>()); }
};

TEST(ScreenDrawTest, QuadsTrianglesAndNestedClipsDrawOverTheWorld) {
  auto app = test::MakeRenderApp();
  test::AddCamera(*app, {0, 0}, 5, kBlue);
  auto& overlay = app->AddService<Overlay>();
  overlay.draw = [](Renderer& r) {
    r.DrawQuad(Rect{10, 10, 50, 50}, kRed);
    r.PushClip({100, 100, 100, 100});
    r.PushClip({150, 0, 200, 1000});  // intersects to x 150..200
    r.DrawQuad(Rect{0, 0, 270, 480}, kGreen);
    r.PopClip();
    r.PopClip();
    Vertex v[3] = {{{200, 300}, Color::White(), {}}, {{260, 300}, Color::White(), {}}, {{230, 360}, Color::White(), {}}};
    int idx[3] = {0, 1, 2};
    r.DrawTriangles(v, 3, idx, 3);
  };
  app->Frame();
  // The two clips meet in x 150 to 200 and y 100 to 200. (175, 150) lies in both, (120, 150) only
  // in the first and (175, 250) only in the second, so just the first sample turns green.
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 30, 30), kRed));
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 175, 150), kGreen));
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 120, 150), kBlue));
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 175, 250), kBlue));
  // The triangle lies above the first clip's top at y = 200, so it shows only if both clips were
  // popped.
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 230, 320), Color::White()));
}

TEST(ScreenDrawTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
  auto app = test::MakeRenderApp();
  test::AddCamera(*app, {0, 0}, 5, kBlue);
  // 3 x 3 picture: red corners and edges, green centre.
  Texture2D tex(3, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) tex.SetPixel(x, y, x == 1 && y == 1 ? kGreen : kRed);
  tex.Apply();
  auto& overlay = app->AddService<Overlay>();
  // The texture is captured by reference and used while the frame renders, so it has to outlive
  // the Frame() call.
  overlay.draw = [&](Renderer& r) {
    Image img = r.TextureImage(tex);
    // The 1 px borders are drawn at scale 10, giving 10 px edges. The green middle then fills x 30
    // to 210 and y 30 to 110, and y = 115 falls in the top edge.
    r.DrawNineSlice({20, 20, 200, 100}, img, {3, 3}, {1, 1, 1, 1}, Color::White(), 10);
  };
  app->Frame();
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 25, 25), kRed, 0.05f));   // corner, 10 px
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 120, 70), kGreen, 0.05f));  // stretched middle
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 120, 115), kRed, 0.05f));  // top edge
}

TEST(TextureTest, PixelsRoundTripThroughPng) {
  Texture2D t(3, 2);
  std::vector<Color> px;
  for (int i = 0; i < 6; ++i) px.push_back({i / 5.0f, 1 - i / 5.0f, 0.5f, i % 2 ? 1.0f : 0.5f});
  ASSERT_TRUE(t.SetPixels(px));
  // One colour for a 3 x 2 texture is refused: the count has to match the size.
  EXPECT_FALSE(t.SetPixels({Color::White()}));
  std::string png = t.EncodeToPNG();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  Texture2D back;
  ASSERT_TRUE(back.LoadImage(png));
  ASSERT_EQ(back.width(), 3);
  ASSERT_EQ(back.height(), 2);
  auto got = back.GetPixels();
  // The tolerance of 0.01 covers rounding to 8 bits, which is at most about 0.002 per channel.
  for (std::size_t i = 0; i < px.size(); ++i) EXPECT_TRUE(test::Near(got[i], px[i], 0.01f)) << i;
  std::string err;
  EXPECT_FALSE(back.LoadImage("not a picture", &err));
  EXPECT_FALSE(err.empty());
  // A header claiming 100000 x 100000 pixels is refused before decoding.
  std::string huge = png;
  // Width and height sit at bytes 16 and 20 of a PNG, after the 8-byte signature and the chunk's
  // length and type, and are big-endian. The explicit length of 4 is needed because the bytes
  // begin with a zero, which would end a C string.
  for (int i : {16, 20}) huge.replace(static_cast<std::size_t>(i), 4, std::string("\x00\x01\x86\xA0", 4));
  err.clear();
  EXPECT_FALSE(back.LoadImage(huge, &err));
  EXPECT_NE(err.find("larger than"), std::string::npos) << err;
  // Both failed loads must leave the earlier 3 x 2 picture in place.
  EXPECT_EQ(back.width(), 3);  // unchanged
}

TEST(ScreenshotTest, WritesThePngOfTheRequestedFrame) {
  test::TempDir dir;
  auto app = test::MakeRenderApp();
  test::AddCamera(*app, {0, 0}, 5, kRed);
  // The test does not create the "shots" directory, so writing the screenshot has to.
  std::string path = (dir.path() / "shots" / "f3.png").string();
  app->GetService<Renderer>().RequestScreenshot(3, path);
  app->RunFrames(3);
  // Three calls run frames 0 to 2. Frame 3 is the fourth, and its picture must be on disk when
  // Frame() returns.
  EXPECT_FALSE(std::filesystem::exists(path));
  app->Frame();
  ASSERT_TRUE(std::filesystem::exists(path));
  std::string bytes, err;
  ASSERT_TRUE(ReadFileBytes(path, bytes, err));
  Texture2D t;
  ASSERT_TRUE(t.LoadImage(bytes));
  EXPECT_EQ(t.width(), 270);
  EXPECT_EQ(t.height(), 480);
  EXPECT_TRUE(test::Near(t.GetPixel(10, 10), kRed));
}

TEST(ContentCheckTest, ReportsUnreadablePictures) {
  test::TempDir dir;
  dir.Write("Sprites/good.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"10\" height=\"10\" fill=\"red\"/></svg>");
  // Well-formed, but with neither a width and height nor a viewBox there is no size to rasterize
  // at.
  dir.Write("Sprites/nosize.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"10\" height=\"10\"/></svg>");
  dir.Write("Sprites/text.svg", "hello");
  dir.Write("Sprites/broken.png", "\x89PNG not really");
  auto app = test::MakeRenderApp(270, 480, dir.str());
  ContentReport report = CheckContent(*app);
  std::vector<std::string> bad;
  for (auto& e : report.errors) bad.push_back(std::filesystem::path(e.file).filename().string());
  // Sorted so that the test does not depend on the order in which files are visited.
  std::sort(bad.begin(), bad.end());
  EXPECT_EQ(bad, (std::vector<std::string>{"broken.png", "nosize.svg", "text.svg"}));
}

TEST(ContentCheckTest, EveryPictureUnderContentIsReadable) {
  auto app = test::MakeRenderApp();
  ContentReport report = CheckContent(*app);
  // Errors about other kinds of files are passed over here, as this case covers pictures only.
  for (auto& e : report.errors)
    if (e.file.ends_with(".svg") || e.file.ends_with(".png")) ADD_FAILURE() << e.ToString();
}

}  // namespace
}  // namespace pt
