// --validate-levels on the fixture levels: solutions played through the input
// script path, a level no stroke can win, crossing strokes that must lose,
// and solution files with faults.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/LevelValidator.h"
#include "tests/support/LevelFiles.h"
#include "tests/support/TempDir.h"

namespace pt {
namespace {

using test::Lines;

namespace fs = std::filesystem;

// Runs ValidateLevels over a folder of fixtures and judges it by its return code and the report it
// writes, one line per level and a summary at the end. The code is 1 as soon as a level fails, and
// 2 for a mode it has no validator for. Faults in solution files are tried on ParseLevelSolution
// directly, with no level played.
TEST(LevelValidator, PassesSolvedLevelsAndFailsTheOneThatCannotBeWon) {
  std::ostringstream out;
  EXPECT_EQ(ValidateLevels(DTP_FIXTURES, "DrawToPee", out), 1);
  auto lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 6u) << out.str();
  // rfind with position 0 can match only at the start of the line, so the rest of the wording is
  // free to change.
  EXPECT_EQ(lines[0].rfind("DrawToPee/Level1: ok", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("crossing lost"), std::string::npos) << "two characters: the crossing is checked";
  EXPECT_EQ(lines[1].rfind("DrawToPee/Level2: ok", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("DrawToPee/Level3: ok", 0), 0u) << lines[2];
  EXPECT_EQ(lines[3].rfind("DrawToPee/Level4: FAIL the solution did not end the level", 0), 0u) << lines[3];
  EXPECT_EQ(lines[4].rfind("DrawToPee/Level5: ok", 0), 0u) << lines[4];
  EXPECT_EQ(lines[5], "level validation: 4 passed, 1 failed");
}

TEST(LevelValidator, FailsWhenCrossingStrokesWinOrAreMissing) {
  struct Case {
    const char* solution;
    const char* failure;
  } cases[] = {
      {R"({"strokes": [{"points": [[-2,-3],[-2,3]]}, {"points": [[2,-3],[2,3]]}],
           "crossing": [{"points": [[-2,-3],[-2,3]]}, {"points": [[2,-3],[2,3]]}]})",
       "crossing paths did not lose"},
      {R"({"strokes": [{"points": [[-2,-3],[-2,3]]}, {"points": [[2,-3],[2,3]]}]})", "needs crossing strokes"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    fs::copy(DTP_FIXTURES, dir.path(), fs::copy_options::recursive);
    // Leaves Level1 alone in the copy. Level4 fails by itself, and would bring the result to 1
    // whatever this case's solution did.
    for (int n = 2; n <= 5; ++n) fs::remove(dir.path() / "Levels/DrawToPee" / ("Level" + std::to_string(n) + ".json"));
    dir.Write("Solutions/DrawToPee/Level1.json", c.solution);
    std::ostringstream out;
    EXPECT_EQ(ValidateLevels(dir.str(), "", out), 1);
    EXPECT_NE(out.str().find(c.failure), std::string::npos) << out.str();
  }
}

TEST(LevelValidator, SolutionFileFaultsNameTheField) {
  // Each error leads with the file name and the field's path, counted from 0: a bad second point
  // of the first stroke is strokes[0].points[1]. The last case shows that an empty strokes list
  // does not stop the parser from going on to crossing.
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"[1]", "S.json: not a JSON object"},
      {R"({"crossing": []})", "S.json: strokes: missing"},
      {R"({"strokes": [{"points": [[0,0]]}]})", "S.json: strokes[0].points: a stroke needs two or more points"},
      {R"({"strokes": [{"points": [[0,0],[1]]}]})", "S.json: strokes[0].points[1]: expected [x, y]"},
      {R"({"strokes": [{"points": [[0,0],[1,1]], "frames": 0}]})", "S.json: strokes[0].frames: expected a whole number"},
      {R"({"strokes": [], "crossing": [{"nope": 1}]})", "S.json: crossing[0].points: expected a list"},
  };
  for (const Case& c : cases) {
    LevelSolution s;
    std::string error;
    EXPECT_FALSE(ParseLevelSolution(c.text, "S.json", s, error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  std::ostringstream out;
  EXPECT_EQ(ValidateLevels(DTP_FIXTURES, "TapToPee", out), 2) << "a mode without a validator";
}

}  // namespace
}  // namespace pt
