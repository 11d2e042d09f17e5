// Skeleton cost: 50 skeletons of 20 bones animated and drawn per frame,
// against 50 plain sprites in the same headless renderer. The ratio of the
// two frame times is the figure that matters (docs/perf.md).
// Goal: BM_Anim_SkeletonsVsSpritesRatio at most 3x.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/render/Render.h"

namespace {

// Both scenes use this count, so the ratio compares equal numbers of objects: 50 * 20 = 1000 bone
// pictures against 50 sprites.
constexpr int kCount = 50;
constexpr int kBones = 20;

// A chain of 20 bones, each with a picture, every bone keyed by a bezier wave.
std::shared_ptr<const pt::SkeletonData> Chain() {
  pt::json doc;
  // Bone b0 is the root and the loop hangs each later bone off the one before it, so a parent is
  // listed ahead of its child. The turns of 4 degrees add up: b19 rests at 19 * 4 = 76 degrees to
  // b0.
  doc["bones"].push_back({{"name", "b0"}});
  for (int i = 1; i < kBones; ++i)
    doc["bones"].push_back({{"name", "b" + std::to_string(i)}, {"parent", "b" + std::to_string(i - 1)}, {"x", 18}, {"rotation", 4}});
  pt::json skin;
  for (int i = 0; i < kBones; ++i) {
    // The slot name is also the key into the skin, so both must use the same string for the slot
    // to find its "part".
    std::string s = "s" + std::to_string(i);
    doc["slots"].push_back({{"name", s}, {"bone", "b" + std::to_string(i)}, {"attachment", "part"}});
    skin[s]["part"] = {{"sprite", "@Skeletons/Test/Hero/arm"}, {"size", {24, 60}}, {"rotation", 90}};
  }
  doc["skins"]["default"] = skin;
  pt::json bones;
  // The first and last keys hold the same angle, -8, so the looped wave joins without a jump. The
  // last key needs no curve because no key follows it.
  for (int i = 0; i < kBones; ++i)
    bones["b" + std::to_string(i)]["rotate"] = {{{"time", 0}, {"angle", -8}, {"curve", {0.4, 0, 0.6, 1}}},
                                                {{"time", 0.5}, {"angle", 8}, {"curve", {0.4, 0, 0.6, 1}}},
                                                {{"time", 1}, {"angle", -8}}};
  doc["animations"]["wave"]["bones"] = bones;
  std::vector<pt::ContentError> errors;
  return std::make_shared<pt::SkeletonData>(pt::ParseSkeleton(doc, "chain", "Bench/Chain", errors));
}

// Installs just the modules the two scenes need, so other modules add nothing to the frame times.
std::unique_ptr<pt::App> MakeApp() {
  pt::AppConfig c;
  c.contentDir = PT_CONTENT_DIR;
  c.logToStderr = false;
  auto app = std::make_unique<pt::App>(c);
  pt::InstallContent(*app);
  app->AddService<pt::Input>(c.width, c.height);
  pt::InstallRender(*app);
  pt::InstallAnim(*app);
  auto* cam = app->CreateGameObject("Camera")->AddComponent<pt::Camera>();
  cam->orthographicSize = 6;
  return app;
}

// Lays the objects out in rows of five: i = 0 gives (-2.4, -5) and i = 49, column 4 of row 9,
// gives (2.4, 4.9), which stays inside the camera's half height of 6.
pt::Vec3 Spot(int i) { return {-2.4f + static_cast<float>(i % 5) * 1.2f, -5 + static_cast<float>(i / 5) * 1.1f, 0}; }

std::unique_ptr<pt::App> SkeletonScene() {
  auto app = MakeApp();
  auto data = Chain();
  for (int i = 0; i < kCount; ++i) {
    auto* go = app->CreateGameObject("Skeleton");
    go->transform()->SetPosition(Spot(i));
    auto* sa = go->AddComponent<pt::SkeletonAnimation>();
    sa->scale = 0.01f;
    sa->Initialize(*app, data);
    sa->SetAnimation(0, "wave", true)->trackTime();
    sa->timeScale = 0.8f + static_cast<float>(i % 7) * 0.05f;
  }
  // One pass of the wave at the slowest time scale (1 s / 0.8) and a bit:
  // the software renderer draws each part from an upright picture per whole
  // degree, made once the first time the part shows at that angle.
  app->RunFrames(90);
  return app;
}

// Matches SkeletonScene in camera, count, positions and warm-up frames, so that the two differ
// only in what is drawn.
std::unique_ptr<pt::App> SpriteScene() {
  auto app = MakeApp();
  for (int i = 0; i < kCount; ++i) {
    auto* go = app->CreateGameObject("Sprite");
    go->transform()->SetPosition(Spot(i));
    go->AddComponent<pt::SpriteRenderer>()->SetSprite("Skeletons/Test/Hero/body");
  }
  app->RunFrames(3);
  return app;
}

// Runs one frame and returns its wall time in seconds. The steady clock keeps changes to the
// system time out of the result.
double TimeFrame(pt::App& app) {
  auto start = std::chrono::steady_clock::now();
  app.Frame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_Anim_50Skeletons20BonesFrame(benchmark::State& state) {
  auto app = SkeletonScene();
  double total = 0;
  for (auto _ : state) total += TimeFrame(*app);
  state.counters["ms_per_frame"] = total * 1000 / static_cast<double>(state.iterations());
  state.counters["geometry_calls"] = app->GetService<pt::Renderer>().stats().geometryCalls;
}
BENCHMARK(BM_Anim_50Skeletons20BonesFrame)->Unit(benchmark::kMillisecond);

void BM_Anim_50SpritesFrame(benchmark::State& state) {
  auto app = SpriteScene();
  double total = 0;
  for (auto _ : state) total += TimeFrame(*app);
  state.counters["ms_per_frame"] = total * 1000 / static_cast<double>(state.iterations());
  state.counters["geometry_calls"] = app->GetService<pt::Renderer>().stats().geometryCalls;
}
BENCHMARK(BM_Anim_50SpritesFrame)->Unit(benchmark::kMillisecond);

// The skeletons' own work (time, tracks, pose, world matrices) without drawing.
void BM_Anim_50Skeletons20BonesAnimateOnly(benchmark::State& state) {
  auto app = SkeletonScene();
  // Looked up once, so the search is not timed. The pointers stay good because the loop destroys
  // no objects.
  auto skeletons = app->FindObjectsOfType<pt::SkeletonAnimation>();
  for (auto _ : state)
    for (auto* s : skeletons) s->Step(1.0f / 60);
  // Bones stepped per iteration, 50 * 20 = 1000; divide the reported time by it for the cost of
  // one bone.
  state.counters["bones"] = static_cast<double>(skeletons.size() * kBones);
}
BENCHMARK(BM_Anim_50Skeletons20BonesAnimateOnly)->Unit(benchmark::kMicrosecond);

// Both scenes frame by frame in turn, so load on the machine hits both alike.
void BM_Anim_SkeletonsVsSpritesRatio(benchmark::State& state) {
  auto skeletons = SkeletonScene();
  auto sprites = SpriteScene();
  double sk = 0, sp = 0;
  for (auto _ : state) {
    sk += TimeFrame(*skeletons);
    sp += TimeFrame(*sprites);
  }
  // The benchmark's own time covers a frame of both scenes together; these counters split it.
  state.counters["skeleton_ms"] = sk * 1000 / static_cast<double>(state.iterations());
  state.counters["sprite_ms"] = sp * 1000 / static_cast<double>(state.iterations());
  // Ratio of the two sums, so 30 ms against 10 ms gives 3; the check avoids dividing by zero.
  state.counters["ratio"] = sp > 0 ? sk / sp : 0;
}
BENCHMARK(BM_Anim_SkeletonsVsSpritesRatio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
