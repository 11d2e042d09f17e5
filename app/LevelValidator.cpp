/*
 * Plays levels in headless apps with stored solutions and judges whether they can be won and lost
 * as expected. ValidateLevels picks the modes, ValidateMode collects the numbered templates and
 * hands each to its mode's validator, in this process or in forked children. A validator parses
 * the solution file and calls a Play function, which builds a new App, turns the strokes into
 * input script lines and runs frames until an EndGame event or a frame limit. Listeners must be in
 * place before the scene loads, and the script is written after the level exists, because its
 * frame numbers are absolute.
 */
#include "app/LevelValidator.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Display.h"
#include "app/Modules.h"
#include "app/Scenes.h"
#include "core/Core.h"
#include "dog/Events.h"
#include "dog/manager/GameManager2.h"
#include "dog/manager/Scenes2.h"
#include "dog/play/LevelController2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/FadeMenu2.h"
#include "dog/ui/MainMenu2.h"
#include "dog/ui/UIManager2.h"
#include "engine/content/Json.h"
#include "engine/input/InputScript.h"
#include "engine/object/App.h"
#include "platform/GameSetting.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/RemoteConfig.h"
#include "toilet/modes/cuttopee/CutToPee.h"
#include "toilet/modes/cuttopee/CutToPeeManager.h"
#include "toilet/modes/drawtopee/DrawToPee.h"
#include "toilet/modes/slicetopee/LevelProps.h"
#include "toilet/modes/slicetopee/PrisonMovement.h"
#include "toilet/modes/slicetopee/SliceToPeeManager.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/Events.h"

namespace pt {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
constexpr int kStrokeGapFrames = 5;  // frames between one stroke's release and the next press
}  // namespace

// The input script of the strokes, one drag each, starting at `first`.
std::string StrokeScript(const std::vector<SolutionStroke>& strokes, std::int64_t first) {
  // A stroke needs at least one point, since front() and back() are read. Its end points become
  // `from` and `to`, and the points between them become `via`.
  std::string text;
  std::int64_t frame = first;
  for (const auto& s : strokes) {
    json via = json::array();
    // Written as i + 1 < size() rather than i < size() - 1, which would wrap around for an
    // unsigned size of zero. With four points, the loop takes those at index 1 and 2.
    for (std::size_t i = 1; i + 1 < s.points.size(); ++i) via.push_back({s.points[i].x, s.points[i].y});
    json drag = {{"frame", frame}, {"type", "drag"}, {"space", "world"}, {"frames", s.frames},
                 {"from", {s.points.front().x, s.points.front().y}}, {"to", {s.points.back().x, s.points.back().y}},
                 {"via", via}};
    // dump() without an indent gives a single line, so the script holds one JSON object per line.
    text += drag.dump() + "\n";
    // Moves past this drag, its release frame and the gap. With `first` at 13 and a stroke of 30
    // frames, the next press is at 13 + 30 + 1 + 5 = 49.
    frame += s.frames + 1 + kStrokeGapFrames;
  }
  return text;
}


namespace {
constexpr int kStartFrames = 10;   // the play scene loads and the level starts
// Turns limits in seconds into the frame counts that RunUntil and RunFrames take; a 16 s limit is
// about 960 frames.
constexpr double kFrameTime = 1.0 / 60.0;

double SecondsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// A fresh headless app whose level list is the one level `number` of `mode`,
// with the player on it; none when the list is refused.
std::unique_ptr<App> FreshLevelApp(const std::string& contentDir, toilet::eMode mode, int number,
                                   const LevelPlayOptions& options) {
  // The order matters to callers: options.configure runs once the modules and scenes are
  // installed, but before the game settings, the user profile and the level list are set up.
  AppConfig config;
  config.headless = true;
  config.mute = true;
  config.logToStderr = false;
  config.contentDir = contentDir;
  config.dataDir = "";
  auto made = std::make_unique<App>(config);
  App& app = *made;
  InstallModules(app);
  InstallScenes(app);
  if (!options.drawAllFrames) SkipUnseenFrames(app);
  if (options.configure) options.configure(app);
  PlaceGameSetting(app);
  toilet::UserConfig::Instance(app).Init();
  auto& remote = toilet::RemoteConfig::Instance(app);
  // The list maps level 1 to the wanted template, so the profile's current level is 1 whatever
  // `number` is. For template 7 the single entry is level 1, template 7. Later reads of per-level
  // counters must therefore ask for level 1 too.
  remote.SetLevelDatas(
      json{{"levels", {{{"level", 1}, {"mode", static_cast<int>(mode)}, {"template", number}}}}}.dump());
  if (!remote.LoadLevelData()) return nullptr;
  toilet::UserConfig::Instance(app).SetCurLevel(1);
  toilet::GameManager::Instance(app);
  return made;
}
}  // namespace

// Plays the strokes once and reports what happened without judging it. A missing scene, a level
// that was not built or a bad script sets `error`; a level that does not finish in time leaves
// `error` empty and `endings` empty, which the validator must check for. The error returns use the
// comma operator: they assign the message, then return r.
LevelPlayResult PlayDrawToPee(const std::string& contentDir, int number, const std::vector<SolutionStroke>& strokes,
                              const LevelPlayOptions& options) {
  auto started = std::chrono::steady_clock::now();
  LevelPlayResult r;
  auto made = FreshLevelApp(contentDir, toilet::eMode::DrawToPee, number, options);
  if (!made) return r.error = "the one-level list was not taken", r;
  App& app = *made;
  auto& bus = app.GetService<GameEventBus>();
  double levelStart = 0;
  // Registered before the scene loads, so an ending in the first frames is caught as well.
  bus.StartListening(toilet::events::EndGame, nullptr, [&] {
    r.endings.push_back(bus.GetDataBool(toilet::events::EndGame));
    // Later endings are added to `endings`, but the time stays that of the first one. With a level
    // start at 0.05 s and an ending at 9.05 s, endedAfter is 9.
    if (r.endedAfter < 0) r.endedAfter = app.time().timeAsDouble() - levelStart;
  });
  // A play scene's index is its mode's value plus two; the CutToPee and SliceToPee plays use the
  // same rule.
  if (!app.scenes().LoadScene(static_cast<int>(toilet::eMode::DrawToPee) + 2))
    return r.error = "the DrawToPee play scene is missing", r;
  // The level's objects are looked up right after these frames, so the scene must have built them
  // by then.
  app.RunFrames(3);
  auto* level = app.FindObjectOfType<toilet::DrawToPee::LevelController>();
  if (!level) return r.error = "the template built no DrawToPee.LevelController", r;
  r.built = true;
  r.characters = static_cast<int>(app.FindObjectsOfType<toilet::DrawToPee::CharacterController>().size());
  r.timeLimit = level->timePlay + 3;
  // App time, not wall time: the time limit is compared with the game's clock, however fast the
  // headless frames run. setupSeconds and playSeconds are the wall time spent.
  levelStart = app.time().timeAsDouble();

  std::vector<ScriptEvent> events;
  std::string err;
  // The script's frames are absolute, so it starts from the current frame count plus the start
  // frames. If three frames have passed, the first press is at frame 13.
  if (!ParseInputScript(StrokeScript(strokes, app.time().frameCount() + kStartFrames), events, err))
    return r.error = "solution strokes: " + err, r;
  app.AddService<InputScriptPlayer>(std::move(events));
  r.setupSeconds = SecondsSince(started);
  auto playing = std::chrono::steady_clock::now();
  std::int64_t firstFrame = app.time().frameCount();
  // The countdown's own end is the in-level menu's; here the limit is checked
  // on the clock, with a second to spare for the end of the run to show.
  auto limit = static_cast<int>((r.timeLimit + 1) / kFrameTime);
  // Stops at the first ending or at the frame limit. The limit reaches a second past timeLimit, so
  // a late win is still recorded and can be told apart from no ending.
  app.RunUntil([&] { return !r.endings.empty(); }, limit);
  r.playFrames = app.time().frameCount() - firstFrame;
  r.playSeconds = SecondsSince(playing);
  return r;
}


// Like StrokeScript, but each swipe is a straight line without `via`, and its `after` frames are
// waited before the press on top of the fixed gap. With `first` at 13, a swipe of 10 frames and
// then one with `after` 20, the presses are at 13 and 13 + 10 + 1 + 5 + 20 = 49.
std::string SwipeScript(const std::vector<CutSwipe>& swipes, std::int64_t first) {
  std::string text;
  std::int64_t frame = first;
  for (const auto& s : swipes) {
    frame += s.after;
    json drag = {{"frame", frame}, {"type", "drag"}, {"space", "world"}, {"frames", s.frames},
                 {"from", {s.from.x, s.from.y}}, {"to", {s.to.x, s.to.y}}};
    text += drag.dump() + "\n";
    frame += s.frames + 1 + kStrokeGapFrames;
  }
  return text;
}

namespace {
constexpr double kAfterEndSeconds = 4.0;  // the end's menu opens 2 s after it; a second end would show by then
}  // namespace

// Plays the swipes once and reports the endings, menus, cuts and counted losses. An empty list of
// swipes is a valid play: the level is then left to end by itself. As in PlayDrawToPee, running
// out of frames is not an error but leaves `endings` empty.
CutPlayResult PlayCutToPee(const std::string& contentDir, int number, const std::vector<CutSwipe>& swipes,
                           const LevelPlayOptions& options) {
  CutPlayResult r;
  auto made = FreshLevelApp(contentDir, toilet::eMode::CutToPee, number, options);
  if (!made) return r.error = "the one-level list was not taken", r;
  App& app = *made;
  auto& bus = app.GetService<GameEventBus>();
  double countdownStart = -1;
  bus.StartListening(toilet::events::CountDown, nullptr, [&] {
    // Keeps the first countdown only, so a repeated event cannot shift the start from which
    // endedAfter is measured.
    if (countdownStart < 0) countdownStart = app.time().timeAsDouble();
  });
  bus.StartListening(toilet::events::EndGame, nullptr, [&] {
    r.endings.push_back(bus.GetDataBool(toilet::events::EndGame));
    // If the level ends before any countdown, countdownStart is still -1 and the max makes the
    // time count from zero.
    if (r.endedAfter < 0) r.endedAfter = app.time().timeAsDouble() - std::max(countdownStart, 0.0);
  });
  // The menus and cuts are counted from the trace, as a player's run would show them.
  app.trace().SetSink([&](const json& line) {
    // The defaults let trace lines without these fields pass through uncounted instead of
    // throwing.
    const std::string kind = line.value("kind", "");
    // The conditional picks the counter to raise. A menu named anything but "win" counts as a lose
    // menu.
    if (kind == "cuttopee.menu") (line.value("menu", "") == "win" ? r.winMenus : r.loseMenus) += 1;
    if (kind == "cuttopee.cut") r.cuts += 1;
    if (options.onTrace) options.onTrace(line);
  });
  if (!app.scenes().LoadScene(static_cast<int>(toilet::eMode::CutToPee) + 2))
    return r.error = "the CutToPee play scene is missing", r;
  app.RunFrames(3);
  if (!app.FindObjectOfType<toilet::CutToPee::LevelController>())
    return r.error = "the template built no CutToPee.LevelController", r;
  if (!app.FindObjectOfType<toilet::CutToPee::Player>()) return r.error = "the template built no CutToPee.Player", r;
  r.built = true;
  // Every CutToPee level has the same limit, unlike the other modes, which take theirs from the
  // level.
  r.timeLimit = toilet::CutToPeeManager::kSeconds;
  std::vector<ScriptEvent> events;
  std::string err;
  if (!ParseInputScript(SwipeScript(swipes, app.time().frameCount() + kStartFrames), events, err))
    return r.error = "solution swipes: " + err, r;
  app.AddService<InputScriptPlayer>(std::move(events));
  // The countdown starts a second after the level; a second more to spare.
  auto limit = static_cast<int>((r.timeLimit + 2) / kFrameTime);
  app.RunUntil([&] { return !r.endings.empty(); }, limit);
  // Runs on after the first ending so that the delayed menu reaches the trace, and a second ending
  // or menu would be counted too. After a timeout there is nothing to wait for.
  if (!r.endings.empty()) app.RunFrames(static_cast<int>(kAfterEndSeconds / kFrameTime));
  // Level 1 is where FreshLevelApp put the template. It is read after the extra frames, so a loss
  // counted late is included.
  r.levelFails = toilet::VexaTool(app).GetLevelFail(1);
  return r;
}

// Combines the other two scripts: the `after` wait of a swipe and the inner `via` points of a
// stroke. A dig needs at least one point.
std::string DigScript(const std::vector<SliceDig>& digs, std::int64_t first) {
  std::string text;
  std::int64_t frame = first;
  for (const auto& d : digs) {
    frame += d.after;
    json via = json::array();
    for (std::size_t i = 1; i + 1 < d.points.size(); ++i) via.push_back({d.points[i].x, d.points[i].y});
    json drag = {{"frame", frame}, {"type", "drag"}, {"space", "world"}, {"frames", d.frames},
                 {"from", {d.points.front().x, d.points.front().y}}, {"to", {d.points.back().x, d.points.back().y}}};
    // A dig of one or two points has no inner points, and its line then carries no `via` key at
    // all.
    if (!via.empty()) drag["via"] = via;
    text += drag.dump() + "\n";
    frame += d.frames + 1 + kStrokeGapFrames;
  }
  return text;
}

// Plays the digs once, as PlayCutToPee does with swipes, and also counts the characters that
// reached a goal. The level object supplies the characters and the time limit.
SlicePlayResult PlaySliceToPee(const std::string& contentDir, int number, const std::vector<SliceDig>& digs,
                               const LevelPlayOptions& options) {
  using toilet::SliceToPee::eTypeMovement;
  SlicePlayResult r;
  auto made = FreshLevelApp(contentDir, toilet::eMode::SliceToPee, number, options);
  if (!made) return r.error = "the one-level list was not taken", r;
  App& app = *made;
  auto& bus = app.GetService<GameEventBus>();
  // Captured by reference in the EndGame listener but filled only once the level is built, so an
  // ending before that would count nobody at a goal.
  std::vector<Ref<toilet::SliceToPee::PrisonMovement>> starts;
  double countdownStart = -1;
  bus.StartListening(toilet::events::CountDown, nullptr, [&] {
    if (countdownStart < 0) countdownStart = app.time().timeAsDouble();
  });
  bus.StartListening(toilet::events::EndGame, nullptr, [&] {
    r.endings.push_back(bus.GetDataBool(toilet::events::EndGame));
    // Goals are counted at the first ending only. Without this return, two characters and two
    // endings would give an atGoal of 4 and no longer match `characters`.
    if (r.endedAfter >= 0) return;
    r.endedAfter = app.time().timeAsDouble() - std::max(countdownStart, 0.0);
    // The characters a goal took are seated (a toilet) or dancing (a door) by now.
    for (auto& c : starts) {
      // A character may be gone by the time the level ends, and is then not counted as being at a
      // goal.
      if (!c) continue;
      eTypeMovement m = c->characterAnimator().currentTypeMovement;
      if (m == eTypeMovement::Win1 || m == eTypeMovement::Win2) r.atGoal += 1;
    }
  });
  app.trace().SetSink([&](const json& line) {
    if (line.value("kind", "") == "slicetopee.menu") (line.value("menu", "") == "win" ? r.winMenus : r.loseMenus) += 1;
    if (options.onTrace) options.onTrace(line);
  });
  if (!app.scenes().LoadScene(static_cast<int>(toilet::eMode::SliceToPee) + 2))
    return r.error = "the SliceToPee play scene is missing", r;
  app.RunFrames(3);
  auto* level = app.FindObjectOfType<toilet::SliceToPee::LevelController>();
  if (!level) return r.error = "the template built no SliceToPee.LevelController", r;
  for (auto* c : level->liveStarts()) starts.emplace_back(c);
  // Besides giving a clear message, this keeps a level with no characters from passing the goal
  // check as 0 of 0.
  if (starts.empty()) return r.error = "characterStarts: the level lists no character", r;
  r.built = true;
  r.characters = static_cast<int>(starts.size());
  r.timeLimit = level->countdownSeconds();
  std::vector<ScriptEvent> events;
  std::string err;
  if (!ParseInputScript(DigScript(digs, app.time().frameCount() + kStartFrames), events, err))
    return r.error = "solution digs: " + err, r;
  app.AddService<InputScriptPlayer>(std::move(events));
  // The countdown starts a second after the level; a second more to spare.
  auto limit = static_cast<int>((r.timeLimit + 2) / kFrameTime);
  // The predicate looks at the listener's list, so the run stops soon after the first EndGame
  // event, and the extra frames that follow are run on purpose.
  app.RunUntil([&] { return !r.endings.empty(); }, limit);
  if (!r.endings.empty()) app.RunFrames(static_cast<int>(kAfterEndSeconds / kFrameTime));
  r.levelFails = toilet::VexaTool(app).GetLevelFail(1);
  return r;
}

namespace {
// From the end of the drawing: the 6 s countdown, the 1.5 s of the win badge, then the menus.
constexpr double kDogEndSeconds = 6.0 + 1.5 + 1.0;
}  // namespace

// Plays one stroke in the dog game. FreshLevelApp is not used because this game takes its level
// from its own profile instead of the level list, so `number` is set there directly. Times are
// measured from the end of the drawing, which is when this game sends CountDown.
DogPlayResult PlayDog(const std::string& contentDir, int number, const dog::DogStroke& stroke,
                      const LevelPlayOptions& options) {
  DogPlayResult r;
  AppConfig config;
  config.headless = true;
  config.mute = true;
  config.logToStderr = false;
  config.contentDir = contentDir;
  config.dataDir = "";
  auto made = std::make_unique<App>(config);
  App& app = *made;
  InstallModules(app);
  InstallScenes(app);
  if (!options.drawAllFrames) SkipUnseenFrames(app);
  if (options.configure) options.configure(app);
  PlaceGameSetting(app);
  auto& profile = dog::UserConfig2::Instance(app);
  profile.Init();
  profile.SetCurLevel(number);
  // The first daily bonus claimed today: its panel would cover the level.
  profile.SetDailyLogin(1);
  profile.SetLastTimeOpen(profile.now());
  auto& bus = app.GetService<GameEventBus>();
  double drawnAt = -1;
  bus.StartListening(dog::events::CountDown, nullptr, [&] {
    // Lets the validator tell a stroke that never finished from a countdown that never ended the
    // level.
    r.drawingEnded = true;
    if (drawnAt < 0) drawnAt = app.time().timeAsDouble();
  });
  bus.StartListening(dog::events::EndGame, nullptr, [&] {
    r.endings.push_back(bus.GetDataBool(dog::events::EndGame));
    if (r.endedAfter < 0) r.endedAfter = app.time().timeAsDouble() - std::max(drawnAt, 0.0);
  });
  app.trace().SetSink([&](const json& line) {
    const std::string kind = line.value("kind", "");
    if (kind == "dog.menu") {
      // Three ways here: "win", "lose", and any other name, which counts as the offer of more
      // stars.
      std::string menu = line.value("menu", "");
      (menu == "win" ? r.winMenus : menu == "lose" ? r.loseMenus : r.moreStarMenus) += 1;
    }
    // The last score line wins; one without a `stars` field gives -1, which matches no real star
    // count.
    if (kind == "dog.score") r.stars = line.value("stars", -1);
    if (options.onTrace) options.onTrace(line);
  });
  if (!app.scenes().LoadScene(dog::kGameplayScene)) return r.error = "the dog game's play scene is missing", r;
  app.RunFrames(3);
  auto* level = app.FindObjectOfType<dog::LevelController2>();
  // When the level is already there, the menu steps are skipped.
  if (!level) {
    // The play scene opens on its main menu: Play, as a player presses it,
    // and the stroke once the fade has lifted off the level.
    auto* menu = app.FindObjectOfType<dog::MainMenu2>();
    if (!menu) return r.error = "the dog game's play scene has no main menu", r;
    menu->PressedPlayBtn();
    auto fading = [&] {
      auto* fade = dog::FadeMenu2::Find(app);
      // No fade menu, or one that is not active, counts as not fading, so the wait below cannot
      // hang on a missing object.
      return fade && fade->fadeMenu && fade->fadeMenu->activeInHierarchy();
    };
    // Waits for the level and for the end of the fade, at most 300 frames or about 5 s. The level
    // is then looked up again, because the wait can also end at its limit with nothing built.
    app.RunUntil([&] { return app.FindObjectOfType<dog::LevelController2>() && !fading(); }, 300);
    level = app.FindObjectOfType<dog::LevelController2>();
  }
  if (!level) return r.error = fmt::format("Level/Level{}: the template built no LevelController2", number), r;
  r.built = true;
  r.dogs = static_cast<int>(level->target.size());
  r.maxInk = level->maxLengthLine;
  // The raw pointer is not kept for the run: the level object can go away while frames are run,
  // and this reference can be tested before each use.
  Ref<dog::LevelController2> live(level);
  std::vector<ScriptEvent> events;
  std::string err;
  // Repacked so that StrokeScript can write it as a list of one stroke.
  SolutionStroke s{stroke.points, stroke.frames};
  if (!ParseInputScript(StrokeScript({s}, app.time().frameCount() + kStartFrames), events, err))
    return r.error = "solution stroke: " + err, r;
  app.AddService<InputScriptPlayer>(std::move(events));
  // The stroke, a second to spare, then the countdown and the end.
  auto limit = static_cast<int>((stroke.frames * kFrameTime + 1 + kDogEndSeconds) / kFrameTime) + kStartFrames;
  // For a stroke of 60 frames the limit is 1 + 1 + 8.5 s, about 630 frames, plus the ten start
  // frames. The predicate also samples the ink as the run goes on, so the last value is kept if
  // the level disappears.
  app.RunUntil([&] {
    if (live) r.ink = live->curLengthLine;
    return !r.endings.empty();
  }, limit);
  if (!r.endings.empty()) app.RunFrames(static_cast<int>(kDogEndSeconds / kFrameTime));
  if (live) r.ink = live->curLengthLine;
  return r;
}

namespace {

// Gives the number in a file name, or -1 when the name does not fit: "Level12.json" gives 12,
// while "Level.json" and "Level3b.json" give -1. "Level0.json" gives 0, which ValidateMode drops
// because it wants numbers above zero.
int TemplateNumber(const fs::path& file) {
  std::string stem = file.stem().string();
  if (stem.rfind("Level", 0) != 0 || stem.size() == 5) return -1;
  std::string digits = stem.substr(5);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
  return std::stoi(digits);
}

// Validates level `n`: its line goes into `text`; true when it passed.
bool ValidateDrawToPeeLevel(const std::string& contentDir, int n, std::string& text) {
  // The stored solution must win in time, and with two or more characters the stored crossing
  // strokes must lose. The first failed check ends the validation.
  fs::path solutions = fs::path(contentDir) / "Solutions" / "DrawToPee";
  std::string name = fmt::format("DrawToPee/Level{}", n);
  // Writes the level's single FAIL line and returns false, so a check can fail with `return
  // fail(...)`.
  auto fail = [&](const std::string& why) {
    text += name + ": FAIL " + why + "\n";
    return false;
  };
  fs::path file = solutions / fmt::format("Level{}.json", n);
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("no solution file " + file.string());
  std::stringstream content;
  content << in.rdbuf();
  LevelSolution solution;
  std::string error;
  if (!ParseLevelSolution(content.str(), file.string(), solution, error)) return fail(error);
  LevelPlayResult win = PlayDrawToPee(contentDir, n, solution.strokes);
  // Checked before anything else: after an error the other fields of the result were not filled
  // in.
  if (!win.error.empty()) return fail(win.error);
  // The first ending decides; later ones are not looked at. The empty test has to come before
  // front().
  if (win.endings.empty() || !win.endings.front())
    return fail(win.endings.empty() ? fmt::format("the solution did not end the level within {} s", win.timeLimit)
                                    : "the solution lost the level");
  // The play runs a second past the limit, so a win can arrive late. With a limit of 15 s, a win
  // at 15.4 s ends the level but fails here.
  if (win.endedAfter > win.timeLimit)
    return fail(fmt::format("won after {:.1f} s, over the {} s limit", win.endedAfter, win.timeLimit));
  std::string crossingNote;
  // Paths can only cross with two or more characters, so a level with one passes on its win alone.
  if (win.characters >= 2) {
    if (solution.crossing.empty())
      return fail(file.string() + ": crossing: a level with two or more characters needs crossing strokes");
    LevelPlayResult cross = PlayDrawToPee(contentDir, n, solution.crossing);
    // The crossing play must really end in a loss. Running out of time without an ending fails the
    // level as well.
    if (!cross.error.empty() || cross.endings.empty() || cross.endings.front())
      return fail(!cross.error.empty() ? cross.error : "crossing paths did not lose the level");
    crossingNote = fmt::format(", crossing lost after {:.1f} s", cross.endedAfter);
  }
  text += fmt::format("{}: ok, won after {:.1f} s of {} s ({} character{}){}\n", name, win.endedAfter, win.timeLimit,
                      win.characters, win.characters == 1 ? "" : "s", crossingNote);
  return true;
}

// What the CutToPee and SliceToPee validators ask of a winning play (`what`:
// "the swipes", "the digs"); empty when it is a clean win.
template <class Result> std::string WinFault(const Result& win, const char* what) {
  // The order of the checks matters: an error leaves the rest of the result unfilled, and front()
  // needs a list that is not empty.
  if (!win.error.empty()) return win.error;
  if (win.endings.empty()) return fmt::format("{} did not end the level within {} s", what, win.timeLimit);
  if (!win.endings.front()) return fmt::format("{} lost the level", what);
  if (win.endedAfter > win.timeLimit)
    return fmt::format("won after {:.1f} s, over the {} s limit", win.endedAfter, win.timeLimit);
  return "";
}

// The menus and the count of a clean win, checked after any mode's own checks.
template <class Result> std::string WinMenuFault(const Result& win) {
  // Exactly one win menu is asked for, so a menu shown twice fails too. This relies on the seconds
  // the play runs on after the ending.
  if (win.winMenus != 1 || win.loseMenus != 0)
    return fmt::format("the win showed {} win and {} lose menus, not one win menu", win.winMenus, win.loseMenus);
  if (win.levelFails != 0) return fmt::format("the win counted {} losses in level_fail_", win.levelFails);
  return "";
}

// A play that must lose (`what`: "no cut", "the wrong dig"): one lose menu, one loss counted.
template <class Result> std::string LossFault(const Result& lost, const char* what) {
  if (!lost.error.empty()) return lost.error;
  if (lost.endings.empty()) return fmt::format("{} did not end the level", what);
  // A win menu counts as a win even when the first ending was a loss.
  if (lost.endings.front() || lost.winMenus != 0) return fmt::format("{} won the level", what);
  if (lost.loseMenus != 1 || lost.levelFails != 1)
    return fmt::format("{} showed {} lose menus and counted {} losses, not one", what, lost.loseMenus, lost.levelFails);
  return "";
}

// Validates CutToPee level `n`: its swipes win with one win menu and no loss
// counted; no cut, and the wrong cut, each lose with one loss counted.
bool ValidateCutToPeeLevel(const std::string& contentDir, int n, std::string& text) {
  fs::path file = fs::path(contentDir) / "Solutions" / "CutToPee" / fmt::format("Level{}.json", n);
  std::string name = fmt::format("CutToPee/Level{}", n);
  auto fail = [&](const std::string& why) {
    text += name + ": FAIL " + why + "\n";
    return false;
  };
  std::string content, error;
  if (!ReadFileBytes(file.string(), content, error)) return fail("no solution file " + file.string());
  CutSolution solution;
  if (!ParseCutSolution(content, file.string(), solution, error)) return fail(error);
  CutPlayResult win = PlayCutToPee(contentDir, n, solution.swipes);
  // An empty string means no fault, so each check returns early only when it has a reason to
  // report.
  if (std::string why = WinFault(win, "the swipes"); !why.empty()) return fail(why);
  if (std::string why = WinMenuFault(win); !why.empty()) return fail(why);
  std::string notes;
  struct Losing {
    const char* what;
    std::vector<CutSwipe> swipes;
  };
  // With no swipes the level has to run down its countdown and lose by itself. Both plays build
  // their own App, so each one expects a loss count of one, not a running total.
  for (const Losing& l : {Losing{"no cut", {}}, Losing{"the wrong cut", solution.wrongCut}}) {
    CutPlayResult lost = PlayCutToPee(contentDir, n, l.swipes);
    if (std::string why = LossFault(lost, l.what); !why.empty()) return fail(why);
    notes += fmt::format(", {} lost after {:.1f} s", l.what, lost.endedAfter);
  }
  text += fmt::format("{}: ok, won after {:.1f} s of {} s with {} cut{}{}\n", name, win.endedAfter, win.timeLimit,
                      win.cuts, win.cuts == 1 ? "" : "s", notes);
  return true;
}

// Validates SliceToPee level `n`: its digs win with every character at a goal,
// one win menu and no loss counted; no dig, and the wrong dig, each lose with
// one lose menu and one loss counted.
bool ValidateSliceToPeeLevel(const std::string& contentDir, int n, std::string& text) {
  fs::path file = fs::path(contentDir) / "Solutions" / "SliceToPee" / fmt::format("Level{}.json", n);
  std::string name = fmt::format("SliceToPee/Level{}", n);
  auto fail = [&](const std::string& why) {
    text += name + ": FAIL " + why + "\n";
    return false;
  };
  std::string content, error;
  if (!ReadFileBytes(file.string(), content, error)) return fail("no solution file " + file.string());
  SliceSolution solution;
  if (!ParseSliceSolution(content, file.string(), solution, error)) return fail(error);
  SlicePlayResult win = PlaySliceToPee(contentDir, n, solution.digs);
  if (std::string why = WinFault(win, "the digs"); !why.empty()) return fail(why);
  // A win is not enough: if one of two characters is at a goal at the first ending, the level
  // fails with "1 of 2".
  if (win.atGoal != win.characters)
    return fail(fmt::format("won with {} of {} characters at a goal", win.atGoal, win.characters));
  if (std::string why = WinMenuFault(win); !why.empty()) return fail(why);
  std::string notes;
  struct Losing {
    const char* what;
    std::vector<SliceDig> digs;
  };
  // The first entry plays an empty script, so the countdown alone must end the level. The second
  // plays the solution file's wrong dig.
  for (const Losing& l : {Losing{"no dig", {}}, Losing{"the wrong dig", solution.wrongDig}}) {
    SlicePlayResult lost = PlaySliceToPee(contentDir, n, l.digs);
    if (std::string why = LossFault(lost, l.what); !why.empty()) return fail(why);
    notes += fmt::format(", {} lost after {:.1f} s", l.what, lost.endedAfter);
  }
  text += fmt::format("{}: ok, won after {:.1f} s of {} s ({} character{}){}\n", name, win.endedAfter, win.timeLimit,
                      win.characters, win.characters == 1 ? "" : "s", notes);
  return true;
}

// A dog level that is drawn: its root carries the level controller. The
// stand-ins of the levels not drawn yet have no line to play and no solution.
bool DrawnDogLevel(const fs::path& file) {
  // Only a readable template with a list of components and no LevelController2 among them is left
  // out. Anything malformed returns true, so it is validated and reported rather than silently
  // skipped.
  std::string text, error;
  if (!ReadFileBytes(file.string(), text, error)) return true;  // unreadable: its validation says so
  // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so is
  // caught by the next line.
  json doc = json::parse(text, nullptr, false);
  if (!doc.is_object() || !doc.contains("components") || !doc["components"].is_array()) return true;
  for (const auto& c : doc["components"])
    if (c.is_object() && c.value("type", "") == "LevelController2") return true;
  return false;
}

// Validates dog level `n`: its winning stroke survives the countdown with the
// expected stars and one menu after the score (the win menu for three stars,
// else the offer of more); its losing stroke loses with one lose menu.
bool ValidateDogLevel(const std::string& contentDir, int n, std::string& text) {
  fs::path file = fs::path(contentDir) / "Solutions" / "Dog" / fmt::format("Level{}.json", n);
  std::string name = fmt::format("Dog/Level{}", n);
  auto fail = [&](const std::string& why) {
    text += name + ": FAIL " + why + "\n";
    return false;
  };
  std::string content, error;
  if (!ReadFileBytes(file.string(), content, error)) return fail("no solution file " + file.string());
  dog::DogSolution solution;
  if (!dog::ParseDogSolution(content, file.string(), solution, error)) return fail(error);
  DogPlayResult win = PlayDog(contentDir, n, solution.win);
  if (!win.error.empty()) return fail(win.error);
  // The message carries the ink and whether the drawing ended, to show if the stroke or the
  // countdown was at fault.
  if (win.endings.empty())
    return fail(fmt::format("the winning stroke did not end the level ({:.2f} of {:.2f} ink drawn{})", win.ink,
                            win.maxInk, win.drawingEnded ? ", the drawing ended" : ", the drawing never ended"));
  if (!win.endings.front()) return fail(fmt::format("the winning stroke lost the level after {:.1f} s", win.endedAfter));
  // The star count must match exactly; earning more than the solution file says fails as well.
  if (win.stars != solution.stars)
    return fail(fmt::format("the winning stroke earned {} stars with {:.2f} of {:.2f} ink, not {}", win.stars, win.ink,
                            win.maxInk, solution.stars));
  // Three stars expect 1 win menu and 0 offers of more; two stars expect 0 and 1.
  int expectWin = win.stars == 3 ? 1 : 0, expectMore = win.stars == 3 ? 0 : 1;
  if (win.winMenus != expectWin || win.moreStarMenus != expectMore || win.loseMenus != 0)
    return fail(fmt::format("the win showed {} win, {} more-stars and {} lose menus", win.winMenus, win.moreStarMenus,
                            win.loseMenus));
  DogPlayResult lost = PlayDog(contentDir, n, solution.lose);
  if (!lost.error.empty()) return fail(lost.error);
  if (lost.endings.empty()) return fail("the losing stroke did not end the level");
  if (lost.endings.front()) return fail("the losing stroke won the level");
  // One lose menu and no other kind; the two remaining counters are added up since both must be
  // zero.
  if (lost.loseMenus != 1 || lost.winMenus + lost.moreStarMenus != 0)
    return fail(fmt::format("the loss showed {} lose menus and {} others, not one lose menu", lost.loseMenus,
                            lost.winMenus + lost.moreStarMenus));
  text += fmt::format("{}: ok, won with {} star{} ({:.2f} of {:.2f} ink, {} dog{}), the losing stroke lost after {:.1f} s\n",
                      name, win.stars, win.stars == 1 ? "" : "s", win.ink, win.maxInk, win.dogs, win.dogs == 1 ? "" : "s",
                      lost.endedAfter);
  return true;
}

// The result of one level, kept at the same index as its number. `passed` starts as false, so a
// level that never finishes counts as failed.
struct LevelOutcome {
  std::string text;
  bool passed = false;
};

// Runs `validate` for every level in child processes, `jobs` at a time. A
// child writes its lines into a pipe and exits 0 (passed) or 1 (failed); one
// that ends otherwise fails its level with the reason.
void ValidateInChildren(const std::vector<int>& numbers, int jobs,
                        const std::function<bool(int, std::string&)>& validate, const std::string& mode,
                        std::ostream& out, std::vector<LevelOutcome>& outcomes) {
  // A running validator process: `index` is its place in `numbers` and `outcomes`, and `fd` is the
  // read end of its pipe, which the parent closes when the child is done.
  struct Child {
    std::size_t index;
    pid_t pid;
    int fd;
  };
  std::vector<Child> running;
  // `next` is the first level not yet started, `printed` the first whose text has not been written
  // out.
  std::size_t next = 0, printed = 0;
  std::vector<bool> finished(numbers.size(), false);
  // Writes the finished levels up to the first unfinished one, so the output keeps the order of
  // the numbers. If levels at index 0 and 2 are done and 1 is still running, only 0 is printed; 2
  // follows once 1 is done.
  auto flushInOrder = [&] {
    for (; printed < numbers.size() && finished[printed]; ++printed) out << outcomes[printed].text;
    out.flush();
  };
  auto failLevel = [&](std::size_t i, const std::string& why) {
    // Appended, so any lines the child sent before it died stay in front of the reason.
    outcomes[i].text += fmt::format("{}/Level{}: FAIL {}\n", mode, numbers[i], why);
    outcomes[i].passed = false;
  };
  while (next < numbers.size() || !running.empty()) {
    while (next < numbers.size() && static_cast<int>(running.size()) < jobs) {
      std::size_t i = next++;
      int fds[2];
      if (pipe(fds) != 0) {
        failLevel(i, std::string("cannot start a validator process: ") + std::strerror(errno));
        // Marked as finished although it never ran; otherwise flushInOrder would hold back all the
        // levels after it.
        finished[i] = true;
        continue;
      }
      // Nothing buffered may be written twice, by the parent and by a child.
      out.flush();
      std::fflush(nullptr);
      pid_t pid = fork();
      if (pid == 0) {
        close(fds[0]);
        std::string text;
        bool passed = false;
        // Turns an exception into the level's FAIL line, so the child still reports through the
        // pipe and does not unwind into its copy of the parent's loop. `passed` stays false, which
        // makes the exit code 1.
        try {
          passed = validate(numbers[i], text);
        } catch (const std::exception& e) {
          text += fmt::format("{}/Level{}: FAIL {}\n", mode, numbers[i], e.what());
        }
        // write() may take only part of the text, so the loop goes on from `done`. An interrupted
        // call is repeated; another failure exits with 3, which the parent reports as an
        // unexpected exit code.
        for (std::size_t done = 0; done < text.size();) {
          ssize_t n = write(fds[1], text.data() + done, text.size() - done);
          if (n <= 0 && errno != EINTR) _exit(3);
          if (n > 0) done += static_cast<std::size_t>(n);
        }
        // _exit leaves without running destructors, exit handlers or stream flushes, which belong
        // to the state copied from the parent.
        _exit(passed ? 0 : 1);
      }
      // The parent must give up its write end: read() reports the end of the text only when no
      // process holds that end open. Closing it before the next fork also keeps later children
      // from inheriting it.
      close(fds[1]);
      if (pid < 0) {
        close(fds[0]);
        failLevel(i, std::string("cannot start a validator process: ") + std::strerror(errno));
        finished[i] = true;
        continue;
      }
      running.push_back({i, pid, fds[0]});
    }
    // Happens when the last levels could not be started. With nothing to watch, a poll without a
    // timeout would never return.
    if (running.empty()) break;
    // Built anew in each round, with polls[k] belonging to running[k].
    std::vector<pollfd> polls;
    for (auto& c : running) polls.push_back({c.fd, POLLIN, 0});
    // On an interrupted poll, `revents` is still zero everywhere, so the scan below does nothing
    // and the outer loop polls again.
    if (poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR) break;
    // Goes backwards because finished children are erased on the way: erasing index k moves only
    // entries already visited, so the lower indices still match `polls`.
    for (std::size_t k = running.size(); k-- > 0;) {
      if (!(polls[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      // A copy, since the entry is erased from `running` below while its fields are still in use.
      Child c = running[k];
      char buffer[4096];
      // One read per round; a longer text arrives over several rounds. Reading while the child
      // runs also keeps it from blocking on a full pipe.
      ssize_t n = read(c.fd, buffer, sizeof buffer);
      if (n > 0) {
        outcomes[c.index].text.append(buffer, static_cast<std::size_t>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      // Reached at the end of the text or on a read error. The child is then waited for, which
      // gives its verdict and leaves no zombie process.
      close(c.fd);
      int status = 0;
      while (waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
      }
      // For codes 0 and 1 the child has written its own line. Any other ending needs a line added
      // here, or the level would fail without a reason.
      if (WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1)) {
        outcomes[c.index].passed = WEXITSTATUS(status) == 0;
      } else if (WIFSIGNALED(status)) {
        failLevel(c.index, fmt::format("the validator process was killed by signal {} ({})", WTERMSIG(status),
                                       strsignal(WTERMSIG(status))));
      } else {
        failLevel(c.index, fmt::format("the validator process exited with code {}", WEXITSTATUS(status)));
      }
      finished[c.index] = true;
      running.erase(running.begin() + static_cast<long>(k));
    }
    flushInOrder();
  }
  // Needed for the break when nothing is running, which skips the flush at the end of the round.
  flushInOrder();
}

// One line per level of `mode`; returns the number of failed levels, counting into `passed`.
int ValidateMode(const std::string& contentDir, const std::string& mode, const std::string& folder,
                 bool (*playable)(const fs::path&), const std::function<bool(int, std::string&)>& validate,
                 std::ostream& out, int& passed, int jobs) {
  fs::path levels = fs::path(contentDir) / folder;
  std::vector<int> numbers;
  std::error_code ec;
  // A missing folder gives an empty list, so the mode adds neither passed nor failed levels.
  if (fs::is_directory(levels, ec))
    for (const auto& e : fs::directory_iterator(levels, ec))
      if (e.path().extension() == ".json" && TemplateNumber(e.path()) > 0 && (!playable || playable(e.path())))
        numbers.push_back(TemplateNumber(e.path()));
  // Directory order is unspecified. Sorting the numbers rather than the names puts Level10 after
  // Level9.
  std::sort(numbers.begin(), numbers.end());
  // Sized up front, so outcomes[i] belongs to numbers[i] whichever level finishes first.
  std::vector<LevelOutcome> outcomes(numbers.size());
  // With one job the levels run in this process, where a crash ends the whole run; with more, it
  // costs only the level of that child.
  if (jobs <= 1) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      outcomes[i].passed = validate(numbers[i], outcomes[i].text);
      out << outcomes[i].text;
    }
  } else {
    ValidateInChildren(numbers, jobs, validate, mode, out, outcomes);
  }
  int failed = 0;
  // The conditional picks the counter to raise. `passed` belongs to the caller and adds up over
  // the modes, while `failed` starts at zero here and is returned.
  for (auto& o : outcomes) (o.passed ? passed : failed) += 1;
  return failed;
}

}  // namespace

// Validates the levels of one mode, or of every mode in the table when `mode` is empty, and prints
// a summary. Returns 0 when no level failed, which includes finding no levels, 1 when at least one
// failed, and 2 for an unknown mode, before anything is played.
int ValidateLevels(const std::string& contentDir, const std::string& mode, std::ostream& out,
                   const ValidateOptions& options) {
  struct ModeValidator {
    const char* name;
    const char* folder;  // where the mode's level templates are, under content/
    bool (*validate)(const std::string&, int, std::string&);
    // Which templates of the folder are the mode's levels (all when none).
    bool (*playable)(const fs::path&) = nullptr;
  };
  // Modes run in this order. A new mode needs a row here and its name in the message below. Only
  // Dog filters its templates; the other rows leave `playable` null and take every numbered file.
  static constexpr ModeValidator kModes[] = {{"DrawToPee", "Levels/DrawToPee", ValidateDrawToPeeLevel},
                                             {"CutToPee", "Levels/CutToPee", ValidateCutToPeeLevel},
                                             {"SliceToPee", "Levels/SliceToPee", ValidateSliceToPeeLevel},
                                             {"Dog", "Level", ValidateDogLevel, DrawnDogLevel}};
  bool known = mode.empty();
  for (const auto& m : kModes) known = known || mode == m.name;
  if (!known) {
    out << "--validate-levels: no validator for mode '" << mode << "' (known: DrawToPee, CutToPee, SliceToPee, Dog)\n";
    return 2;
  }
  int passed = 0, failed = 0;
  for (const auto& m : kModes) {
    if (!mode.empty() && mode != m.name) continue;
    // Binds the content folder and this row's function, so ValidateMode and the child processes
    // need only a level number and a text to fill.
    auto validate = [&](int n, std::string& text) { return m.validate(contentDir, n, text); };
    failed += ValidateMode(contentDir, m.name, m.folder, m.playable, validate, out, passed, options.jobs);
  }
  out << fmt::format("level validation: {} passed, {} failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}

}  // namespace pt
