// --validate-levels Dog: the shipped dog levels, and copies of the content in
// which a level's solution no longer proves what it should (a losing stroke
// that wins, stars that differ, a stroke that ends nothing), and solution
// files with faults.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/LevelValidator.h"
#include "dog/play/Solution2.h"
#include "tests/support/LevelFiles.h"
#include "tests/support/TempDir.h"

namespace pt {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::Lines;

// Three jobs run the levels, yet the report is expected in level order, so line n - 1 belongs to
// level n.
TEST(DogValidator, TheShippedLevelsPassWithTheirStars) {
  std::ostringstream out;
  EXPECT_EQ(ValidateLevels(PT_CONTENT_DIR, "Dog", out, {.jobs = 3}), 0) << out.str();
  auto lines = Lines(out.str());
  // Eight level lines and the closing summary make nine. This has to be an ASSERT, because the
  // loop below indexes the lines.
  ASSERT_EQ(lines.size(), 9u) << out.str();
  for (int n = 1; n <= 8; ++n) {
    const std::string& l = lines[static_cast<std::size_t>(n - 1)];
    // rfind with position 0 can match only at the start, so this is a prefix test: the line may go
    // on with more text after the stars.
    EXPECT_EQ(l.rfind("Dog/Level" + std::to_string(n) + ": ok, won with 3 stars", 0), 0u) << l;
    EXPECT_NE(l.find("the losing stroke lost"), std::string::npos) << l;
  }
  EXPECT_EQ(lines.back(), "level validation: 8 passed, 0 failed");
}

// A copy of the content with dog level 1 only, its solution changed by `edit`.
struct Copy {
  // Each Copy owns its own temporary folder, so an edit made for one case cannot leak into the
  // next or into the shipped content.
  test::TempDir dir;
  Copy() {
    fs::copy(PT_CONTENT_DIR, dir.path(), fs::copy_options::recursive);
    for (int n : {2, 3}) fs::remove(dir.path() / "Level" / ("Level" + std::to_string(n) + ".json"));
  }
  json Read(const std::string& rel) {
    std::ifstream in(dir.path() / rel);
    return json::parse(in);
  }
  void Write(const std::string& rel, const json& j) { dir.Write(rel, j.dump(1)); }
  // Checks the exit code and hands back the report. The check is an EXPECT, so a wrong code still
  // lets the caller compare the text.
  std::string Validate(int expectedCode) {
    std::ostringstream out;
    EXPECT_EQ(ValidateLevels(dir.str(), "Dog", out), expectedCode) << out.str();
    return out.str();
  }
};

TEST(DogValidator, FailsSolutionsThatNoLongerProveTheLevel) {
  const std::string file = "Solutions/Dog/Level1.json";
  struct Case {
    const char* what;
    std::function<void(json&)> edit;
    // The start of the reason expected after "FAIL "; find lets the report line carry more text
    // behind it.
    const char* failure;
  } cases[] = {
      {"the losing stroke is the winning one", [](json& s) { s["lose"] = s["win"]; }, "the losing stroke won the level"},
      {"the stars asked are not the stars earned", [](json& s) { s["stars"] = 2; },
       "the winning stroke earned 3 stars with 3.20 of 5.60 ink, not 2"},
      {"the winning stroke is too short", [](json& s) { s["win"] = s["lose"]; }, "the winning stroke lost the level"},
      {"the losing stroke is another bridge", [](json& s) { s["lose"]["points"] = {{-1.8, -1.35}, {1.8, -1.35}}; },
       "the losing stroke won the level"},
      {"the winning stroke is drawn in the ledge, away from the pit",
       [](json& s) { s["win"]["points"] = {{-2.0, -2.5}, {-1.4, -2.5}}; }, "the winning stroke lost the level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made inside the loop so that every case starts from the unedited solution.
    Copy copy;
    json s = copy.Read(file);
    c.edit(s);
    copy.Write(file, s);
    std::string out = copy.Validate(1);
    EXPECT_NE(out.find(std::string("Dog/Level1: FAIL ") + c.failure), std::string::npos) << out;
  }
  // With the solution file gone the level must fail rather than be skipped, so the exit code is 1
  // here too.
  Copy missing;
  fs::remove(missing.dir.path() / file);
  EXPECT_NE(missing.Validate(1).find("Dog/Level1: FAIL no solution file"), std::string::npos);
}

// Every text holds a single fault, so the expected error does not depend on the order in which the
// parser checks fields. Errors read as file name, path of the field, then the problem; list
// positions count from 0, so the short second point is win.points[1].
TEST(DogValidator, SolutionFileFaultsNameTheField) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"[1, 2]", "f.json: not a JSON object"},
      {R"({"stars": 3, "lose": {"points": [[0, 0], [1, 0]]}})", "f.json: win: missing"},
      {R"({"win": {"points": [[0, 0], [1, 0]]}, "stars": 3})", "f.json: lose: missing"},
      {R"({"win": {"points": [[0, 0]]}, "stars": 3, "lose": {"points": [[0, 0], [1, 0]]}})",
       "f.json: win.points: a stroke needs two or more points"},
      {R"({"win": {"points": [[0, 0], [1]]}, "stars": 3, "lose": {"points": [[0, 0], [1, 0]]}})",
       "f.json: win.points[1]: expected [x, y]"},
      {R"({"win": {"points": [[0, 0], [1, 0]], "frames": 0}, "stars": 3, "lose": {"points": [[0, 0], [1, 0]]}})",
       "f.json: win.frames: expected a whole number from 1 to 10000"},
      {R"({"win": {"points": [[0, 0], [1, 0]]}, "stars": 4, "lose": {"points": [[0, 0], [1, 0]]}})",
       "f.json: stars: expected a whole number from 0 to 3"},
      {R"({"win": {"points": [[0, 0], [1, 0]]}, "lose": {"points": [[0, 0], [1, 0]]}})", "f.json: stars: missing"},
  };
  for (const Case& c : cases) {
    dog::DogSolution s;
    std::string error;
    EXPECT_FALSE(dog::ParseDogSolution(c.text, "f.json", s, error)) << c.text;
    // Compared whole, not by find: a change in the wording or in the field path breaks the test.
    EXPECT_EQ(error, c.error) << c.text;
  }
  // The accepted case gives frames to the win stroke only, so one parse shows both a value that
  // was read, 12, and the value used when the field is left out.
  dog::DogSolution s;
  std::string error;
  ASSERT_TRUE(dog::ParseDogSolution(
      R"({"win": {"points": [[0, 0], [1, 0], [2, 1]], "frames": 12}, "stars": 2, "lose": {"points": [[0, 0], [1, 0]]}})",
      "f.json", s, error))
      << error;
  EXPECT_EQ(s.win.points.size(), 3u);
  EXPECT_EQ(s.win.frames, 12);
  EXPECT_EQ(s.lose.frames, 40) << "the default";
  EXPECT_EQ(s.stars, 2);
}

}  // namespace
}  // namespace pt
