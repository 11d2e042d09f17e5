#pragma once
// The solution files of SliceToPee levels (Solutions/SliceToPee/Level<N>.json):
// the digs that win the level and one wrong dig that frees the characters but
// must lose it. `puzzletrio --validate-levels` plays them, and a level played
// with no dig at all must lose too (the countdown runs out).
//
//   {"digs":     [{"points": [[-1, 0.5], [-1, -0.5]], "frames": 40, "after": 0}],
//    "wrongDig": [{"points": [[2, 0.5], [2.5, 0.5]]}]}
#include <string>
#include <vector>

#include "engine/object/Math.h"

namespace pt {

// One finger drag through `points` (world units; one point: the finger held there).
struct SliceDig {
  std::vector<Vec2> points;
  int frames = 40;  // how long the finger takes from press to release
  int after = 0;    // frames waited after the previous dig's release
};

struct SliceSolution {
  std::vector<SliceDig> digs;
  std::vector<SliceDig> wrongDig;
};

// Parses a solution; on failure returns false with "file: field: reason".
bool ParseSliceSolution(const std::string& text, const std::string& file, SliceSolution& out, std::string& error);

}  // namespace pt
