// Sprites drawn sliced and tiled to a set size: the pieces laid out, the
// quads that reach the device, the pixels they make, and the border read
// from templates and from the file beside a sprite.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/content/ContentCheck.h"
#include "tests/render/Fixture.h"
#include "tests/support/TempDir.h"

namespace pt {
namespace {

const Color kSliceRed = Color::FromRGBA8(0xFF0000FF), kSliceGreen = Color::FromRGBA8(0x00FF00FF),
            kSliceBlue = Color::FromRGBA8(0x0000FFFF);

// The tolerance covers rounding, since parts such as a third have no exact float value. `what`
// names the piece in a failure.
void ExpectQuad(const SliceQuad& got, Rect rect, Rect uv, const std::string& what) {
  EXPECT_NEAR(got.rect.x, rect.x, 1e-4f) << what;
  EXPECT_NEAR(got.rect.y, rect.y, 1e-4f) << what;
  EXPECT_NEAR(got.rect.width, rect.width, 1e-4f) << what;
  EXPECT_NEAR(got.rect.height, rect.height, 1e-4f) << what;
  EXPECT_NEAR(got.uv.x, uv.x, 1e-4f) << what;
  EXPECT_NEAR(got.uv.y, uv.y, 1e-4f) << what;
  EXPECT_NEAR(got.uv.width, uv.width, 1e-4f) << what;
  EXPECT_NEAR(got.uv.height, uv.height, 1e-4f) << what;
}

struct LayoutCase {
  const char* name;
  // In order: the rectangle to fill, the picture size in pixels, the borders, the factor the
  // borders are drawn at, the mode and, where given, the greatest number of pieces.
  SliceInput in;
  // Rows run from y 0 upwards and each row from left to right, so piece 0 is the bottom left
  // corner. A piece pairs its place in the rectangle with its part of the picture, given from 0 to
  // 1.
  std::vector<SliceQuad> want;  // every piece, in order
};

TEST(SliceLayoutTest, PiecesAndTheirPartsOfThePicture) {
  // A 10 px side of a 30 px wide picture is a third of it, and a 5 px edge of the 20 px height is
  // 0.25.
  constexpr float k3 = 1.0f / 3, k23 = 2.0f / 3;
  // A 30 x 20 px picture with 10 px sides and 5 px top and bottom.
  const NineSlice kBorder{10, 5, 10, 5};
  // Sliced, the centre gets what the borders leave: 100 - 10 - 10 = 80 by 40 - 5 - 5 = 30. At
  // twice their pixels the sides take 20 each, but still show a third of the picture. In a width
  // of 10 the two 10 px sides shrink to 5 each, and the centre, left with no width, gives no
  // piece. Tiled, 75 is 30 + 30 + 15, the last tile showing half the picture; with sides, 45 - 20
  // = 25 is filled by 10 + 10 + 5. Borders of zero height add no rows.
  const LayoutCase cases[] = {
      {"simple stretches the whole picture",
       {{0, 0, 100, 40}, {30, 20}, kBorder, 1, SpriteDrawMode::Simple},
       {{{0, 0, 100, 40}, {0, 0, 1, 1}}}},
      {"sliced keeps the corners, stretches the edges one way and the centre both",
       {{0, 0, 100, 40}, {30, 20}, kBorder, 1, SpriteDrawMode::Sliced},
       {{{0, 0, 10, 5}, {0, 0, k3, 0.25f}},
        {{10, 0, 80, 5}, {k3, 0, k3, 0.25f}},
        {{90, 0, 10, 5}, {k23, 0, k3, 0.25f}},
        {{0, 5, 10, 30}, {0, 0.25f, k3, 0.5f}},
        {{10, 5, 80, 30}, {k3, 0.25f, k3, 0.5f}},
        {{90, 5, 10, 30}, {k23, 0.25f, k3, 0.5f}},
        {{0, 35, 10, 5}, {0, 0.75f, k3, 0.25f}},
        {{10, 35, 80, 5}, {k3, 0.75f, k3, 0.25f}},
        {{90, 35, 10, 5}, {k23, 0.75f, k3, 0.25f}}}},
      {"borders drawn at twice their pixels",
       {{0, 0, 100, 40}, {30, 20}, {10, 0, 10, 0}, 2, SpriteDrawMode::Sliced},
       {{{0, 0, 20, 40}, {0, 0, k3, 1}}, {{20, 0, 60, 40}, {k3, 0, k3, 1}}, {{80, 0, 20, 40}, {k23, 0, k3, 1}}}},
      {"a rectangle narrower than both sides shrinks them to meet",
       {{0, 0, 10, 40}, {30, 20}, {10, 0, 10, 0}, 1, SpriteDrawMode::Sliced},
       {{{0, 0, 5, 40}, {0, 0, k3, 1}}, {{5, 0, 5, 40}, {k23, 0, k3, 1}}}},
      {"tiled without borders repeats the picture, the last one cut short",
       {{0, 0, 75, 20}, {30, 20}, {}, 1, SpriteDrawMode::Tiled},
       {{{0, 0, 30, 20}, {0, 0, 1, 1}}, {{30, 0, 30, 20}, {0, 0, 1, 1}}, {{60, 0, 15, 20}, {0, 0, 0.5f, 1}}}},
      {"tiled with sides repeats only the centre",
       {{0, 0, 45, 20}, {30, 20}, {10, 0, 10, 0}, 1, SpriteDrawMode::Tiled},
       {{{0, 0, 10, 20}, {0, 0, k3, 1}},
        {{10, 0, 10, 20}, {k3, 0, k3, 1}},
        {{20, 0, 10, 20}, {k3, 0, k3, 1}},
        {{30, 0, 5, 20}, {k3, 0, k3 / 2, 1}},
        {{35, 0, 10, 20}, {k23, 0, k3, 1}}}},
      {"tiled in two directions, rows of the centre cut at the top",
       {{0, 0, 20, 30}, {10, 20}, {}, 1, SpriteDrawMode::Tiled},
       {{{0, 0, 10, 20}, {0, 0, 1, 1}},
        {{10, 0, 10, 20}, {0, 0, 1, 1}},
        {{0, 20, 10, 10}, {0, 0, 1, 0.5f}},
        {{10, 20, 10, 10}, {0, 0, 1, 0.5f}}}},
      {"an empty rectangle draws nothing", {{0, 0, 0, 10}, {30, 20}, kBorder, 1, SpriteDrawMode::Sliced}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = SliceLayout(c.in);
    // Asserted, not just expected, because the loop below indexes `want` by the size of `got`.
    ASSERT_EQ(got.size(), c.want.size());
    for (std::size_t i = 0; i < got.size(); ++i) ExpectQuad(got[i], c.want[i].rect, c.want[i].uv, "piece " + std::to_string(i));
  }
}

TEST(SliceLayoutTest, ManyTilesGrowToStayWithinTheLimitAndStillCoverTheRectangle) {
  // At their own size of 10 the tiles would number 10,000. To stay within the limit of 64, they
  // have to grow to an average width of at least 100000 / 64 = 1562.5.
  SliceInput in{{0, 0, 100000, 10}, {10, 10}, {}, 1, SpriteDrawMode::Tiled, 64};
  auto got = SliceLayout(in);
  ASSERT_FALSE(got.empty());
  EXPECT_LE(got.size(), 64u);
  float covered = 0;
  for (auto& q : got) covered += q.rect.width;
  // The widths have to add up to the whole length and the last tile has to end at its edge, so
  // tiles can't simply be dropped to meet the limit. The tolerance of 1 allows for float rounding
  // at this size.
  EXPECT_NEAR(covered, 100000, 1);
  EXPECT_NEAR(got.back().rect.x + got.back().rect.width, 100000, 1);
}

// A captured device quad: its corners' bounding box in target pixels and the
// picture coordinates at those corners (SDL's v points down).
struct DrawnQuad {
  // y0 is the upper edge on the target and y1 the lower, while v0 belongs to the lower edge and v1
  // to the upper. So y0 goes with v1 and y1 with v0, which matters when comparing the two.
  float x0, y0, x1, y1, u0, v0, u1, v1;
};

std::vector<DrawnQuad> CaptureQuads(App& app) {
  std::vector<DrawnQuad> out;
  auto& r = app.GetService<Renderer>();
  r.SetGeometryTap([&out](SDL_Texture* tex, const SDL_Vertex* v, int n, const int*, int) {
    if (!tex) return;  // the camera clear
    // The renderer sends four vertices for a quad. Vertex 0 is the bottom left corner and vertex 2
    // the top right, and these two opposite corners are enough to describe an upright rectangle,
    // so the indices are ignored.
    for (int i = 0; i + 3 < n; i += 4) {
      DrawnQuad q{v[i].position.x, v[i + 2].position.y, v[i + 2].position.x, v[i].position.y,
                  v[i].tex_coord.x, v[i].tex_coord.y, v[i + 2].tex_coord.x, v[i + 2].tex_coord.y};
      out.push_back(q);
    }
  });
  app.Frame();
  // The tap refers to the local `out`, so it must be removed before returning; a later frame would
  // otherwise write to a vector that no longer exists.
  r.SetGeometryTap(nullptr);
  return out;
}

// 12 x 12 px, red 4 px border around a green 4 x 4 centre.
std::shared_ptr<Texture2D> FramedTexture() {
  // The frame and the centre have different colours, so a pixel on the screen tells which part of
  // the picture was drawn there.
  auto t = std::make_shared<Texture2D>(12, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) t->SetPixel(x, y, x >= 4 && x < 8 && y >= 4 && y < 8 ? kSliceGreen : kSliceRed);
  t->Apply();
  return t;
}

SpriteRenderer* AddSliced(App& app, std::shared_ptr<Texture2D> tex, SpriteDrawMode mode, Vec2 size) {
  auto* s = app.CreateGameObject("Plank")->AddComponent<SpriteRenderer>();
  s->SetTexture(std::move(tex));
  s->pixelsPerUnit = 4;  // the 12 px picture is 3 x 3 units, its border 1 unit
  s->drawMode = mode;
  s->drawSize = size;
  return s;
}

// The camera shows 25 px per unit: 270 x 480 px for orthographic size 9.6,
// world (0, 0) at target pixel (135, 240), y down.
constexpr float kPx = 25;
// The 25 comes from 480 px shared by twice the orthographic size, 19.2 units. For example, TX(-4)
// is 135 - 100 = 35.
float TX(float x) { return 135 + x * kPx; }
// The sign flips because world y points up and target y down: TY(1.5) is 240 - 37.5 = 202.5.
float TY(float y) { return 240 - y * kPx; }

TEST(SlicedSpriteTest, DrawnQuadsKeepTheCornersAndStretchTheRest) {
  auto app = test::MakeRenderApp(270, 480);
  test::AddCamera(*app, {0, 0}, 9.6f, kSliceBlue);
  auto* s = AddSliced(*app, FramedTexture(), SpriteDrawMode::Sliced, {8, 3});
  // Four pixels at 4 pixels per unit make each border one unit wide, which leaves 6 x 1 units of
  // the 8 x 3 for the centre.
  s->border = SpriteBorder::Pixels({4, 4, 4, 4});
  EXPECT_EQ(s->size(), (Vec2{8, 3}));
  EXPECT_NEAR(s->WorldBounds().width, 8, 1e-4f);
  auto quads = CaptureQuads(*app);
  ASSERT_EQ(quads.size(), 9u);
  // Bottom-left corner: 1 x 1 unit, the picture's first third; the bottom
  // edge: 6 units wide from the middle third; the centre: 6 x 1.
  const float k3 = 1.0f / 3;
  // Pieces are numbered by rows from the bottom left, so 4 is the centre and 8 the top right
  // corner. The sprite is centred on the origin and spans x -4 to 4 and y -1.5 to 1.5. Since v
  // points down, the bottom row has v from 2/3 to 1 and the top row from 0 to 1/3.
  struct Want {
    int index;
    float x0, y0, x1, y1, u0, u1, vTop, vBottom;
  } want[] = {
      {0, -4, -0.5f, -3, -1.5f, 0, k3, 1 - k3, 1},
      {1, -3, -0.5f, 3, -1.5f, k3, 2 * k3, 1 - k3, 1},
      {4, -3, 0.5f, 3, -0.5f, k3, 2 * k3, k3, 1 - k3},
      {8, 3, 1.5f, 4, 0.5f, 2 * k3, 1, 0, k3},
  };
  for (auto& w : want) {
    SCOPED_TRACE("piece " + std::to_string(w.index));
    const DrawnQuad& q = quads[static_cast<std::size_t>(w.index)];
    EXPECT_NEAR(q.x0, TX(w.x0), 0.01f);
    EXPECT_NEAR(q.x1, TX(w.x1), 0.01f);
    EXPECT_NEAR(q.y0, TY(w.y0), 0.01f);
    EXPECT_NEAR(q.y1, TY(w.y1), 0.01f);
    EXPECT_NEAR(q.u0, w.u0, 1e-4f);
    EXPECT_NEAR(q.u1, w.u1, 1e-4f);
    EXPECT_NEAR(q.v1, w.vTop, 1e-4f);
    EXPECT_NEAR(q.v0, w.vBottom, 1e-4f);
  }

  // The pixels: red corners and edges one unit wide, a green centre, where a
  // simple stretch would have drawn the left 2.7 units red.
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 135 - 2 * 25, 240), kSliceGreen, 0.05f));
  // ScreenPixel counts y from the bottom, unlike TY. 88 px to the left is x -3.52, inside the
  // border from -4 to -3; 32 px up is y 1.28, inside the top one from 0.5 to 1.5; and 105 px to
  // the right is x 4.2, beyond the end at 4.
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 135 - 88, 240 - 25), kSliceRed, 0.05f));  // left edge
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 135, 240 + 32), kSliceRed, 0.05f));       // top edge
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 135 + 2 * 25, 240), kSliceGreen, 0.05f));
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 135 + 105, 240), kSliceBlue, 0.05f));  // past the end
}

TEST(SlicedSpriteTest, TiledRepeatsThePictureAtItsSizeAndCutsTheLastOne) {
  auto app = test::MakeRenderApp(270, 480);
  test::AddCamera(*app, {0, 0}, 9.6f, kSliceBlue);
  // 16 x 8 px, left half red, right half green: a tile of 2 x 1 units.
  auto tex = std::make_shared<Texture2D>(16, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) tex->SetPixel(x, y, x < 8 ? kSliceRed : kSliceGreen);
  tex->Apply();
  auto* s = AddSliced(*app, tex, SpriteDrawMode::Tiled, {7, 1});
  // Replaces the 4 pixels per unit set by AddSliced, which would make a tile 4 x 2 units and
  // change every position below.
  s->pixelsPerUnit = 8;
  auto quads = CaptureQuads(*app);
  // A width of 7 holds three whole tiles of 2 units and one cut to 1 unit, running from x -3.5 to
  // 3.5.
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_NEAR(quads[0].x0, TX(-3.5f), 0.01f);
  EXPECT_NEAR(quads[0].x1, TX(-1.5f), 0.01f);
  EXPECT_NEAR(quads[3].x0, TX(2.5f), 0.01f);
  EXPECT_NEAR(quads[3].x1, TX(3.5f), 0.01f);
  // The last tile shows the first half of the picture; tiles are sampled
  // half a texel inside their part of it.
  EXPECT_NEAR(quads[3].u0, 0.5f / 16, 1e-4f);
  // Half a texel is 0.5 / 16 = 0.03125, so the cut tile, which covers u 0 to 0.5, is sampled from
  // 0.03125 to 0.46875. Staying inside keeps filtering from mixing in colour from beyond the
  // tile's part of the picture.
  EXPECT_NEAR(quads[3].u1, 0.5f - 0.5f / 16, 1e-4f);
  // Red then green in every whole tile; the cut one is red only.
  const float reds[] = {-3, -1, 1, 3}, greens[] = {-2, 0, 2};
  // These are the middles of the one unit wide bands: the first tile is red from -3.5 to -2.5 and
  // green from -2.5 to -1.5. The red at 3 is the cut tile.
  for (float x : reds)
    EXPECT_TRUE(test::Near(test::ScreenPixel(*app, static_cast<int>(TX(x)), 240), kSliceRed, 0.05f)) << x;
  for (float x : greens)
    EXPECT_TRUE(test::Near(test::ScreenPixel(*app, static_cast<int>(TX(x)), 240), kSliceGreen, 0.05f)) << x;
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, static_cast<int>(TX(3.8f)), 240), kSliceBlue, 0.05f));

  // Flipped, the cut tile moves to the other end.
  s->flipX = true;
  quads = CaptureQuads(*app);
  ASSERT_EQ(quads.size(), 4u);
  // Mirroring puts at x what was drawn at -x. The cut tile now fills -3.5 to -2.5, and each whole
  // tile shows green on its left and red on its right, so x 2 is green and x 3 red.
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, static_cast<int>(TX(-3)), 240), kSliceRed, 0.05f));
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, static_cast<int>(TX(3)), 240), kSliceRed, 0.05f));
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, static_cast<int>(TX(2)), 240), kSliceGreen, 0.05f));
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, static_cast<int>(TX(1)), 240), kSliceRed, 0.05f));
  // Mirrored tiles still meet: no background shows between them.
  auto shot = app->GetService<Renderer>().ReadScreen();
  // The ends lie at 47.5 and 222.5, in the middle of a pixel, so the scan runs from 48 to 220 to
  // avoid pixels shared with the background. The wide tolerance of 0.3 also catches a seam that is
  // only partly blended with blue.
  for (int x = static_cast<int>(TX(-3.5f)) + 1; x < static_cast<int>(TX(3.5f)) - 1; ++x)
    EXPECT_FALSE(test::Near(shot->GetPixel(x, 240), kSliceBlue, 0.3f)) << "a seam at x " << x;
}

// 40 x 20 px: a 10 px dark frame around a light centre.
const char* kPlank = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                     R"(<rect width="40" height="20" fill="#f00"/><rect x="10" y="5" width="20" height="10" fill="#0f0"/></svg>)";

TEST(SlicedSpriteTest, BorderComesFromTheTemplateElseFromTheFileBesideTheSprite) {
  test::TempDir dir;
  dir.Write("Sprites/Plank.svg", kPlank);
  dir.Write("Sprites/Plank.slice", R"({"border": {"fraction": [0.25, 0.25, 0.25, 0.25]}})");
  // The same picture with no .slice file beside it, for the case where neither source gives a
  // border.
  dir.Write("Sprites/Bare.svg", kPlank);
  dir.Write("Scene.json", R"({"name": "Scene", "children": [
    {"name": "FromFile", "components": [{"type": "SpriteRenderer", "sprite": "@Sprites/Plank",
      "drawMode": "Sliced", "size": [6, 0.5]}]},
    {"name": "FromTemplate", "components": [{"type": "SpriteRenderer", "sprite": "@Sprites/Plank",
      "drawMode": "Tiled", "size": [3, 2], "border": [4, 2, 4, 2]}]},
    {"name": "None", "components": [{"type": "SpriteRenderer", "sprite": "@Sprites/Bare", "drawMode": "Sliced"}]}
  ]})");
  auto app = test::MakeRenderApp(270, 480, dir.str());
  ASSERT_NE(Instantiate(*app, "Scene"), nullptr);
  EXPECT_TRUE(app->GetService<Resources>().TemplateErrors("Scene").empty());
  EXPECT_TRUE(CheckContent(*app).errors.empty());

  // This template sets no border, so the one in Plank.slice applies.
  auto* fromFile = app->Find("Scene/FromFile")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(fromFile->drawMode, SpriteDrawMode::Sliced);
  EXPECT_EQ(fromFile->size(), (Vec2{6, 0.5f}));
  NineSlice b = fromFile->BorderPixels();  // a quarter of 40 x 20 px
  EXPECT_EQ(b.left, 10);
  EXPECT_EQ(b.bottom, 5);
  EXPECT_EQ(b.right, 10);
  EXPECT_EQ(b.top, 5);

  auto* fromTemplate = app->Find("Scene/FromTemplate")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(fromTemplate->drawMode, SpriteDrawMode::Tiled);
  // The sprite is the same Plank, whose file would give 10 and 5 px. The template's border
  // replaces that one completely.
  EXPECT_EQ(fromTemplate->border, SpriteBorder::Pixels({4, 2, 4, 2}));
  EXPECT_EQ(fromTemplate->BorderPixels().left, 4);

  auto* none = app->Find("Scene/None")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(none->size(), (Vec2{1, 1})) << "the default size of a sliced sprite";
  EXPECT_EQ(none->BorderPixels().left, 0);
  EXPECT_EQ(none->Slices().size(), 1u) << "no border: the centre is the whole sprite";
}

struct BadSlice {
  // The file to write, and also the name the reported error has to contain.
  const char* file;
  const char* text;
  // Where in the file the fault lies, written as a slash-separated path to the field.
  const char* path;
  const char* reasonPart;
};

TEST(SlicedSpriteTest, BadBorderFilesAreReportedWithFileAndField) {
  // The fractions 0.6 and 0.6 are each allowed but add up to 1.2 of the width, and 30 + 30 = 60 px
  // is more than the 40 px sprite, so sums are checked as well as single values. The file for
  // Sprites/Nothing holds a good border but has no sprite to belong to, and the last text breaks
  // off in the middle of the JSON.
  const BadSlice cases[] = {
      {"Sprites/Plank.slice", R"({"border": [1, 2, 3]})", "/border", "[left, bottom, right, top]"},
      {"Sprites/Plank.slice", R"({"border": [-1, 0, 0, 0]})", "/border", "negative"},
      {"Sprites/Plank.slice", R"({"border": {"fraction": [0.6, 0, 0.6, 0]}})", "/border/fraction", "whole sprite"},
      {"Sprites/Plank.slice", R"({"border": {"fraction": [2, 0, 0, 0]}})", "/border/fraction", "between 0 and 1"},
      {"Sprites/Plank.slice", R"({"border": [30, 0, 30, 0]})", "/border", "wider than the sprite (40 x 20"},
      {"Sprites/Plank.slice", R"({"border": [1, 1, 1, 1], "size": 3})", "/size", "unknown field"},
      {"Sprites/Plank.slice", R"({"edges": 3})", "", "\"border\""},
      {"Sprites/Nothing.slice", R"({"border": [1, 1, 1, 1]})", "", "no sprite \"Sprites/Nothing\""},
      {"Sprites/Plank.slice", R"({"border": )", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case has its own folder and app, so neither files nor errors carry over from the one
    // before.
    test::TempDir dir;
    dir.Write("Sprites/Plank.svg", kPlank);
    dir.Write(c.file, c.text);
    auto app = test::MakeRenderApp(270, 480, dir.str());
    ContentReport report = CheckContent(*app);
    // Exactly one error is wanted: a fraction of 2, for example, must not be reported a second
    // time for exceeding the whole sprite. The checks below need errors[0] to exist.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].file.find(c.file), std::string::npos) << report.errors[0].file;
    EXPECT_EQ(report.errors[0].path, c.path);
    EXPECT_NE(report.errors[0].reason.find(c.reasonPart), std::string::npos) << report.errors[0].reason;
  }
}

}  // namespace
}  // namespace pt
