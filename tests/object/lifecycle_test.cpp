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

// The frame calls only the per-frame methods a type overrides (also through
// a base class of its own), every frame, and again after a pause.
TEST(Lifecycle, OverriddenPerFrameMethodsRunEveryFrame) {
  struct Late : Component {
    int late = 0;
    void LateUpdate() override { ++late; }
  };
  struct Base : Component {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  struct Derived : Base {
    int updates = 0;
    void Update() override { ++updates; }
  };
  App app;  // frames of 1/60 s, steps of 0.02 s
  auto* l = app.CreateGameObject("L")->AddComponent<Late>();
  auto* d = app.CreateGameObject("D")->AddComponent<Derived>();
  app.RunFrames(60);
  EXPECT_EQ(l->late, 60);
  EXPECT_EQ(d->updates, 60);
  EXPECT_EQ(d->fixed, 50);
  d->SetEnabled(false);
  l->gameObject()->SetActive(false);
  app.RunFrames(3);
  d->SetEnabled(true);
  l->gameObject()->SetActive(true);
  app.RunFrames(60);
  EXPECT_EQ(l->late, 120);
  EXPECT_EQ(d->updates, 120);
  // A component added later still gets its calls, after the earlier ones.
  auto* later = app.CreateGameObject("Later")->AddComponent<Late>();
  app.RunFrames(2);
  EXPECT_EQ(later->late, 2);
}

// Nothing of a tree outlives it: an object created under it, or under one of
// its objects, while it dies goes with it; none of it can be moved out.
TEST(Destruction, ObjectsMadeUnderADyingTreeGoWithIt) {
  struct Spawner : Component {
    std::function<void(Spawner&)> onDisable, onDestroy;
    void OnDisable() override { if (onDisable) onDisable(*this); }
    void OnDestroy() override { if (onDestroy) onDestroy(*this); }
  };
  struct Case {
    const char* name;
    bool immediate;  // DestroyImmediate, else Destroy and a frame
    // Creates under the dying tree; `early` runs between Destroy and the frame end.
    std::function<void(Spawner& parent, Spawner& child)> setup;
  };
  auto under = [](Transform* t) { return [t](Spawner& s) { s.app().CreateGameObject("Late", t)->AddComponent<Recorder>(); }; };
  std::vector<Case> cases = {
      {"in the parent's OnDestroy, under the parent", false,
       [&](Spawner& p, Spawner&) { p.onDestroy = under(p.transform()); }},
      {"in the parent's OnDestroy, under the parent (immediate)", true,
       [&](Spawner& p, Spawner&) { p.onDestroy = under(p.transform()); }},
      {"in the child's OnDisable, under the child", false,
       [&](Spawner&, Spawner& c) { c.onDisable = under(c.transform()); }},
      {"in the child's OnDestroy, under the parent (immediate)", true,
       [&](Spawner& p, Spawner& c) { c.onDestroy = under(p.transform()); }},
  };
  for (auto& k : cases) {
    SCOPED_TRACE(k.name);
    App app;
    auto* parent = app.CreateGameObject("Parent");
    auto* child = app.CreateGameObject("Child", parent->transform());
    k.setup(*parent->AddComponent<Spawner>(), *child->AddComponent<Spawner>());
    if (k.immediate) {
      app.DestroyImmediate(parent);
    } else {
      app.Destroy(parent);
      app.RunFrames(1);
    }
    EXPECT_EQ(app.objectCount(), 0u);
    EXPECT_TRUE(app.rootObjects().empty());
    app.RunFrames(1);
  }
}

TEST(Destruction, NothingLeavesOrJoinsATreeThatIsToBeDestroyed) {
  Journal j;
  App app;
  auto* parent = app.CreateGameObject("Parent");
  auto* child = app.CreateGameObject("Child", parent->transform());
  auto* grandchild = AddRecorder(app, "Grandchild", j, child->transform());
  Ref<GameObject> c(child), g(grandchild->gameObject());
  app.Destroy(parent);
  // Moved out before the frame ends: refused, so it goes with its tree.
  grandchild->transform()->SetParent(nullptr);
  child->transform()->SetParent(nullptr);
  EXPECT_EQ(grandchild->transform()->parent(), child->transform());
  // Made under it before the frame ends: never wakes, goes with it.
  auto* late = AddRecorder(app, "Late", j, child->transform());
  Ref<GameObject> l(late->gameObject());
  EXPECT_FALSE(late->gameObject()->activeInHierarchy());
  app.RunFrames(1);
  EXPECT_FALSE(c);
  EXPECT_FALSE(g);
  EXPECT_FALSE(l);
  EXPECT_EQ(app.objectCount(), 0u);
  EXPECT_EQ(j, (Journal{"Grandchild.OnDisable", "Grandchild.OnDestroy"}));
}

// Notes each activation callback with the activeInHierarchy of the objects
// it watches ("P.Awake 110": P and C active, G not); `act` runs in Awake.
class Watcher : public Component {
 public:
  explicit Watcher(Journal* j = nullptr) : journal(j) {}
  Journal* journal;
  std::vector<GameObject*> watch;
  std::function<void(Watcher&)> act;
  void Note(const char* what) {
    std::string seen;
    for (GameObject* g : watch) seen += g->activeInHierarchy() ? '1' : '0';
    journal->push_back(name() + "." + what + " " + seen);
  }
  void Awake() override {
    Note("Awake");
    if (act) act(*this);
  }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { journal->push_back(name() + ".OnDestroy"); }
};

// P > C > G, each with a Watcher of all three; returned inactive in the scene
// (SetActive) or still detached (AdoptTree).
struct Tree {
  GameObject *p, *c, *g;
  std::vector<std::unique_ptr<GameObject>> detached;
};
Tree MakeTree(App& app, Journal& j, bool detached) {
  Tree t;
  auto make = [&](const char* name, GameObject* parent) {
    GameObject* go;
    if (detached) {
      t.detached.push_back(app.NewDetached(name));
      go = t.detached.back().get();
      if (parent) go->transform()->SetParent(parent->transform(), false);
    } else {
      go = app.CreateGameObject(name, parent ? parent->transform() : nullptr);
      if (!parent) go->SetActive(false);
    }
    return go;
  };
  t.p = make("P", nullptr);
  t.c = make("C", t.p);
  t.g = make("G", t.c);
  for (GameObject* go : {t.p, t.c, t.g}) {
    auto* w = go->AddComponent<Watcher>();
    w->journal = &j;
    w->watch = {t.p, t.c, t.g};
  }
  return t;
}
void Activate(App& app, Tree& t, bool detached) {
  if (detached) app.AdoptTree(std::move(t.detached), t.p, nullptr);
  else t.p->SetActive(true);
}

TEST(Activation, TheWholeSubtreeIsActiveBeforeItsCallbacksRunInHierarchyOrder) {
  for (bool detached : {false, true}) {
    SCOPED_TRACE(detached ? "AdoptTree" : "SetActive");
    Journal j;
    App app;
    Tree t = MakeTree(app, j, detached);
    EXPECT_TRUE(j.empty());
    Activate(app, t, detached);
    EXPECT_EQ(j, (Journal{"P.Awake 111", "P.OnEnable 111", "C.Awake 111", "C.OnEnable 111", "G.Awake 111",
                          "G.OnEnable 111"}));
    j.clear();
    t.p->SetActive(false);
    EXPECT_EQ(j, (Journal{"P.OnDisable 000", "C.OnDisable 000", "G.OnDisable 000"}));
    j.clear();
    // A component's order within its object holds too: the second one wakes after the first.
    auto* second = t.p->AddComponent<Watcher>();
    second->journal = &j;
    t.p->SetActive(true);
    EXPECT_EQ(j, (Journal{"P.OnEnable 111", "P.Awake ", "P.OnEnable ", "C.OnEnable 111", "G.OnEnable 111"}));
  }
}

// A parent's Awake may change its subtree while the pass is running.
TEST(Activation, HandlersMayDeactivateDestroyAndAddDuringThePass) {
  struct Case {
    const char* name;
    std::function<void(Tree&, App&)> act;
    Journal want;
  };
  std::vector<Case> cases = {
      {"deactivate the child", [](Tree& t, App&) { t.c->SetActive(false); }, {"P.Awake 111", "P.OnEnable 100"}},
      {"destroy the child", [](Tree& t, App& a) { a.Destroy(t.c); }, {"P.Awake 111", "P.OnEnable 111"}},
      {"destroy the child at once", [](Tree& t, App& a) { a.DestroyImmediate(t.c); }, {"P.Awake 111", "P.OnEnable 100"}},
      {"destroy itself at once", [](Tree& t, App& a) { a.DestroyImmediate(t.p); }, {"P.Awake 111", "P.OnDestroy"}},
      {"add to the child",
       [](Tree& t, App&) { t.c->AddComponent<Watcher>(t.p->GetComponent<Watcher>()->journal); },
       {"P.Awake 111", "C.Awake ", "C.OnEnable ", "P.OnEnable 111", "C.Awake 111", "C.OnEnable 111", "G.Awake 111",
        "G.OnEnable 111"}},
  };
  for (bool detached : {false, true})
    for (auto& k : cases) {
      SCOPED_TRACE(std::string(k.name) + (detached ? " (AdoptTree)" : " (SetActive)"));
      Journal j;
      {
        App app;
        Tree t = MakeTree(app, j, detached);
        Tree* tp = &t;
        t.p->GetComponent<Watcher>()->act = [&, tp](Watcher&) { k.act(*tp, app); };
        Activate(app, t, detached);
        app.RunFrames(2);
        EXPECT_EQ(j, k.want) << ::testing::PrintToString(j);
        // The teardown's OnDisable must not look at objects destroyed already.
        for (Watcher* w : app.FindObjectsOfType<Watcher>(true)) w->watch.clear();
      }
    }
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
