#pragma once
// --validate-levels: plays every level template that has a solution file
// through the real input path in a fresh headless app and checks the outcome.
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/object/Math.h"

namespace pt {

// One finger stroke of a solution, in world units.
struct SolutionStroke {
  std::vector<Vec2> points;
  int frames = 30;  // how long the finger takes along the points
};

// content/Solutions/<mode>/Level<N>.json: the strokes that win the level and,
// for levels with two or more characters, strokes whose paths cross (they must lose).
struct LevelSolution {
  std::vector<SolutionStroke> strokes;
  std::vector<SolutionStroke> crossing;
};

// Parses a solution; on failure returns false with "file: field: reason".
bool ParseLevelSolution(const std::string& text, const std::string& file, LevelSolution& out, std::string& error);

// Validates the levels of `mode` ("" = every mode that has a validator) under
// `contentDir`, printing one line per level and a summary to `out`. Returns
// the exit code: 0 all passed, 1 a level failed, 2 an unknown mode.
int ValidateLevels(const std::string& contentDir, const std::string& mode, std::ostream& out);

}  // namespace pt
