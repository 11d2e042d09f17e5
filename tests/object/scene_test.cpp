// Scene loading: the table, deferred LoadScene, objects kept across loads,
// background loads held at 0.9.
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "tests/support/TempDir.h"

namespace pt {
namespace {

class SceneTest : public ::testing::Test {
 protected:
  // The scene files are written before the App is created. The table then gives each scene an
  // index and a name, with a path relative to contentDir and without the ".json" ending.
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
  // Declared before app, so the App is destroyed first and the directory outlives it.
  test::TempDir dir;
  std::unique_ptr<App> app;
};

TEST_F(SceneTest, LoadSceneTakesEffectAtFrameEnd) {
  // True means the request was accepted, not that the scene is there: its objects appear once the
  // frame has run.
  ASSERT_TRUE(app->scenes().LoadScene("One"));
  EXPECT_EQ(app->Find("InOne"), nullptr);
  app->RunFrames(1);
  EXPECT_NE(app->Find("InOne"), nullptr);
  EXPECT_EQ(app->scenes().activeScene().name, "One");
  EXPECT_FALSE(app->scenes().LoadScene("Nowhere"));
  // The table holds indices 0 and 1, so 42 is refused in the same way as an unknown name.
  EXPECT_FALSE(app->scenes().LoadScene(42));
}

TEST_F(SceneTest, DontDestroyOnLoadKeepsWholeTree) {
  app->scenes().LoadScene(0);
  app->RunFrames(1);
  auto* keeper = app->CreateGameObject("Keeper");
  auto* child = app->CreateGameObject("KeeperChild", keeper->transform());
  app->DontDestroyOnLoad(child);  // keeps its root, and so the child
  // A Ref, because a plain pointer would dangle once the first scene is unloaded.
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
  // Set before any frame runs, so that the load cannot activate ahead of the hold.
  op->allowSceneActivation = false;
  bool completed = false;
  op->completed = [&] { completed = true; };
  app->RunFrames(30);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  // While the load is held, the old scene stays in place.
  EXPECT_NE(app->Find("InOne"), nullptr);
  op->allowSceneActivation = true;
  // One frame is enough to swap the scenes, finish the operation and call completed.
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
  EXPECT_EQ(loaded, (std::vector<std::string>{"One", "Two"}));
  // An unknown name still yields an operation that can be read, where LoadScene returns false. It
  // stays at progress 0 and not done, so code waiting on isDone would go on waiting.
  auto op = app->scenes().LoadSceneAsync("Nowhere");
  app->RunFrames(5);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(op->progress(), 0.0f);
}

}  // namespace
}  // namespace pt
