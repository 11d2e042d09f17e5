// A small scene compared with a stored picture. Rasterizers differ a little
// between library versions, so the comparison allows small colour differences
// and a few differing pixels. Set PT_UPDATE_GOLDEN=1 to store a new picture
// after a deliberate change (and look at it before committing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/render/Fixture.h"

namespace pt {
namespace {

// The path points into the source tree, so an update run rewrites the stored picture there.
const char* kGolden = PT_SOURCE_DIR "/tests/render/golden/scene.png";

// Both tests build the same scene, so a change here needs a new stored picture and perhaps new
// counts in SceneHasEveryKindOfDrawing. At size 3 on 480 px, one world unit is 80 px.
void BuildScene(App& app) {
  test::AddCamera(app, {0, 0}, 3, Color::FromRGBA8(0x8ED1FCFF));
  // The name serves as both the object's name and the last part of the sprite path. The renderer
  // is returned so that a caller can adjust one more property.
  auto sprite = [&](const char* name, Vec3 pos, float scale, int order) {
    auto* go = app.CreateGameObject(name);
    go->transform()->SetPosition(pos);
    go->transform()->SetLocalScale({scale, scale, 1});
    auto* s = go->AddComponent<SpriteRenderer>();
    s->SetSprite(std::string("Sprites/Test/") + name);
    s->sortingOrder = order;
    return s;
  };
  sprite("Ground", {0, -2.2f, 0}, 1, 0);
  sprite("Crate", {-0.6f, -1.3f, 0}, 0.8f, 1)->transform()->SetLocalRotationZ(10);
  sprite("Ball", {0.7f, -1.2f, 0}, 0.8f, 2)->flipX = true;
  sprite("Star", {0, 1.2f, 0}, 1, 1);

  auto* line = app.CreateGameObject("Line")->AddComponent<LineRenderer>();
  line->SetPositions({{-1.2f, 0, 0}, {-0.4f, 0.5f, 0}, {0.4f, -0.2f, 0}, {1.2f, 0.4f, 0}});
  line->startWidth = 0.12f;
  line->endWidth = 0.06f;
  line->startColor = Color::FromRGBA8(0x2B2D42FF);
  line->endColor = Color::FromRGBA8(0xEF476FFF);
  line->numCapVertices = line->numCornerVertices = 4;

  auto* label = app.CreateGameObject("Label");
  label->transform()->SetPosition({0, 2.5f, 0});
  auto* text = label->AddComponent<TextMesh>();
  text->text = "你好 PuzzleTrio";
  text->fontSize = 0.35f;
  text->outlineWidth = 0.04f;
  text->outlineColor = Color::FromRGBA8(0x2B2D42FF);
  text->sortingOrder = 5;

  auto* fx = app.CreateGameObject("Burst");
  fx->transform()->SetPosition({0, 1.2f, 0});
  auto* ps = fx->AddComponent<ParticleSystem>();
  // A particle system starts playing with its defaults when added, so it is stopped before being
  // set up and played again at the end.
  ps->Stop(true);
  ps->looping = false;
  ps->rateOverTime = 0;
  // One burst of 16 particles at time 0, in a single cycle.
  ps->bursts = {{0, FloatRange(16), 1, 0}};
  ps->shape = ParticleShape::Point;
  // Speed, size and colour are drawn from ranges, so the comparison needs those draws to come out
  // nearly the same on each run.
  ps->startSpeed = FloatRange(1.5f, 2.5f);
  ps->startSize = FloatRange(0.2f, 0.3f);
  ps->startLifetime = 2;
  ps->startColor = ColorRange(Color::FromRGBA8(0xFFD23FFF), Color::FromRGBA8(0xEF476FFF));
  ps->sortingOrder = 4;
  ps->Play();
}

TEST(GoldenTest, SceneMatchesTheStoredPicture) {
  auto app = test::MakeRenderApp(270, 480);
  BuildScene(*app);
  // Twelve frames are about 0.2 s: the burst has spread, and its particles are far from the end of
  // their 2 s lives.
  app->RunFrames(12);
  auto shot = app->GetService<Renderer>().ReadScreen();
  ASSERT_NE(shot, nullptr);
  // Only the exact value "1" stores a picture. The test then ends as skipped, since nothing was
  // compared.
  if (const char* u = std::getenv("PT_UPDATE_GOLDEN"); u && std::string(u) == "1") {
    std::filesystem::create_directories(std::filesystem::path(kGolden).parent_path());
    std::string err;
    ASSERT_TRUE(WriteFileAtomic(kGolden, shot->EncodeToPNG(), err)) << err;
    GTEST_SKIP() << "stored " << kGolden;
  }
  std::string bytes, err;
  ASSERT_TRUE(ReadFileBytes(kGolden, bytes, err)) << err;
  Texture2D golden;
  ASSERT_TRUE(golden.LoadImage(bytes));
  // These checks end the test on a size mismatch, which keeps the loop below from indexing past
  // the stored picture.
  ASSERT_EQ(golden.width(), shot->width());
  ASSERT_EQ(golden.height(), shot->height());
  int differing = 0;
  const auto& a = shot->GetPixels32();
  const auto& b = golden.GetPixels32();
  for (std::size_t i = 0; i < a.size(); ++i) {
    // A pixel is judged by its worst colour channel, and alpha is left out. Differences of 10, 41
    // and 0 count it as differing, while 40 would not.
    int d = std::max({std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
    if (d > 40) ++differing;
  }
  double share = static_cast<double>(differing) / static_cast<double>(a.size());
  // Of 270 * 480 = 129600 pixels, 0.5% is 648, so the 649th differing pixel fails the test.
  if (share > 0.005) {
    std::string out = (std::filesystem::temp_directory_path() / "pt-golden-actual.png").string();
    WriteFileAtomic(out, shot->EncodeToPNG(), err);
    FAIL() << differing << " pixels differ (" << share * 100 << "%); this run's picture: " << out;
  }
}

TEST(GoldenTest, SceneHasEveryKindOfDrawing) {
  // Guards the golden picture itself: each part of the scene changes pixels.
  auto app = test::MakeRenderApp(270, 480);
  BuildScene(*app);
  app->RunFrames(12);
  auto& r = app->GetService<Renderer>();
  // Four sprites, the line, the label and the burst; the particles count as one drawable together.
  EXPECT_EQ(r.stats().drawables, 7);
  auto* ps = app->Find("Burst")->GetComponent<ParticleSystem>();
  EXPECT_EQ(ps->particleCount(), 16);
  // One raster for each of the four sprites, even though two are scaled and one of these is also
  // rotated.
  EXPECT_EQ(r.sprites().rasterizations(), 4);
  EXPECT_EQ(r.text().blockCount(), 1u);
}

}  // namespace
}  // namespace pt
