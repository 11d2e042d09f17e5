// The singleton rule of the toilet game's managers.
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "tests/support/TempDir.h"
#include "toilet/manager/Singleton.h"

namespace pt::toilet {
namespace {

// A minimal manager: wakes counts the OnAwake calls, so the tests can tell whether an instance was
// really started. kClassName is also the name of the object created for it.
class Keeper : public Singleton<Keeper> {
 public:
  static constexpr const char* kClassName = "Keeper";
  int wakes = 0;
  void OnAwake() override { ++wakes; }
};

TEST(Singleton, CreatedOnFirstUseAndKeptAcrossLoads) {
  test::TempDir dir;
  dir.Write("Scenes/A.json", R"({"children": [{"name": "Thing"}]})");
  AppConfig c;
  c.contentDir = dir.str();
  c.logToStderr = false;
  App app(c);
  InstallContent(app);
  app.scenes().AddScene(0, "A", "Scenes/A");
  Keeper& k = Keeper::Instance(app);
  EXPECT_EQ(k.gameObject()->name(), "Keeper");
  EXPECT_EQ(k.wakes, 1);
  EXPECT_EQ(&Keeper::Instance(app), &k);
  app.scenes().LoadScene(0);
  app.RunFrames(2);
  EXPECT_EQ(&Keeper::Instance(app), &k) << "kept across a scene load";
}

TEST(Singleton, ASecondOneDestroysItsOwnObject) {
  App app;
  Keeper& first = Keeper::Instance(app);
  auto* other = app.CreateGameObject("Other");
  auto* second = other->AddComponent<Keeper>();
  EXPECT_TRUE(second->isDuplicate());
  EXPECT_EQ(second->wakes, 0) << "its own code never runs";
  // The whole object goes, not only the extra component, and it is still there until the frame has
  // run.
  Ref<GameObject> otherRef(other);
  app.RunFrames(1);
  EXPECT_FALSE(otherRef);
  EXPECT_EQ(&Keeper::Instance(app), &first);
}

TEST(Singleton, ADestroyedInstanceCountsAsAbsent) {
  App app;
  Keeper& first = Keeper::Instance(app);
  app.Destroy(first.gameObject());
  // The destroyed object lasts until the frame ends, so the lookup must skip it and create a new
  // instance. The count of 1 at the end shows that the two did not both survive.
  Keeper& fresh = Keeper::Instance(app);  // asked in the same frame
  EXPECT_NE(&fresh, &first);
  app.RunFrames(1);
  EXPECT_EQ(&Keeper::Instance(app), &fresh);
  EXPECT_EQ(app.FindObjectsOfType<Keeper>().size(), 1u);
}

TEST(Singleton, AnInstanceInTheSceneIsFound) {
  App app;
  auto* go = app.CreateGameObject("Placed");
  // An inactive object must be found too, or Instance would create a second Keeper beside the
  // placed one.
  go->SetActive(false);
  auto* placed = go->AddComponent<Keeper>();
  EXPECT_EQ(&Keeper::Instance(app), placed);
}

// Find never makes one (the sound manager is made only by the game manager):
// it gives the live instance, and none once that one is going; each App has its own.
TEST(Singleton, FindGivesTheLiveOneWithoutMakingOne) {
  App app, other;
  EXPECT_EQ(Keeper::Find(app), nullptr);
  EXPECT_TRUE(app.FindObjectsOfType<Keeper>(true).empty()) << "nothing was created";
  Keeper& k = Keeper::Instance(app);
  EXPECT_EQ(Keeper::Find(app), &k);
  EXPECT_EQ(Keeper::Find(other), nullptr) << "the slot belongs to the App";
  app.Destroy(k.gameObject());
  EXPECT_EQ(Keeper::Find(app), nullptr) << "asked in the same frame";
  EXPECT_FALSE(Keeper::HasInstance(app));
}

}  // namespace
}  // namespace pt::toilet
