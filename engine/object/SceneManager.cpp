/*
 * Keeps the scene table and carries out scene changes. Load requests only record a copy of the
 * table entry, and Process later does the switch through Activate, at most once per call. Activate
 * unloads the old objects, builds the new ones and then tells services and listeners.
 */
#include "engine/object/SceneManager.h"

#include <algorithm>

#include "engine/object/App.h"

namespace pt {

void SceneManager::AddScene(int buildIndex, std::string name, std::string templatePath) {
  // A non-negative index is unique, so adding it again replaces the entry. Entries with a negative
  // index pile up and can be told apart by name.
  std::erase_if(table_, [&](const SceneInfo& s) { return s.buildIndex == buildIndex && buildIndex >= 0; });
  table_.push_back({buildIndex, std::move(name), std::move(templatePath)});
}

const SceneInfo* SceneManager::Find(int buildIndex) const {
  for (auto& s : table_)
    if (s.buildIndex == buildIndex) return &s;
  return nullptr;
}

const SceneInfo* SceneManager::Find(const std::string& name) const {
  for (auto& s : table_)
    if (s.name == name) return &s;
  return nullptr;
}

bool SceneManager::LoadScene(int buildIndex) {
  const SceneInfo* s = Find(buildIndex);
  if (!s) {
    app_.log().Error("scene with build index {} is not in the scene table", buildIndex);
    return false;
  }
  // Copied because a pointer into table_ would dangle after AddScene. A second request before
  // Process replaces the first.
  pending_ = *s;
  return true;
}

bool SceneManager::LoadScene(const std::string& name) {
  const SceneInfo* s = Find(name);
  if (!s) {
    app_.log().Error("scene '{}' is not in the scene table", name);
    return false;
  }
  pending_ = *s;
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  const SceneInfo* s = Find(buildIndex);
  if (!s) app_.log().Error("scene with build index {} is not in the scene table", buildIndex);
  return Async(s);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  const SceneInfo* s = Find(name);
  if (!s) app_.log().Error("scene '{}' is not in the scene table", name);
  return Async(s);
}

std::shared_ptr<AsyncOperation> SceneManager::Async(const SceneInfo* s) {
  auto op = std::make_shared<AsyncOperation>();
  if (!s) {
    // An unknown scene never completes; the caller sees progress 0.
    return op;
  }
  async_.push_back({*s, op});
  return op;
}

int SceneManager::AddSceneLoadedListener(std::function<void(const SceneInfo&)> f) {
  loadedListeners_.emplace_back(nextListener_, std::move(f));
  // Ids count up and are not reused, so a stale id cannot remove a later listener.
  return nextListener_++;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
  std::erase_if(loadedListeners_, [&](auto& p) { return p.first == id; });
}

void SceneManager::Process() {
  // Background loads: the scene is "read" over a few frames, then waits at 0.9
  // until its activation is allowed.
  for (std::size_t i = 0; i < async_.size();) {
    auto& load = async_[i];
    auto& op = *load.op;
    if (op.progress_ < 0.9f) {
      // Progress goes 0, 0.3, 0.6, 0.9 over three calls, so activation comes in the fourth at the
      // earliest.
      op.progress_ = std::min(0.9f, op.progress_ + 0.3f);
      ++i;
      continue;
    }
    // A pending plain load goes first, and the finished background load waits for a later call.
    if (!op.allowSceneActivation || pending_) {
      ++i;
      continue;
    }
    // Taken out of the list before Activate, because code run there may start another async load
    // and reallocate async_, leaving the reference dangling.
    AsyncLoad done = std::move(load);
    async_.erase(async_.begin() + static_cast<long>(i));
    Activate(done.scene);
    done.op->progress_ = 1.0f;
    done.op->done_ = true;
    if (done.op->completed) done.op->completed();
    return;  // one scene change per frame
  }
  if (pending_) {
    SceneInfo s = *pending_;
    // Cleared before Activate so that a LoadScene made by a listener stays queued for the next
    // call.
    pending_.reset();
    Activate(s);
  }
}

void SceneManager::Activate(const SceneInfo& s) {
  app_.trace().Write("scene", {{"name", s.name}, {"index", s.buildIndex}});
  app_.UnloadSceneObjects();
  app_.ForServices([&](Service& svc) { svc.OnSceneUnloaded(app_); });
  active_ = s;
  // A failed build is only logged: the scene is already active, and services and listeners are
  // still told.
  if (builder_ && !builder_(app_, s)) app_.log().Error("scene '{}' could not be built", s.name);
  app_.ForServices([&](Service& svc) { svc.OnSceneLoaded(app_); });
  // Iterates over a copy so listeners can add or remove entries. One removed during the loop is
  // still called this time.
  auto listeners = loadedListeners_;
  for (auto& [id, f] : listeners) f(s);
}

}  // namespace pt
