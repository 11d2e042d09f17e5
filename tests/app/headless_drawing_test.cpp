// Headless runs rasterize only the frames a screenshot is due in. Nothing else
// may change: the trace of a run is the same with and without a screenshot
// schedule and with every frame drawn, and a screenshot of frame N shows the
// picture a run that drew every frame shows (sprite and text caches, particles,
// the camera and lazy loads stay as they would have been).
// Also --validate-levels --jobs: the same lines in the same order as one
// process, and a failing level still fails the run with its name.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/HeadlessRun.h"
#include "app/LevelValidator.h"
#include "engine/object/App.h"
#include "engine/render/Renderer.h"
#include "tests/render/Fixture.h"
#include "tests/support/Run.h"
#include "tests/support/LevelFiles.h"
#include "tests/support/TempDir.h"

namespace pt {
namespace {

using test::Lines;

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(HeadlessDrawing, TheGameTraceIsByteIdenticalWithAndWithoutAScreenshotSchedule) {
  // The game's own start: the loading scene switches the log off, as on
  // phones, so not even a "screenshot written" line enters the trace.
  test::TempDir dir;
  auto run = [&](const std::string& name, std::vector<std::string> extra) {
    std::string trace = (dir.path() / (name + ".jsonl")).string();
    std::vector<std::string> args{"--headless", "--frames", "600", "--trace", trace, "--data-dir",
                                  (dir.path() / name).string(), "--content-dir", PT_CONTENT_DIR};
    args.insert(args.end(), extra.begin(), extra.end());
    RunOptions o;
    EXPECT_FALSE(test::Parse(args, o));
    EXPECT_EQ(RunGame(o), 0);
    return ReadBytes(trace);
  };
  std::string plain = run("plain", {});
  std::string shot = (dir.path() / "hub.png").string();
  std::string withShots = run("shots", {"--screenshot", "2:" + (dir.path() / "first.png").string(), "--screenshot",
                                        "590:" + shot});
  ASSERT_GT(plain.size(), 500u);
  EXPECT_EQ(plain, withShots);
  EXPECT_GT(ReadBytes(shot).size(), 5000u) << "the due frame was drawn";
}

// A DrawToPee level with two characters: hint dots, drawn lines, walking
// characters, the in-level menu's text.
struct LevelRun {
  std::vector<std::string> trace;  // every line, serialized
  std::vector<std::string> pictures;
  bool rasterizedLast = true;
  bool won = false;
};

LevelRun PlayLevel4(const test::TempDir& dir, const std::string& name, bool drawAll,
                    const std::vector<std::int64_t>& shots) {
  LevelSolution solution;
  std::string error;
  std::string file = std::string(PT_CONTENT_DIR) + "/Solutions/DrawToPee/Level4.json";
  EXPECT_TRUE(ParseLevelSolution(ReadBytes(file), file, solution, error)) << error;
  LevelRun out;
  std::vector<std::string> paths;
  std::filesystem::create_directories(dir.path() / name);
  for (auto f : shots) paths.push_back((dir.path() / name / ("frame-" + std::to_string(f) + ".png")).string());
  LevelPlayOptions options;
  options.drawAllFrames = drawAll;
  options.configure = [&](App& app) {
    // Each run writes into its own folder; the log lines name it as "<run>".
    std::string folder = (dir.path() / name).string();
    app.trace().SetSink([&out, folder](const nlohmann::json& line) {
      std::string text = line.dump();
      for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
        text.replace(at, folder.size(), "<run>");
      out.trace.push_back(std::move(text));
    });
    auto* renderer = app.TryService<Renderer>();
    ASSERT_NE(renderer, nullptr);
    for (std::size_t i = 0; i < shots.size(); ++i) renderer->RequestScreenshot(shots[i], paths[i]);
    // Every triangle batch still comes by; the tap notes whether it reached the picture.
    renderer->SetGeometryTap([&out, renderer](SDL_Texture*, const SDL_Vertex*, int, const int*, int) {
      out.rasterizedLast = renderer->rasterizing();
    });
  };
  LevelPlayResult r = PlayDrawToPee(PT_CONTENT_DIR, 4, solution.strokes, options);
  EXPECT_TRUE(r.error.empty()) << r.error;
  out.won = !r.endings.empty() && r.endings.front();
  for (auto& p : paths) out.pictures.push_back(ReadBytes(p));
  return out;
}

TEST(HeadlessDrawing, SkippedFramesLeaveTheTraceAndTheScreenshotsAsDrawingEveryFrameDoes) {
  test::TempDir dir;
  // Frames: the level's first frame, the first line being drawn, the second,
  // the characters walking, just before they reach their toilets (the play
  // stops at the level's end, about frame 375).
  const std::vector<std::int64_t> shots{3, 30, 70, 200, 365};
  LevelRun plain = PlayLevel4(dir, "plain", false, {});
  LevelRun skipped = PlayLevel4(dir, "a", false, shots);
  LevelRun everyFrame = PlayLevel4(dir, "b", true, shots);
  ASSERT_TRUE(plain.won && skipped.won && everyFrame.won);
  EXPECT_FALSE(plain.rasterizedLast) << "without a screenshot due, frames are not rasterized";

  // The one trace difference a schedule makes is the log line of each picture written.
  auto withoutShotLines = [](std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& l) { return l.find("\"text\":\"screenshot of frame") != std::string::npos; });
    return lines;
  };
  std::size_t shotLines = skipped.trace.size() - withoutShotLines(skipped.trace).size();
  EXPECT_EQ(shotLines, shots.size());
  EXPECT_EQ(withoutShotLines(skipped.trace), plain.trace);
  // Drawing every frame changes nothing but the time taken, trace line for trace line.
  ASSERT_EQ(skipped.trace.size(), everyFrame.trace.size());
  for (std::size_t i = 0; i < skipped.trace.size(); ++i) ASSERT_EQ(skipped.trace[i], everyFrame.trace[i]) << "line " << i;

  ASSERT_EQ(skipped.pictures.size(), shots.size());
  for (std::size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(shots[i]));
    EXPECT_GT(skipped.pictures[i].size(), 5000u) << "a real picture, not an empty one";
    EXPECT_TRUE(skipped.pictures[i] == everyFrame.pictures[i]) << "the PNG files differ";
  }
}

// Loads that drawing starts and logs (a sprite that is missing) happen in the
// frame they would have happened in, not when a frame is next rasterized.
TEST(HeadlessDrawing, ALazySpriteLoadLogsInItsOwnFrameWhenThatFrameIsNotRasterized) {
  test::TempDir dir;
  auto run = [&](bool skip) {
    auto app = test::MakeRenderApp();
    std::vector<std::string> lines;
    app->trace().SetSink([&lines](const nlohmann::json& l) {
      if (l.value("kind", "") == "log") lines.push_back(l.dump());
    });
    auto& renderer = app->GetService<Renderer>();
    renderer.SetSkipUnseenFrames(skip);
    renderer.RequestScreenshot(15, (dir.path() / (skip ? "skip.png" : "all.png")).string());
    test::AddCamera(*app, {0, 0}, 5);
    app->RunFrames(5);
    auto* sprite = app->CreateGameObject("Ghost")->AddComponent<SpriteRenderer>();
    sprite->SetSprite("Sprites/Nowhere/Ghost");
    app->RunFrames(15);
    std::erase_if(lines, [](const std::string& l) { return l.find("screenshot of frame") != std::string::npos; });
    return lines;
  };
  auto all = run(false);
  auto skipped = run(true);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_NE(all[0].find("\"frame\":5"), std::string::npos) << all[0];
  EXPECT_EQ(skipped, all);
}

TEST(LevelValidationJobs, ChildProcessesGiveTheLinesOfOneProcessInLevelOrder) {
  const std::string fixtures = std::string(PT_SOURCE_DIR) + "/tests/drawtopee/fixtures";
  std::ostringstream one;
  EXPECT_EQ(ValidateLevels(fixtures, "DrawToPee", one), 1);
  for (int jobs : {2, 3, 8}) {
    SCOPED_TRACE(jobs);
    std::ostringstream many;
    ValidateOptions options;
    options.jobs = jobs;
    EXPECT_EQ(ValidateLevels(fixtures, "DrawToPee", many, options), 1) << "the unwinnable level fails the run";
    EXPECT_EQ(many.str(), one.str());
  }
  auto lines = Lines(one.str());
  ASSERT_EQ(lines.size(), 6u) << one.str();
  EXPECT_EQ(lines[3].rfind("DrawToPee/Level4: FAIL", 0), 0u) << lines[3];
  EXPECT_EQ(lines[5], "level validation: 4 passed, 1 failed");
}

TEST(LevelValidationJobs, TheCommandLineTakesJobsAndRefusesBadCounts) {
  RunOptions o;
  ASSERT_FALSE(test::Parse({"--validate-levels", "DrawToPee", "--jobs", "4"}, o));
  EXPECT_TRUE(o.validateLevels);
  EXPECT_EQ(o.jobs, 4);
  RunOptions bad;
  EXPECT_EQ(test::Parse({"--validate-levels", "--jobs", "-1"}, bad), 2);
  EXPECT_EQ(test::Parse({"--validate-levels", "--jobs", "many"}, bad), 2);
}

}  // namespace
}  // namespace pt
