// Images showing run-time textures (from pixels, PNG bytes or a capture of
// the screen) and images drawn tiled, rendered offscreen and read back.
#include <gmock/gmock.h>

#include "Fixture.h"
#include "engine/render/Render.h"

namespace pt::test {
namespace {

const Color kRed = Color::FromRGBA8(0xFF0000FF), kGreen = Color::FromRGBA8(0x00FF00FF),
            kBlue = Color::FromRGBA8(0x0000FFFF);

bool Near(Color a, Color b, float tol = 0.05f) {
  return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

class ImageTest : public UITest {
 protected:
  ImageTest() { InstallRender(app); }
  Color Pixel(int x, int y) { return app.GetService<Renderer>().ReadScreen()->GetPixel(x, y); }
  // A 200 x 200 px image in the middle of the screen (x 170..370, y 380..580).
  ui::Image* MakeImage() {
    GameObject* canvas = MakeCanvas();
    return Solid(MakeCentered("Thumb", canvas, {}, {400, 400}));
  }
  void ExpectQuadrants(const char* what) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(Near(Pixel(220, 430), kRed));
    EXPECT_TRUE(Near(Pixel(320, 430), kGreen));
    EXPECT_TRUE(Near(Pixel(220, 530), kBlue));
    EXPECT_TRUE(Near(Pixel(320, 530), Color::White()));
    EXPECT_TRUE(Near(Pixel(100, 100), Color::Black())) << "outside the image";
  }
};

// 64 x 64 px: red, green along the bottom; blue, white along the top. (SDL's
// software renderer copies all but the last row and column of a picture
// stretched over a rectangle, which only tiny pictures show.)
std::shared_ptr<Texture2D> Quadrants() {
  auto t = std::make_shared<Texture2D>(64, 64);
  std::vector<Color> px;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) px.push_back(y < 32 ? (x < 32 ? kRed : kGreen) : (x < 32 ? kBlue : Color::White()));
  t->SetPixels(px);
  t->Apply();
  return t;
}

TEST_F(ImageTest, ShowsATextureMadeFromPixelsOrPngBytes) {
  ui::Image* img = MakeImage();
  img->SetTexture(Quadrants());
  app.Frame();
  ExpectQuadrants("from pixels");
  img->SetNativeSize();
  EXPECT_EQ(img->rectTransform()->sizeDelta(), (Vec2{64, 64}));
  img->rectTransform()->SetSizeDelta({400, 400});

  // The same picture through PNG bytes, as a saved thumbnail is read back.
  auto png = std::make_shared<Texture2D>();
  std::string err;
  ASSERT_TRUE(png->LoadImage(Quadrants()->EncodeToPNG(), &err)) << err;
  img->SetTexture(png);
  png.reset();  // the image keeps it
  app.Frame();
  ExpectQuadrants("from PNG bytes");

  // Changed pixels show after Apply().
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) img->texture->SetPixel(x, y, kBlue);
  app.Frame();
  EXPECT_TRUE(Near(Pixel(220, 430), kRed)) << "not before Apply()";
  img->texture->Apply();
  app.Frame();
  EXPECT_TRUE(Near(Pixel(220, 430), kBlue));
}

TEST_F(ImageTest, ShowsACaptureOfTheScreenAndOutlivesItsMaker) {
  ui::Image* img = MakeImage();
  img->SetTexture(Quadrants());
  app.Frame();
  // A capture of this frame shown at a quarter of the size in the corner.
  std::shared_ptr<Texture2D> shot = app.GetService<Renderer>().ReadScreen();
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width(), 540);
  auto* thumb = Solid(MakeRect("Shot", app.Find("Canvas"), {0, 0}, {0, 0}, {0, 0}, {}, {540, 960}));
  thumb->SetTexture(shot);
  std::weak_ptr<Texture2D> alive = shot;
  shot.reset();
  img->texture.reset();  // the big image goes blank white
  app.Frame();
  // The thumbnail (0..270, 0..480) shows the quadrants at half their place.
  EXPECT_TRUE(Near(Pixel(110, 215), kRed));
  EXPECT_TRUE(Near(Pixel(160, 265), Color::White()));
  EXPECT_TRUE(Near(Pixel(320, 530), Color::White()));
  EXPECT_FALSE(alive.expired());
  app.DestroyImmediate(thumb->gameObject());
  EXPECT_TRUE(alive.expired()) << "released with the last image that showed it";
  app.RunFrames(61);  // the renderer lets go of the device copy too
  EXPECT_TRUE(Near(Pixel(110, 215), Color::Black()));
}

TEST_F(ImageTest, TiledRepeatsThePictureAtItsSize) {
  GameObject* canvas = MakeCanvas();
  // 400 x 100 px at screen x 70..470, y 430..530.
  auto* img = Solid(MakeCentered("Bar", canvas, {}, {800, 200}));
  auto tex = std::make_shared<Texture2D>(16, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) tex->SetPixel(x, y, x < 8 ? kRed : kGreen);
  tex->Apply();
  img->SetTexture(tex);
  img->type = ui::ImageType::Tiled;
  img->pixelsPerUnitMultiplier = 0.125f;  // 4 screen px a picture pixel: tiles of 64 x 32
  app.Frame();
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Near(Pixel(70 + 64 * i + 16, 480), kRed));
    EXPECT_TRUE(Near(Pixel(70 + 64 * i + 48, 480), kGreen));
  }
  EXPECT_TRUE(Near(Pixel(70 + 384 + 8, 480), kRed)) << "the cut last tile";
  EXPECT_TRUE(Near(Pixel(70 + 400 + 5, 480), Color::Black()));
}

TEST_F(ImageTest, SlicedAndTiledTakeTheBorderFromTheSpritesFile) {
  GameObject* canvas = MakeCanvas();
  auto* img = Solid(MakeCentered("Plank", canvas, {}, {800, 64}));
  img->SetSprite("Sprites/Demo/Plank");  // 96 x 32 px, its .slice file: [24, 12, 24, 12]
  NineSlice b = img->BorderPixels();
  EXPECT_EQ(b.left, 24);
  EXPECT_EQ(b.bottom, 12);
  EXPECT_EQ(b.right, 24);
  EXPECT_EQ(b.top, 12);
  img->border = {1, 2, 3, 4};
  EXPECT_EQ(img->BorderPixels().right, 3) << "the image's own border comes first";
}

}  // namespace
}  // namespace pt::test
