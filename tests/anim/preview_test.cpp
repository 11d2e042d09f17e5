#include <gmock/gmock.h>

#include <filesystem>

#include "../support/TempDir.h"
#include "Fixture.h"
#include "engine/anim/SkeletonPreview.h"
#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace pt::test {
namespace {

class PreviewTest : public ::testing::Test {
 protected:
  PreviewTest() : app(AnimConfig()) {
    InstallContent(app);
    app.AddService<Input>(app.config().width, app.config().height);
    InstallRender(app);
    InstallAnim(app);
  }
  App app;
  TempDir dir;
};

TEST_F(PreviewTest, WritesAStripOfDistinctFrames) {
  SkeletonPreviewOptions o;
  o.skeleton = "Skeletons/Test/Hero";
  o.animation = "walk";
  o.frames = 4;
  o.cellSize = 128;
  o.outPath = (dir.path() / "walk.png").string();
  // Setting PT_PREVIEW_OUT sends the strip to a path of your choice, so the picture can be looked
  // at after the run.
  if (const char* keep = std::getenv("PT_PREVIEW_OUT")) o.outPath = keep;
  ASSERT_EQ(PreviewSkeleton(app, o), 0);
  std::string bytes, err;
  ASSERT_TRUE(ReadFileBytes(o.outPath, bytes, err));
  Texture2D strip;
  ASSERT_TRUE(strip.LoadImage(bytes));
  // Four cells of 128 pixels lie side by side in one row: 4 * 128 = 512.
  EXPECT_EQ(strip.width(), 512);
  EXPECT_EQ(strip.height(), 128);
  // Each cell shows the outlined character on the background, and the walk
  // moves: two cells differ.
  auto cell = [&](int i) {
    std::vector<Color32> px;
    int dark = 0;
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        // The rows run through the whole strip, so a step down is 512 pixels and not 128. Pixel x
        // = 5, y = 1 of cell 2 is at 512 + 256 + 5 = 773.
        Color32 c = strip.GetPixels32()[static_cast<std::size_t>(y) * 512 + i * 128 + x];
        px.push_back(c);
        if (c.r < 80 && c.g < 80 && c.b < 80) ++dark;
      }
    EXPECT_GT(dark, 100) << "cell " << i << " has its dark outlines";
    return px;
  };
  EXPECT_NE(cell(0), cell(2));
}

TEST_F(PreviewTest, BadNamesFailWithOneLine) {
  // One unknown name per row: the skeleton, then the animation, then the skin.
  struct Case {
    const char *skeleton, *anim, *skin;
  } cases[] = {{"Skeletons/Test/Nobody", "", ""}, {"Skeletons/Test/Hero", "fly", ""}, {"Skeletons/Test/Hero", "walk", "green"}};
  for (auto& c : cases) {
    int errors = app.log().count(LogLevel::Error);
    EXPECT_EQ(PreviewSkeleton(app, c.skeleton, c.anim, c.skin, (dir.path() / "x.png").string()), 2) << c.skeleton;
    EXPECT_GE(app.log().count(LogLevel::Error), errors + 1);
  }
  // Checked after all three calls, which share this path: a failed preview leaves no picture
  // behind.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.png"));
}

// A slot colour's alpha reaches the pixels through the whole preview (the
// skeleton's batch, the software renderer's upright pictures, the strip laid
// on its background): a white part at half alpha shows half white, half
// background.
TEST(PreviewAlphaTest, AHalfTransparentSlotShowsHalfTheBackground) {
  TempDir content;
  content.Write("Skeletons/Half.json", R"({"bones": [{"name": "root"}],
    "slots": [{"name": "s", "bone": "root", "attachment": "square", "color": "#FFFFFF80"}],
    "skins": {"default": {"s": {"square": {"size": [100, 100]}}}}})");
  content.Write("Skeletons/Half/square.svg",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10"><rect width="10" height="10" fill="#FFFFFF"/></svg>)");
  AppConfig c = AnimConfig();
  c.contentDir = content.str();
  App app(c);
  InstallContent(app);
  app.AddService<Input>(app.config().width, app.config().height);
  InstallRender(app);
  InstallAnim(app);
  SkeletonPreviewOptions o;
  o.skeleton = "Skeletons/Half";
  o.frames = 1;
  o.cellSize = 64;
  o.outPath = (content.path() / "half.png").string();
  ASSERT_EQ(PreviewSkeleton(app, o), 0);
  std::string bytes, err;
  ASSERT_TRUE(ReadFileBytes(o.outPath, bytes, err));
  Texture2D strip;
  ASSERT_TRUE(strip.LoadImage(bytes));
  Color32 centre = strip.GetPixels32()[32 * 64 + 32];
  // Background #F4EFE3 half covered by white: (244 + 255) / 2 and so on.
  EXPECT_NEAR(centre.r, 250, 3);
  EXPECT_NEAR(centre.g, 247, 3);
  EXPECT_NEAR(centre.b, 241, 3);
}

// A SkeletonGraphic draws the character in the interface, faded by its
// canvas group like any graphic.
TEST_F(PreviewTest, SkeletonGraphicDrawsInTheInterface) {
  GameObject* canvas = app.CreateGameObject("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<CanvasScaler>();
  canvas->AddComponent<Canvas>();
  GameObject* go = app.CreateGameObject("Hero", canvas->transform());
  go->AddComponent<RectTransform>()->SetSizeDelta({400, 400});
  auto* sg = go->AddComponent<SkeletonGraphic>();
  ASSERT_TRUE(sg->Initialize(app, app.GetService<AnimationSystem>().LoadSkeleton("Skeletons/Test/Hero")));
  sg->SetAnimation(0, "walk", true);
  auto skinPixels = [&] {
    // A frame is drawn before each reading, so a change such as the group's alpha shows in the
    // picture.
    app.Frame();
    auto shot = app.GetService<Renderer>().ReadScreen();
    // The character's skin colour (#FFD3A1) on whatever the screen shows.
    int skin = 0;
    // The colour is 255, 211, 161; the ranges around it leave room for blending and rounding. Each
    // comparison adds 0 or 1 to the count.
    for (auto& c : shot->GetPixels32()) skin += c.r > 235 && c.g > 190 && c.g < 225 && c.b > 140 && c.b < 180;
    return skin;
  };
  int shown = skinPixels();
  EXPECT_GT(shown, 500) << "the face and hands";
  canvas->AddComponent<CanvasGroup>()->alphaValue = 0;
  // The limit is relative to the first count, so a few pixels of a similar colour elsewhere on the
  // screen do no harm.
  EXPECT_LT(skinPixels(), shown / 10) << "faded out with its group";
}

}  // namespace
}  // namespace pt::test
