// The skeleton's cached drawing (SkeletonBatch): runs split only where the
// texture changes in draw order, each layer rebuilt only when what it
// depends on changed, colours applied, and the upright pictures of the
// software renderer covering the same pixels as the turned triangles.
#include <gmock/gmock.h>

#include <SDL.h>

#include <cmath>

#include "Fixture.h"
#include "engine/anim/SkeletonBatch.h"
#include "engine/anim/SkeletonRasters.h"
#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "engine/render/SdlUtil.h"

namespace pt::test {
namespace {

// Four parts on one bone, arm / leg / arm / arm back to front, so the arm's
// texture comes back after the leg's; a skin swaps the leg for an arm. The
// parts are drawn larger than the sprite cache puts on shared atlas pages,
// so each picture has a texture of its own.
constexpr const char* kParts = R"({
  "bones": [{"name": "root"}, {"name": "limb", "parent": "root", "x": 20}],
  "slots": [{"name": "a", "bone": "limb", "attachment": "arm"},
            {"name": "b", "bone": "limb", "attachment": "leg"},
            {"name": "c", "bone": "limb", "attachment": "arm"},
            {"name": "d", "bone": "root", "attachment": "arm"}],
  "skins": {
    "default": {"a": {"arm": {"sprite": "@Skeletons/Test/Hero/arm", "size": [60, 162]}},
                "b": {"leg": {"sprite": "@Skeletons/Test/Hero/leg", "size": [78, 177]}},
                "c": {"arm": {"sprite": "@Skeletons/Test/Hero/arm", "size": [60, 162], "y": 5}},
                "d": {"arm": {"sprite": "@Skeletons/Test/Hero/arm", "size": [60, 162], "x": -30}}},
    "armsOnly": {"b": {"leg": {"sprite": "@Skeletons/Test/Hero/arm", "size": [60, 162]}}}
  },
  "animations": {
    "pulse": {"slots": {"b": {"color": [{"time": 0, "color": "#FF000080"}, {"time": 1, "color": "#00FF00FF"}]}}}
  }
})";

class BatchTest : public ::testing::Test {
 protected:
  BatchTest() : app(AnimConfig()) {
    InstallContent(app);
    app.AddService<Input>(app.config().width, app.config().height);
    InstallRender(app);
    InstallAnim(app);
  }
  static std::shared_ptr<const SkeletonData> Data(const char* text) {
    std::vector<ContentError> errors;
    auto d = std::make_shared<SkeletonData>(ParseSkeleton(ParseOrDie(text), "parts.json", "Skeletons/Parts", errors));
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();
    return d;
  }
  Renderer& renderer() { return app.GetService<Renderer>(); }
  SkeletonRasters& rasters() { return app.GetService<SkeletonRasters>(); }
  // Skeleton units straight to target pixels (y down), origin at (x, y).
  static Affine2 At(float x, float y) { return {1, 0, 0, -1, x, y}; }
  void Draw(SkeletonBatch& b, const Skeleton& s, bool upright, Affine2 m = At(270, 480)) {
    b.Draw(renderer(), &rasters(), s, m, 1, ++frame, upright);
  }
  // The sprite of each run's texture, read back through the parts.
  std::vector<std::string> RunSprites(const SkeletonBatch& b) {
    std::vector<std::string> out;
    std::size_t part = 0;
    for (auto& run : b.runs()) {
      out.push_back(b.parts()[part].attachment->sprite + " x" + std::to_string(run.vertexCount / 4));
      part += static_cast<std::size_t>(run.vertexCount / 4);
    }
    return out;
  }
  App app;
  std::int64_t frame = 100;
};

constexpr const char* kArm = "Skeletons/Test/Hero/arm";
constexpr const char* kLeg = "Skeletons/Test/Hero/leg";

TEST_F(BatchTest, RunsSplitOnlyWhereTheTextureChangesInDrawOrder) {
  auto data = Data(kParts);
  for (bool upright : {false, true}) {
    SCOPED_TRACE(upright ? "upright pictures" : "turned triangles");
    Skeleton s(data);
    SkeletonBatch b;
    int calls = renderer().stats().geometryCalls;
    Draw(b, s, upright);
    // Arm, leg, arm, arm: the leg sits between the arms, so the first arm is
    // a run of its own; the last two share one call.
    EXPECT_THAT(RunSprites(b), ::testing::ElementsAre(std::string(kArm) + " x1", std::string(kLeg) + " x1",
                                                      std::string(kArm) + " x2"));
    EXPECT_EQ(renderer().stats().geometryCalls - calls, 3) << "one geometry call per run";
    ASSERT_EQ(b.runs().size(), 3u);
    EXPECT_EQ(b.runs()[0].texture, b.runs()[2].texture);
    EXPECT_NE(b.runs()[0].texture, b.runs()[1].texture);
    EXPECT_EQ(b.runs()[2].firstVertex, 8);
    EXPECT_EQ(b.runs()[2].indexCount, 12);
    EXPECT_THAT(std::vector<int>(b.indices().begin(), b.indices().begin() + 12),
                ::testing::ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7));
    // The leg to the back: one leg, then the three arms in one call.
    s.SetDrawOrder({1, 0, 2, 3});
    Draw(b, s, upright);
    EXPECT_THAT(RunSprites(b), ::testing::ElementsAre(std::string(kLeg) + " x1", std::string(kArm) + " x3"));
  }
}

TEST_F(BatchTest, RebuildsOnlyWhatAChangeReaches) {
  auto data = Data(kParts);
  Skeleton s(data);
  SkeletonBatch b;
  Draw(b, s, false);
  Draw(b, s, false);
  EXPECT_EQ(b.partBuilds(), 1) << "nothing changed";
  EXPECT_EQ(b.vertexBuilds(), 1);
  auto before = b.vertices();

  // A pose that comes out the same (a track applying its setup pose again).
  s.SetToSetupPose();
  s.UpdateWorldTransform();
  Draw(b, s, false);
  EXPECT_EQ(b.partBuilds(), 1) << "same pose, same pictures";

  s.bones()[1].rotation = 30;
  s.UpdateWorldTransform();
  Draw(b, s, false);
  EXPECT_EQ(b.partBuilds(), 2) << "the bone turned";
  EXPECT_EQ(b.vertexBuilds(), 2);
  EXPECT_NE(b.vertices()[0].position.x, before[0].position.x);
  EXPECT_EQ(b.vertices()[12].position.x, before[12].position.x) << "the part on the root stayed";

  // Moving the whole skeleton moves the vertices, not the parts.
  Draw(b, s, false, At(300, 480));
  EXPECT_EQ(b.partBuilds(), 2);
  EXPECT_EQ(b.vertexBuilds(), 3);
  EXPECT_FLOAT_EQ(b.vertices()[12].position.x, before[12].position.x + 30);

  // A posed bone that is set but whose world matrix is not updated yet draws the old pose.
  s.bones()[1].rotation = 60;
  Draw(b, s, false, At(300, 480));
  EXPECT_EQ(b.partBuilds(), 2);

  // An attachment swapped by name rebuilds.
  ASSERT_TRUE(s.SetAttachment("b", ""));
  Draw(b, s, false, At(300, 480));
  EXPECT_EQ(b.partBuilds(), 3);
  EXPECT_EQ(b.parts().size(), 3u) << "the hidden slot draws nothing";
}

TEST_F(BatchTest, SkinChangeRebuildsWithTheSkinsPictures) {
  auto data = Data(kParts);
  Skeleton s(data);
  SkeletonBatch b;
  Draw(b, s, false);
  ASSERT_EQ(b.runs().size(), 3u);
  s.SetSkin(data->FindSkin("armsOnly"));
  Draw(b, s, false);
  EXPECT_EQ(b.partBuilds(), 2);
  EXPECT_EQ(b.parts()[1].attachment->sprite, kArm);
  EXPECT_THAT(RunSprites(b), ::testing::ElementsAre(std::string(kArm) + " x4")) << "all arms: one call";
  s.SetSkin(nullptr);
  Draw(b, s, false);
  EXPECT_EQ(b.parts()[1].attachment->sprite, kLeg) << "back to the default skin";
  EXPECT_EQ(b.runs().size(), 3u);
}

TEST_F(BatchTest, TintAlphaAndSlotColourReachEveryVertex) {
  auto data = Data(kParts);
  struct Case {
    const char* what;
    Color tint, slot;
    SDL_Color expected;
  } cases[] = {
      {"plain", Color::White(), Color::White(), {255, 255, 255, 255}},
      {"tint", {1, 0.5f, 0, 1}, Color::White(), {255, 128, 0, 255}},
      {"fade", {1, 1, 1, 0.5f}, Color::White(), {255, 255, 255, 128}},
      {"slot colour", Color::White(), {0, 0, 1, 0.5f}, {0, 0, 255, 128}},
      {"both multiply", {0.5f, 1, 1, 0.5f}, {1, 0.5f, 1, 0.5f}, {128, 128, 255, 64}},
  };
  Skeleton s(data);
  SkeletonBatch b;
  for (bool upright : {false, true})
    for (auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (upright ? " (upright)" : ""));
      s.color = c.tint;
      s.slots()[1].color = c.slot;
      Draw(b, s, upright);
      ASSERT_EQ(b.vertices().size(), 16u);
      for (int v = 4; v < 8; ++v) {
        const SDL_Color& got = b.vertices()[static_cast<std::size_t>(v)].color;
        EXPECT_EQ(got.r, c.expected.r);
        EXPECT_EQ(got.g, c.expected.g);
        EXPECT_EQ(got.b, c.expected.b);
        EXPECT_EQ(got.a, c.expected.a);
      }
      SDL_Color other = b.vertices()[0].color;
      SDL_Color tint = ToSdlColor(c.tint);
      EXPECT_EQ(other.a, tint.a) << "the other slots carry the tint alone";
    }
  // A slot faded out draws nothing; the skeleton faded out neither.
  s.color = Color::White();
  s.slots()[1].color = {1, 1, 1, 0};
  Draw(b, s, false);
  EXPECT_EQ(b.parts().size(), 3u);
  s.slots()[1].color = Color::White();
  s.color = {1, 1, 1, 0};
  Draw(b, s, false);
  EXPECT_TRUE(b.parts().empty());
  EXPECT_TRUE(b.runs().empty());

  // A colour key animating the slot reaches the vertices frame by frame.
  s.color = Color::White();
  AnimationState st(data);
  st.SetAnimation(0, "pulse", true);
  st.Update(0.5f);
  st.Apply(s);
  Draw(b, s, false);
  SDL_Color mid = b.vertices()[4].color;
  st.Update(0.25f);
  st.Apply(s);
  Draw(b, s, false);
  EXPECT_LT(b.vertices()[4].color.r, mid.r);
  EXPECT_GT(b.vertices()[4].color.g, mid.g);
}

// The caches under the batch drop pictures: the next draw asks for them
// again, even when nothing else changed, and hands SDL the pictures made
// again, never a freed texture (under AddressSanitizer a stale one is a use
// after free).
TEST_F(BatchTest, PicturesDroppedByTheCachesAreLookedUpAgain) {
  auto data = Data(kParts);
  {
    SCOPED_TRACE("the sprite cache lets go of everything");
    Skeleton s(data);
    SkeletonBatch b;
    Draw(b, s, false);
    renderer().sprites().ReleaseAll();
    int made = renderer().sprites().rasterizations();
    Draw(b, s, false);
    EXPECT_GT(renderer().sprites().rasterizations(), made) << "the same pose asked for its pictures again";
    SpriteAsset* arm = renderer().sprites().Get(kArm);
    ASSERT_EQ(b.runs().size(), 3u);
    EXPECT_EQ(b.runs()[0].texture, renderer().sprites().Picture(*arm, 60, 162, frame).texture);
  }
  {
    SCOPED_TRACE("over budget, a moving skeleton pushes out a still one's upright pictures");
    rasters().SetBudget(0);
    Skeleton still(data), moving(data);
    SkeletonBatch a, b;
    auto frameOf = [&](float rotation) {
      ++frame;
      moving.bones()[1].rotation = rotation;
      moving.UpdateWorldTransform();
      b.Draw(renderer(), &rasters(), moving, At(100, 480), 1, frame, true);
      int made = rasters().rasterizations();
      a.Draw(renderer(), &rasters(), still, At(400, 480), 1, frame, true);
      return rasters().rasterizations() - made;
    };
    frameOf(10);
    EXPECT_GT(frameOf(20), 0) << "the still skeleton's pictures were dropped and made again";
    EXPECT_EQ(a.partBuilds(), 1) << "its pose never changed";
    rasters().SetBudget(32u << 20);
  }
}

// One leg (its foot points one way) turned, mirrored and stretched, drawn as
// turned triangles and as an upright picture: both cover the same pixels and
// the foot ends up on the same side.
TEST_F(BatchTest, UprightPicturesCoverWhatTheTrianglesCover) {
  struct Case {
    float rotation;
    bool mirrored;
    float width, height;
  } cases[] = {{0, false, 52, 118}, {30, false, 52, 118}, {-70, true, 40, 118}, {135, true, 60, 90}, {200, false, 52, 140}};
  for (auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rotation " << c.rotation << (c.mirrored ? " mirrored" : "") << " size "
                                      << c.width << "x" << c.height);
    std::string doc = std::string(R"({"bones": [{"name": "root"}, {"name": "b", "parent": "root", "rotation": )") +
                      std::to_string(c.rotation) +
                      R"(}], "slots": [{"name": "s", "bone": "b", "attachment": "leg"}], "skins": {"default": {"s": {"leg": {"sprite": "@Skeletons/Test/Hero/leg", "size": [)" +
                      std::to_string(c.width) + ", " + std::to_string(c.height) + "]}}}}}";
    Skeleton s(Data(doc.c_str()));
    s.scaleX = c.mirrored ? -1.0f : 1.0f;
    s.UpdateWorldTransform();
    struct Shot {
      std::vector<bool> covered;
      Vec2 all, blue, dark;  // centroids of every covered pixel, of the leg's blue and of its dark foot and outline
      int count = 0;
    };
    auto shoot = [&](bool upright) {
      SDL_SetRenderDrawColor(renderer().sdl(), 0, 0, 0, 0);
      SDL_RenderClear(renderer().sdl());
      SkeletonBatch b;
      Draw(b, s, upright, At(200, 200));
      EXPECT_EQ(b.runs().size(), 1u);
      auto px = renderer().ReadScreen();
      Shot shot;
      shot.covered.resize(px->GetPixels32().size());
      int blue = 0, dark = 0;
      for (int y = 0; y < px->height(); ++y)
        for (int x = 0; x < px->width(); ++x) {
          std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(px->width()) + static_cast<std::size_t>(x);
          Color32 p = px->GetPixels32()[i];
          if (p.a < 128) continue;
          shot.covered[i] = true;
          ++shot.count;
          shot.all += Vec2{static_cast<float>(x), static_cast<float>(y)};
          Vec2 at{static_cast<float>(x), static_cast<float>(y)};
          if (p.b > 110 && p.r < 90) ++blue, shot.blue += at;
          if (p.r < 60 && p.g < 50 && p.b < 70) ++dark, shot.dark += at;
        }
      EXPECT_GT(shot.count, 1000);
      EXPECT_GT(blue, 300);
      shot.all *= 1.0f / static_cast<float>(std::max(1, shot.count));
      shot.blue *= 1.0f / static_cast<float>(std::max(1, blue));
      shot.dark *= 1.0f / static_cast<float>(std::max(1, dark));
      return shot;
    };
    Shot tri = shoot(false), up = shoot(true);
    int both = 0, either = 0;
    for (std::size_t i = 0; i < tri.covered.size(); ++i) both += tri.covered[i] && up.covered[i], either += tri.covered[i] || up.covered[i];
    EXPECT_GT(static_cast<float>(both) / static_cast<float>(either), 0.88f) << "the same pixels (mirrored wrongly: about 0.82)";
    EXPECT_LT((tri.all - up.all).Length(), 1.5f) << "in the same place";
    // From the blue of the leg to its dark foot: turned the other way or
    // mirrored wrongly, this points elsewhere (the foot sticks out to one side).
    Vec2 footTri = tri.dark - tri.blue, footUp = up.dark - up.blue;
    EXPECT_LT((footTri - footUp).Length(), 3.0f) << "turned and mirrored the same way";
  }
  EXPECT_GT(rasters().rasterizations(), 0);
}

}  // namespace
}  // namespace pt::test
