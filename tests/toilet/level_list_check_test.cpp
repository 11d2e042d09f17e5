// The content check of the level list: order, count, and templates of the
// modes whose level folder is in content.
#include <gtest/gtest.h>

#include "app/Modules.h"
#include "engine/content/ContentCheck.h"
#include "engine/object/App.h"
#include "tests/support/TempDir.h"
#include "toilet/manager/LevelConfig.h"

namespace pt::toilet {
namespace {

// Builds a list with levels 1 to count in order, all sharing one mode and template, so that a
// single template file can satisfy the whole list.
std::string List(int count, int mode, int templ) {
  LevelConfig c;
  for (int n = 1; n <= count; ++n) c.levels.push_back({n, mode, templ});
  return LevelConfigToJson(c);
}

// Runs the content check on a throwaway content folder holding only the list and the named
// templates. Writing a template also creates its mode's folder, which is what turns the template
// check on for that mode.
std::vector<std::string> Check(const std::string& list, const std::vector<std::string>& templates) {
  test::TempDir dir;
  dir.Write("Data/Toilet/LevelDatas.json", list);
  for (auto& t : templates) dir.Write(t + ".json", R"({"name": "L"})");
  AppConfig c;
  c.contentDir = dir.str();
  c.logToStderr = false;
  App app(c);
  InstallModules(app);
  std::vector<std::string> out;
  for (auto& e : CheckContent(app).errors) out.push_back(e.path + ": " + e.reason);
  return out;
}

TEST(LevelListCheck, TemplatesAreCheckedOnceTheirModeHasAFolder) {
  struct Case {
    const char* what;
    std::string list;
    std::vector<std::string> templates;
    std::vector<std::string> errors;
  };
  // Errors are compared whole and in order. Record paths count from 0, so the missing template of
  // level 2 is reported at /levels/1, and the wrong count comes after the record errors.
  const std::vector<Case> cases = {
      {"a mode without a folder yet", List(53, 1, 3), {}, {}},
      {"every template there", List(53, 0, 2), {"Levels/DrawToPee/Level2"}, {}},
      {"the folder there, one template missing",
       R"({"levels": [{"level": 1, "mode": 0, "template": 1}, {"level": 2, "mode": 0, "template": 9}]})",
       {"Levels/DrawToPee/Level1"},
       {"/levels/1/template: missing level template \"Levels/DrawToPee/Level9\"",
        "/levels: expected 53 level records, found 2"}},
      {"out of order", R"({"levels": [{"level": 2, "mode": 2, "template": 1}]})", {},
       {"/levels/0/level: records must be in level order: expected 1", "/levels: expected 53 level records, found 1"}},
  };
  for (auto& c : cases) EXPECT_EQ(Check(c.list, c.templates), c.errors) << c.what;
}

}  // namespace
}  // namespace pt::toilet
