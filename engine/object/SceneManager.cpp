/*
 * Turns scene load requests into scene changes, which happen later, in Process. LoadScene stores a
 * copy of the table entry in pending_; LoadSceneAsync queues a load that is built in slices and
 * reports through its AsyncOperation. Both end in Activate, which clears the old scene, makes the
 * new one and tells services and then listeners. A valid request of either kind cancels the
 * background load under way.
 */
#include "engine/object/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/object/App.h"

namespace pt {

SceneManager::SceneManager(App& app) : app_(app) {}

// The App cancels its loads while its services still exist; this is for a
// manager that never belonged to a running App.
SceneManager::~SceneManager() { CancelAsyncLoads(); }

// A non-negative index is unique, so adding it again replaces the entry. Negative indices may
// repeat, and such scenes are told apart by name.
void SceneManager::AddScene(int buildIndex, std::string name, std::string templatePath) {
  std::erase_if(table_, [&](const SceneInfo& s) { return s.buildIndex == buildIndex && buildIndex >= 0; });
  table_.push_back({buildIndex, std::move(name), std::move(templatePath)});
}

// The pointer goes into table_, which AddScene changes; the loaders therefore copy the entry
// instead of keeping the pointer.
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

// The current scene stays until Process runs, and a second call before then replaces the first. An
// unknown index returns early, leaving earlier requests untouched.
bool SceneManager::LoadScene(int buildIndex) {
  const SceneInfo* s = Find(buildIndex);
  if (!s) {
    app_.log().Error("scene with build index {} is not in the scene table", buildIndex);
    return false;
  }
  CancelAsyncLoads();
  pending_ = *s;
  return true;
}

bool SceneManager::LoadScene(const std::string& name) {
  const SceneInfo* s = Find(name);
  if (!s) {
    app_.log().Error("scene '{}' is not in the scene table", name);
    return false;
  }
  CancelAsyncLoads();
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

// Gives an operation even for a null scene, so callers need no null check. A pending LoadScene is
// not dropped here: it activates first.
std::shared_ptr<AsyncOperation> SceneManager::Async(const SceneInfo* s) {
  auto op = std::make_shared<AsyncOperation>();
  if (!s) {
    // An unknown scene never completes; the caller sees progress 0.
    return op;
  }
  CancelAsyncLoads();
  AsyncLoad load;
  load.scene = *s;
  load.op = op;
  async_.push_back(std::move(load));
  return op;
}

// A cancelled operation is never marked done and its completed callback doesn't run, so whoever
// waits on it must look at the cancelled flag too.
void SceneManager::CancelAsyncLoads() {
  auto loads = std::move(async_);
  async_.clear();
  for (auto& load : loads) load.op->cancelled_ = true;
  // The half-built objects are freed here, with `loads`.
}

// Returns true once no slices are left; `started` makes sure the sliced builder is asked just once
// per load.
bool SceneManager::BuildSlice(AsyncLoad& load) {
  if (!load.started) {
    load.started = true;
    if (slicedBuilder_) load.build = slicedBuilder_(app_, load.scene);
  }
  // Without a build (no sliced builder, or no template) the builder makes the
  // scene, or says why it cannot, at activation.
  if (!load.build) return true;
  float done = 0;
  if (app_.headless()) {
    // Headless runs count steps instead of time, so the slices don't depend on the machine's
    // speed. The minimum of 1 keeps a zero setting from stalling the load.
    int left = std::max(1, asyncObjectsPerFrame);
    done = load.build->Step([&left] { return left-- > 0; });
  } else {
    using Clock = std::chrono::steady_clock;
    auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double, std::milli>(asyncMillisecondsPerFrame));
    // The first query says yes without reading the clock, so even a used-up time budget lets the
    // build advance.
    bool first = true;
    done = load.build->Step([&] { return std::exchange(first, false) || Clock::now() < until; });
  }
  // Building fills only the first 0.9, so done = 0.5 shows as 0.45, and max keeps progress from
  // going backwards.
  load.op->progress_ = std::max(load.op->progress_, std::min(0.9f, 0.9f * done));
  return done >= 1.0f;
}

int SceneManager::AddSceneLoadedListener(std::function<void(const SceneInfo&)> f) {
  loadedListeners_.emplace_back(nextListener_, std::move(f));
  return nextListener_++;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
  std::erase_if(loadedListeners_, [&](auto& p) { return p.first == id; });
}

void SceneManager::Process() {
  // A background load builds one slice a frame, then waits at 0.9 until its
  // activation is allowed.
  for (std::size_t i = 0; i < async_.size();) {
    auto& load = async_[i];
    auto& op = *load.op;
    if (!load.built) {
      load.built = BuildSlice(load);
      if (load.built) op.progress_ = 0.9f;
      ++i;
      continue;
    }
    // A built load gets here one Process call after its last slice at the earliest, and gives way
    // to a pending LoadScene.
    if (!op.allowSceneActivation || pending_) {
      ++i;
      continue;
    }
    // Taken out of the list before Activate, because code run there may request another load and
    // change async_.
    AsyncLoad done = std::move(load);
    async_.erase(async_.begin() + static_cast<long>(i));
    Activate(done.scene, done.build.get());
    done.op->progress_ = 1.0f;
    // Set before the callback, so it sees a finished operation; this happens even when the build
    // failed.
    done.op->done_ = true;
    if (done.op->completed) done.op->completed();
    return;  // one scene change per frame
  }
  if (pending_) {
    SceneInfo s = *pending_;
    // Cleared before Activate, so that a LoadScene called during activation survives for the next
    // Process.
    pending_.reset();
    Activate(s);
  }
}

void SceneManager::Activate(const SceneInfo& s, SceneBuild* build) {
  app_.trace().Write("scene", {{"name", s.name}, {"index", s.buildIndex}});
  app_.UnloadSceneObjects();
  app_.ForServices([&](Service& svc) { svc.OnSceneUnloaded(app_); });
  // Set before building, so code run by the builder already sees the new scene as active.
  active_ = s;
  bool ok = build ? build->Activate() : !builder_ || builder_(app_, s);
  if (!ok) app_.log().Error("scene '{}' could not be built", s.name);
  app_.ForServices([&](Service& svc) { svc.OnSceneLoaded(app_); });
  // Iterates over a copy, as a listener may add or remove listeners: one removed meanwhile still
  // gets this call, one added waits for the next scene.
  auto listeners = loadedListeners_;
  for (auto& [id, f] : listeners) f(s);
}

}  // namespace pt
