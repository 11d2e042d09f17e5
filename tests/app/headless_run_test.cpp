// The headless runner end to end: a command line and an input script in, a
// trace of JSON lines out; bad command lines and files give exit code 2.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/HeadlessRun.h"
#include "engine/content/Json.h"
#include "tests/support/Run.h"
#include "tests/support/TempDir.h"

namespace pt {
namespace {

using test::Parse;
using test::ReadTrace;

// Parse gives a falsy result when the command line is good and the run should start. Otherwise its
// result is the exit code. The trace file is read after RunGame has returned.
TEST(HeadlessRun, ScriptInTraceOut) {
  test::TempDir dir;
  std::string script = dir.Write("input.jsonl",
                                 "# a tap in the middle, then the Back key\n"
                                 R"({"frame": 10, "type": "tap", "pos": [0.5, 0.5]})" "\n"
                                 R"({"frame": 20, "type": "key", "key": "Escape"})" "\n");
  std::string trace = (dir.path() / "t.jsonl").string();
  RunOptions o;
  // The engine demo scene logs where the pointer went; the game opens elsewhere.
  ASSERT_FALSE(Parse({"--headless", "--scene", "Demo", "--frames", "240", "--input", script, "--trace", trace, "--data-dir",
                      (dir.path() / "data").string(), "--content-dir", PT_CONTENT_DIR},
                     o));
  ASSERT_EQ(RunGame(o), 0);
  auto lines = ReadTrace(trace);
  ASSERT_FALSE(lines.empty());
  int inputs = 0, scenes = 0;
  bool down = false, back = false;
  // Starts below 0 so that a first line at frame 0 passes the order check.
  std::int64_t lastFrame = -1;
  for (auto& l : lines) {
    ASSERT_TRUE(l.contains("frame") && l.contains("time") && l.contains("kind")) << l.dump();
    // Equal frames are allowed because one frame can write several lines. Only a step back fails.
    EXPECT_GE(l["frame"].get<std::int64_t>(), lastFrame) << "lines come in frame order";
    lastFrame = l["frame"].get<std::int64_t>();
    std::string kind = l["kind"];
    if (kind == "input") ++inputs;
    if (kind == "scene") ++scenes;
    // The script gives positions as fractions of the screen and the scene logs them in its own
    // units: (0.5, 0.5) comes out as (270, 480), the middle of a 540 x 960 area. The frame check
    // inside runs only when this line turns up, so the flag is tested after the loop as well.
    if (kind == "log" && l["text"] == "demo: pointer down at (270, 480)") {
      down = true;
      EXPECT_EQ(l["frame"], 10);
    }
    if (kind == "log" && l["text"] == "demo: back key") back = true;
  }
  // Two script entries give four input lines, so entries and trace lines do not pair up one to
  // one.
  EXPECT_EQ(inputs, 4);
  EXPECT_GE(scenes, 1);
  EXPECT_TRUE(down);
  EXPECT_TRUE(back);
  // The exit line must come last, and its frame count must equal the 240 asked for with --frames.
  EXPECT_EQ(lines.back()["kind"], "exit");
  EXPECT_EQ(lines.back()["frames"], 240);
}

// The two traces are compared as whole texts, so any value that differs between runs, such as a
// wall clock time or a path in the data folder, would fail this test.
TEST(HeadlessRun, SameSeedSameTrace) {
  test::TempDir dir;
  // The name goes into both the trace file and the data folder, so the two runs share no files.
  // EXPECT is used here because a failed ASSERT returns without a value, which does not compile in
  // a lambda that returns a string.
  auto run = [&](const std::string& name) {
    std::string trace = (dir.path() / name).string();
    RunOptions o;
    // Each run from a fresh install: a first start stores keys that a second one finds.
    EXPECT_FALSE(Parse({"--headless", "--seconds", "4", "--seed", "7", "--trace", trace, "--data-dir",
                        (dir.path() / ("data-" + name)).string(), "--content-dir", PT_CONTENT_DIR},
                       o));
    EXPECT_EQ(RunGame(o), 0);
    std::ifstream in(trace);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  EXPECT_EQ(run("a.jsonl"), run("b.jsonl"));
}

TEST(HeadlessRun, TheDemoStartsTheGameAndPlaysTheFirstLevels) {
  test::TempDir dir;
  std::string trace = (dir.path() / "demo.jsonl").string();
  RunOptions o;
  ASSERT_FALSE(Parse({"--demo", "--trace", trace, "--data-dir", (dir.path() / "data").string(), "--content-dir",
                      PT_CONTENT_DIR},
                     o));
  testing::internal::CaptureStdout();
  ASSERT_EQ(RunGame(o), 0);
  std::string printed = testing::internal::GetCapturedStdout();
  std::vector<std::string> scenes;
  std::int64_t hubFrame = -1, loadLevelFrame = -1, musicFrame = -1;
  bool keptLogLine = false;
  for (auto& l : ReadTrace(trace)) {
    std::string kind = l["kind"];
    std::int64_t frame = l["frame"];
    if (kind == "scene") scenes.push_back(l["name"]);
    if (kind == "scene" && l["name"] == "Hub") hubFrame = frame;
    if (kind == "bus" && l.value("name", "") == "LoadLevel5" && loadLevelFrame < 0) loadLevelFrame = frame;
    if (kind == "sound" && l.value("event", "") == "start" && l.value("clip", "").rfind("Music", 0) == 0 && musicFrame < 0)
      musicFrame = frame;
    // The game manager starts in the hub, after the loading scene switched the log off.
    if (kind == "log" && l.value("text", "").find("GameManager 物体名称") != std::string::npos) keptLogLine = true;
  }
  // Through the hub into each mode's play scene, as the level list goes on.
  EXPECT_EQ(scenes, (std::vector<std::string>{"Loading", "Hub", "DrawToPee", "CutToPee", "DrawToPee", "SliceToPee"}));
  EXPECT_GE(hubFrame, 60 * 8) << "6 s of start animation and the 2 s bar";
  EXPECT_GE(musicFrame, hubFrame);
  EXPECT_GT(loadLevelFrame, hubFrame);
  EXPECT_TRUE(keptLogLine) << "the demo keeps the log on";
  EXPECT_NE(printed.find("scene DrawToPee loaded"), std::string::npos) << printed;
  // It plays the shipped solutions of the first levels, one of each mode
  // among them, and says how they ended.
  for (int level = 1; level <= 6; ++level)
    EXPECT_NE(printed.find("demo: level " + std::to_string(level) + " won"), std::string::npos) << printed;
  for (const char* mode : {"(CutToPee): cutting", "(SliceToPee): digging", "(DrawToPee): drawing"})
    EXPECT_NE(printed.find(mode), std::string::npos) << mode;
  EXPECT_NE(printed.find("demo: played 6 levels"), std::string::npos) << printed;
}

// A player who starts the game and reads the log finds nothing gone wrong:
// no error or warning line, on the default channel or a chosen one, with the
// log kept on past the loading scene (which otherwise leaves only errors).
TEST(HeadlessRun, ANormalStartLogsNoErrorsOrWarnings) {
  const std::vector<std::vector<std::string>> starts{{}, {"--log"}, {"--channel", "XiaoMi", "--log"}};
  for (auto& extra : starts) {
    test::TempDir dir;
    std::string trace = (dir.path() / "t.jsonl").string();
    std::vector<std::string> args{"--headless", "--frames", "60", "--trace", trace, "--data-dir",
                                  (dir.path() / "data").string(), "--content-dir", PT_CONTENT_DIR};
    args.insert(args.end(), extra.begin(), extra.end());
    RunOptions o;
    ASSERT_FALSE(Parse(args, o));
    ASSERT_EQ(RunGame(o), 0);
    int logLines = 0;
    for (auto& l : ReadTrace(trace)) {
      if (l["kind"] != "log") continue;
      ++logLines;
      EXPECT_NE(l.value("level", ""), "error") << l.dump();
      EXPECT_NE(l.value("level", ""), "warning") << l.dump();
    }
    EXPECT_GT(logLines, 0) << "the start logs its channel at least";
  }
}

struct BadCase {
  std::vector<std::string> args;
  // Must be set when args holds "@FILE", since it is then written out as the script. Null
  // otherwise.
  const char* file;  // contents of a file passed as "@FILE" in args, if any
};

TEST(HeadlessRun, BadCommandLinesAndFilesExitWithTwo) {
  test::TempDir dir;
  const std::vector<BadCase> cases = {
      {{"--bogus"}, nullptr},
      {{"--frames", "-3"}, nullptr},
      {{"--frames", "many"}, nullptr},
      {{"--screenshot", "12"}, nullptr},
      {{"--screenshot", "x:/tmp/a.png"}, nullptr},
      {{"--headless", "--input", "@FILE"}, "{\"frame\": 1, \"type\": \"jump\"}\n"},
      {{"--headless", "--input", "@FILE"}, "not json\n"},
      {{"--headless", "--input", "@FILE"}, "{\"frame\": 1, \"type\": \"down\"}\n"},
      {{"--headless", "--input", (dir.path() / "missing.jsonl").string()}, nullptr},
      {{"--headless", "--trace", (dir.path() / "no" / "dir" / "t.jsonl").string()}, nullptr},
      {{"--headless", "--scene", "Atlantis"}, nullptr},
      {{"--channel", "Atlantis"}, nullptr},
  };
  for (auto& c : cases) {
    auto args = c.args;
    for (auto& a : args)
      if (a == "@FILE") a = dir.Write("script.jsonl", c.file);
    args.push_back("--data-dir");
    args.push_back((dir.path() / "data").string());
    args.push_back("--content-dir");
    args.push_back(PT_CONTENT_DIR);
    RunOptions o;
    auto code = Parse(args, o);
    if (!code) code = RunGame(o);
    EXPECT_EQ(code, 2) << ::testing::PrintToString(c.args);
  }
}

TEST(HeadlessRun, CheckContentPassesOnShippedContent) {
  RunOptions o;
  ASSERT_FALSE(Parse({"--check-content", "--content-dir", PT_CONTENT_DIR}, o));
  EXPECT_EQ(RunGame(o), 0);
}

}  // namespace
}  // namespace pt
