// Drawing: the shape is filled with the picture at the texture coordinates
// each point had in the whole picture, so a piece that has moved and turned
// still shows its own part of it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Render.h"
#include "engine/terrain/DestructibleSprite.h"
#include "engine/terrain/Terrain.h"

namespace pt::test {
namespace {

constexpr int kW = 270, kH = 480;
constexpr float kCameraSize = 5;  // 10 units high: 48 pixels per unit

std::unique_ptr<App> MakeApp() {
  AppConfig cfg;
  cfg.headless = true;
  cfg.contentDir = PT_CONTENT_DIR;
  cfg.width = kW;
  cfg.height = kH;
  cfg.logToStderr = false;
  auto app = std::make_unique<App>(cfg);
  InstallContent(*app);
  app->AddService<Input>(kW, kH);
  InstallRender(*app);
  InstallPhysics(*app);
  InstallTerrain(*app);
  app->GetService<Physics2D>().SetGravity({0, 0});
  GameObject* cam = app->CreateGameObject("Camera");
  cam->transform()->SetPosition({0, 0, -10});
  auto* c = cam->AddComponent<Camera>();
  c->orthographicSize = kCameraSize;
  c->backgroundColor = Color::Black();
  return app;
}

Color PixelAt(App& app, Vec2 world) {
  float k = kH / (2 * kCameraSize);
  auto shot = app.GetService<Renderer>().ReadScreen();
  int x = static_cast<int>(std::floor(kW / 2.0f + world.x * k)), y = static_cast<int>(std::floor(kH / 2.0f + world.y * k));
  return shot ? shot->GetPixel(x, y) : Color::Clear();
}

// A picture in four colours, one per quarter.
const Color kQuarters[4] = {Color::FromRGBA8(0xFF0000FF), Color::FromRGBA8(0x00FF00FF), Color::FromRGBA8(0x0000FFFF),
                            Color::FromRGBA8(0xFFFF00FF)};  // bottom left, bottom right, top left, top right
std::shared_ptr<Texture2D> Quarters() {
  auto t = std::make_shared<Texture2D>(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) t->SetPixel(x, y, kQuarters[(y >= 8 ? 2 : 0) + (x >= 8 ? 1 : 0)]);
  t->Apply();
  return t;
}

void ExpectColor(Color got, Color want, const char* what) {
  EXPECT_NEAR(got.r, want.r, 0.1f) << what;
  EXPECT_NEAR(got.g, want.g, 0.1f) << what;
  EXPECT_NEAR(got.b, want.b, 0.1f) << what;
}

TEST(TerrainDrawTest, APieceKeepsShowingItsPartOfThePicture) {
  auto app = MakeApp();
  // 4 x 4 units (16 pixels at 4 per unit) centred on the origin, cut down the middle.
  GameObject* go = app->CreateGameObject("Board");
  auto* board = go->AddComponent<DestructibleSprite>();
  board->texture = Quarters();
  board->pixelsPerUnit = 4;
  board->ResetShape();
  EXPECT_NEAR(board->area(), 16, 1e-3) << "from the picture's alpha (all opaque)";
  app->RunFrames(1);
  ExpectColor(PixelAt(*app, {1, 1}), kQuarters[3], "top right before the cut");
  ExpectColor(PixelAt(*app, {-1, -1}), kQuarters[0], "bottom left before the cut");

  SliceResult cut = app->GetService<Terrain>().Slice({0, -3}, {0, 3}, 0.1f);
  ASSERT_EQ(cut.pieces.size(), 2u);
  bool firstIsRight = cut.pieces[0]->shape().Contains({1, 0});
  DestructibleSprite* right = cut.pieces[firstIsRight ? 0 : 1];
  cut.pieces[firstIsRight ? 1 : 0]->GetComponent<Rigidbody2D>()->SetPosition({100, 0});  // out of sight
  // The right half turned half a turn about the origin: its top right
  // quarter (yellow) now lies at the bottom left.
  auto* rb = right->GetComponent<Rigidbody2D>();
  rb->SetPosition({0, 0});
  rb->SetRotation(180);
  app->RunFrames(1);
  EXPECT_NEAR(right->TexCoordAt({1, 1}).x, 0.75f, 1e-5f);
  EXPECT_NEAR(right->TexCoordAt({1, 1}).y, 0.75f, 1e-5f);
  ExpectColor(PixelAt(*app, {-1, -1}), kQuarters[3], "the right half's top right, turned");
  ExpectColor(PixelAt(*app, {-1, 1}), kQuarters[1], "the right half's bottom right, turned");
  ExpectColor(PixelAt(*app, {1, 1}), Color::Black(), "nothing where the right half was");
}

TEST(TerrainDrawTest, ChunksMeetWithoutGaps) {
  // Ground of rectangular chunks 0.7 units (33.6 pixels) wide: SDL's software renderer draws upright two-triangle rectangles as
  // rectangle copies cut short at their far edges, which left a pixel row
  // of background between chunks.
  auto app = MakeApp();
  GameObject* go = app->CreateGameObject("Ground");
  go->transform()->SetPosition({0.013f, -0.27f});
  auto* ground = go->AddComponent<DestructibleSprite>();
  auto white = std::make_shared<Texture2D>(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) white->SetPixel(x, y, Color::White());
  white->Apply();
  ground->texture = white;
  ground->pictureRect = {-2, -2, 4, 4};
  ground->chunkSize = 0.7f;
  ground->SetShape(PolygonSet::FromRect({-2, -2, 4, 4}));
  ASSERT_EQ(ground->chunks().size(), 36u);  // cells -3..2 on each axis
  app->RunFrames(1);
  auto shot = app->GetService<Renderer>().ReadScreen();
  ASSERT_TRUE(shot);
  float k = kH / (2 * kCameraSize);
  int gaps = 0;
  // Every pixel whose centre is inside the ground, 2 pixels in from its edges.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      float wx = (x + 0.5f - kW / 2.0f) / k - 0.013f, wy = (y + 0.5f - kH / 2.0f) / k + 0.27f;
      if (std::fabs(wx) > 2 - 2 / k || std::fabs(wy) > 2 - 2 / k) continue;
      if (shot->GetPixel(x, y).r < 0.5f) ++gaps;
    }
  EXPECT_EQ(gaps, 0);
}

}  // namespace
}  // namespace pt::test
