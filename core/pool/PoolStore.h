#pragma once
// The bookkeeping behind an object pool: waiting copies per template and the
// copies handed out. Kept apart from the pool component so that the toilet and
// dog games' pools share one implementation but never share copies.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace pt {

class App;
class GameObject;
class Transform;

class PoolStore {
 public:
  // `home` is the pool's own object: waiting copies live under it, inactive.
  void CreatePool(App& app, Transform* home, std::string_view templ, int initialSize);
  bool HasPool(std::string_view templ) const { return pooled_.find(templ) != pooled_.end(); }
  GameObject* Spawn(App& app, std::string_view templ, Transform* parent, Vec3 position, float rotationZ);
  void Recycle(App& app, Transform* home, GameObject* obj);
  void Recycle(App& app, Transform* home, GameObject* obj, std::string_view templ);
  // Every handed-out copy of `templ`, or of every template when `templ` is null.
  void RecycleAll(App& app, Transform* home, const std::string_view* templ);

  bool IsSpawned(const GameObject* obj) const;
  int CountPooled(std::string_view templ) const;
  int CountSpawned(std::string_view templ) const;
  int CountAllPooled() const;
  void GetPooled(std::string_view templ, std::vector<GameObject*>& out) const;
  void GetSpawned(std::string_view templ, std::vector<GameObject*>& out) const;
  void DestroyPooled(App& app, std::string_view templ);

 private:
  struct Spawned {
    Ref<GameObject> object;
    std::string templ;
  };
  static GameObject* Place(GameObject* go, Transform* parent, Vec3 position, float rotationZ);
  void Record(GameObject* go, std::string_view templ);

  // Oldest first.
  std::map<std::string, std::deque<Ref<GameObject>>, std::less<>> pooled_;
  // Keyed by object id, which is never reused within a run (an address could be).
  std::map<std::uint64_t, Spawned> spawned_;
  std::vector<GameObject*> tempList_;
};

}  // namespace pt
