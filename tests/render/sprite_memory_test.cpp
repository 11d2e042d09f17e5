// Sprite memory: rasters at the size drawn, small ones packed on shared atlas
// pages, pictures a new scene does not draw freed after the load, and nothing
// freed while it is drawn.
#include <gtest/gtest.h>

#include <SDL.h>

#include "tests/render/Fixture.h"

namespace pt {
namespace {

const Color kBallBlue = Color::FromRGBA8(0x3FA7F5FF), kStarYellow = Color::FromRGBA8(0xFFD23FFF);

// A sprite at `position` scaled to about `pixels` screen pixels across.
SpriteRenderer* AddSprite(App& app, const std::string& path, Vec2 position, float pixels, float unitsToPixels) {
  GameObject* go = app.CreateGameObject(path);
  go->transform()->SetPosition({position.x, position.y, 0});
  auto* s = go->AddComponent<SpriteRenderer>();
  s->SetSprite(path);
  float k = pixels / unitsToPixels / std::max(s->size().x, 1e-3f);
  go->transform()->SetLocalScale({k, k, 1});
  return s;
}

// The largest raster side the cache holds for `path` (0: none).
int LargestRaster(Renderer& r, const std::string& path) {
  int side = 0;
  for (auto& [key, raster] : r.sprites().Get(path)->rasters) side = std::max({side, raster.width, raster.height});
  return side;
}

TEST(SpriteMemoryTest, SpriteDrawnSmallIsRasterizedSmall) {
  // A 600 x 600 picture drawn at 60 pixels, in the world and on the screen.
  struct Case {
    const char* name;
    bool world;
  } cases[] = {{"world sprite", true}, {"screen image", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto app = test::MakeRenderApp();
    test::AddCamera(*app, {0, 0}, 2);  // 120 pixels per unit
    auto& r = app->GetService<Renderer>();
    if (c.world) AddSprite(*app, "Icons/Win/1-1", {0, 0}, 60, 120);
    app->Frame();
    if (!c.world) {
      ASSERT_TRUE(r.SpriteImage("Icons/Win/1-1", {60, 60}));
    }
    int side = LargestRaster(r, "Icons/Win/1-1");
    EXPECT_GE(side, 60);
    EXPECT_LE(side, 66);  // the next size step up, not the picture's 600
  }
}

TEST(SpriteMemoryTest, GrowingLeavesOnlyTheSizeStillDrawn) {
  // A popup growing in from a fifth of its size crosses many size steps; once
  // it rests, the sizes it passed are dropped and only the final one stays.
  auto app = test::MakeRenderApp();
  test::AddCamera(*app, {0, 0}, 2);
  auto& r = app->GetService<Renderer>();
  SpriteRenderer* s = AddSprite(*app, "Sprites/Test/Ball", {0, 0}, 120, 120);
  Vec3 rest = s->transform()->localScale();
  for (int i = 0; i <= 20; ++i) {
    float k = 0.2f + 0.8f * static_cast<float>(i) / 20;
    s->transform()->SetLocalScale(rest * k);
    app->Frame();
  }
  EXPECT_GT(r.sprites().Get("Sprites/Test/Ball")->rasters.size(), 5u);
  app->RunFrames(SpriteCache::kStaleFrames + 40);
  EXPECT_EQ(r.sprites().Get("Sprites/Test/Ball")->rasters.size(), 1u);
  EXPECT_GT(test::ScreenPixel(*app, 135, 240).b, 0.8f);  // still drawn, blue in the middle
}

TEST(SpriteMemoryTest, ZoomingBackAndForthReusesTheSizesItMade) {
  // In and out between 1x and 1.5x every 40 frames for 400 frames: the size
  // steps are made in the first swing and drawn again after that.
  auto app = test::MakeRenderApp();
  test::AddCamera(*app, {0, 0}, 2);
  auto& r = app->GetService<Renderer>();
  SpriteRenderer* s = AddSprite(*app, "Sprites/Test/Ball", {0, 0}, 100, 120);
  Vec3 rest = s->transform()->localScale();
  int afterFirstSwing = 0;
  for (int i = 0; i < 400; ++i) {
    float phase = static_cast<float>(i % 40) / 40;
    float k = 1 + 0.5f * (phase < 0.5f ? 2 * phase : 2 - 2 * phase);
    s->transform()->SetLocalScale(rest * k);
    app->Frame();
    if (i == 40) afterFirstSwing = r.sprites().rasterizations();
  }
  EXPECT_EQ(r.sprites().rasterizations(), afterFirstSwing);
}

TEST(SpriteMemoryTest, TwoSmallSpritesShareOneAtlasPageAndEachDrawsItself) {
  auto app = test::MakeRenderApp();
  test::AddCamera(*app, {0, 0}, 2);
  auto& r = app->GetService<Renderer>();
  AddSprite(*app, "Sprites/Test/Ball", {-0.5f, 0}, 64, 120);  // centre at screen (75, 240)
  AddSprite(*app, "Sprites/Test/Star", {0.5f, 0}, 64, 120);   // centre at screen (195, 240)
  app->Frame();
  Image ball = r.SpriteImage("Sprites/Test/Ball", {64, 64});
  Image star = r.SpriteImage("Sprites/Test/Star", {64, 64});
  ASSERT_TRUE(ball && star);
  EXPECT_EQ(ball.texture, star.texture);
  EXPECT_EQ(r.sprites().atlasPages(), 1);
  // Their places on the page do not overlap.
  bool apart = ball.u1 <= star.u0 || star.u1 <= ball.u0 || ball.v1 <= star.v0 || star.v1 <= ball.v0;
  EXPECT_TRUE(apart);
  // Each quad shows its own picture, not the page or the neighbour.
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 75, 250), kBallBlue, 0.08f));
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 195, 240), kStarYellow, 0.08f));
}

// Scene "A" draws the ball, "B" the crate; a kept object draws the star in both.
class SceneReleaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = test::MakeRenderApp();
    app->scenes().AddScene(0, "A", "Scenes/A");
    app->scenes().AddScene(1, "B", "Scenes/B");
    app->scenes().SetBuilder([this](App& a, const SceneInfo& s) {
      test::AddCamera(a, {0, 0}, 2);
      AddSprite(a, s.name == "A" ? "Sprites/Test/Ball" : "Sprites/Test/Crate", {-0.5f, 0}, 64, 120);
      if (s.name == "A" && withKept) {
        kept = AddSprite(a, "Sprites/Test/Star", {0.5f, 0}, 64, 120);
        a.DontDestroyOnLoad(kept->gameObject());
      }
      return true;
    });
    app->scenes().LoadScene("A");
    app->RunFrames(3);
  }
  std::size_t Rasters(const char* path) { return app->GetService<Renderer>().sprites().Get(path)->rasters.size(); }

  std::unique_ptr<App> app;
  bool withKept = true;
  SpriteRenderer* kept = nullptr;
};

TEST_F(SceneReleaseTest, PicturesTheNextSceneDoesNotDrawAreFreedAfterTheLoad) {
  auto& r = app->GetService<Renderer>();
  ASSERT_EQ(Rasters("Sprites/Test/Ball"), 1u);
  auto starBefore = r.sprites().Get("Sprites/Test/Star")->rasters;
  ASSERT_EQ(starBefore.size(), 1u);
  app->scenes().LoadScene("B");
  app->RunFrames(2);
  EXPECT_EQ(Rasters("Sprites/Test/Ball"), 1u);  // the new scene is given time to draw first
  app->RunFrames(SpriteCache::kSceneSettleFrames);
  EXPECT_EQ(Rasters("Sprites/Test/Ball"), 0u);
  EXPECT_EQ(Rasters("Sprites/Test/Crate"), 1u);
  // The kept object's star stays where it was, and is still drawn from it.
  EXPECT_EQ(Rasters("Sprites/Test/Star"), 1u);
  auto& starAfter = r.sprites().Get("Sprites/Test/Star")->rasters;
  ASSERT_EQ(starAfter.count(starBefore.begin()->first), 1u);
  const SpriteAsset::Raster &before = starBefore.begin()->second, &after = starAfter.begin()->second;
  EXPECT_EQ(after.place.page, before.place.page);
  EXPECT_EQ(after.place.x, before.place.x);
  EXPECT_EQ(after.place.y, before.place.y);
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 195, 240), kStarYellow, 0.08f));
}

TEST_F(SceneReleaseTest, NothingIsFreedWhileSomethingStillDrawsIt) {
  auto& r = app->GetService<Renderer>();
  int made = r.sprites().rasterizations();
  // The star shares its atlas page with the ball, which the next scene does
  // not draw: the ball's place is given back, the page and the star stay.
  app->scenes().LoadScene("B");
  app->RunFrames(SpriteCache::kSceneSettleFrames + 5);
  EXPECT_EQ(r.sprites().atlasPages(), 1);
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 195, 240), kStarYellow, 0.08f));
  EXPECT_EQ(r.sprites().rasterizations(), made + 1);  // the crate only; the star was not made again
  // Over budget, the cache frees only what was not drawn this frame.
  r.sprites().SetBudget(1);
  app->RunFrames(3);
  EXPECT_EQ(Rasters("Sprites/Test/Star"), 1u);
  EXPECT_EQ(Rasters("Sprites/Test/Crate"), 1u);
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 195, 240), kStarYellow, 0.08f));
  EXPECT_EQ(r.sprites().rasterizations(), made + 1);
}

TEST_F(SceneReleaseTest, ThePageGoesWithItsLastPicture) {
  // Without the kept star, nothing of scene A is drawn after loading B: the
  // ball's page holds only the crate then, or is gone and the crate has its own.
  kept->gameObject()->SetActive(false);
  app->scenes().LoadScene("B");
  app->RunFrames(SpriteCache::kSceneSettleFrames + 5);
  auto& r = app->GetService<Renderer>();
  EXPECT_EQ(Rasters("Sprites/Test/Star"), 0u);  // kept but hidden: freed, made again when shown
  EXPECT_EQ(r.sprites().atlasPages(), 1);
  EXPECT_EQ(r.sprites().pictureCount(), 1);
  kept->gameObject()->SetActive(true);
  app->Frame();
  EXPECT_TRUE(test::Near(test::ScreenPixel(*app, 195, 240), kStarYellow, 0.08f));
}

// The most sprite memory held while frames are drawn (read after the world is drawn).
struct SpriteMemoryWatch : Service {
  int order() const override { return Renderer::kOrder + 1; }
  void OnRender(App& app) override { most = std::max(most, app.GetService<Renderer>().sprites().bytes()); }
  std::size_t most = 0;
};

TEST(SceneBudgetTest, OverBudgetTheNewScenesPicturesPushOutTheOldOnesAtOnce) {
  // Each scene draws one picture too large for the atlas; the budget holds
  // one of them, not both.
  auto app = test::MakeRenderApp();
  app->scenes().AddScene(0, "A", "Scenes/A");
  app->scenes().AddScene(1, "B", "Scenes/B");
  app->scenes().SetBuilder([](App& a, const SceneInfo& s) {
    test::AddCamera(a, {0, 0}, 2);
    AddSprite(a, s.name == "A" ? "Sprites/Test/Ball" : "Sprites/Test/Crate", {0, 0}, 200, 120);
    return true;
  });
  auto& r = app->GetService<Renderer>();
  app->scenes().LoadScene("A");
  app->RunFrames(3);
  std::size_t one = r.sprites().bytes();
  ASSERT_GT(one, std::size_t{200} * 200 * 4 * 9 / 10);
  ASSERT_EQ(r.sprites().atlasPages(), 0);
  r.sprites().SetBudget(one * 3 / 2);
  auto& watch = app->AddService<SpriteMemoryWatch>();
  app->scenes().LoadScene("B");
  app->Frame();
  EXPECT_LE(watch.most, one * 3 / 2);  // not both pictures, even within the frame
  EXPECT_EQ(r.sprites().Get("Sprites/Test/Ball")->rasters.size(), 0u);
  EXPECT_EQ(r.sprites().Get("Sprites/Test/Crate")->rasters.size(), 1u);
}

// The packer on its own, with a software renderer of its own.
class AtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target = SDL_CreateRGBSurfaceWithFormat(0, SpriteAtlas::kPageSize, SpriteAtlas::kPageSize, 32,
                                            SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(sdl, nullptr);
    atlas = std::make_unique<SpriteAtlas>(sdl);
  }
  void TearDown() override {
    atlas.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
  }
  SpriteAtlas::Place Add(int w, int h, std::uint32_t argb = 0xFF00FF00) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    SpriteAtlas::Place p = atlas->Add(s);
    SDL_FreeSurface(s);
    return p;
  }
  static bool Apart(const SpriteAtlas::Place& a, const SpriteAtlas::Place& b) {
    const int pad = SpriteAtlas::kPadding;
    return a.page != b.page || a.x + a.width + pad <= b.x - pad || b.x + b.width + pad <= a.x - pad ||
           a.y + a.height + pad <= b.y - pad || b.y + b.height + pad <= a.y - pad;
  }
  SDL_Surface* target = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<SpriteAtlas> atlas;
};

TEST_F(AtlasTest, PlacesKeepTheirPaddingApartAndReleasedPlacesAreReused) {
  std::vector<SpriteAtlas::Place> placed;
  const int sizes[][2] = {{64, 64}, {30, 60}, {64, 64}, {120, 40}, {1, 1}, {128, 128}, {64, 60}};
  for (auto& s : sizes) {
    placed.push_back(Add(s[0], s[1]));
    ASSERT_EQ(placed.back().page, 0);
    EXPECT_GE(placed.back().x, SpriteAtlas::kPadding);
    EXPECT_GE(placed.back().y, SpriteAtlas::kPadding);
  }
  for (std::size_t i = 0; i < placed.size(); ++i)
    for (std::size_t j = i + 1; j < placed.size(); ++j) EXPECT_TRUE(Apart(placed[i], placed[j])) << i << " " << j;
  // A picture of the released one's size takes its place.
  SpriteAtlas::Place gone = placed[2];
  atlas->Release(gone);
  SpriteAtlas::Place again = Add(64, 64);
  EXPECT_EQ(again.page, gone.page);
  EXPECT_EQ(again.x, gone.x);
  EXPECT_EQ(again.y, gone.y);
  EXPECT_EQ(Add(SpriteAtlas::kMaxSide + 1, 10).page, -1);  // too large for the atlas
}

TEST_F(AtlasTest, AFullPageOpensAnotherAndAnEmptyPageIsFreed) {
  // The largest pictures with their padding, on shelves of whole 8 pixel rows.
  const int side = SpriteAtlas::kMaxSide, padded = side + 2 * SpriteAtlas::kPadding;
  const int perPage = (SpriteAtlas::kPageSize / padded) * (SpriteAtlas::kPageSize / ((padded + 7) / 8 * 8));
  std::vector<SpriteAtlas::Place> placed;
  for (int i = 0; i <= perPage; ++i) placed.push_back(Add(side, side));
  EXPECT_EQ(placed[static_cast<std::size_t>(perPage) - 1].page, 0);
  EXPECT_EQ(placed.back().page, 1);
  EXPECT_EQ(atlas->pageCount(), 2);
  EXPECT_EQ(atlas->bytes(), std::size_t{2} * SpriteAtlas::kPageSize * SpriteAtlas::kPageSize * 4);
  atlas->Release(placed.back());
  EXPECT_EQ(atlas->pageCount(), 1);
  EXPECT_EQ(atlas->texture(1), nullptr);
  EXPECT_NE(atlas->texture(0), nullptr);
}

TEST_F(AtlasTest, EdgePixelsAreRepeatedIntoThePadding) {
  SpriteAtlas::Place p = Add(8, 8, 0xFF123456);
  ASSERT_EQ(p.page, 0);
  // Copy the page 1:1 onto the renderer's target and read it there.
  SDL_SetTextureBlendMode(atlas->texture(0), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(sdl, atlas->texture(0), nullptr, nullptr);
  SDL_RenderFlush(sdl);
  auto at = [&](int x, int y) {
    return static_cast<const std::uint32_t*>(target->pixels)[static_cast<std::size_t>(y) * (target->pitch / 4) + x];
  };
  const int pad = SpriteAtlas::kPadding;
  EXPECT_EQ(at(p.x - pad, p.y - pad), 0xFF123456u);          // corner of the border
  EXPECT_EQ(at(p.x + 8 + pad - 1, p.y + 3), 0xFF123456u);    // right border
  EXPECT_EQ(at(p.x + 3, p.y + 8 + pad - 1), 0xFF123456u);    // bottom border
  EXPECT_EQ(at(p.x + 8 + pad + 2, p.y + 3) >> 24, 0u);       // beyond it the page is clear
}

}  // namespace
}  // namespace pt
