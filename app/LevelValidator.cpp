/*
 * Checks levels by replaying their stored strokes as pointer input and watching how the game ends.
 * ValidateDrawToPee takes the level files in number order and reads each one's solution;
 * PlayDrawToPee plays it in an App of its own, fed by the script text that StrokeScript makes. The
 * first "EndGame5" value decides the result. A level with two or more characters is played a
 * second time with its crossing strokes, and that run has to lose.
 */
#include "app/LevelValidator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Modules.h"
#include "app/Scenes.h"
#include "core/Core.h"
#include "engine/input/InputScript.h"
#include "engine/object/App.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/RemoteConfig.h"
#include "toilet/manager/UserConfig.h"
#include "toilet/modes/drawtopee/DrawToPee.h"

namespace pt {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
constexpr int kStrokeGapFrames = 5;  // frames between one stroke's release and the next press
}  // namespace

// The input script of the strokes, one drag each, starting at `first`.
std::string StrokeScript(const std::vector<SolutionStroke>& strokes, std::int64_t first) {
  std::string text;
  std::int64_t frame = first;
  for (const auto& s : strokes) {
    json via = json::array();
    // Only the inner points go into `via`, since the ends are sent as `from` and `to`; a two-point
    // stroke leaves it empty. Each stroke needs at least one point, because front() and back() are
    // read below.
    for (std::size_t i = 1; i + 1 < s.points.size(); ++i) via.push_back({s.points[i].x, s.points[i].y});
    json drag = {{"frame", frame}, {"type", "drag"}, {"space", "world"}, {"frames", s.frames},
                 {"from", {s.points.front().x, s.points.front().y}}, {"to", {s.points.back().x, s.points.back().y}},
                 {"via", via}};
    // dump() without an indent puts no line breaks in the object, which keeps the script at one
    // event per line.
    text += drag.dump() + "\n";
    // The next press waits for this drag, its release and the gap: a 30-frame stroke starting at
    // frame 13 puts the next one at 13 + 30 + 1 + 5 = 49.
    frame += s.frames + 1 + kStrokeGapFrames;
  }
  return text;
}


namespace {


constexpr int kStartFrames = 10;   // the play scene loads and the level starts
constexpr double kFrameTime = 1.0 / 60.0;

// A non-empty error means the level could not be played at all. Without an error, empty endings
// mean that the time ran out, and endedAfter then stays at -1.
struct PlayResult {
  bool built = false;
  int characters = 0;
  int timeLimit = 0;          // seconds on the countdown
  std::vector<bool> endings;  // "EndGame5" values in order
  double endedAfter = -1;     // seconds from the level's start to the first ending
  std::string error;
};

// Plays DrawToPee template `number` with `strokes` in a fresh headless app.
PlayResult PlayDrawToPee(const std::string& contentDir, int number, const std::vector<SolutionStroke>& strokes) {
  PlayResult r;
  AppConfig config;
  config.headless = true;
  config.mute = true;
  config.logToStderr = false;
  config.contentDir = contentDir;
  config.dataDir = "";
  App app(config);
  InstallModules(app);
  InstallScenes(app);
  toilet::UserConfig::Instance(app).Init();
  auto& remote = toilet::RemoteConfig::Instance(app);
  // The level list is replaced by a single entry that maps level 1 to the wanted template, so
  // making level 1 current below selects that template whatever the shipped order is.
  remote.SetLevelDatas(json{{"levels", {{{"level", 1}, {"mode", 0}, {"template", number}}}}}.dump());
  if (!remote.LoadLevelData()) return r.error = "the one-level list was not taken", r;
  toilet::UserConfig::Instance(app).SetCurLevel(1);
  toilet::GameManager::Instance(app);
  auto& bus = app.GetService<GameEventBus>();
  double levelStart = 0;
  // levelStart is captured by reference because its real value is set only after the level has
  // been built. Later endings are still recorded, but only the first one sets the time.
  bus.StartListening("EndGame5", nullptr, [&] {
    r.endings.push_back(bus.GetDataBool("EndGame5"));
    if (r.endedAfter < 0) r.endedAfter = app.time().timeAsDouble() - levelStart;
  });
  if (!app.scenes().LoadScene(static_cast<int>(toilet::eMode::DrawToPee) + 2))
    return r.error = "the DrawToPee play scene is missing", r;
  // The level controller is looked up only after these frames; if it is not there by then, the
  // play ends with an error.
  app.RunFrames(3);
  auto* level = app.FindObjectOfType<toilet::DrawToPee::LevelController>();
  if (!level) return r.error = "the template built no DrawToPee.LevelController", r;
  r.built = true;
  r.characters = static_cast<int>(app.FindObjectsOfType<toilet::DrawToPee::CharacterController>().size());
  // With timePlay at 20 the limit is 23 s. It is used both to bound the run and to judge the
  // winning time.
  r.timeLimit = level->timePlay + 3;
  levelStart = app.time().timeAsDouble();

  std::vector<ScriptEvent> events;
  std::string err;
  // Script frames are absolute, so the first press is placed relative to the current count: at
  // frame 3 it falls on frame 13.
  if (!ParseInputScript(StrokeScript(strokes, app.time().frameCount() + kStartFrames), events, err))
    return r.error = "solution strokes: " + err, r;
  app.AddService<InputScriptPlayer>(std::move(events));
  // The countdown's own end is the in-level menu's; here the limit is checked
  // on the clock, with a second to spare for the end of the run to show.
  auto limit = static_cast<int>((r.timeLimit + 1) / kFrameTime);
  // Stops at the first ending or at the bound; a 23 s limit gives 24 s, about 1440 frames. A win
  // inside that extra second is thus reported as over the limit, not as no ending.
  app.RunUntil([&] { return !r.endings.empty(); }, limit);
  return r;
}

int TemplateNumber(const fs::path& file) {
  std::string stem = file.stem().string();
  // "Level12" gives 12. A bare "Level" has to be refused here, because all_of is true for an empty
  // string and stoi would then throw.
  if (stem.rfind("Level", 0) != 0 || stem.size() == 5) return -1;
  std::string digits = stem.substr(5);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
  return std::stoi(digits);
}

// One line per level; returns the number of failed levels, counting into `passed`.
int ValidateDrawToPee(const std::string& contentDir, std::ostream& out, int& passed) {
  fs::path levels = fs::path(contentDir) / "Levels" / "DrawToPee";
  fs::path solutions = fs::path(contentDir) / "Solutions" / "DrawToPee";
  std::vector<int> numbers;
  // With an error code passed in, a missing levels folder does not throw: the list stays empty and
  // the totals are 0 passed, 0 failed.
  std::error_code ec;
  if (fs::is_directory(levels, ec))
    for (const auto& e : fs::directory_iterator(levels, ec))
      if (e.path().extension() == ".json" && TemplateNumber(e.path()) > 0) numbers.push_back(TemplateNumber(e.path()));
  // Directory order is unspecified; sorting by number puts Level2 before Level10 and keeps the
  // report in the same order between runs.
  std::sort(numbers.begin(), numbers.end());
  int failed = 0;
  for (int n : numbers) {
    std::string name = fmt::format("DrawToPee/Level{}", n);
    // Prints and counts the failure but does not leave the loop, so each call has to be followed
    // by `continue` or the level could be counted twice.
    auto fail = [&](const std::string& why) {
      out << name << ": FAIL " << why << "\n";
      ++failed;
    };
    fs::path file = solutions / fmt::format("Level{}.json", n);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      fail("no solution file " + file.string());
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    LevelSolution solution;
    std::string error;
    if (!ParseLevelSolution(text.str(), file.string(), solution, error)) {
      fail(error);
      continue;
    }
    PlayResult win = PlayDrawToPee(contentDir, n, solution.strokes);
    if (!win.error.empty()) {
      fail(win.error);
      continue;
    }
    if (win.endings.empty() || !win.endings.front()) {
      fail(win.endings.empty() ? fmt::format("the solution did not end the level within {} s", win.timeLimit)
                               : "the solution lost the level");
      continue;
    }
    if (win.endedAfter > win.timeLimit) {
      fail(fmt::format("won after {:.1f} s, over the {} s limit", win.endedAfter, win.timeLimit));
      continue;
    }
    std::string crossingNote;
    if (win.characters >= 2) {
      if (solution.crossing.empty()) {
        fail(file.string() + ": crossing: a level with two or more characters needs crossing strokes");
        continue;
      }
      PlayResult cross = PlayDrawToPee(contentDir, n, solution.crossing);
      // Here a loss is the expected result, so a win, an error or no ending at all fails the
      // level.
      if (!cross.error.empty() || cross.endings.empty() || cross.endings.front()) {
        fail(!cross.error.empty() ? cross.error : "crossing paths did not lose the level");
        continue;
      }
      crossingNote = fmt::format(", crossing lost after {:.1f} s", cross.endedAfter);
    }
    out << fmt::format("{}: ok, won after {:.1f} s of {} s ({} character{}){}\n", name, win.endedAfter,
                       win.timeLimit, win.characters, win.characters == 1 ? "" : "s", crossingNote);
    ++passed;
  }
  return failed;
}

}  // namespace

// An empty mode runs the same check as "DrawToPee". An unknown mode returns 2, apart from the 1
// that means levels failed.
int ValidateLevels(const std::string& contentDir, const std::string& mode, std::ostream& out) {
  if (!mode.empty() && mode != "DrawToPee") {
    out << "--validate-levels: no validator for mode '" << mode << "' (known: DrawToPee)\n";
    return 2;
  }
  int passed = 0;
  int failed = ValidateDrawToPee(contentDir, out, passed);
  out << fmt::format("level validation: {} passed, {} failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}

}  // namespace pt
