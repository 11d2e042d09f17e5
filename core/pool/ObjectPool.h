#pragma once
// Object pools: inactive copies of templates kept for reuse, so often-made
// objects (coin icons, shop items, effects) are not built and torn down again
// and again. A template has a pool only once one was created for it; spawning
// a template without one simply creates a copy, and recycling an object the
// pool did not hand out destroys it, so callers never need to know.
//
// `ObjectPool` serves the toilet game and `ObjectPool2` the dog game; each has
// its own pool object and maps and they never share copies.
//
// A copy is in exactly one of three states: waiting (in its template's list,
// inactive, under the pool's object), handed out (recorded with its template),
// or unpooled (its template has no pool; the pool knows nothing of it).
#include <string>
#include <string_view>
#include <vector>

#include "core/pool/PoolStore.h"
#include "engine/content/Content.h"
#include "engine/object/App.h"

namespace pt {

// When a pool object creates its startup pools.
enum class StartupPoolMode { Awake = 0, Start = 1, CallManually = 2 };
template <> struct EnumNames<StartupPoolMode> {
  static constexpr std::pair<const char*, int> values[] = {{"Awake", 0}, {"Start", 1}, {"CallManually", 2}};
};

// A pool to create at start: `size` copies of a template. Written in templates
// as {"size": 3, "template": "@Effects/Coin"}.
struct StartupPool {
  int size = 0;
  TemplateRef templateRef;
};
template <> struct FieldCodec<StartupPool> {
  static constexpr const char* kind = "startup pool";
  static bool Read(const json& j, StartupPool& out, FieldContext& ctx);
};

template <class Self>
class BasicObjectPool : public Component {
 public:
  using StartupPoolMode = pt::StartupPoolMode;
  using StartupPool = pt::StartupPool;

  StartupPoolMode startupPoolMode = StartupPoolMode::Awake;
  std::vector<StartupPool> startupPools;
  bool startupPoolsCreated = false;

  // The live pool: the remembered one, else one found in the scene, else a new
  // object named "ObjectPool" at the origin.
  static Self& instance(App& app) {
    auto& slot = app.GetService<Remembered>();
    if (slot.pool) return *slot.pool;
    if (Self* found = app.FindObjectOfType<Self>(true)) {
      slot.pool = found;
      return *found;
    }
    GameObject* go = app.CreateGameObject("ObjectPool");
    go->transform()->SetLocalPosition({0, 0, 0});
    Self* pool = go->AddComponent<Self>();
    slot.pool = pool;
    return *pool;
  }

  static void CreateStartupPools(App& app) { instance(app).CreateOwnStartupPools(); }
  static void CreatePool(App& app, std::string_view templ, int initialSize = 0) {
    auto& p = instance(app);
    p.store_.CreatePool(app, p.transform(), templ, initialSize);
  }
  static bool HasPool(App& app, std::string_view templ) { return instance(app).store_.HasPool(templ); }

  static GameObject* Spawn(App& app, std::string_view templ, Transform* parent = nullptr, Vec3 position = {},
                           float rotationZ = 0) {
    return instance(app).store_.Spawn(app, templ, parent, position, rotationZ);
  }
  static GameObject* Spawn(App& app, std::string_view templ, Vec3 position, float rotationZ = 0) {
    return Spawn(app, templ, nullptr, position, rotationZ);
  }

  static void Recycle(GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    auto& p = instance(obj->app());
    p.store_.Recycle(obj->app(), p.transform(), obj);
  }
  // Puts `obj` into the pool of `templ` directly.
  static void Recycle(GameObject* obj, std::string_view templ) {
    if (!obj || !obj->IsAlive()) return;
    auto& p = instance(obj->app());
    p.store_.Recycle(obj->app(), p.transform(), obj, templ);
  }
  static void RecycleAll(App& app, std::string_view templ) {
    auto& p = instance(app);
    p.store_.RecycleAll(app, p.transform(), &templ);
  }
  static void RecycleAll(App& app) {
    auto& p = instance(app);
    p.store_.RecycleAll(app, p.transform(), nullptr);
  }

  static bool IsSpawned(const GameObject* obj) {
    return obj && obj->IsAlive() && instance(obj->app()).store_.IsSpawned(obj);
  }
  static int CountPooled(App& app, std::string_view templ) { return instance(app).store_.CountPooled(templ); }
  static int CountSpawned(App& app, std::string_view templ) { return instance(app).store_.CountSpawned(templ); }
  static int CountAllPooled(App& app) { return instance(app).store_.CountAllPooled(); }

  // The waiting (GetPooled) or handed-out (GetSpawned) copies of `templ`, into
  // `list`, which is cleared first unless `append`.
  static std::vector<GameObject*>& GetPooled(App& app, std::string_view templ, std::vector<GameObject*>& list,
                                             bool append = false) {
    if (!append) list.clear();
    instance(app).store_.GetPooled(templ, list);
    return list;
  }
  static std::vector<GameObject*> GetPooled(App& app, std::string_view templ) {
    std::vector<GameObject*> list;
    return GetPooled(app, templ, list, true);
  }
  static std::vector<GameObject*>& GetSpawned(App& app, std::string_view templ, std::vector<GameObject*>& list,
                                              bool append = false) {
    if (!append) list.clear();
    instance(app).store_.GetSpawned(templ, list);
    return list;
  }
  static std::vector<GameObject*> GetSpawned(App& app, std::string_view templ) {
    std::vector<GameObject*> list;
    return GetSpawned(app, templ, list, true);
  }

  // Destroys the waiting copies of `templ`; its pool stays, empty.
  static void DestroyPooled(App& app, std::string_view templ) { instance(app).store_.DestroyPooled(app, templ); }
  static void DestroyAll(App& app, std::string_view templ) {
    RecycleAll(app, templ);
    DestroyPooled(app, templ);
  }

  // Component-template forms: the same operations, answering with the
  // component `T` of each copy (a copy without one is left out of lists).
  template <class T>
  static T* Spawn(App& app, std::string_view templ, Transform* parent = nullptr, Vec3 position = {},
                  float rotationZ = 0) {
    GameObject* go = Spawn(app, templ, parent, position, rotationZ);
    return go ? go->GetComponent<T>() : nullptr;
  }
  template <class T> static T* Spawn(App& app, std::string_view templ, Vec3 position, float rotationZ = 0) {
    return Spawn<T>(app, templ, nullptr, position, rotationZ);
  }
  static void Recycle(Component* c) {
    if (c && c->IsAlive()) Recycle(c->gameObject());
  }
  static void Recycle(Component* c, std::string_view templ) {
    if (c && c->IsAlive()) Recycle(c->gameObject(), templ);
  }
  static bool IsSpawned(const Component* c) { return c && c->IsAlive() && IsSpawned(c->gameObject()); }
  template <class T>
  static std::vector<T*>& GetPooled(App& app, std::string_view templ, std::vector<T*>& list, bool append = false) {
    return Pick(GetPooled(app, templ), list, append);
  }
  template <class T>
  static std::vector<T*>& GetSpawned(App& app, std::string_view templ, std::vector<T*>& list, bool append = false) {
    return Pick(GetSpawned(app, templ), list, append);
  }

  // Template-path overloads taking the TemplateRef fields that templates fill in.
  static void CreatePool(App& app, const TemplateRef& t, int initialSize = 0) { CreatePool(app, t.path, initialSize); }
  static GameObject* Spawn(App& app, const TemplateRef& t, Transform* parent = nullptr, Vec3 position = {},
                           float rotationZ = 0) {
    return Spawn(app, t.path, parent, position, rotationZ);
  }
  template <class T>
  static T* Spawn(App& app, const TemplateRef& t, Transform* parent = nullptr, Vec3 position = {},
                  float rotationZ = 0) {
    return Spawn<T>(app, t.path, parent, position, rotationZ);
  }

  void Awake() override {
    app().template GetService<Remembered>().pool = static_cast<Self*>(this);
    if (startupPoolMode == StartupPoolMode::Awake) CreateOwnStartupPools();
  }
  void Start() override {
    if (startupPoolMode == StartupPoolMode::Start) CreateOwnStartupPools();
  }

 private:
  struct Remembered {
    Ref<Self> pool;
  };

  void CreateOwnStartupPools() {
    if (startupPoolsCreated) return;
    startupPoolsCreated = true;
    for (auto& sp : startupPools) store_.CreatePool(app(), transform(), sp.templateRef.path, sp.size);
  }

  template <class T>
  static std::vector<T*>& Pick(const std::vector<GameObject*>& objects, std::vector<T*>& list, bool append) {
    if (!append) list.clear();
    for (GameObject* go : objects)
      if (T* c = go->GetComponent<T>()) list.push_back(c);
    return list;
  }

  PoolStore store_;
};

class ObjectPool : public BasicObjectPool<ObjectPool> {};
class ObjectPool2 : public BasicObjectPool<ObjectPool2> {};

// Every pool operation as a call on the template or the object itself:
//   ObjectPoolExtensions::Of(app, "Effects/Coin").Spawn(parent);
//   ObjectPoolExtensions::Recycle(obj);
template <class Pool>
struct BasicObjectPoolExtensions {
  struct PooledTemplate {
    App& app;
    std::string path;
    void CreatePool(int initialSize = 0) const { Pool::CreatePool(app, path, initialSize); }
    GameObject* Spawn(Transform* parent = nullptr, Vec3 position = {}, float rotationZ = 0) const {
      return Pool::Spawn(app, path, parent, position, rotationZ);
    }
    template <class T> T* Spawn(Transform* parent = nullptr, Vec3 position = {}, float rotationZ = 0) const {
      return Pool::template Spawn<T>(app, path, parent, position, rotationZ);
    }
    void RecycleAll() const { Pool::RecycleAll(app, path); }
    int CountPooled() const { return Pool::CountPooled(app, path); }
    int CountSpawned() const { return Pool::CountSpawned(app, path); }
    std::vector<GameObject*>& GetPooled(std::vector<GameObject*>& list, bool append = false) const {
      return Pool::GetPooled(app, path, list, append);
    }
    std::vector<GameObject*>& GetSpawned(std::vector<GameObject*>& list, bool append = false) const {
      return Pool::GetSpawned(app, path, list, append);
    }
    void DestroyPooled() const { Pool::DestroyPooled(app, path); }
    void DestroyAll() const { Pool::DestroyAll(app, path); }
  };
  static PooledTemplate Of(App& app, std::string_view templ) { return {app, std::string(templ)}; }
  static PooledTemplate Of(App& app, const TemplateRef& t) { return {app, t.path}; }
  static void Recycle(GameObject* obj) { Pool::Recycle(obj); }
  static void Recycle(Component* c) { Pool::Recycle(c); }
  static void Recycle(GameObject* obj, std::string_view templ) { Pool::Recycle(obj, templ); }
  static bool IsSpawned(const GameObject* obj) { return Pool::IsSpawned(obj); }
  static bool IsSpawned(const Component* c) { return Pool::IsSpawned(c); }
};
using ObjectPoolExtensions = BasicObjectPoolExtensions<ObjectPool>;
using ObjectPoolExtensions2 = BasicObjectPoolExtensions<ObjectPool2>;

// Lets templates name both pool types with their startup lists.
void RegisterObjectPools(App& app);

}  // namespace pt
