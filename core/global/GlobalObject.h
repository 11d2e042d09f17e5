#pragma once
// Lazily created per-App singletons of plain classes, and the registry that can
// release them all at once (and keep chosen scene objects alive until then).
//
//   EventManager& bus = GlobalObject<EventManager>::Instance(app);
//
// T needs a default constructor, `void Init(App&)` (run once, on first access)
// and `void Release()` (run by GlobalObjectManager::Release).
#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/object/App.h"

namespace pt {

class GlobalObjectManager {
 public:
  // Records a created global object; `release` is how to release it.
  void Register(std::type_index type, std::function<void()> release);
  bool IsRegistered(std::type_index type) const;
  // Keeps a scene object across scene loads until Release.
  void Retain(GameObject* go);
  // Calls Release on every registered object, destroys every retained scene
  // object and empties both lists. Released objects stay usable, so code that
  // still holds one (a dispatch under way) does not touch freed memory.
  void Release(App& app);

  std::size_t registeredCount() const { return registered_.size(); }
  std::size_t retainedCount() const { return retained_.size(); }

 private:
  struct Entry {
    std::type_index type;
    std::function<void()> release;
  };
  std::vector<Entry> registered_;
  std::vector<Ref<GameObject>> retained_;
};

template <class T>
class GlobalObject {
 public:
  // The first access (and the first after a Release) initialises the object
  // and records it with the manager.
  static T& Instance(App& app) {
    T& object = app.Global<T>();
    auto& manager = app.Global<GlobalObjectManager>();
    if (!manager.IsRegistered(typeid(T))) {
      object.Init(app);
      manager.Register(typeid(T), [&object] { object.Release(); });
    }
    return object;
  }
  static bool Exists(const App& app) { return app.HasGlobal<T>(); }
};

}  // namespace pt
