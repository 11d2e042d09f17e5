#include "core/pool/PoolStore.h"

#include "engine/content/Content.h"

namespace pt {

namespace {

// A copy counts as gone once its destruction was asked for, not only once it
// happened at the end of the frame: handing it out would give the caller an
// object that vanishes under it.
bool Usable(const Ref<GameObject>& r) { return r && !r->destroyRequested(); }

}  // namespace

GameObject* PoolStore::Place(GameObject* go, Transform* parent, Vec3 position, float rotationZ) {
  Transform* t = go->transform();
  if (t->parent() != parent) t->SetParent(parent, false);
  t->SetLocalPosition(position);
  t->SetLocalEulerAngles({0, 0, rotationZ});
  return go;
}

void PoolStore::Record(GameObject* go, std::string_view templ) {
  spawned_[go->id()] = Spawned{Ref<GameObject>(go), std::string(templ)};
}

void PoolStore::CreatePool(App& app, Transform* home, std::string_view templ, int initialSize) {
  if (templ.empty() || HasPool(templ)) return;
  auto* res = app.TryService<Resources>();
  std::shared_ptr<const Template> source = res ? res->LoadTemplate(templ) : nullptr;
  if (!source) return;  // no such template: nothing to pool (Resources logged it)
  auto& list = pooled_[std::string(templ)];
  if (initialSize <= 0) return;
  // Copies are built from an inactive version of the template, so they wait
  // without having run Awake or OnEnable; the stored template is untouched.
  Template inactive = *source;
  inactive.root.active = false;
  while (static_cast<int>(list.size()) < initialSize) {
    GameObject* copy = InstantiateTemplate(app, inactive, home);
    if (!copy) break;
    list.emplace_back(copy);
  }
}

GameObject* PoolStore::Spawn(App& app, std::string_view templ, Transform* parent, Vec3 position, float rotationZ) {
  auto it = pooled_.find(templ);
  if (it != pooled_.end()) {
    auto& list = it->second;
    while (!list.empty()) {
      Ref<GameObject> copy = list.front();
      list.pop_front();
      if (!Usable(copy)) continue;
      Place(copy.get(), parent, position, rotationZ);
      copy->SetActive(true);
      Record(copy.get(), templ);
      return copy.get();
    }
  }
  Vec3 world = parent ? parent->TransformPoint(position) : position;
  float worldRotation = parent ? parent->rotationZ() + rotationZ : rotationZ;
  GameObject* go = Instantiate(app, templ, world, worldRotation, parent);
  if (!go) return nullptr;
  Place(go, parent, position, rotationZ);
  if (it != pooled_.end()) Record(go, templ);
  return go;
}

void PoolStore::Recycle(App& app, Transform* home, GameObject* obj) {
  if (!obj || !obj->IsAlive()) return;
  auto it = spawned_.find(obj->id());
  if (it != spawned_.end() && it->second.object == obj) {
    std::string templ = it->second.templ;
    Recycle(app, home, obj, templ);
    return;
  }
  app.Destroy(obj);
}

void PoolStore::Recycle(App& app, Transform* home, GameObject* obj, std::string_view templ) {
  if (!obj || !obj->IsAlive()) return;
  if (obj->destroyRequested() || !home || home->gameObject()->destroyRequested()) {
    // The copy or the pool is already going (a scene unloading, a holder
    // recycling its children from OnDestroy). Moving a dying copy under the
    // pool, or any copy under a dying pool, would hand the teardown a
    // hierarchy it has already collected: the copy is simply let go.
    spawned_.erase(obj->id());
    app.Destroy(obj);
    return;
  }
  auto it = pooled_.find(templ);
  if (it == pooled_.end()) {
    // A caller's mistake, but not one worth losing the object over: the
    // template gets a pool of its own.
    app.log().Warn("ObjectPool: '{}' had no pool; one was created to take '{}' back", templ, obj->name());
    it = pooled_.emplace(std::string(templ), std::deque<Ref<GameObject>>{}).first;
  }
  it->second.emplace_back(obj);
  spawned_.erase(obj->id());
  if (home) obj->transform()->SetParent(home, false);
  obj->SetActive(false);
}

void PoolStore::RecycleAll(App& app, Transform* home, const std::string_view* templ) {
  // Collected first: recycling edits the map that is being walked.
  tempList_.clear();
  for (auto it = spawned_.begin(); it != spawned_.end();) {
    if (!it->second.object) {
      it = spawned_.erase(it);  // destroyed by someone else while handed out
      continue;
    }
    if (!templ || it->second.templ == *templ) tempList_.push_back(it->second.object.get());
    ++it;
  }
  auto batch = std::move(tempList_);
  tempList_.clear();
  for (GameObject* go : batch) Recycle(app, home, go);
}

bool PoolStore::IsSpawned(const GameObject* obj) const {
  if (!obj || !obj->IsAlive()) return false;
  auto it = spawned_.find(obj->id());
  return it != spawned_.end() && it->second.object == obj;
}

int PoolStore::CountPooled(std::string_view templ) const {
  auto it = pooled_.find(templ);
  if (it == pooled_.end()) return 0;
  int n = 0;
  for (auto& r : it->second) n += Usable(r) ? 1 : 0;
  return n;
}

int PoolStore::CountSpawned(std::string_view templ) const {
  int n = 0;
  for (auto& [id, s] : spawned_) n += (s.object && s.templ == templ) ? 1 : 0;
  return n;
}

int PoolStore::CountAllPooled() const {
  int n = 0;
  for (auto& [templ, list] : pooled_)
    for (auto& r : list) n += Usable(r) ? 1 : 0;
  return n;
}

void PoolStore::GetPooled(std::string_view templ, std::vector<GameObject*>& out) const {
  auto it = pooled_.find(templ);
  if (it == pooled_.end()) return;
  for (auto& r : it->second)
    if (Usable(r)) out.push_back(r.get());
}

void PoolStore::GetSpawned(std::string_view templ, std::vector<GameObject*>& out) const {
  for (auto& [id, s] : spawned_)
    if (s.object && s.templ == templ) out.push_back(s.object.get());
}

void PoolStore::DestroyPooled(App& app, std::string_view templ) {
  auto it = pooled_.find(templ);
  if (it == pooled_.end()) return;
  auto list = std::move(it->second);
  it->second.clear();
  for (auto& r : list)
    if (r) app.Destroy(r.get());
}

}  // namespace pt
