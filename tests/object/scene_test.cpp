// Scene loading: the table, deferred LoadScene, objects kept across loads,
// background loads held at 0.9, built in slices, activated once, cancelled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/Registry.h"
#include "tests/support/TempDir.h"

namespace pt {
namespace {

// Drives the scene loader through whole App frames and checks the results from outside: objects
// looked up by name, the state of the AsyncOperation and the active scene. Both fixtures write
// scene templates as JSON into a temporary content directory, start an App on it and enter the
// templates in the scene table. A scene switch happens while frames run, so a test requests a
// load, calls RunFrames and only then looks. The sliced tests add Probe, a component which reports
// being built, woken and freed to a ProbeJournal held by the App.
class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    dir.Write("Scenes/One.json", R"({"children": [{"name": "InOne"}, {"name": "Also"}]})");
    dir.Write("Scenes/Two.json", R"({"children": [{"name": "InTwo"}]})");
    AppConfig c;
    c.contentDir = dir.str();
    c.logToStderr = false;
    app = std::make_unique<App>(c);
    InstallContent(*app);
    app->scenes().AddScene(0, "One", "Scenes/One");
    app->scenes().AddScene(1, "Two", "Scenes/Two");
  }
  // Declared before app and so destroyed after it: the App never outlives the directory its
  // content comes from.
  test::TempDir dir;
  std::unique_ptr<App> app;
};

TEST_F(SceneTest, LoadSceneTakesEffectAtFrameEnd) {
  ASSERT_TRUE(app->scenes().LoadScene("One"));
  EXPECT_EQ(app->Find("InOne"), nullptr);
  app->RunFrames(1);
  EXPECT_NE(app->Find("InOne"), nullptr);
  EXPECT_EQ(app->scenes().activeScene().name, "One");
  // An unknown name or index is refused through the return value; the table holds only 0 and 1.
  EXPECT_FALSE(app->scenes().LoadScene("Nowhere"));
  EXPECT_FALSE(app->scenes().LoadScene(42));
}

TEST_F(SceneTest, DontDestroyOnLoadKeepsWholeTree) {
  app->scenes().LoadScene(0);
  app->RunFrames(1);
  auto* keeper = app->CreateGameObject("Keeper");
  auto* child = app->CreateGameObject("KeeperChild", keeper->transform());
  app->DontDestroyOnLoad(child);  // keeps its root, and so the child
  // A Ref tests false once its object is destroyed, where a raw pointer would dangle after the
  // load.
  Ref<GameObject> inOne(app->Find("InOne"));
  app->scenes().LoadScene(1);
  app->RunFrames(1);
  EXPECT_FALSE(inOne);
  EXPECT_NE(app->Find("Keeper/KeeperChild"), nullptr);
  EXPECT_NE(app->Find("InTwo"), nullptr);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercent) {
  app->scenes().LoadScene(0);
  app->RunFrames(1);
  auto op = app->scenes().LoadSceneAsync("Two");
  // Must be cleared before the next frame runs, or the load could activate before the hold is in
  // place.
  op->allowSceneActivation = false;
  bool completed = false;
  op->completed = [&] { completed = true; };
  app->RunFrames(30);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_NE(app->Find("InOne"), nullptr);
  op->allowSceneActivation = true;
  app->RunFrames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(app->Find("InOne"), nullptr);
  EXPECT_NE(app->Find("InTwo"), nullptr);
}

TEST_F(SceneTest, SceneLoadedListenersAndUnknownAsync) {
  std::vector<std::string> loaded;
  app->scenes().AddSceneLoadedListener([&](const SceneInfo& s) { loaded.push_back(s.name); });
  app->scenes().LoadScene(0);
  app->RunFrames(1);
  app->scenes().LoadScene(1);
  app->RunFrames(1);
  // Comparing the whole list proves one call per load, in load order.
  EXPECT_EQ(loaded, (std::vector<std::string>{"One", "Two"}));
  auto op = app->scenes().LoadSceneAsync("Nowhere");
  app->RunFrames(5);
  // An unknown name still gives an operation that can be read, but it stays at progress 0 and is
  // not done after five frames.
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(op->progress(), 0.0f);
}

// ---- background loads in slices ----------------------------------------------

// Notes into the App's journal when the loader sets its field ("Built"), on
// Awake and OnEnable, and when it is freed.
struct ProbeJournal {
  std::vector<std::string> lines;
  int built = 0, freed = 0, awake = 0;
};

class Probe : public Component {
 public:
  ~Probe() override {
    if (gameObject()) {
      auto& j = app().GetService<ProbeJournal>();
      ++j.freed;
    }
  }
  int id() const { return id_; }
  // The loader reaches this through the registered "id" property, so a probe counts as built only
  // if its template gives an id. The Leaf probes give 0, which equals the default, and still count
  // because the call itself is counted.
  void SetId(int v) {
    id_ = v;
    ++app().GetService<ProbeJournal>().built;
  }
  void Awake() override {
    auto& j = app().GetService<ProbeJournal>();
    ++j.awake;
    j.lines.push_back(gameObject()->name() + ".Awake");
  }
  void OnEnable() override { app().GetService<ProbeJournal>().lines.push_back(gameObject()->name() + ".OnEnable"); }

 private:
  int id_ = 0;
};

class SlicedLoadTest : public ::testing::Test {
 protected:
  // Counts the objects that carry a Probe: 50 named Obj0 to Obj49 and one Leaf under each. The
  // scene's root comes on top without a probe, which makes 101 objects to build.
  static constexpr int kObjects = 100;  // children of the scene's root, each with a child of its own
  SlicedLoadTest() {
    std::string children;
    for (int i = 0; i < kObjects / 2; ++i) {
      if (i) children += ",";
      children += R"({"name": "Obj)" + std::to_string(i) + R"(", "components": [{"type": "Probe", "id": )" +
                  std::to_string(i) + R"(}], "children": [{"name": "Leaf", "components": [{"type": "Probe", "id": 0}]}]})";
    }
    dir.Write("Scenes/Many.json", R"({"children": [)" + children + "]}");
    dir.Write("Scenes/Small.json", R"({"children": [{"name": "InSmall"}]})");
    AppConfig c;
    c.contentDir = dir.str();
    c.logToStderr = false;
    app = std::make_unique<App>(c);
    InstallContent(*app);
    // The strings "Probe" and "id" must match the template's text, and the type has to be
    // registered before Many is first loaded.
    app->GetService<ComponentRegistry>().Register<Probe>("Probe").Property("id", &Probe::id, &Probe::SetId);
    app->scenes().AddScene(0, "Small", "Scenes/Small");
    app->scenes().AddScene(1, "Many", "Scenes/Many");
    app->scenes().asyncObjectsPerFrame = 10;
    // Each sliced test starts with Small active, so there is an old scene to keep or replace.
    app->scenes().LoadScene("Small");
    app->RunFrames(1);
  }
  ProbeJournal& journal() { return app->GetService<ProbeJournal>(); }
  test::TempDir dir;
  std::unique_ptr<App> app;
};

TEST_F(SlicedLoadTest, ProgressRisesWithTheWorkHoldsAtNinetyAndActivationAwakesOnce) {
  auto op = app->scenes().LoadSceneAsync("Many");
  op->allowSceneActivation = false;
  int completed = 0;
  op->completed = [&] { ++completed; };
  const std::size_t objectsBefore = app->objectCount();
  // 101 objects (the scene's root and its 100) at 10 a frame: 11 frames of work.
  std::vector<float> progress;
  for (int f = 0; f < 11; ++f) {
    app->RunFrames(1);
    progress.push_back(op->progress());
    SCOPED_TRACE("frame " + std::to_string(f));
    EXPECT_EQ(journal().awake, 0) << "objects built ahead run no Awake";
    EXPECT_EQ(app->Find("Obj0"), nullptr) << "nor can they be found";
    EXPECT_EQ(app->objectCount(), objectsBefore);
    EXPECT_NE(app->Find("InSmall"), nullptr) << "the old scene stays until activation";
  }
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]) << "frame " << i;
  // After ten frames 100 of 101 objects are built: 0.9 * 100 / 101 is about 0.891, still short of
  // the hold.
  EXPECT_LT(progress[9], 0.9f);
  EXPECT_NEAR(progress[0], 0.9f * 10 / 101, 1e-4);
  EXPECT_NEAR(progress[4], 0.9f * 50 / 101, 1e-4);
  EXPECT_EQ(progress[10], 0.9f) << "exactly 0.9 once everything is built";
  EXPECT_EQ(journal().built, kObjects);
  app->RunFrames(30);
  EXPECT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(journal().awake, 0);

  op->allowSceneActivation = true;
  app->RunFrames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->cancelled());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(app->Find("InSmall"), nullptr);
  // Obj49 is the last parent, so finding its Leaf shows the build reached the end of the template.
  ASSERT_NE(app->Find("Obj49/Leaf"), nullptr);
  EXPECT_EQ(journal().awake, kObjects) << "Awake once per object";
  EXPECT_EQ(journal().built, kObjects) << "nothing built twice";
  EXPECT_EQ(journal().freed, 0);
  app->RunFrames(5);
  EXPECT_EQ(journal().awake, kObjects);
  EXPECT_EQ(completed, 1);

  // Awake and OnEnable came in the order a synchronous load gives.
  std::vector<std::string> async = journal().lines;
  // The async run's lines were copied first, since this reset clears them. The synchronous load
  // then fills an empty journal, and the two lists can be compared entry by entry.
  journal() = {};
  app->scenes().LoadScene("Many");
  app->RunFrames(1);
  EXPECT_EQ(journal().lines, async);
  EXPECT_EQ(async.front(), "Obj0.Awake");
  EXPECT_EQ(async[1], "Obj0.OnEnable");
}

TEST_F(SlicedLoadTest, LoadingAnotherSceneCancelsAndFreesTheHalfBuiltOne) {
  struct Case {
    const char* name;
    bool async;  // the other scene is loaded with LoadSceneAsync (else LoadScene)
  };
  // Both cases share one App. Each ends with Small active again, and the journal is reset at the
  // top; otherwise the second case would count 58 built instead of 29.
  for (const Case& c : {Case{"LoadScene", false}, Case{"LoadSceneAsync", true}}) {
    SCOPED_TRACE(c.name);
    journal() = {};
    auto op = app->scenes().LoadSceneAsync("Many");
    bool completed = false;
    op->completed = [&] { completed = true; };
    app->RunFrames(3);
    // 30 objects: the scene's root (no probe) and 29 probes.
    ASSERT_EQ(journal().built, 29);
    // Three slices give 0.9 * 30 / 101, about 0.267. The value is kept to show below that
    // cancelling freezes progress instead of moving it to 1.
    float progress = op->progress();
    std::shared_ptr<AsyncOperation> other;
    if (c.async) other = app->scenes().LoadSceneAsync("Small");
    else app->scenes().LoadScene("Small");
    // Checked before another frame runs: the request for the other scene itself cancels this load.
    EXPECT_TRUE(op->cancelled());
    EXPECT_TRUE(op->isDone()) << "a waiting caller stops waiting";
    EXPECT_EQ(journal().freed, 29) << "the half-built objects are freed at once";
    app->RunFrames(10);
    EXPECT_NE(app->Find("InSmall"), nullptr);
    EXPECT_EQ(app->Find("Obj0"), nullptr);
    EXPECT_EQ(journal().awake, 0);
    EXPECT_EQ(journal().built, 29) << "nothing more of the cancelled scene is built";
    // Cancelling sets isDone but does not call completed, so code that relies on the callback
    // alone gets no word of it.
    EXPECT_FALSE(completed);
    EXPECT_EQ(op->progress(), progress);
    if (other) {
      EXPECT_TRUE(other->isDone());
      EXPECT_FALSE(other->cancelled());
    }
  }
  // A scene half built when the App goes is freed with it (ASan checks the rest).
  app->scenes().LoadSceneAsync("Many");
  app->RunFrames(2);
  // Destroyed here by hand, with 20 of the 101 objects built and the load still pending.
  app.reset();
}

TEST_F(SlicedLoadTest, AnEmptySceneAndAMissingTemplateEndAsBefore) {
  dir.Write("Scenes/Empty.json", R"({})");
  app->scenes().AddScene(2, "Empty", "Scenes/Empty");
  // No file is written for Gone. The table accepts the entry anyway, and the failure shows only
  // when the scene is built.
  app->scenes().AddScene(3, "Gone", "Scenes/Gone");
  auto empty = app->scenes().LoadSceneAsync("Empty");
  // Building and activation take a frame each even with nothing to build: the first frame reaches
  // 0.9, the second activates.
  app->RunFrames(1);
  EXPECT_EQ(empty->progress(), 0.9f);
  app->RunFrames(1);
  EXPECT_TRUE(empty->isDone());
  EXPECT_EQ(app->scenes().activeScene().name, "Empty");
  // A missing template still ends the load, with the builder's error logged.
  std::vector<std::string> errors;
  // Set before the load so that its errors are caught. The defaults passed to value() let entries
  // without a level or text through as empty strings instead of throwing.
  app->trace().SetSink([&](const nlohmann::json& l) {
    if (l.value("level", "") == "error") errors.push_back(l.value("text", ""));
  });
  auto gone = app->scenes().LoadSceneAsync("Gone");
  app->RunFrames(2);
  EXPECT_TRUE(gone->isDone());
  EXPECT_FALSE(gone->cancelled());
  // A failed build still completes the switch, so Gone becomes the active scene.
  EXPECT_EQ(app->scenes().activeScene().name, "Gone");
  bool named = false;
  for (auto& e : errors) named = named || e.find("scene 'Gone' could not be built") != std::string::npos;
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace pt
