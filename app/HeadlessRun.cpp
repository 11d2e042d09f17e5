/*
 * Turns a command line into options and carries out the run they ask for: a content check, a
 * skeleton preview, level validation, or the game itself, headless or in a window.
 * ParseCommandLine fills RunOptions and either stops with an exit code or lets RunGame go on.
 * RunGame builds the app, applies the options, loads the start scene and then steps frames. Setup
 * has to come before the scene loads, so that the trace, input script and screenshots cover the
 * run from its start. Exit code 2 marks a bad command line or failed setup, while a content check
 * that finds errors gives 1.
 */
#include "app/HeadlessRun.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sched.h>
#include <unistd.h>

#include <algorithm>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Demo.h"
#include "app/LevelValidator.h"
#include "app/Display.h"
#include "app/Modules.h"
#include "app/Scenes.h"
#include "engine/anim/SkeletonPreview.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/input/InputScript.h"
#include "engine/object/App.h"
#include "engine/physics/Physics2D.h"
#include "platform/Platform.h"
#include "engine/prefs/Prefs.h"

#ifndef PT_VERSION
#define PT_VERSION "0.1.0"
#endif
#ifndef PT_SOURCE_CONTENT_DIR
// Without a path from the build this is relative, so it depends on the working directory.
#define PT_SOURCE_CONTENT_DIR "content"
#endif

namespace pt {

namespace fs = std::filesystem;

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset; otherwise the result would be a relative
  // path.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "puzzletrio").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local" / "share" / "puzzletrio").string();
  return (fs::current_path() / "puzzletrio-data").string();
}

std::string DefaultContentDir(const char* argv0) {
  if (const char* env = std::getenv("PT_CONTENT_DIR"); env && *env) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // argv[0] is used only when the link cannot be read. If both fail, exe stays empty, the loop
  // below does not run and the built-in path is returned.
  if (ec && argv0) exe = fs::absolute(argv0, ec);
  // build/bin/puzzletrio -> content/ at the top of the tree.
  for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
    if (fs::is_directory(dir / "content", ec) && fs::exists(dir / "CMakeLists.txt", ec)) return (dir / "content").string();
  return PT_SOURCE_CONTENT_DIR;
}

std::optional<int> ParseCommandLine(int argc, char** argv, RunOptions& o) {
  CLI::App cli{"PuzzleTrio: three one-finger puzzle games. Without options it opens the game window."};
  cli.set_version_flag("--version", std::string("puzzletrio ") + PT_VERSION);
  cli.add_flag("--headless", o.headless, "run without a display (fixed 1/60 s frames, never sleeps)");
  cli.add_flag("--demo", o.demo, "play on its own and print what happens (implies --headless)");
  cli.add_flag("--check-content", o.checkContent, "load and check every file under content/; exit 1 on errors");
  cli.add_flag("--physics-debug", o.physicsDebug, "draw the physics debug overlay (shapes, contacts, joints)");
  cli.add_flag("--mute", o.mute, "open no sound device (sounds still go into the trace)");
  cli.add_flag("--developer", o.developer, "turn on the developers' hidden switches (the man game's test mode)");
  cli.add_flag("--draw-all-frames", o.drawAllFrames,
               "headless: rasterize every frame (by default only the frames a screenshot is due in; "
               "the run is the same either way, only slower)");
  cli.add_flag("--log", o.keepLog, "keep logging after start-up (the loading scene switches the log off, as on phones)");
  cli.add_option("--data-dir", o.dataDir, "player data folder (default $XDG_DATA_HOME/puzzletrio)");
  cli.add_option("--content-dir", o.contentDir, "content folder (default: the one of this build)");
  cli.add_option("--scene", o.scene, "scene to start in, by name or build index");
  // The target is an optional that stays empty unless the option is given, so RunGame can tell
  // --frames 0 from no --frames at all.
  cli.add_option("--frames", o.frames, "headless: number of frames to run")->check(CLI::Range(0LL, 100'000'000LL));
  cli.add_option("--seconds", o.seconds, "headless: game seconds to run")->check(CLI::Range(0.0, 1'000'000.0));
  cli.add_option("--input", o.inputScript, "headless: input script (JSON lines, see docs/cli.md)");
  cli.add_option("--trace", o.tracePath, "write a trace of JSON lines to this file");
  std::vector<std::string> shots;
  cli.add_option("--screenshot", shots, "FRAME:PATH, write a PNG of that frame (repeatable)");
  cli.add_option("--seed", o.seed, "random seed");
  // Checked here, before a window or a sound device opens for a run that stops at once.
  cli.add_option("--channel", o.channel, "platform channel: XiaoMi, Oppo, Vivo, TikTaok, _233, Ios, Huawei, HuaweiTest or NoAd")
      ->check(CLI::Validator(
          [](std::string& name) {
            // CLI11 takes an empty string as accepted and any other text as the error message.
            return ChannelFromName(name) ? std::string()
                                         : "unknown channel '" + name + "' (one of " + ChannelNameList() + ")";
          },
          ""));
  cli.add_option("--width", o.width, "window or offscreen width in pixels")->check(CLI::Range(90, 4096));
  cli.add_option("--height", o.height, "window or offscreen height in pixels")->check(CLI::Range(160, 4096));
  cli.add_option("--preview-skeleton", o.previewSkeleton,
                 "draw a strip of frames of a skeleton (e.g. Skeletons/Test/Hero) to a PNG and exit");
  cli.add_option("--anim", o.previewAnim, "--preview-skeleton: the animation (default: the first)");
  cli.add_option("--skin", o.previewSkin, "--preview-skeleton: the skin (default: default)");
  cli.add_option("--out", o.previewOut, "--preview-skeleton: the PNG to write (default NAME-ANIM.png here)");
  // Level validation.
  auto* validate = cli.add_option("--validate-levels", o.validateMode,
                                  "play each level's solution headless, check it wins in time; optional MODE "
                                  "(DrawToPee, CutToPee, SliceToPee, Dog; none: all four); exit 1 on a failure")
                       ->expected(0, 1);
  cli.add_option("--jobs", o.jobs,
                 "--validate-levels: levels played at once, each in a process of its own (0 = one per usable "
                 "core; default 1, in this process)")
      ->check(CLI::Range(0, 1024));

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // Help and version requests are also ParseErrors in CLI11, so their handlers must stand before
    // the general one, or --help would end as an error with code 2.
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    fmt::print(stderr, "puzzletrio: error: {} (see --help)\n", e.what());
    return 2;
  }
  for (auto& s : shots) {
    // The split is at the first colon, so the path itself may contain more of them.
    auto colon = s.find(':');
    char* end = nullptr;
    long long frame = colon == std::string::npos ? -1 : std::strtoll(s.c_str(), &end, 10);
    // The number must end exactly at the colon and a path must follow. "120:out/a.png" gives frame
    // 120 and "out/a.png"; "12x:a.png" fails because parsing stops at the x, and "5:" fails for
    // its empty path. Without a colon, end is still null, so that test has to come first.
    if (colon == std::string::npos || end != s.c_str() + colon || frame < 0 || colon + 1 >= s.size()) {
      fmt::print(stderr, "puzzletrio: error: --screenshot expects FRAME:PATH, got '{}'\n", s);
      return 2;
    }
    o.screenshots.push_back({frame, s.substr(colon + 1)});
  }
  // The mode may be left out, so an empty validateMode does not show whether the option was given;
  // the count does.
  o.validateLevels = validate->count() > 0;
  // The demo's output includes log entries, which would end once the loading scene switches the
  // log off.
  if (o.demo) o.headless = o.keepLog = true;
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
  if (o.contentDir.empty()) o.contentDir = DefaultContentDir(argc > 0 ? argv[0] : nullptr);
  return std::nullopt;
}

namespace {

// The cores this process may run on (taskset and cgroups narrow them).
int UsableCores() {
  cpu_set_t set;
  // CPU_COUNT counts the cores set in the mask.
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  // This fallback counts the cores online, whatever the process is limited to. An error result of
  // -1 becomes 1, and the cap equals the upper limit of --jobs.
  long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? static_cast<int>(std::min(n, 1024L)) : 1;
}

// Returns the exit code as well, so a setup step can report and stop in one statement.
int Fail(const std::string& message) {
  fmt::print(stderr, "puzzletrio: error: {}\n", message);
  return 2;
}

int RunCheckContent(App& app) {
  ContentReport report = CheckContent(app);
  for (auto& e : report.errors) fmt::print(stderr, "{}\n", e.ToString());
  fmt::print("content check: {} files, {} error{}\n", report.files, report.errors.size(),
             report.errors.size() == 1 ? "" : "s");
  return report.errors.empty() ? 0 : 1;
}

int RunPreviewSkeleton(App& app, const RunOptions& o) {
  std::string out = o.previewOut;
  // "Skeletons/Test/Hero" with animation "Run" gives "Hero-Run.png" in the working directory, and
  // "Hero.png" when no animation is named.
  if (out.empty())
    out = fs::path(o.previewSkeleton).filename().string() + (o.previewAnim.empty() ? "" : "-" + o.previewAnim) + ".png";
  return PreviewSkeleton(app, o.previewSkeleton, o.previewAnim, o.previewSkin, out);
}

// The demo tells a reader what happens, from the same trace the tools read.
void PrintDemoLine(const json& line) {
  // Missing keys fall back to the defaults given here, and a line of a kind not listed below
  // prints nothing.
  const std::string kind = line.value("kind", "");
  std::int64_t frame = line.value("frame", std::int64_t{0});
  if (kind == "scene") fmt::print("[frame {:>5}] scene {} loaded\n", frame, line.value("name", ""));
  else if (kind == "log" && line.value("level", "") != "debug") fmt::print("[frame {:>5}] {}\n", frame, line.value("text", ""));
  else if (kind == "bus" || kind == "client_event") fmt::print("[frame {:>5}] {} {}\n", frame, kind, line.dump());
  else if (kind == "sound" && line.value("event", "") == "start")
    fmt::print("[frame {:>5}] sound {} starts{}\n", frame, line.value("clip", ""), line.value("loop", false) ? " (looping)" : "");
}

bool StartScene(App& app, const RunOptions& o, std::string& error) {
  auto& scenes = app.scenes();
  if (o.scene.empty()) {
    // The comma expression stores the message and then returns false.
    if (scenes.table().empty()) return error = "the scene table is empty", false;
    // Build index 0 is preferred; a table without it starts with its first entry.
    const SceneInfo* first = scenes.Find(0);
    return scenes.LoadScene(first ? first->buildIndex : scenes.table().front().buildIndex) || (error = "cannot load the first scene", false);
  }
  char* end = nullptr;
  long index = std::strtol(o.scene.c_str(), &end, 10);
  // Only text that is a number to its very end counts as an index: "3" is looked up by index, "3D"
  // by name.
  bool numeric = end && *end == '\0' && !o.scene.empty();
  const SceneInfo* s = numeric ? scenes.Find(static_cast<int>(index)) : scenes.Find(o.scene);
  if (!s) return error = "unknown scene '" + o.scene + "'", false;
  // Scenes added with index -1, such as the demo ones, share that number, so only their names can
  // tell them apart.
  bool loaded = s->buildIndex >= 0 ? scenes.LoadScene(s->buildIndex) : scenes.LoadScene(s->name);
  return loaded || (error = "cannot load scene '" + o.scene + "'", false);
}

}  // namespace

int RunGame(const RunOptions& o) {
  AppConfig config;
  // These two runs need neither a window nor player data, so they are forced headless and get an
  // empty data folder below.
  bool tool = o.checkContent || !o.previewSkeleton.empty();
  config.headless = o.headless || tool;
  config.dataDir = tool ? "" : o.dataDir;
  config.contentDir = o.contentDir;
  config.seed = o.seed;
  config.width = o.width;
  config.height = o.height;
  // The demo prints log entries itself through the trace sink, so logging to stderr as well would
  // show them twice.
  config.logToStderr = !o.demo;
  config.mute = o.mute;
  config.developer = o.developer;

  std::error_code ec;
  if (!fs::is_directory(config.contentDir, ec)) return Fail("content folder '" + config.contentDir + "' not found");

  // Level validation builds a fresh app per level of its own.
  if (o.validateLevels) {
    ValidateOptions validate;
    // 0 jobs means one per usable core; on a machine limited to 4 cores, --jobs 0 becomes 4.
    validate.jobs = o.jobs > 0 ? o.jobs : UsableCores();
    return ValidateLevels(config.contentDir, o.validateMode, std::cout, validate);
  }

  App app(config);
  InstallModules(app);
  InstallScenes(app);
  InstallDemo(app);
  if (o.keepLog) app.log().KeepOn(true);
  if (o.demo) InstallDemoPlayer(app);
  if (o.physicsDebug)
    if (auto* physics = app.TryService<Physics2D>()) physics->debugDraw = true;
  if (!o.channel.empty()) {
    std::string channelError;
    if (!SelectPlatformChannel(app, o.channel, channelError)) return Fail("--channel: " + channelError);
  }

  // Both tools return before the data folder check, so a game already running does not stop them.
  if (o.checkContent) return RunCheckContent(app);
  if (!o.previewSkeleton.empty()) return RunPreviewSkeleton(app, o);
  // Two games on one data folder would race on the preferences: the second one stops.
  if (auto code = CheckDataFolderLock(app)) return *code;

  // Opened before the start scene loads, so that the loading is traced too.
  if (!o.tracePath.empty()) {
    std::string err;
    if (!app.trace().Open(o.tracePath, &err)) return Fail(err);
  }
  if (o.demo) app.trace().SetSink(PrintDemoLine);
  if (!o.inputScript.empty()) {
    std::vector<ScriptEvent> events;
    std::string err;
    // The whole script is read before the first frame, so a bad file ends the run with code 2
    // instead of failing midway.
    if (!LoadInputScript(o.inputScript, events, err)) return Fail(err);
    app.AddService<InputScriptPlayer>(std::move(events));
  }
  if (config.headless && !o.drawAllFrames) SkipUnseenFrames(app);
  if (!o.screenshots.empty() && !RequestScreenshots(app, o.screenshots))
    app.log().Warn("screenshots need the renderer, which this build lacks");

  PlaceGameSetting(app);
  std::string err;
  if (!StartScene(app, o, err)) return Fail(err);
  // Written once the start scene has loaded, so a run that fails in setup leaves no such line.
  app.trace().Write("run", {{"headless", config.headless}, {"seed", o.seed}});

  if (config.headless) {
    // --frames wins over --seconds, and both win over the demo's own length; 600 frames are 10 s
    // at 1/60 s. Seconds are rounded to the nearest frame, so 2 s gives 120 even if the division
    // lands just under it.
    std::int64_t frames = 600;
    if (o.frames) frames = *o.frames;
    else if (o.seconds) frames = static_cast<std::int64_t>(*o.seconds / config.headlessFrameTime + 0.5);
    else if (o.demo) frames = DemoFrames(o.scene);
    // A quit request ends the loop early, which is how the self-playing demo stops before its
    // frame budget is used up.
    for (std::int64_t i = 0; i < frames && !app.quitRequested(); ++i) app.Frame();
  } else {
    if (!HasWindow(app)) return Fail("this build has no window support; run with --headless");
    app.Run();
  }
  // This is the count of frames really run, which can be lower than the number asked for.
  app.trace().Write("exit", {{"frames", app.time().frameCount()}});
  return 0;
}

}  // namespace pt
