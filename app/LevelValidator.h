#pragma once
// --validate-levels: plays every level template that has a solution file
// through the real input path in a fresh headless app and checks the outcome.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dog/play/Solution2.h"
#include "toilet/Events.h"
#include "toilet/modes/cuttopee/Solution.h"
#include "toilet/modes/drawtopee/Solution.h"
#include "toilet/modes/slicetopee/Solution.h"

namespace pt {

// Validates the levels of `mode` ("" = every mode that has a validator) under
// `contentDir`, printing one line per level and a summary to `out`. Returns
// the exit code: 0 all passed, 1 a level failed, 2 an unknown mode.
// The strokes as an input script of world-space drags, the first pressed at frame `first`.
std::string StrokeScript(const std::vector<SolutionStroke>& strokes, std::int64_t first);

struct ValidateOptions {
  // Levels played at once, each in a child process of its own (forked), so a
  // level that crashes fails with its name; 1 = one after the other in this
  // process. The lines come out in level order whatever the number.
  int jobs = 1;
};

int ValidateLevels(const std::string& contentDir, const std::string& mode, std::ostream& out,
                   const ValidateOptions& options = {});

// One play of a DrawToPee level, as the validator runs it.
struct LevelPlayOptions {
  bool drawAllFrames = false;  // rasterize every frame (the validator draws none)
  // Called once the fresh app's modules are installed, before the level loads
  // (a test attaches a trace sink or asks for screenshots here).
  std::function<void(class App&)> configure;
  // CutToPee and SliceToPee plays count their menus from the trace; each line also goes here.
  std::function<void(const nlohmann::json&)> onTrace;
};

struct LevelPlayResult {
  bool built = false;
  int characters = 0;
  int timeLimit = 0;          // seconds on the countdown
  std::vector<bool> endings;  // toilet::events::EndGame values in order
  double endedAfter = -1;     // seconds from the level's start to the first ending
  std::string error;
  // Where the wall time went: building the app and loading the level, then
  // playing `playFrames` frames of the level (seconds of game time: playFrames / 60).
  double setupSeconds = 0, playSeconds = 0;
  std::int64_t playFrames = 0;
};

// Plays DrawToPee template `number` with `strokes` in a fresh headless app.
LevelPlayResult PlayDrawToPee(const std::string& contentDir, int number, const std::vector<SolutionStroke>& strokes,
                              const LevelPlayOptions& options = {});

// The swipes as an input script of straight world-space drags, the first
// pressed at frame `first` (plus its `after`).
std::string SwipeScript(const std::vector<CutSwipe>& swipes, std::int64_t first);

// One play of a CutToPee level: what the level's end looked like to the player.
struct CutPlayResult {
  bool built = false;
  int timeLimit = 0;          // seconds on the countdown
  std::vector<bool> endings;  // toilet::events::EndGame values in order
  double endedAfter = -1;     // seconds from the countdown's start to the first ending
  int winMenus = 0, loseMenus = 0;
  int levelFails = 0;         // "level_fail_" of the level afterwards
  int cuts = 0;               // swipes that were cuts
  std::string error;
};

// Plays CutToPee template `number` with `swipes` (none: the player waits) in a
// fresh headless app, until a few seconds after the level's first end.
CutPlayResult PlayCutToPee(const std::string& contentDir, int number, const std::vector<CutSwipe>& swipes,
                           const LevelPlayOptions& options = {});

// The digs as an input script of world-space drags through their points, the
// first pressed at frame `first` (plus its `after`). World points turn into
// screen points as each frame plays, so the finger stays on the ground it
// digs while the camera follows a character.
std::string DigScript(const std::vector<SliceDig>& digs, std::int64_t first);

// One play of a SliceToPee level: what the level's end looked like to the player.
struct SlicePlayResult {
  bool built = false;
  int characters = 0;         // the level's characterStarts
  int atGoal = 0;             // characters seated or dancing at a goal flag when the level ended
  int timeLimit = 0;          // seconds on the countdown (timePlay + 3)
  std::vector<bool> endings;  // toilet::events::EndGame values in order
  double endedAfter = -1;     // seconds from the countdown's start to the first ending
  int winMenus = 0, loseMenus = 0;
  int levelFails = 0;  // "level_fail_" of the level afterwards
  std::string error;
};

// Plays SliceToPee template `number` with `digs` (none: the player waits) in a
// fresh headless app, until a few seconds after the level's first end.
SlicePlayResult PlaySliceToPee(const std::string& contentDir, int number, const std::vector<SliceDig>& digs,
                               const LevelPlayOptions& options = {});

// One play of a dog level: how it ended, what it scored, which menus showed.
struct DogPlayResult {
  bool built = false;
  int dogs = 0;
  std::vector<bool> endings;  // dog::events::EndGame values in order
  double endedAfter = -1;     // seconds from the end of the drawing ("CountDown") to the first ending
  int stars = -1;             // the stars of a win, once scored
  float ink = 0;              // the ink the stroke used
  bool drawingEnded = false;  // "CountDown" came: the stroke was taken as the line
  float maxInk = 0;           // the level's whole ink
  int winMenus = 0, loseMenus = 0, moreStarMenus = 0;
  std::string error;
};

// Plays numbered dog level `number` ("Level/Level<N>") with one stroke in a
// fresh headless app, until a few seconds after the level's first end.
DogPlayResult PlayDog(const std::string& contentDir, int number, const dog::DogStroke& stroke,
                      const LevelPlayOptions& options = {});

}  // namespace pt
