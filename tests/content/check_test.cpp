// The content check: each kind of fault is reported with its file, its JSON
// path and a reason, and nothing crashes whatever a file holds.
#include <gtest/gtest.h>

#include "engine/content/ContentCheck.h"
#include "engine/ui/UIEvent.h"
#include "tests/content/Fixture.h"

namespace pt {
namespace {

// A component whose data names things that code registers: a button's calls,
// a scene, a bus event, a preference key.
struct Caller : Component {
  UIEvent onClick;
  SceneNameRef scene;
  EventNameRef event;
  PrefKeyRef key;
};

// What a game registers at install time, on the fixture's App.
void AddNamedThings(ContentFixture& f) {
  // The strings are what the JSON must spell. The type name also turns up in the expected reasons,
  // as in "none of its components (Caller, AllKinds)".
  f.app->GetService<ComponentRegistry>()
      .Register<Caller>("Caller")
      .Field("onClick", &Caller::onClick)
      .Field("scene", &Caller::scene)
      .Field("event", &Caller::event)
      .Field("key", &Caller::key);
  auto& names = f.app->GetService<KnownNames>();
  // Names match whole: the faults below use "LoadLevel" and "coin", which are near these two but
  // must still be refused.
  names.Add(kBusEventNames, "LoadLevel5");
  names.Add(kPrefKeyNames, "coin2");
  // A prefix stands for a family of keys ending in a number: "level_fail_12" passes,
  // "level_fail_x" does not.
  names.AddPrefix(kPrefKeyNames, "level_fail_");
  // The scene table is checked too, so a test that calls this must write Props/Box.json before
  // CheckContent, or the scene's missing template adds an error of its own.
  f.app->scenes().AddScene(0, "Hub", "Props/Box");
}

// One faulty file and the error it must give. The path steps through keys and list indexes: the
// "x" in "numbers": [1, "x"] of the first component is at /components/0/numbers/1. It is empty
// when the file as a whole is at fault, as with invalid JSON.
struct Case {
  const char* name;
  const char* json;
  const char* path;    // expected JSON path of the error
  const char* reason;  // a part of the expected reason
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CheckCase : public ::testing::TestWithParam<Case> {};

// Each case gets a fresh folder and App, so no file or registered name carries over from one case
// to the next.
TEST_P(CheckCase, ReportsFilePathAndReason) {
  const Case& c = GetParam();
  ContentFixture f;
  AddNamedThings(f);
  // Box and Knob are sound templates that the cases refer to: Box is the base for the override
  // faults, and Knob puts an object, Grip, one level inside a nested template.
  f.dir.Write("Props/Box.json", R"({"components": [{"type": "Target"}]})");
  f.dir.Write("Props/Knob.json", R"({"children": [{"name": "Grip", "components": [{"type": "Target"}]}]})");
  // The name is fixed because the self inclusion case refers to "@Levels/Bad". The returned path
  // is kept to compare with the file named in the error.
  std::string file = f.dir.Write("Levels/Bad.json", c.json);
  ContentReport report = CheckContent(*f.app);
  // Stops the case here when nothing was reported.
  ASSERT_FALSE(report.errors.empty()) << c.name;
  // One error must match in file, path and reason together. Others may stand beside it, since a
  // single fault can lead to more than one report.
  bool found = false;
  for (auto& e : report.errors)
    if (e.file == file && e.path == c.path && e.reason.find(c.reason) != std::string::npos) found = true;
  // Gathers all the errors, so a failed match shows what was reported instead.
  std::string all;
  for (auto& e : report.errors) all += e.ToString() + "\n";
  EXPECT_TRUE(found) << c.name << ":\n" << all;
}

// A wrong length is reported at the list itself, a wrong item at its index: "triple": [1, 2] gives
// /components/0/triple, but [1, 2, "x"] gives /components/0/triple/2. A mask is the exception, as
// its unknown layer is reported at the mask and not at the item. In /overrides//AllKinds the empty
// step is the key "", which stands for the template's top object.
INSTANTIATE_TEST_SUITE_P(
    Faults, CheckCase,
    ::testing::Values(
        Case{"unknown component", R"({"components": [{"type": "Nope"}]})", "/components/0/type", "unknown component \"Nope\""},
        Case{"unknown field", R"({"components": [{"type": "AllKinds", "colr": 1}]})", "/components/0/colr", "unknown field \"colr\" of AllKinds"},
        Case{"wrong type", R"({"components": [{"type": "AllKinds", "count": "seven"}]})", "/components/0/count", "expected an integer"},
        Case{"fractional integer", R"({"components": [{"type": "AllKinds", "count": 1.5}]})", "/components/0/count", "expected an integer"},
        Case{"bad enum name", R"({"components": [{"type": "AllKinds", "flavour": "Salty"}]})", "/components/0/flavour", "one of: Sweet, Sour, Bitter"},
        Case{"bad enum value", R"({"components": [{"type": "AllKinds", "flavour": 3}]})", "/components/0/flavour", "no value 3"},
        Case{"bad colour", R"({"components": [{"type": "AllKinds", "tint": "#12"}]})", "/components/0/tint", "bad colour"},
        Case{"bad vector", R"({"components": [{"type": "AllKinds", "offset": [1]}]})", "/components/0/offset", "expected [x, y]"},
        Case{"bad list item", R"({"components": [{"type": "AllKinds", "numbers": [1, "x"]}]})", "/components/0/numbers/1", "expected an integer"},
        Case{"short fixed list", R"({"components": [{"type": "AllKinds", "triple": [1, 2]}]})", "/components/0/triple", "expected a list of 3, got 2 values"},
        Case{"long fixed list", R"({"components": [{"type": "AllKinds", "triple": [1, 2, 3, 4]}]})", "/components/0/triple", "expected a list of 3, got 4"},
        Case{"bad fixed list item", R"({"components": [{"type": "AllKinds", "triple": [1, 2, "x"]}]})", "/components/0/triple/2", "expected an integer"},
        Case{"dangling reference", R"({"components": [{"type": "AllKinds", "other": "#Body/Foot"}]})", "/components/0/other", "dangling reference"},
        Case{"reference lacks component", R"({"components": [{"type": "AllKinds", "target": "#B"}], "children": [{"name": "B"}]})", "/components/0/target", "lacks the referenced component"},
        Case{"missing resource", R"({"components": [{"type": "AllKinds", "sprite": "@Sprites/none"}]})", "/components/0/sprite", "missing sprite resource"},
        Case{"resource without @", R"({"components": [{"type": "AllKinds", "sprite": "Sprites/dot"}]})", "/components/0/sprite", "start with '@'"},
        Case{"unknown layer", R"({"layer": "Lava"})", "/layer", "unknown layer \"Lava\""},
        Case{"unknown mask layer", R"({"components": [{"type": "AllKinds", "mask": ["Lava"]}]})", "/components/0/mask", "unknown layer"},
        Case{"unknown object field", R"({"nmae": "x"})", "/nmae", "unknown field \"nmae\""},
        Case{"unknown transform field", R"({"transform": {"pos": [1, 2]}})", "/transform/pos", "unknown transform field"},
        Case{"children not a list", R"({"children": {}})", "/children", "expected a list"},
        Case{"missing nested template", R"({"children": [{"template": "@Props/Gone"}]})", "/children/0/template", "missing template"},
        Case{"override of missing child", R"({"template": "@Props/Box", "overrides": {"Lid": {"active": false}}})", "/overrides/Lid", "no object \"Lid\""},
        Case{"override of missing component", R"({"template": "@Props/Box", "overrides": {"": {"AllKinds": {}}}})", "/overrides//AllKinds", "no component \"AllKinds\""},
        Case{"self inclusion", R"({"template": "@Levels/Bad"})", "/template", "includes itself"},
        // A call goes to the components of its target object, not of the button's.
        Case{"unknown method", R"({"components": [{"type": "Caller", "onClick": [{"target": "#", "method": "Pok"}]}, {"type": "AllKinds"}]})", "/components/0/onClick/0/method", "unknown method \"Pok\" on \"#\": none of its components (Caller, AllKinds)"},
        Case{"method of another object", R"({"components": [{"type": "Caller", "onClick": [{"target": "#B", "method": "Poke"}]}, {"type": "AllKinds"}], "children": [{"name": "B", "components": [{"type": "Target"}]}]})", "/components/0/onClick/0/method", "unknown method \"Poke\" on \"#B\""},
        Case{"method inside a nested template", R"({"children": [{"name": "K", "template": "@Props/Knob"}], "components": [{"type": "Caller", "onClick": [{"target": "#K/Grip", "method": "Poke"}]}]})", "/components/0/onClick/0/method", "unknown method \"Poke\" on \"#K/Grip\": none of its components (Target)"},
        Case{"unknown scene", R"({"components": [{"type": "Caller", "scene": "Hubb"}]})", "/components/0/scene", "unknown scene \"Hubb\""},
        Case{"unknown bus event", R"({"components": [{"type": "Caller", "event": "LoadLevel"}]})", "/components/0/event", "unknown bus event \"LoadLevel\""},
        Case{"unknown preference key", R"({"components": [{"type": "Caller", "key": "coin"}]})", "/components/0/key", "unknown preference key \"coin\""},
        Case{"prefix without a number", R"({"components": [{"type": "Caller", "key": "level_fail_x"}]})", "/components/0/key", "unknown preference key \"level_fail_x\""},
        Case{"unknown template path", R"({"components": [{"type": "AllKinds", "prefab": "@Props/Boxx"}]})", "/components/0/prefab", "missing template resource \"Props/Boxx\""},
        Case{"not JSON", "{\"name\": ", "", "invalid JSON"},
        Case{"too deep", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]", "", "nested deeper"},
        Case{"not an object", "[1, 2]", "", "expected an object"}),
    [](const ::testing::TestParamInfo<Case>& i) {
      // GoogleTest accepts only letters, digits and underscores in these names, and they must be
      // unique. "unknown component" becomes "unknown_component", so two case names that differ
      // only in punctuation would clash.
      std::string n = i.param.name;
      // The cast is needed because std::isalnum is undefined for negative values, which a plain
      // char can hold.
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// Starts from a folder without faults and then adds one bad scene, so the second report can only
// differ by that scene.
TEST(ContentCheck, CleanFolderAndDataCheckersAndSceneTable) {
  ContentFixture f;
  f.dir.Write("Levels/Good.json", R"({"components": [{"type": "Target", "hits": 1}]})");
  // As a template this would fail, since "not" is no field of an object. It has to pass because
  // the checker added below takes the files under Data/.
  f.dir.Write("Data/list.json", R"({"not": "a template"})");
  auto& checkers = f.app->GetService<ContentCheckers>();
  int seen = 0;
  // The checker gets the resource name, which is the path without its extension. It adds nothing
  // to the error list, so the file counts as clean. It holds seen by reference and runs again in
  // the second check, so seen must live as long as the checks do.
  checkers.Add("Data/", ".json", [&](App&, const std::string&, const std::string& res, std::vector<ContentError>&) {
    EXPECT_EQ(res, "Data/list");
    ++seen;
  });
  ContentReport clean = CheckContent(*f.app);
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(clean.errors.empty()) << clean.errors.front().ToString();
  // Compared before the second CheckContent, which would call the checker again and raise the
  // count.
  EXPECT_EQ(seen, 1);
  // The template path names a file that was never written. Registering the scene is accepted, and
  // the fault shows up only in the check.
  f.app->scenes().AddScene(0, "Missing", "Scenes/Missing");
  ContentReport missing = CheckContent(*f.app);
  // Exactly one error: the files that passed before still pass. The assertion also guards the
  // index below.
  ASSERT_EQ(missing.errors.size(), 1u);
  EXPECT_NE(missing.errors[0].reason.find("Scenes/Missing"), std::string::npos);
}

TEST(ContentCheck, NamesThatCodeRegistersPass) {
  // Every kind of name spelt right, a call reaching into a nested template,
  // and the empty names that mean "none".
  ContentFixture f;
  // Registers Caller as well, which the Instantiate call further down needs in order to build it.
  AddNamedThings(f);
  // Needed twice: by the prefab field below and by the "Hub" scene that AddNamedThings registers.
  f.dir.Write("Props/Box.json", R"({"components": [{"type": "Target"}]})");
  f.dir.Write("Props/Lever.json", R"({"children": [{"name": "Grip", "components": [{"type": "AllKinds"}]}]})");
  // The target "#L/Grip" goes from this object to its child L, built from Lever, and on to Grip
  // inside that template. The target "#" is the object itself, where Poke is found on AllKinds,
  // the component next to Caller.
  f.dir.Write("Levels/Good.json", R"({
    "components": [{"type": "Caller", "scene": "Hub", "event": "LoadLevel5", "key": "level_fail_12",
                    "onClick": [{"target": "#L/Grip", "method": "Poke"}, {"target": "#", "method": "Poke"}]},
                   {"type": "AllKinds", "prefab": "@Props/Box"}],
    "children": [{"name": "L", "template": "@Props/Lever"},
                 {"name": "E", "components": [{"type": "Caller", "scene": "", "event": null, "key": "coin2"}]}]})");
  ContentReport r = CheckContent(*f.app);
  std::string all;
  for (auto& e : r.errors) all += e.ToString() + "\n";
  EXPECT_TRUE(r.errors.empty()) << all;
  // The call that was checked also works: it reaches the nested object's component.
  GameObject* go = Instantiate(*f.app, "Levels/Good");
  // Stops before the pointer is used if the template could not be built.
  ASSERT_NE(go, nullptr);
  // Runs both calls of the list, one for each target.
  go->GetComponent<Caller>()->onClick.Invoke();
  // Exactly 1 on each object: neither call is lost, run twice or sent to the other object's
  // AllKinds.
  EXPECT_EQ(go->transform()->Find("L/Grip")->gameObject()->GetComponent<AllKinds>()->pokes, 1);
  EXPECT_EQ(go->GetComponent<AllKinds>()->pokes, 1);
}

TEST(ContentCheck, GarbageNeverCrashes) {
  // Random bytes and JSON of the wrong shapes in every slot.
  ContentFixture f;
  // The order matters, because the files are numbered by it: f0 to f3 hold no JSON object at all,
  // while f4 to f7 are objects with wrong values inside. Keep new bodies in the matching group.
  const char* bodies[] = {"\xff\xfe\x00garbage", "null", "\"text\"", "42",
                          R"({"components": null, "children": [null, 3, "x"], "transform": []})",
                          R"({"components": [{"type": 5}, {}, [], {"type": "AllKinds", "group": [1, null, "#"]}]})",
                          R"({"template": 3, "overrides": []})",
                          R"({"transform": {"position": [1, "a"], "rotation": "x", "scale": [null]}})"};
  int i = 0;
  for (auto* b : bodies) f.dir.Write("G/f" + std::to_string(i++) + ".json", b);
  ContentReport r = CheckContent(*f.app);
  // There are eight bodies, so at least eight errors are expected over the whole folder. It is a
  // lower bound because one file can hold several faults.
  EXPECT_GE(r.errors.size(), 8u);
  // Without an object at the top there is nothing to build, so the result is null and not an empty
  // GameObject.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Instantiate(*f.app, "G/f" + std::to_string(k)), nullptr);
  // Files that are partly wrong still build what they can.
  EXPECT_NE(Instantiate(*f.app, "G/f4"), nullptr);
  // Here one usable AllKinds entry stands among broken ones, and its group list mixes a number and
  // a null with the valid "#".
  EXPECT_NE(Instantiate(*f.app, "G/f5"), nullptr);
}

}  // namespace
}  // namespace pt
