#pragma once
// --validate-levels: plays every level template that has a solution file
// through the real input path in a fresh headless app and checks the outcome.
#include <iosfwd>
#include <cstdint>
#include <string>
#include <vector>

#include "toilet/modes/drawtopee/Solution.h"

namespace pt {

// Validates the levels of `mode` ("" = every mode that has a validator) under
// `contentDir`, printing one line per level and a summary to `out`. Returns
// the exit code: 0 all passed, 1 a level failed, 2 an unknown mode.
// The strokes as an input script of world-space drags, the first pressed at frame `first`.
std::string StrokeScript(const std::vector<SolutionStroke>& strokes, std::int64_t first);

int ValidateLevels(const std::string& contentDir, const std::string& mode, std::ostream& out);

}  // namespace pt
