// --validate-levels for CutToPee: the shipped levels, the mode filter, levels
// that win without the right cut, and solution files with faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/LevelValidator.h"
#include "tests/support/LevelFiles.h"
#include "tests/support/TempDir.h"

namespace pt {
namespace {

using test::Lines;
using test::ShippedTemplates;

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the CutToPee level validator against the shipped content, against altered copies of it, and
// against solution text given inline. ValidateLevels writes a report and returns a code: 0 when
// the levels pass, 1 when a level fails, 2 for a mode it does not know. The failing cases go
// through a temporary copy cut down to level 1, which is edited as JSON and validated again. The
// last tests call the solution parser and the swipe script writer directly, with no level played.
TEST(CutToPeeValidator, TheShippedLevelsPassAndTheFilterKeepsToTheMode) {
  std::ostringstream out;
  // Even with three jobs the report must keep the order of ShippedTemplates, since line i is
  // compared with shipped[i] below.
  EXPECT_EQ(ValidateLevels(PT_CONTENT_DIR, "CutToPee", out, {.jobs = 3}), 0) << out.str();
  auto lines = Lines(out.str());
  const std::vector<int> shipped = ShippedTemplates("CutToPee");
  ASSERT_GE(shipped.size(), 3u);
  // One line per level plus the closing summary. It asserts rather than expects because the lines
  // are indexed afterwards.
  ASSERT_EQ(lines.size(), shipped.size() + 1) << out.str();
  for (std::size_t i = 0; i < shipped.size(); ++i) {
    const std::string& l = lines[i];
    // rfind with position 0 can match only at the start of the line, so this is a prefix test; the
    // text after "won after" is left open.
    EXPECT_EQ(l.rfind("CutToPee/Level" + std::to_string(shipped[i]) + ": ok, won after", 0), 0u) << l;
    EXPECT_NE(l.find("no cut lost"), std::string::npos) << l;
    EXPECT_NE(l.find("the wrong cut lost"), std::string::npos) << l;
  }
  EXPECT_NE(lines[2].find("with 2 cuts"), std::string::npos) << "level 3 takes two cuts: " << lines[2];
  EXPECT_EQ(lines.back(), "level validation: " + std::to_string(shipped.size()) + " passed, 0 failed");

  std::ostringstream unknown;
  EXPECT_EQ(ValidateLevels(PT_CONTENT_DIR, "TapToPee", unknown), 2);
  EXPECT_NE(unknown.str().find("known: DrawToPee, CutToPee, SliceToPee"), std::string::npos) << unknown.str();
}

// A copy of the content with CutToPee level 1 only, its template and solution changed by `edit`.
struct Copy {
  // Each Copy owns its folder, so edits never touch PT_CONTENT_DIR.
  test::TempDir dir;
  Copy() {
    fs::copy(PT_CONTENT_DIR, dir.path(), fs::copy_options::recursive);
    // Only level files are removed, leaving level 1 alone to decide the return code.
    for (int n : ShippedTemplates("CutToPee"))
      if (n != 1) fs::remove(dir.path() / "Levels/CutToPee" / ("Level" + std::to_string(n) + ".json"));
  }
  json Read(const std::string& rel) {
    std::ifstream in(dir.path() / rel);
    return json::parse(in);
  }
  void Write(const std::string& rel, const json& j) { dir.Write(rel, j.dump(1)); }
  std::string Validate(int expectedCode) {
    std::ostringstream out;
    EXPECT_EQ(ValidateLevels(dir.str(), "CutToPee", out), expectedCode) << out.str();
    return out.str();
  }
};

// The pointer leads into the caller's document, so assigning through it changes what is written
// back; it holds only while that document and its children array stay in place.
json* Child(json& level, const std::string& name) {
  for (auto& c : level["children"])
    if (c.value("name", "") == name) return &c;
  ADD_FAILURE() << "no child " << name;
  return nullptr;
}

TEST(CutToPeeValidator, FailsLevelsThatAWrongCutOrNoCutWins) {
  struct Case {
    const char* what;
    std::function<void(Copy&)> edit;
    const char* failure;
  } cases[] = {
      {"the wrong cut is the right one",
       [](Copy& c) {
         json s = c.Read("Solutions/CutToPee/Level1.json");
         // The winning swipes double as the wrong cut, so the run that has to lose wins instead.
         s["wrongCut"] = s["swipes"];
         c.Write("Solutions/CutToPee/Level1.json", s);
       },
       "the wrong cut won the level"},
      {"the goal and the start area sit at the boy's feet",
       [](Copy& c) {
         json l = c.Read("Levels/CutToPee/Level1.json");
         (*Child(l, "Toilet"))["transform"]["position"] = {-1.2, -1.5};
         (*Child(l, "StartArea"))["transform"]["position"] = {-2.0, -1.2};
         c.Write("Levels/CutToPee/Level1.json", l);
       },
       "no cut won the level"},
      {"the swipes miss the strut",
       [](Copy& c) {
         json s = c.Read("Solutions/CutToPee/Level1.json");
         // json::array keeps the outer list an array. The point pairs begin with numbers, not
         // strings, so they become arrays rather than object entries.
         s["swipes"] = json::array({{{"points", {{-2.5, 3.0}, {-1.0, 2.5}}}}});
         c.Write("Solutions/CutToPee/Level1.json", s);
       },
       "the swipes lost the level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case keeps one edit from leaking into the next.
    Copy copy;
    c.edit(copy);
    std::string out = copy.Validate(1);
    EXPECT_NE(out.find(std::string("CutToPee/Level1: FAIL ") + c.failure), std::string::npos) << out;
  }
}

TEST(CutToPeeValidator, SolutionFileFaultsNameTheField) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"[1, 2]", "f.json: not a JSON object"},
      {R"({"swipes": [{"points": [[0, 0], [1, 1]]}]})", "f.json: wrongCut: missing"},
      {R"({"swipes": [], "wrongCut": [{"points": [[0, 0], [1, 1]]}]})",
       "f.json: swipes: a level is won by one swipe or more"},
      {R"({"swipes": [{"points": [[0, 0], [1, 1], [2, 0]]}], "wrongCut": []})",
       "f.json: swipes[0].points: a swipe is straight: exactly two points"},
      {R"({"swipes": [{"points": [[0, 0], [1, "a"]]}], "wrongCut": []})", "f.json: swipes[0].points[1]: expected [x, y]"},
      {R"({"swipes": [{"points": [[0, 0], [1, 1]], "after": -1}], "wrongCut": []})",
       "f.json: swipes[0].after: expected a whole number from 0 to 10000"},
      {R"({"swipes": [{"points": [[0, 0], [1, 1]], "frames": 0}], "wrongCut": []})",
       "f.json: swipes[0].frames: expected a whole number from 1 to 10000"},
  };
  for (const Case& c : cases) {
    CutSolution s;
    std::string error;
    EXPECT_FALSE(ParseCutSolution(c.text, "f.json", s, error)) << c.text;
    // The whole message is compared, so rewording an error or its field path in the parser breaks
    // this test.
    EXPECT_EQ(error, c.error) << c.text;
  }
  CutSolution ok;
  std::string error;
  ASSERT_TRUE(ParseCutSolution(R"({"swipes": [{"points": [[0, 0], [1, 1]], "after": 30, "frames": 12}],
                                   "wrongCut": [{"points": [[2, 2], [3, 3]]}]})",
                               "f.json", ok, error))
      << error;
  EXPECT_EQ(ok.swipes[0].after, 30);
  EXPECT_EQ(ok.swipes[0].frames, 12);
  // The extra parentheses stop the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(ok.wrongCut[0].from, (Vec2{2, 2}));
}

TEST(CutToPeeValidator, SwipesBecomeStraightDragsSpacedByTheirWaits) {
  // After its two points each swipe gives its drag length in frames, then its wait: 20 and 0, then
  // 10 and 40. The script starts at frame 100, which puts the second drag at 166.
  auto lines = Lines(SwipeScript({{{0, 0}, {1, 1}, 20, 0}, {{2, 2}, {3, 1}, 10, 40}}, 100));
  ASSERT_EQ(lines.size(), 2u);
  json a = json::parse(lines[0]), b = json::parse(lines[1]);
  EXPECT_EQ(a["frame"], 100);
  EXPECT_EQ(a["type"], "drag");
  EXPECT_EQ(a["space"], "world");
  EXPECT_EQ(a["frames"], 20);
  EXPECT_FALSE(a.contains("via")) << "a swipe is straight";
  // The first is released at 121; 5 frames' gap and 40 of waiting.
  EXPECT_EQ(b["frame"], 100 + 20 + 1 + 5 + 40);
  EXPECT_EQ(b["to"], json::array({3.0, 1.0}));
}

}  // namespace
}  // namespace pt
