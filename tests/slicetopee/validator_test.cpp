// --validate-levels for SliceToPee: the shipped levels, levels that win
// without the right dig, and solution files with faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/LevelValidator.h"
#include "app/Scenes.h"
#include "engine/content/ContentCheck.h"
#include "tests/support/GameApp.h"
#include "tests/support/LevelFiles.h"
#include "tests/support/TempDir.h"

namespace pt {
namespace {

using test::Lines;
using test::ShippedTemplates;

namespace fs = std::filesystem;
using nlohmann::json;

// Needs a report in template order: line i is matched to shipped[i], and one summary line closes
// it, which is why shipped.size() + 1 lines are expected.
TEST(SliceToPeeValidator, TheShippedLevelsPassWithEveryCharacterAtAGoal) {
  std::ostringstream out;
  // Four jobs are asked for here, so the checks below also hold the report to template order when
  // levels are checked in parallel.
  EXPECT_EQ(ValidateLevels(PT_CONTENT_DIR, "SliceToPee", out, {.jobs = 4}), 0) << out.str();
  auto lines = Lines(out.str());
  const std::vector<int> shipped = ShippedTemplates("SliceToPee");
  ASSERT_GE(shipped.size(), 1u);
  // Fatal, because the loop indexes lines by the shipped count and would read past the end of a
  // shorter report.
  ASSERT_EQ(lines.size(), shipped.size() + 1) << out.str();
  for (std::size_t i = 0; i < shipped.size(); ++i) {
    const std::string& l = lines[i];
    // rfind with position 0 can match only at the start, so a result of 0 means the line begins
    // with this text; the frame count after it is left free.
    EXPECT_EQ(l.rfind("SliceToPee/Level" + std::to_string(shipped[i]) + ": ok, won after", 0), 0u) << l;
    EXPECT_NE(l.find("no dig lost after"), std::string::npos) << l;
    EXPECT_NE(l.find("the wrong dig lost after"), std::string::npos) << l;
  }
  EXPECT_NE(lines[0].find("(1 character)"), std::string::npos) << lines[0];
  EXPECT_EQ(lines.back(), "level validation: " + std::to_string(shipped.size()) + " passed, 0 failed");
}

// A copy of the content with SliceToPee level 1 only, edited by a case.
struct Copy {
  // Owns the folder: the edited content is deleted when the Copy goes out of scope, so no case
  // sees another's edits.
  test::TempDir dir;
  Copy() {
    fs::copy(PT_CONTENT_DIR, dir.path(), fs::copy_options::recursive);
    // The numbers come from the shipped folder, not from this copy, so nothing is removed from a
    // directory while it is being listed. Only level files go; the solutions of the other levels
    // stay.
    for (int n : ShippedTemplates("SliceToPee"))
      if (n != 1) fs::remove(dir.path() / "Levels/SliceToPee" / ("Level" + std::to_string(n) + ".json"));
  }
  // Throws on a missing or malformed file, as json::parse does at the end of an empty stream.
  json Read(const std::string& rel) {
    std::ifstream in(dir.path() / rel);
    return json::parse(in);
  }
  void Write(const std::string& rel, const json& j) { dir.Write(rel, j.dump(1)); }
  // A wrong exit code is recorded without stopping, so the caller still gets the report to search.
  std::string Validate(int expectedCode) {
    std::ostringstream out;
    EXPECT_EQ(ValidateLevels(dir.str(), "SliceToPee", out), expectedCode) << out.str();
    return out.str();
  }
};

// Searches direct children only. The pointer leads into `level`, so an edit through it changes
// that document, but adding to "children" may invalidate it.
json* Child(json& level, const std::string& name) {
  for (auto& c : level["children"])
    if (c.value("name", "") == name) return &c;
  ADD_FAILURE() << "no child " << name;
  return nullptr;
}

TEST(SliceToPeeValidator, FailsLevelsThatTheWrongDigOrNoDigWinsAndDigsThatMiss) {
  const std::string solution = "Solutions/SliceToPee/Level1.json", level = "Levels/SliceToPee/Level1.json";
  // One edit for each way to fail, with the text the report must then contain. The edits capture
  // the two paths by reference, so they must run inside this test.
  struct Case {
    const char* what;
    std::function<void(Copy&)> edit;
    const char* failure;
  } cases[] = {
      {"the wrong dig is the right one",
       [&](Copy& c) {
         json s = c.Read(solution);
         // The winning digs are replayed as the wrong ones, so the play that has to lose wins.
         s["wrongDig"] = s["digs"];
         c.Write(solution, s);
       },
       "the wrong dig won the level"},
      {"the toilet stands at the boy's feet on the ledge",
       [&](Copy& c) {
         json l = c.Read(level);
         (*Child(l, "Toilet"))["transform"]["position"] = {-1.8, 1.56};
         c.Write(level, l);
       },
       // Held in place until the first dig, he is already in the toilet's
       // trigger: the level ends without a finger.
       "no dig won the level"},
      {"the digs only scrape the top of the earth",
       [&](Copy& c) {
         json s = c.Read(solution);
         // The reverse swap: digs known to lose stand in for the solution.
         s["digs"] = s["wrongDig"];
         c.Write(solution, s);
       },
       "the digs lost the level"},
      {"a girl waits on the ledge for a toilet she cannot use",
       [&](Copy& c) {
         json l = c.Read(level);
         l["children"].push_back({{"name", "Girl"}, {"template", "@Props/SliceToPee/Girl"},
                                  {"transform", {{"position", {-2.3, 1.7}}}}});
         // The new child must also be listed as a starting character, by "#" and its name. The
         // expected loss shows that the boy reaching his goal is not enough once a second
         // character is listed.
         l["components"][0]["characterStarts"].push_back("#Girl");
         c.Write(level, l);
       },
       "the digs lost the level"},
      {"no solution file",
       [&](Copy& c) { fs::remove(c.dir.path() / solution); },
       "no solution file"},
      {"a malformed solution names the file and the field",
       [&](Copy& c) { c.dir.Write(solution, R"({"digs": [{"points": []}], "wrongDig": []})"); },
       "Level1.json: digs[0].points: expected a list of one point [x, y] or more"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case, made before the edit and validated after it.
    Copy copy;
    c.edit(copy);
    std::string out = copy.Validate(1);
    EXPECT_NE(out.find(std::string("SliceToPee/Level1: FAIL ")), std::string::npos) << out;
    EXPECT_NE(out.find(c.failure), std::string::npos) << out;
  }
}

TEST(SliceToPeeValidator, SolutionFileFaultsNameTheField) {
  // Each text is matched to one whole message, so the order of checks counts too: with a bad
  // digs[0] and an empty wrongDig, the fault in digs is the one reported.
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"[1, 2]", "f.json: not a JSON object"},
      {R"({"digs": [{"points": [[0, 0]]}]})", "f.json: wrongDig: missing"},
      {R"({"wrongDig": []})", "f.json: digs: missing"},
      {R"({"digs": {}, "wrongDig": []})", "f.json: digs: expected a list of digs"},
      {R"({"digs": [], "wrongDig": [{"points": [[0, 0]]}]})", "f.json: digs: a level is won by one dig or more"},
      {R"({"digs": [{"points": [[0, 0]]}], "wrongDig": []})", "f.json: wrongDig: one dig or more that must lose"},
      {R"({"digs": [{"frames": 3}], "wrongDig": []})",
       "f.json: digs[0].points: expected a list of one point [x, y] or more"},
      {R"({"digs": [{"points": [[0, 0], [1, "a"]]}], "wrongDig": []})", "f.json: digs[0].points[1]: expected [x, y]"},
      {R"({"digs": [{"points": [[0, 0], [1, 1, 2]]}], "wrongDig": []})", "f.json: digs[0].points[1]: expected [x, y]"},
      {R"({"digs": [{"points": [[0, 0]], "after": -1}], "wrongDig": []})",
       "f.json: digs[0].after: expected a whole number from 0 to 10000"},
      {R"({"digs": [{"points": [[0, 0]]}], "wrongDig": [{"points": [[0, 0]], "frames": 0.5}]})",
       "f.json: wrongDig[0].frames: expected a whole number from 1 to 10000"},
  };
  for (const Case& c : cases) {
    SliceSolution s;
    std::string error;
    EXPECT_FALSE(ParseSliceSolution(c.text, "f.json", s, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  SliceSolution ok;
  std::string error;
  // The wrongDig entry leaves out "frames", so the last check below reads the default.
  ASSERT_TRUE(ParseSliceSolution(R"({"digs": [{"points": [[0, 0], [1, 1], [2, 0]], "after": 30, "frames": 12}],
                                     "wrongDig": [{"points": [[2, 2]]}]})",
                                 "f.json", ok, error))
      << error;
  ASSERT_EQ(ok.digs[0].points.size(), 3u);
  EXPECT_EQ(ok.digs[0].points[2], (Vec2{2, 0}));
  EXPECT_EQ(ok.digs[0].after, 30);
  EXPECT_EQ(ok.digs[0].frames, 12);
  EXPECT_EQ(ok.wrongDig[0].frames, 40) << "the default drag time";
}

// --check-content reads the solution files as dig lists, not as templates.
TEST(SliceToPeeValidator, TheContentCheckNamesTheFieldOfABadSolutionFile) {
  Copy copy;
  // Builds a new app on each call, so the second call reads the file written in between. The
  // errors are returned by value and outlive the app.
  auto check = [&] {
    auto app = test::MakeGameApp(copy.dir.str(), (copy.dir.path() / "data").string());
    InstallScenes(*app);
    return CheckContent(*app).errors;
  };
  // Keeps the counts to solution files, whatever else the content check reports.
  auto isSolution = [](const ContentError& e) { return e.file.find("Solutions/SliceToPee/") != std::string::npos; };
  auto clean = check();
  EXPECT_EQ(std::count_if(clean.begin(), clean.end(), isSolution), 0);
  copy.dir.Write("Solutions/SliceToPee/Level1.json", R"({"digs": [{"points": [[0, "x"]]}], "wrongDig": []})");
  auto errors = check();
  // Must be exactly one: the next line dereferences what find_if returns, which would be the end
  // of the list if nothing matched.
  ASSERT_EQ(std::count_if(errors.begin(), errors.end(), isSolution), 1);
  const ContentError& e = *std::find_if(errors.begin(), errors.end(), isSolution);
  EXPECT_EQ(fs::path(e.file).filename(), "Level1.json");
  // The parser's message arrives split here: the field as a path with a leading slash, the reason
  // on its own.
  EXPECT_EQ(e.path, "/digs[0].points[0]");
  EXPECT_EQ(e.reason, "expected [x, y]");
}

TEST(SliceToPeeValidator, DigsBecomeWorldDragsThroughTheirPointsSpacedByTheirWaits) {
  // Each dig is given as points, frames, wait; the final 100 is the frame the script starts from.
  auto lines = Lines(DigScript({{{{0, 0}, {1, 1}, {2, 0}}, 20, 0}, {{{3, 3}}, 10, 40}}, 100));
  ASSERT_EQ(lines.size(), 2u);
  json a = json::parse(lines[0]), b = json::parse(lines[1]);
  EXPECT_EQ(a["frame"], 100);
  EXPECT_EQ(a["type"], "drag");
  EXPECT_EQ(a["space"], "world") << "the finger stays on the world point while the camera moves";
  EXPECT_EQ(a["frames"], 20);
  // Only the inner points go into "via"; the last one becomes "to".
  EXPECT_EQ(a["via"], json::array({json::array({1.0, 1.0})}));
  EXPECT_EQ(a["to"], json::array({2.0, 0.0}));
  // The first is released at 121; 5 frames' gap and 40 of waiting. One point: held still.
  EXPECT_EQ(b["frame"], 100 + 20 + 1 + 5 + 40);
  EXPECT_EQ(b["from"], b["to"]);
  EXPECT_FALSE(b.contains("via"));
}

}  // namespace
}  // namespace pt
