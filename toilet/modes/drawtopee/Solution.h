#pragma once
// The solution files of DrawToPee levels (Solutions/DrawToPee/Level<N>.json):
// the strokes that win a level, and for levels with two or more characters
// strokes whose paths cross. `puzzletrio --validate-levels` plays them.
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

}  // namespace pt
