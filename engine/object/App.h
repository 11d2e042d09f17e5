#pragma once
// The App owns the engine: objects, clocks, scenes, sequences, services and,
// later, the games' contexts. Nothing of the engine lives in globals: a test
// builds a fresh headless App and starts from nothing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/GlobalObjectManager.h"
#include "engine/object/Layers.h"
#include "engine/object/Log.h"
#include "engine/object/Random.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Service.h"
#include "engine/object/Time.h"
#include "engine/object/Trace.h"
#include "engine/seq/SequenceRunner.h"

namespace pt {

struct AppConfig {
  bool headless = true;
  std::string dataDir;     // player data; created when missing ("" = none)
  std::string contentDir;  // the content/ folder
  std::uint64_t seed = 1;
  double headlessFrameTime = 1.0 / 60.0;
  int width = 540, height = 960;  // window or offscreen size in pixels
  bool logToStderr = true;
  bool mute = false;        // no sound device even in a window run (--mute)
  // The switches developers test with that a player must never reach, such
  // as hidden taps that open every level or pay coins (--developer).
  bool developer = false;
};

class App : private SeqClock {
 public:
  explicit App(AppConfig config = {});
  ~App() override;
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  const AppConfig& config() const { return config_; }
  bool headless() const { return config_.headless; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  Trace& trace() { return trace_; }
  Layers& layers() { return layers_; }
  SceneManager& scenes() { return scenes_; }
  SequenceRunner& sequences() { return sequences_; }

  // Application.
  const std::string& persistentDataPath() const { return config_.dataDir; }
  const std::string& contentPath() const { return config_.contentDir; }
  int targetFrameRate = -1;
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // True while the App is being torn down: modules stop sending game messages.
  bool shuttingDown() const { return shuttingDown_; }

  // Shared state has two routes, both owned by this App, so a test that builds
  // a fresh App starts from nothing (the rule in full: docs/engine.md).
  // Everything that is not a scene object is reached by `app.GetService<T>()`:
  // - an engine module (a class derived from Service: renderer, physics,
  //   input, audio, the gameplay bus...) is added once at start-up with
  //   AddService; asking for one that was never added is a wiring fault;
  // - any other class (the client event bus, a game's profile, a cache, a
  //   setting) is a plain per-App object, created on its first GetService.
  //   If it has both `void Init(App&)` and `void Release()`, Init runs then
  //   and the object is recorded with the GlobalObjectManager, whose Release
  //   releases them all at once.
  // A game's own scene objects (its managers, which are components) are
  // reached by `T::Instance(app)` of the game's singleton base, which keeps
  // its slot here too (see toilet/manager/Singleton.h).
  template <class T, class... Args> T& AddService(Args&&... args) {
    static_assert(std::is_base_of_v<Service, T>, "only engine modules are added; plain objects are made on first use");
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    AddServiceImpl(typeid(T), std::move(s));
    return ref;
  }
  // The service if it exists already (a plain object is not created).
  template <class T> T* TryService() const {
    if constexpr (std::is_base_of_v<Service, T>) {
      auto it = serviceIndex_.find(typeid(T));
      return it == serviceIndex_.end() ? nullptr : static_cast<T*>(it->second);
    } else {
      auto it = plain_.find(typeid(T));
      return it == plain_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
  }
  // Aborts with a clear message when an engine module was never added: a
  // wiring fault of the program, not a condition to handle.
  template <class T> T& GetService() const {
    if constexpr (std::is_base_of_v<Service, T>) {
      if (auto* s = TryService<T>()) return *s;
      MissingService(typeid(T).name());
    } else {
      return PlainObject<T>();
    }
  }

  // Objects.
  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  // A detached object that is not yet part of the scene: used by the template
  // loader to build a tree before its lifecycle starts. Register it with AdoptTree.
  std::unique_ptr<GameObject> NewDetached(std::string name);
  // Puts a detached tree into the scene under `parent` and runs Awake/OnEnable
  // for its active objects.
  GameObject* AdoptTree(std::vector<std::unique_ptr<GameObject>> objects, GameObject* root, Transform* parent);

  void Destroy(GameObject* go, float delay = 0);
  void Destroy(Component* c);
  void DestroyImmediate(GameObject* go);
  void DestroyImmediate(Component* c);
  void DontDestroyOnLoad(GameObject* go);

  // While one is held, objects and components destroyed at once are finished
  // (OnDisable, OnDestroy, out of the scene, Refs read null) but their memory
  // is kept until the last one is released, so code up the stack that still
  // holds a plain pointer (a lifecycle pass, an animation event, a tween
  // callback) never meets freed memory. A frame holds one throughout.
  class DeferFree {
   public:
    explicit DeferFree(App& app) : app_(app) { ++app_.deferFree_; }
    ~DeferFree() {
      if (--app_.deferFree_ == 0) app_.FreeGraveyard();
    }
    DeferFree(const DeferFree&) = delete;
    DeferFree& operator=(const DeferFree&) = delete;

   private:
    App& app_;
  };

  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T> T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    VisitObjects(includeInactive, [&](GameObject* g) {
      if (!found) found = g->GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitObjects(includeInactive, [&](GameObject* g) {
      for (T* t : g->GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // Depth-first over the hierarchy in order; the visitor returns false to stop.
  void VisitObjects(bool includeInactive, const std::function<bool(GameObject*)>& visit) const;
  const std::vector<Transform*>& rootObjects() const { return roots_; }
  std::size_t objectCount() const { return objects_.size(); }

  // Frames.
  void Frame();                      // one frame with the configured frame time
  void Frame(double unscaledDt);     // one frame of the given length
  void RunFrames(int n);
  // Runs until `pred` holds or maxFrames passed; returns whether it held.
  bool RunUntil(const std::function<bool()>& pred, int maxFrames);
  // The window loop: frames paced to targetFrameRate until Quit.
  void Run();

  // Calls a registered method by name on a component (set by the component
  // registry); SendMessage and animation events go through it.
  using MethodInvoker = std::function<bool(Component&, std::string_view)>;
  void SetMethodInvoker(MethodInvoker f) { methodInvoker_ = std::move(f); }
  bool InvokeMethod(Component& c, std::string_view method) const {
    return methodInvoker_ && methodInvoker_(c, method);
  }

  // Internal lifecycle hooks used by GameObject and Component.
  void OnComponentAttached(Component* c);
  void RefreshActive(GameObject* go);
  void OnComponentEnabledChanged(Component* c);
  void OnParentChanged(GameObject* go);

 private:
  void AddServiceImpl(std::type_index type, std::unique_ptr<Service> s);
  [[noreturn]] static void MissingService(const char* name);
  template <class T> T& PlainObject() const {
    auto it = plain_.find(typeid(T));
    if (it == plain_.end()) it = plain_.emplace(typeid(T), std::shared_ptr<void>(std::make_shared<T>())).first;
    T& object = *static_cast<T*>(it->second.get());
    if constexpr (requires(T& t, App& a) {
                    t.Init(a);
                    t.Release();
                  }) {
      // The first access, and the first after a release, initialises it.
      auto& registry = PlainObject<GlobalObjectManager>();
      if (!registry.IsRegistered(typeid(T))) {
        object.Init(const_cast<App&>(*this));
        registry.Register(typeid(T), [&object] { object.Release(); });
      }
    }
    return object;
  }
  template <class F> void ForServices(F f) {
    for (auto* s : serviceOrder_) f(*s);
  }
  void RegisterSubtree(GameObject* go);
  void SetHierarchyActive(GameObject* go, bool parentActive);
  void MarkHierarchyActive(GameObject* go, bool parentActive, std::vector<GameObject*>& changed);
  void MarkSubtreeDestroyRequested(GameObject* go);
  void CallOnDestroy(Component* c);
  void ForgetComponent(Component* c);
  void Bury(std::unique_ptr<GameObject> go);
  void Bury(std::unique_ptr<Component> c);
  void FreeGraveyard();
  void WaitForStart(Component* c);
  void AwakeAndEnable(Component* c);
  void DisableComponent(Component* c);
  void RunStarts();
  void ProcessDestroyQueue();
  void DestroyNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) const;
  void CompactBehaviours();
  template <int P, void (Component::*Method)()> void RunPhase();
  bool owns(const GameObject* go) const {
    return go->index_ < objects_.size() && objects_[go->index_].get() == go;
  }
  void UnloadSceneObjects();

  double ScaledTime() const override { return time_.timeAsDouble(); }
  double UnscaledTime() const override { return time_.unscaledTimeAsDouble(); }
  std::int64_t FrameNumber() const override { return time_.frameCount(); }

  friend class SceneManager;
  friend class GameObject;
  friend class Transform;

  AppConfig config_;
  Time time_;
  Random random_;
  Trace trace_;
  Log log_;
  Layers layers_;
  SceneManager scenes_;
  SequenceRunner sequences_;
  bool quitRequested_ = false;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  // Awake components whose type has (or may have) FixedUpdate, Update,
  // LateUpdate, in the order they woke; destroyed ones leave holes that the
  // end of the frame closes.
  struct Phase {
    std::vector<Component*> list;
    std::size_t holes = 0;
  };
  Phase phases_[3];
  std::vector<GameObject*> scratch_;  // the trees of the running activation and destruction passes
  std::vector<Component*> pendingStart_;
  int iterating_ = 0;
  struct PendingDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
    double at = 0;
  };
  std::vector<PendingDestroy> destroyQueue_;
  int deferFree_ = 0;
  std::vector<std::unique_ptr<GameObject>> deadObjects_, freeing_;
  std::vector<std::unique_ptr<Component>> deadComponents_, freeingComponents_;
  std::vector<Component*> startBatch_;
  std::uint64_t nextObjectId_ = 1;
  bool shuttingDown_ = false;
  MethodInvoker methodInvoker_;

  std::vector<std::unique_ptr<Service>> services_;
  std::vector<Service*> serviceOrder_;
  std::unordered_map<std::type_index, Service*> serviceIndex_;
  // Plain per-App objects (GetService of a class not derived from Service).
  mutable std::unordered_map<std::type_index, std::shared_ptr<void>> plain_;
};

}  // namespace pt
