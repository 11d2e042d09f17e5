// The platform in a whole headless run: --channel XiaoMi, a rewarded video
// asked for by the debug key, the simulator's panel on screen, a scripted tap
// on "Watch to the end", and the reward in the trace.
#include <gtest/gtest.h>

#include <fstream>

#include "app/HeadlessRun.h"
#include "engine/content/Json.h"
#include "platform/PanelViews.h"
#include "tests/support/Run.h"
#include "tests/support/TempDir.h"

namespace pt {
namespace {

using test::Parse;
using test::ReadTrace;

// Runs the game inside the test process with a scripted input file, then judges it by the JSON
// lines of its trace. A test calls Go once, and only then asks Platform and Logged, which search
// the lines Go loaded. Input, trace and data directory share one temporary folder, so a settings
// file counts only if the test wrote it there before Go.
struct HeadlessPlatformRun {
  test::TempDir dir;
  std::vector<json> trace;
  int code = -1;

  // A rejected command line returns Parse's early code and leaves trace empty; otherwise the
  // result is RunGame's. Both end up in code, so a test needs only the return value.
  int Go(std::vector<std::string> extra, const std::string& script) {
    std::string input = dir.Write("input.jsonl", script);
    // The engine's demo scene: the game's loading scene switches the log off.
    std::vector<std::string> args{"--headless", "--scene", "Demo", "--frames", "150", "--input", input, "--trace",
                                  (dir.path() / "t.jsonl").string(),
                                  "--data-dir", (dir.path() / "data").string(), "--content-dir", PT_CONTENT_DIR};
    args.insert(args.end(), extra.begin(), extra.end());
    RunOptions o;
    if (auto early = Parse(args, o)) return code = *early;
    code = RunGame(o);
    trace = ReadTrace((dir.path() / "t.jsonl").string());
    return code;
  }
  // The trace is const here, so l["kind"] needs the key on every line, while dir and type go
  // through value() with a fallback because other kinds of line may lack them.
  std::vector<json> Platform(const std::string& dirName, int type) const {
    std::vector<json> out;
    for (auto& l : trace)
      if (l["kind"] == "platform" && l.value("dir", "") == dirName && l.value("type", -1) == type) out.push_back(l);
    return out;
  }
  // Compares the whole text, so a message with a prefix or suffix does not count.
  bool Logged(const std::string& text) const {
    for (auto& l : trace)
      if (l["kind"] == "log" && l["text"] == text) return true;
    return false;
  }
};

// The key at frame 30 asks for the video and the tap follows at frame 90. Of the 150 frames that
// leaves about 60 for the answer to come back.
std::string VideoScript(Vec2 button) {
  return "{\"frame\": 30, \"type\": \"key\", \"key\": \"F9\"}\n"
         "{\"frame\": 90, \"type\": \"tap\", \"pos\": [" + std::to_string(button.x) + ", " + std::to_string(button.y) +
         "], \"space\": \"canvas\"}\n";
}

TEST(PlatformRun, XiaoMiVideoWatchedToTheEndIsGranted) {
  HeadlessPlatformRun run;
  std::string shot = (run.dir.path() / "video.png").string();
  // Frame 60 lies between the key at 30 and the tap at 90, so the picture is taken while the video
  // is waiting.
  ASSERT_EQ(run.Go({"--channel", "XiaoMi", "--screenshot", "60:" + shot}, VideoScript(kWatchToEndButton)), 0);
  auto requests = run.Platform("request", 5);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["frame"], 30);
  auto answers = run.Platform("answer", 7);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]["msg"], "1");
  // An answer before frame 90 would mean that something other than the tap ended the video.
  EXPECT_GT(answers[0]["frame"].get<int>(), 90);
  EXPECT_TRUE(run.Logged("platform debug: reward granted"));
  EXPECT_FALSE(run.Logged("platform debug: reward not granted"));
  EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(PlatformRun, XiaoMiVideoClosedEarlyIsNotGranted) {
  HeadlessPlatformRun run;
  ASSERT_EQ(run.Go({"--channel", "XiaoMi"}, VideoScript(kCloseEarlyButton)), 0);
  auto answers = run.Platform("answer", 7);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]["msg"], "0");
  EXPECT_TRUE(run.Logged("platform debug: reward not granted"));
  EXPECT_FALSE(run.Logged("platform debug: reward granted"));
}

TEST(PlatformRun, DesktopDefaultGrantsAtOnceWithoutBridge) {
  HeadlessPlatformRun run;
  ASSERT_EQ(run.Go({}, VideoScript(kWatchToEndButton)), 0);
  EXPECT_TRUE(run.Logged("platform debug: reward granted"));
  EXPECT_TRUE(run.Platform("request", 5).empty());
}

TEST(PlatformRun, SettingsFileChoosesTheChannelAndCommandLineWins) {
  HeadlessPlatformRun run;
  // After the key at frame 30 the simulator answers "0" by itself some 10 frames later, so this
  // script needs no tap.
  run.dir.Write("data/platform.json", R"({"channel": "Oppo", "simulator": {"autoAnswerFrames": 10, "autoAnswerCode": "0"}})");
  ASSERT_EQ(run.Go({}, "{\"frame\": 30, \"type\": \"key\", \"key\": \"F9\"}\n"), 0);
  EXPECT_EQ(run.Platform("request", 5).size(), 1u);
  EXPECT_TRUE(run.Logged("platform debug: reward not granted"));

  HeadlessPlatformRun overridden;
  overridden.dir.Write("data/platform.json", R"({"channel": "Oppo"})");
  ASSERT_EQ(overridden.Go({"--channel", "NoAd"}, "{\"frame\": 30, \"type\": \"key\", \"key\": \"F9\"}\n"), 0);
  // The file's Oppo would have sent a request, as above; none shows that NoAd won.
  EXPECT_TRUE(overridden.Platform("request", 5).empty());
  EXPECT_TRUE(overridden.Logged("platform debug: reward granted"));
}

TEST(PlatformRun, UnknownChannelIsACommandLineError) {
  HeadlessPlatformRun run;
  EXPECT_EQ(run.Go({"--channel", "Nokia"}, ""), 2);
}

}  // namespace
}  // namespace pt
