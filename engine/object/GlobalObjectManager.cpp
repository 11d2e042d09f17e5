#include "engine/object/GlobalObjectManager.h"

#include <utility>

#include "engine/object/App.h"

namespace pt {

void GlobalObjectManager::Register(std::type_index type, std::function<void()> release) {
  registered_.push_back({type, std::move(release)});
}

bool GlobalObjectManager::IsRegistered(std::type_index type) const {
  for (auto& e : registered_)
    if (e.type == type) return true;
  return false;
}

void GlobalObjectManager::Retain(GameObject* go) {
  if (!go || !go->IsAlive()) return;
  go->app().DontDestroyOnLoad(go);
  retained_.emplace_back(go);
}

void GlobalObjectManager::Release(App& app) {
  // Take the lists first: a Release may create or retain again, and those
  // belong to the next round.
  auto registered = std::move(registered_);
  auto retained = std::move(retained_);
  registered_.clear();
  retained_.clear();
  for (auto& e : registered)
    if (e.release) e.release();
  for (auto& r : retained)
    if (r) app.Destroy(r.get());
}

}  // namespace pt
