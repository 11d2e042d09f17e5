// The lifecycle order the games rely on, and deferred destruction with Ref<T>.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/App.h"

namespace pt {
namespace {

using Journal = std::vector<std::string>;

// Writes every lifecycle call into a journal, tagged with its object's name.
class Recorder : public Component {
 public:
  Journal* journal = nullptr;
  // Each hook runs after its Note, so the journal line for a call comes before the lines its hook
  // causes, as "D.Awake" does before "D.OnDestroy".
  std::function<void(Recorder&)> onAwake, onStart, onUpdate;
  // A null journal drops the call silently. That lets a Recorder live through Awake and OnEnable
  // before a test has had the chance to set the pointer.
  void Note(const char* what) {
    if (journal) journal->push_back(name() + "." + what);
  }
  void Awake() override { Note("Awake"); if (onAwake) onAwake(*this); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); if (onStart) onStart(*this); }
  void Update() override { Note("Update"); if (onUpdate) onUpdate(*this); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

// For tests that don't care about Awake and OnEnable: the object is active when the component is
// added, so those two calls go unrecorded. A test that wants them builds its object inactive
// instead. The journal is kept by pointer and must outlive the App.
Recorder* AddRecorder(App& app, const std::string& name, Journal& j, Transform* parent = nullptr) {
  auto* go = app.CreateGameObject(name, parent);
  auto* r = go->AddComponent<Recorder>();
  r->journal = &j;
  // AddComponent ran Awake and OnEnable before the journal was set: start clean.
  return r;
}

TEST(Lifecycle, FirstFramesRunInOrder) {
  Journal j;  // outlives the App, whose teardown still reports OnDestroy
  App app;
  auto* go = app.CreateGameObject("A");
  // An inactive object holds back Awake. Without this, AddComponent would run it before the
  // journal is set and the first two lines would be missing.
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  r->journal = &j;
  go->SetActive(true);
  // Frame one gives Start, Update and LateUpdate, frame two Update and LateUpdate. With the two
  // lines from SetActive that makes seven.
  app.RunFrames(2);
  EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"}));
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
  Journal j;  // outlives the App, whose teardown still reports OnDestroy
  App app;
  auto* spawner = AddRecorder(app, "S", j);
  int frame = 0;
  spawner->onUpdate = [&](Recorder& self) {
    // The counter lets the first Update through and stops the second; otherwise frame two would
    // spawn another object and add its lines.
    if (frame++ != 0) return;
    auto* go = self.app().CreateGameObject("New");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->journal = &j;
    // Activation happens inside S.Update, so New.Awake and New.OnEnable land between S.Update and
    // S.LateUpdate. New gets no LateUpdate in this frame either, and its Start comes ahead of all
    // Updates in the next.
    go->SetActive(true);
  };
  app.RunFrames(2);
  // Awake/OnEnable at once; Start and the first Update wait for the next frame.
  EXPECT_EQ(j, (Journal{"S.Start", "S.Update", "New.Awake", "New.OnEnable", "S.LateUpdate", "New.Start",
                        "S.Update", "New.Update", "S.LateUpdate", "New.LateUpdate"}))
      << ::testing::PrintToString(j);
}

TEST(Lifecycle, DestroyedInAwakeNeverStartsOrUpdates) {
  Journal j;  // outlives the App, whose teardown still reports OnDestroy
  App app;
  auto* go = app.CreateGameObject("D");
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  r->journal = &j;
  // The hook must be in place before SetActive(true), because Awake runs inside that call.
  r->onAwake = [](Recorder& self) { self.app().Destroy(self.gameObject()); };
  go->SetActive(true);
  // The raw pointer can still be used here although Destroy was already called on it, since the
  // object stays in memory until the frame ends.
  Ref<GameObject> ref(go);
  EXPECT_TRUE(ref);  // destruction waits for the end of the frame
  app.RunFrames(2);
  EXPECT_FALSE(ref);
  // Destroying in Awake also skips OnEnable, and an object that was not enabled gets no OnDisable
  // when it dies.
  EXPECT_EQ(j, (Journal{"D.Awake", "D.OnDestroy"}));
}

TEST(Lifecycle, DeactivatedInStartGetsNoUpdate) {
  Journal j;  // outlives the App, whose teardown still reports OnDestroy
  App app;
  auto* go = app.CreateGameObject("P");
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  r->journal = &j;
  // OnDisable is reported from within this call, directly after P.Start. The Update of the same
  // frame must then be skipped, and three frames show that the later ones stay silent too.
  r->onStart = [](Recorder& self) { self.gameObject()->SetActive(false); };
  go->SetActive(true);
  app.RunFrames(3);
  EXPECT_EQ(j, (Journal{"P.Awake", "P.OnEnable", "P.Start", "P.OnDisable"}));
  go->SetActive(true);
  app.RunFrames(1);
  // Start does not run twice; Update resumes.
  EXPECT_EQ(j.back(), "P.LateUpdate");
  // The last line alone would not reveal a second Start, as LateUpdate would still follow it, so
  // the whole journal is counted.
  EXPECT_EQ(std::count(j.begin(), j.end(), "P.Start"), 1);
}

TEST(Lifecycle, InactiveParentHoldsBackChildren) {
  Journal j;  // outlives the App, whose teardown still reports OnDestroy
  App app;
  auto* parent = app.CreateGameObject("Parent");
  parent->SetActive(false);
  // The child's own flag stays on, but its parent is off, so it counts as inactive in the
  // hierarchy. AddComponent therefore holds back Awake, and the journal is set in time without
  // deactivating the child itself.
  auto* child = app.CreateGameObject("Child", parent->transform());
  auto* r = child->AddComponent<Recorder>();
  r->journal = &j;
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  app.RunFrames(1);
  EXPECT_TRUE(j.empty());
  // Activating the parent reaches the child within the call: Awake and OnEnable are there with no
  // frame run, while Start still waits for one.
  parent->SetActive(true);
  EXPECT_TRUE(child->activeInHierarchy());
  EXPECT_EQ(j, (Journal{"Child.Awake", "Child.OnEnable"}));
}

TEST(Destruction, IsDeferredAndRefsReadNullAfterwards) {
  App app;
  auto* parent = app.CreateGameObject("Parent");
  auto* child = app.CreateGameObject("Child", parent->transform());
  Ref<GameObject> p(parent), c(child);
  // A component has a reference of its own, to check that it goes together with its object.
  Ref<Transform> ct(child->transform());
  app.Destroy(parent);
  EXPECT_TRUE(p && c) << "still alive until the frame ends";
  EXPECT_EQ(app.Find("Parent"), nullptr) << "but no longer found";
  app.RunFrames(1);
  EXPECT_FALSE(p);
  EXPECT_FALSE(c);
  EXPECT_FALSE(ct);
  EXPECT_EQ(app.objectCount(), 0u);
}

TEST(Destruction, ImmediateAndDelayedAndComponents) {
  Journal j;  // outlives the App, whose teardown still reports OnDestroy
  App app;
  auto* a = AddRecorder(app, "A", j);
  Ref<Recorder> ra(a);
  // No frame runs between this call and the check, unlike with Destroy. The Ref has to be taken
  // beforehand, while the pointer is still valid.
  app.DestroyImmediate(a->gameObject());
  EXPECT_FALSE(ra);

  auto* b = app.CreateGameObject("B");
  Ref<GameObject> rb(b);
  app.Destroy(b, 0.5f);
  app.RunFrames(20);  // 0.33 s
  EXPECT_TRUE(rb);
  // This brings the total to about 0.67 s, past the delay of 0.5 s.
  app.RunFrames(20);
  EXPECT_FALSE(rb);

  auto* c = app.CreateGameObject("C");
  auto* rec = c->AddComponent<Recorder>();
  rec->journal = &j;
  Ref<Recorder> rr(rec);
  // Given a component, Destroy removes that component and leaves its object alive.
  app.Destroy(rec);
  app.RunFrames(1);
  EXPECT_FALSE(rr);
  EXPECT_EQ(c->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(c->IsAlive());
}

TEST(Destruction, HandlersMayDestroyAndCreateWhileTreeDies) {
  Journal j;  // outlives the App, whose teardown still reports OnDestroy
  App app;
  auto* a = AddRecorder(app, "A", j);
  auto* b = AddRecorder(app, "B", j, a->transform());
  Ref<GameObject> other(app.CreateGameObject("Other"));
  // Changes the set of objects from inside a teardown: it destroys an unrelated object at once and
  // creates a new one. Both happen while A's tree is being taken down, so the teardown must cope
  // with objects vanishing and appearing under it.
  struct Chaos : Component {
    Ref<GameObject> victim;
    void OnDestroy() override {
      if (victim) app().DestroyImmediate(victim.get());
      app().CreateGameObject("Born");
    }
  };
  b->gameObject()->AddComponent<Chaos>()->victim = other;
  app.Destroy(a->gameObject());
  app.RunFrames(1);
  EXPECT_FALSE(other);
  // An object born during the teardown is not swept away with the dying tree.
  EXPECT_NE(app.Find("Born"), nullptr);
}

TEST(Destruction, ADyingObjectKeepsItsParent) {
  Journal j;
  App app;
  // A handler that tries to rescue its object from a dying parent.
  struct Escapee : Component {
    // If the detach took effect, the child could leave the tree and outlive its parent. The checks
    // below expect both objects to be gone after one frame.
    void OnDestroy() override { transform()->SetParent(nullptr); }
  };
  auto* parent = app.CreateGameObject("Parent");
  auto* child = app.CreateGameObject("Child", parent->transform());
  child->AddComponent<Escapee>();
  Ref<GameObject> c(child);
  app.Destroy(parent);
  app.RunFrames(1);
  EXPECT_FALSE(c);
  EXPECT_EQ(app.objectCount(), 0u);
}

// The value tells which object's component a query returned: 2 for Mid, 3 for Leaf.
struct Marker : Component {
  int value = 0;
};

TEST(Queries, FindAndGetComponentFamily) {
  App app;
  auto* root = app.CreateGameObject("Root");
  auto* mid = app.CreateGameObject("Mid", root->transform());
  auto* leaf = app.CreateGameObject("Leaf", mid->transform());
  leaf->AddComponent<Marker>()->value = 3;
  mid->AddComponent<Marker>()->value = 2;
  leaf->SetTag("Player");
  EXPECT_EQ(app.Find("Root/Mid/Leaf"), leaf);
  // A bare name matches at any depth, while a path with slashes is followed from the root.
  EXPECT_EQ(app.Find("Leaf"), leaf);
  EXPECT_EQ(app.FindWithTag("Player"), leaf);
  // Root has no Marker, and Mid's is met before the one deeper down, hence 2 and not 3.
  EXPECT_EQ(root->GetComponentInChildren<Marker>()->value, 2);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
  // The search upwards begins at the object itself, so Leaf finds its own 3 before Mid's 2.
  EXPECT_EQ(leaf->GetComponentInParent<Marker>()->value, 3);
  // Leaf's own flag is untouched, yet it drops out of the lookups along with Mid. Passing true to
  // the queries brings inactive objects back in.
  mid->SetActive(false);
  EXPECT_EQ(app.Find("Leaf"), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
  EXPECT_EQ(app.FindObjectsOfType<Marker>().size(), 0u);
  EXPECT_EQ(app.FindObjectsOfType<Marker>(true).size(), 2u);
}

}  // namespace
}  // namespace pt
