// Readers of outside files, fed thousands of damaged variants of good files:
// they must answer with an error or a result, never crash or hang (the
// sanitizer build turns any memory fault into a failure).
#include <gtest/gtest.h>

#include <random>

#include "engine/content/ContentCheck.h"
#include "engine/input/InputScript.h"
#include "tests/content/Fixture.h"

namespace pt {
namespace {

// One damaged copy of `seed`: a few byte flips, insertions, deletions and
// duplicated stretches, chosen by a fixed generator so failures repeat.
std::string Mutate(const std::string& seed, std::mt19937& rng) {
  std::string s = seed;
  // Mostly characters that mean something in JSON, so that many edits change the structure and not
  // just the text. The zero byte is written inside the string and is picked too; the - 1 below
  // leaves out only the closing one.
  static const char kBytes[] = "{}[]\":,#@/0123456789.-eE \\ntrufalsn\x00\xff";
  int edits = 1 + static_cast<int>(rng() % 6);
  // Stops once everything is deleted, because a remainder by a size of zero is undefined.
  for (int i = 0; i < edits && !s.empty(); ++i) {
    std::size_t at = rng() % s.size();
    switch (rng() % 4) {
      case 0: s[at] = kBytes[rng() % (sizeof(kBytes) - 1)]; break;
      case 1: s.insert(at, 1, kBytes[rng() % (sizeof(kBytes) - 1)]); break;
      // Removes one to eight bytes; erase stops at the end of the string if fewer are left.
      case 2: s.erase(at, 1 + rng() % 8); break;
      case 3: {
        std::size_t len = 1 + rng() % 24;
        // substr makes a copy first and cuts it at the end of the string, so inserting a string
        // into itself is fine here.
        s.insert(at, s.substr(rng() % s.size(), len));
        break;
      }
    }
  }
  return s;
}

constexpr int kRounds = 1500;

TEST(Mutations, TemplatesNeverCrashTheLoaderOrTheBuilder) {
  const std::string seed = R"({
    "name": "Root", "tag": "Player", "layer": "Player",
    "transform": {"position": [1, 2], "rotation": 30, "scale": [2, 2]},
    "components": [{"type": "AllKinds", "count": 7, "speed": 2.5, "on": true, "label": "关卡",
      "flavour": "Bitter", "offset": [1, -1], "spot": [1, 2, 3], "tint": "#FF800080", "numbers": [1, 2, 3],
      "other": "#Body/Hand", "anchor": "#Body", "target": "#Body/Hand", "group": ["#", "#Body"],
      "sprite": "@Sprites/dot", "mask": ["Player"], "size": 4}],
    "children": [{"name": "Body", "children": [{"name": "Hand", "components": [{"type": "Target", "hits": 2}]}]},
                 {"name": "Nested", "template": "@Props/Box", "overrides": {"": {"Target": {"hits": 3}}}}]
  })";
  ContentFixture f;
  f.dir.Write("Props/Box.json", R"({"components": [{"type": "Target"}]})");
  // A fixed seed gives the same mutants in every run.
  std::mt19937 rng(20261224);
  int built = 0;
  for (int i = 0; i < kRounds; ++i) {
    std::string text = Mutate(seed, rng);
    json doc;
    std::string err;
    // Text that no longer parses ends here; the compiler and builder only get documents that are
    // still objects.
    if (!ParseJson(text, doc, err) || !doc.is_object()) continue;
    std::vector<ContentError> errors;
    TemplateCompileContext ctx{&f.res(), &errors, {}};
    Template t = CompileTemplate(doc, "mutant.json", "Mutant", ctx);
    for (auto& e : errors) ASSERT_FALSE(e.reason.empty());
    // Null is an accepted answer. What was built is destroyed again, so damaged objects go through
    // that path too.
    if (GameObject* go = InstantiateTemplate(*f.app, t)) {
      ++built;
      f.app->Destroy(go);
    }
    if (i % 50 == 0) f.app->RunFrames(1);
  }
  f.app->RunFrames(1);
  // More than 75 of the 1500 must be built, or the loop would mostly be testing the parser.
  EXPECT_GT(built, kRounds / 20) << "the mutations should leave many files readable";
}

TEST(Mutations, InputScriptsAreRefusedOrPlayed) {
  const std::string seed =
      "{\"frame\": 1, \"type\": \"tap\", \"pos\": [0.5, 0.5]}\n"
      "{\"frame\": 3, \"type\": \"drag\", \"from\": [0, 0], \"to\": [1, 1], \"via\": [[0.5, 0.2]], \"frames\": 4}\n"
      "{\"frame\": 9, \"type\": \"key\", \"key\": \"Escape\"}\n"
      "{\"frame\": 10, \"type\": \"finger_down\", \"finger\": 2, \"pos\": [10, 10], \"space\": \"screen\"}\n";
  std::mt19937 rng(7);
  int parsed = 0;
  for (int i = 0; i < kRounds; ++i) {
    std::vector<ScriptEvent> events;
    std::string err;
    if (ParseInputScript(Mutate(seed, rng), events, err)) {
      ++parsed;
      // A damaged frame count can ask for a huge drag, so the number of events must stay bounded.
      EXPECT_LE(events.size(), 200'000u);
    } else {
      // Searching back from position 0 only matches at the start, so each refusal has to begin by
      // naming a line.
      EXPECT_EQ(err.rfind("line ", 0), 0u) << err;
    }
  }
  EXPECT_GT(parsed, 0);
}

}  // namespace
}  // namespace pt
