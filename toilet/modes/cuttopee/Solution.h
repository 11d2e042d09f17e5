#pragma once
// The solution files of CutToPee levels (Solutions/CutToPee/Level<N>.json):
// the swipes that win the level and one wrong cut that must lose it.
// `puzzletrio --validate-levels` plays them, and a level played with no cut
// at all must lose too.
//
//   {"swipes":   [{"points": [[-2, 1], [0, 0.5]], "frames": 20, "after": 0}],
//    "wrongCut": [{"points": [[1, -1], [2, -1.5]]}]}
#include <string>
#include <vector>

#include "engine/object/Math.h"

namespace pt {

// One straight swipe in world units.
struct CutSwipe {
  Vec2 from, to;
  int frames = 20;  // how long the finger takes from press to release
  int after = 0;    // frames waited after the previous swipe's release (pieces fall meanwhile)
};

struct CutSolution {
  std::vector<CutSwipe> swipes;
  std::vector<CutSwipe> wrongCut;
};

// Parses a solution; on failure returns false with "file: field: reason".
bool ParseCutSolution(const std::string& text, const std::string& file, CutSolution& out, std::string& error);

}  // namespace pt
