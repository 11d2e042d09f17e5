#pragma once
// The registry of the App's released-together objects. A plain per-App object
// whose class has both `void Init(App&)` and `void Release()` (the client event
// bus is one) is initialised on its first App::GetService and recorded here;
// Release calls Release on every recorded object at once (a game switch
// forgets every bus listener this way). The registry can also keep chosen
// scene objects alive across scene loads until then. It is itself a plain
// per-App object: app.GetService<GlobalObjectManager>().
#include <functional>
#include <typeindex>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace pt {

class App;

class GlobalObjectManager {
 public:
  // Records a created object; `release` is how to release it.
  void Register(std::type_index type, std::function<void()> release);
  bool IsRegistered(std::type_index type) const;
  // Keeps a scene object across scene loads until Release.
  void Retain(GameObject* go);
  // Calls Release on every registered object, destroys every retained scene
  // object and empties both lists. Released objects stay usable, so code that
  // still holds one (a dispatch under way) does not touch freed memory; the
  // next GetService of one initialises and records it again.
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

}  // namespace pt
