#include "engine/object/App.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace pt {

App::App(AppConfig config)
    : config_(std::move(config)), random_(config_.seed), scenes_(*this), sequences_(*this) {
  // Trace lines carry the frame's time, also from inside a fixed step.
  trace_.SetClock([this] { return time_.frameCount(); }, [this] { return time_.frameTimeAsDouble(); });
  log_.SetTrace(&trace_);
  log_.SetEcho(config_.logToStderr);
  if (!config_.dataDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(config_.dataDir, ec);
    if (ec || !log_.OpenFile((std::filesystem::path(config_.dataDir) / "puzzletrio.log").string()))
      log_.Warn("cannot write the log file in '{}'", config_.dataDir);
  }
  sequences_.SetErrorHandler([this](const std::string& m) { log_.Error("{}", m); });
}

App::~App() {
  shuttingDown_ = true;
  sequences_.StopEverything();
  // Objects go first, while the services they use still exist.
  while (!roots_.empty()) DestroyNow(roots_.back()->gameObject());
  while (!objects_.empty()) DestroyNow(objects_.back().get());
  scenes_.CancelAsyncLoads();  // half-built scenes hold objects that reach services
  sequences_.StopEverything();
  plain_.clear();
  serviceIndex_.clear();
  serviceOrder_.clear();
  while (!services_.empty()) services_.pop_back();
}

void App::AddServiceImpl(std::type_index type, std::unique_ptr<Service> s) {
  Service* raw = s.get();
  services_.push_back(std::move(s));
  serviceIndex_[type] = raw;
  serviceOrder_.push_back(raw);
  // Lower order() runs first, and equal values keep the order in which they were added. This is
  // what puts a service of order -101 ahead of one of -100 in each phase.
  std::stable_sort(serviceOrder_.begin(), serviceOrder_.end(),
                   [](Service* a, Service* b) { return a->order() < b->order(); });
}

void App::MissingService(const char* name) {
  std::fprintf(stderr, "puzzletrio: internal error: service %s was never added to the App\n", name);
  std::abort();
}

// ---------------------------------------------------------------- objects

GameObject* App::CreateGameObject(std::string name, Transform* parent) {
  std::vector<std::unique_ptr<GameObject>> one;
  one.push_back(NewDetached(std::move(name)));
  // The pointer is taken before the vector is moved; the object itself stays at the same address.
  GameObject* go = one.back().get();
  return AdoptTree(std::move(one), go, parent);
}

// The caller owns the result. It has no id and no place in objects_ until AdoptTree takes it, and
// DestroyNow ignores it until then.
std::unique_ptr<GameObject> App::NewDetached(std::string name) {
  return std::make_unique<GameObject>(*this, std::move(name));
}

GameObject* App::AdoptTree(std::vector<std::unique_ptr<GameObject>> objects, GameObject* root, Transform* parent) {
  objects_.reserve(objects_.size() + objects.size());
  for (auto& o : objects) {
    o->id_ = nextObjectId_++;
    o->index_ = objects_.size();
    objects_.push_back(std::move(o));
  }
  root->transform_->parent_ = nullptr;
  RegisterSubtree(root);
  if (parent && parent->gameObject()->registered_) {
    root->transform_->parent_ = parent;
    parent->children_.push_back(root->transform_);
    // Under a parent whose destruction is under way the tree is born dying:
    // it never wakes and goes with its parent (which frees its whole subtree).
    if (parent->gameObject()->destroyRequested_) MarkSubtreeDestroyRequested(root);
  } else {
    roots_.push_back(root->transform_);
  }
  bool parentActive = !root->transform_->parent_ || root->transform_->parent_->gameObject()->activeInHierarchy_;
  SetHierarchyActive(root, parentActive);
  return root;
}

void App::RegisterSubtree(GameObject* go) {
  go->registered_ = true;
  for (Transform* c : go->transform_->children_) RegisterSubtree(c->gameObject());
}

// On an inactive object nothing happens yet; Awake comes when the object first becomes active.
void App::OnComponentAttached(Component* c) {
  if (c->gameObject_->activeInHierarchy_) AwakeAndEnable(c);
}

void App::RefreshActive(GameObject* go) {
  Transform* p = go->transform_->parent_;
  SetHierarchyActive(go, !p || p->gameObject()->activeInHierarchy_);
}

// The active state is brought up to date first, so the handlers already see the state under the
// new parent.
void App::OnParentChanged(GameObject* go) {
  if (go->registered_) RefreshActive(go);
  for (auto& c : go->components_) c->OnTransformParentChanged();
}

void App::SetHierarchyActive(GameObject* go, bool parentActive) {
  // The whole subtree's state is set first, so a handler that looks at any
  // object of the tree sees where it ends up; then the callbacks run in
  // hierarchy order (depth first, parent before children, components in order).
  // The list lives on a shared stack: a handler's own pass stacks above it.
  std::vector<GameObject*>& changed = scratch_;
  const std::size_t from = changed.size();
  MarkHierarchyActive(go, parentActive, changed);
  const std::size_t to = changed.size();
  if (to == from) return;
  DeferFree keep(*this);  // handlers may DestroyImmediate objects of the list
  ++iterating_;
  for (std::size_t k = from; k < to; ++k) {
    GameObject* g = changed[k];
    if (!g->IsAlive()) continue;
    // Handlers may have changed the object again since it was marked; the
    // calls below are idempotent, so it gets those of its current state.
    bool now = g->activeInHierarchy_;
    // Handlers may add components: index, and re-check the state each step.
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
      if (g->activeInHierarchy_ != now) break;
      Component* c = g->components_[i].get();
      if (now) AwakeAndEnable(c);
      else DisableComponent(c);
    }
  }
  --iterating_;
  changed.resize(from);
}

void App::MarkHierarchyActive(GameObject* go, bool parentActive, std::vector<GameObject*>& changed) {
  bool now = go->activeSelf_ && parentActive && go->registered_ && !go->destroyRequested_;
  if (now != go->activeInHierarchy_) {
    go->activeInHierarchy_ = now;
    changed.push_back(go);
  }
  for (Transform* child : go->transform_->children_) MarkHierarchyActive(child->gameObject(), now, changed);
}

void App::AwakeAndEnable(Component* c) {
  if (c->isTransform_ || c->destroyRequested_) return;
  GameObject* go = c->gameObject_;
  if (!c->awoken_) {
    c->awoken_ = true;
    for (int p = 0; p < 3; ++p)
      if (c->phases_ & (1 << p)) {
        c->slots_[p] = static_cast<int>(phases_[p].list.size());
        phases_[p].list.push_back(c);
      }
    c->Awake();
    if (!c->IsAlive() || c->destroyRequested_) return;
  }
  if (c->enabled_ && go->activeInHierarchy_ && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    c->OnEnable();
    if (!c->started_) WaitForStart(c);
  }
}

void App::DisableComponent(Component* c) {
  if (!c->enabledCalled_) return;
  // Cleared before OnDisable runs, so a handler that disables the component again does not get a
  // second call.
  c->enabledCalled_ = false;
  sequences_.StopAll(c);
  c->OnDisable();
}

void App::OnComponentEnabledChanged(Component* c) {
  // A detached component just keeps its flag, which AwakeAndEnable reads once the tree is adopted.
  if (!c->gameObject_->registered_) return;
  if (c->enabled_) AwakeAndEnable(c);
  else DisableComponent(c);
}

void App::Destroy(GameObject* go, float delay) {
  if (!go || go->destroyRequested_) return;
  if (delay > 0) {
    destroyQueue_.push_back({Ref<GameObject>(go), {}, time_.timeAsDouble() + delay});
    return;
  }
  // The whole subtree is marked: none of it can be moved out of the dying
  // tree (Transform::SetParent refuses), so nothing outlives its parent.
  MarkSubtreeDestroyRequested(go);
  destroyQueue_.push_back({Ref<GameObject>(go), {}, 0});
}

void App::MarkSubtreeDestroyRequested(GameObject* go) {
  go->destroyRequested_ = true;
  for (auto& c : go->components_) {
    c->destroyRequested_ = true;
    // Sequences of a dying object end now, not at the end of the frame.
    sequences_.StopAll(c.get());
  }
  for (Transform* t : go->transform_->children_) MarkSubtreeDestroyRequested(t->gameObject());
}

void App::Destroy(Component* c) {
  if (!c || c->destroyRequested_) return;
  if (c->isTransform_) {
    log_.Error("a Transform cannot be destroyed; destroy its object '{}' instead", c->name());
    return;
  }
  c->destroyRequested_ = true;
  sequences_.StopAll(c);
  destroyQueue_.push_back({{}, Ref<Component>(c), 0});
}

void App::DestroyImmediate(GameObject* go) {
  if (go && go->IsAlive()) DestroyNow(go);
}

void App::DestroyImmediate(Component* c) {
  if (c && c->IsAlive() && !c->isTransform_) DestroyComponentNow(c);
}

void App::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // Only roots are kept, as in the usual engines: keep the whole tree of a child.
  GameObject* root = go->transform_->root()->gameObject();
  // The flag goes on the root because UnloadSceneObjects looks at roots only.
  root->dontDestroyOnLoad_ = true;
}

void App::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) const {
  out.push_back(go);
  for (Transform* c : go->transform_->children_) CollectSubtree(c->gameObject(), out);
}

void App::DestroyNow(GameObject* go) {
  if (!go->IsAlive() || !owns(go)) return;
  // Handlers below may destroy anything at once: memory stays until the end.
  DeferFree keep(*this);
  // The tree lives on a shared stack: a handler's own teardown stacks above it.
  std::vector<GameObject*>& subtree = scratch_;
  const std::size_t from = subtree.size();
  CollectSubtree(go, subtree);
  std::size_t to = subtree.size();
  for (std::size_t k = from; k < to; ++k) {
    GameObject* g = subtree[k];
    g->destroyRequested_ = true;
    for (auto& c : g->components_) c->destroyRequested_ = true;
  }
  // OnDisable, then OnDestroy, for every component of the tree; handlers may
  // touch anything, so each object is re-checked (its memory stays while
  // `keep` lives).
  for (std::size_t k = from; k < to; ++k) {
    GameObject* g = subtree[k];
    if (!g->IsAlive()) continue;
    g->activeInHierarchy_ = false;
    for (std::size_t i = 0; g->IsAlive() && i < g->components_.size(); ++i) DisableComponent(g->components_[i].get());
  }
  for (std::size_t k = from; k < to; ++k) {
    GameObject* g = subtree[k];
    for (std::size_t i = 0; g->IsAlive() && i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->isTransform_) continue;
      sequences_.StopAll(c);
      CallOnDestroy(c);
    }
  }
  subtree.resize(from);
  if (!go->IsAlive()) return;
  Transform* t = go->transform_;
  if (t->parent_) t->parent_->RemoveChild(t);
  else roots_.erase(std::remove(roots_.begin(), roots_.end(), t), roots_.end());
  t->parent_ = nullptr;

  // The tree as it is now: handlers may have created objects under it (born
  // dying, see AdoptTree) or destroyed some of it already.
  CollectSubtree(go, subtree);
  to = subtree.size();
  for (std::size_t k = from; k < to; ++k) {
    GameObject* g = subtree[k];
    for (auto& c : g->components_) {
      ForgetComponent(c.get());
      c->MarkDead();
    }
    if (!owns(g)) continue;
    std::size_t idx = g->index_;
    std::unique_ptr<GameObject> owned = std::move(objects_[idx]);
    if (idx + 1 != objects_.size()) {
      objects_[idx] = std::move(objects_.back());
      objects_[idx]->index_ = idx;
    }
    objects_.pop_back();
    owned->MarkDead();
    owned->registered_ = false;
    Bury(std::move(owned));
  }
  subtree.resize(from);
}

void App::CallOnDestroy(Component* c) {
  if (!c->awoken_ || c->destroyCalled_ || c->isTransform_) return;
  c->destroyCalled_ = true;
  c->OnDestroy();
}

void App::ForgetComponent(Component* c) {
  for (int p = 0; p < 3; ++p) {
    int slot = c->slots_[p];
    if (slot < 0) continue;
    c->slots_[p] = -1;
    auto& list = phases_[p].list;
    list[static_cast<std::size_t>(slot)] = nullptr;
    // Components made and destroyed between frames leave no trail of holes.
    if (iterating_ == 0 && static_cast<std::size_t>(slot) + 1 == list.size()) {
      while (!list.empty() && !list.back()) list.pop_back();
      phases_[p].holes = std::min(phases_[p].holes, list.size());
    } else {
      ++phases_[p].holes;
    }
  }
  if (int slot = c->pendingSlot_; slot >= 0) {
    c->pendingSlot_ = -1;
    pendingStart_[static_cast<std::size_t>(slot)] = nullptr;
    while (!pendingStart_.empty() && !pendingStart_.back()) pendingStart_.pop_back();
  }
}

void App::WaitForStart(Component* c) {
  if (c->pendingSlot_ >= 0) return;
  c->pendingSlot_ = static_cast<int>(pendingStart_.size());
  pendingStart_.push_back(c);
}

void App::Bury(std::unique_ptr<GameObject> go) {
  if (deferFree_ > 0) deadObjects_.push_back(std::move(go));
}

void App::Bury(std::unique_ptr<Component> c) {
  if (deferFree_ > 0) deadComponents_.push_back(std::move(c));
}

void App::FreeGraveyard() {
  // Destructors run no lifecycle code, but loop in case one frees more; the
  // lists keep their buffers for the next time.
  while (!deadObjects_.empty() || !deadComponents_.empty()) {
    freeing_.swap(deadObjects_);
    freeingComponents_.swap(deadComponents_);
    freeing_.clear();
    freeingComponents_.clear();
  }
}

void App::DestroyComponentNow(Component* c) {
  GameObject* go = c->gameObject_;
  DeferFree keep(*this);
  c->destroyRequested_ = true;
  DisableComponent(c);
  sequences_.StopAll(c);
  if (c->IsAlive()) CallOnDestroy(c);
  if (!c->IsAlive()) return;
  ForgetComponent(c);
  auto& comps = go->components_;
  for (auto it = comps.begin(); it != comps.end(); ++it)
    if (it->get() == c) {
      std::unique_ptr<Component> owned = std::move(*it);
      comps.erase(it);
      owned->MarkDead();
      Bury(std::move(owned));
      break;
    }
}

void App::ProcessDestroyQueue() {
  double now = time_.timeAsDouble();
  // Destruction may queue more destruction: loop until the due part is empty.
  for (int guard = 0; guard < 64; ++guard) {
    std::vector<PendingDestroy> due, later;
    for (auto& p : destroyQueue_) (p.at <= now ? due : later).push_back(std::move(p));
    destroyQueue_ = std::move(later);
    if (due.empty()) break;
    for (auto& p : due) {
      if (p.object) {
        // Destroy marks the tree and queues it again with time 0, so an entry due at 2.5 is marked
        // in one round and freed in the next.
        if (p.at > 0 && !p.object->destroyRequested_) {  // a delayed Destroy that came due
          Destroy(p.object.get());
          continue;
        }
        DestroyNow(p.object.get());
      } else if (p.component) {
        DestroyComponentNow(p.component.get());
      }
    }
  }
}

GameObject* App::Find(std::string_view nameOrPath) const {
  if (nameOrPath.empty()) return nullptr;
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view path = nameOrPath;
    // "/Menu/Panel/Title" looks for a root named Menu and hands "Panel/Title" to its Transform.
    // "/Menu" matches roots only, while plain "Menu" matches an active object at any depth.
    if (path.front() == '/') path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Transform* r : roots_)
      if (r->name() == first && r->gameObject()->activeInHierarchy()) {
        Transform* t = slash == std::string_view::npos ? r : r->Find(path.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
      }
    return nullptr;
  }
  GameObject* found = nullptr;
  VisitObjects(false, [&](GameObject* g) {
    if (g->name() == nameOrPath) found = g;
    return found == nullptr;
  });
  return found;
}

GameObject* App::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  VisitObjects(false, [&](GameObject* g) {
    if (g->CompareTag(tag)) found = g;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> App::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  VisitObjects(false, [&](GameObject* g) {
    if (g->CompareTag(tag)) out.push_back(g);
    return true;
  });
  return out;
}

void App::VisitObjects(bool includeInactive, const std::function<bool(GameObject*)>& visit) const {
  std::function<bool(Transform*)> walk = [&](Transform* t) {
    GameObject* g = t->gameObject();
    if (g->destroyRequested_) return true;
    // Returning true skips this object and everything below it but goes on with its siblings;
    // false ends the whole walk.
    if (!includeInactive && !g->activeInHierarchy_) return true;
    if (!visit(g)) return false;
    for (Transform* c : t->children_)
      if (!walk(c)) return false;
    return true;
  };
  // The lists are walked directly, so a visitor must not add, remove or move objects.
  for (Transform* r : roots_)
    if (!walk(r)) return;
}

// ---------------------------------------------------------------- frames

void App::RunStarts() {
  // Start runs once, before the first Update, for components enabled by now.
  for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
    startBatch_.swap(pendingStart_);
    pendingStart_.clear();
    for (Component* c : startBatch_)
      if (c) c->pendingSlot_ = -1;
    // Called from the frame only: components a Start destroys stay in memory
    // until it ends, so the plain pointers of the batch can be checked.
    for (Component* c : startBatch_) {
      if (!c || !c->IsAlive() || c->started_) continue;
      if (!c->isActiveAndEnabled()) {
        if (!c->destroyRequested_) WaitForStart(c);  // starts once it is enabled again
        continue;
      }
      c->started_ = true;
      c->Start();
    }
    startBatch_.clear();
    // Components kept back for being inactive wait for the next frame.
    bool anyNew = std::any_of(pendingStart_.begin(), pendingStart_.end(),
                              [](Component* c) { return c && c->isActiveAndEnabled() && !c->started_; });
    if (!anyNew) break;
  }
}

template <int P, void (Component::*Method)()> void App::RunPhase() {
  Phase& phase = phases_[P];
  ++iterating_;
  // Components added during the pass wait for the next frame.
  const std::size_t n = phase.list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = phase.list[i];
    // Started, enabled and active (OnEnable ran), and not being destroyed.
    if (!c || !c->started_ || !c->enabledCalled_ || c->destroyRequested_) continue;
    (c->*Method)();
    // The base version ran: the type has none, and leaves this list. (The
    // component's memory outlives the frame even if the call destroyed it.)
    if (!(c->phases_ & (1 << P)) && c->slots_[P] >= 0) {
      phase.list[i] = nullptr;
      c->slots_[P] = -1;
      ++phase.holes;
    }
  }
  --iterating_;
}

void App::CompactBehaviours() {
  if (iterating_ > 0) return;
  for (int p = 0; p < 3; ++p) {
    Phase& phase = phases_[p];
    if (phase.holes == 0) continue;
    std::size_t w = 0;
    for (Component* c : phase.list) {
      if (!c) continue;
      c->slots_[p] = static_cast<int>(w);
      phase.list[w++] = c;
    }
    phase.list.resize(w);
    phase.holes = 0;
  }
}

void App::Frame() { Frame(config_.headlessFrameTime); }

void App::Frame(double unscaledDt) {
  // Objects destroyed at once during the frame are freed when it ends: the
  // passes over components, services and callbacks never meet freed memory.
  DeferFree keep(*this);
  time_.BeginFrame(unscaledDt);
  ForServices([&](Service& s) { s.OnFrameBegin(*this); });
  RunStarts();
  while (time_.ConsumeFixedStep()) {
    time_.SetInFixedStep(true);
    RunPhase<0, &Component::FixedUpdate>();
    ForServices([&](Service& s) { s.OnFixedStep(*this); });
    time_.SetInFixedStep(false);
  }
  RunStarts();
  RunPhase<1, &Component::Update>();
  ForServices([&](Service& s) { s.OnUpdate(*this); });
  sequences_.Tick(SequenceRunner::Phase::Update);
  RunPhase<2, &Component::LateUpdate>();
  ForServices([&](Service& s) { s.OnLateUpdate(*this); });
  sequences_.Tick(SequenceRunner::Phase::EndOfFrame);
  ProcessDestroyQueue();
  scenes_.Process();
  CompactBehaviours();
  ForServices([&](Service& s) { s.OnRender(*this); });
  ForServices([&](Service& s) { s.OnFrameEnd(*this); });
  time_.EndFrame();
}

void App::RunFrames(int n) {
  for (int i = 0; i < n && !quitRequested_; ++i) Frame();
}

// The condition is tested before each frame and once more after the last, so maxFrames of 0 still
// tests it once. A quit request ends the wait early.
bool App::RunUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    if (quitRequested_) return false;
    Frame();
  }
  return pred();
}

void App::Run() {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!quitRequested_) {
    auto frameStart = Clock::now();
    // Measured from start to start, so it includes the previous sleep. Headless runs ignore it,
    // use the configured frame time and never sleep.
    double dt = std::chrono::duration<double>(frameStart - last).count();
    last = frameStart;
    Frame(config_.headless ? config_.headlessFrameTime : dt);
    if (config_.headless) continue;
    int fps = targetFrameRate > 0 ? targetFrameRate : 60;
    auto budget = std::chrono::duration<double>(1.0 / fps);
    auto spent = Clock::now() - frameStart;
    // At 60 frames per second the budget is about 16.7 ms; a frame that took 5 ms sleeps for the
    // other 11.7, and one over budget does not sleep.
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
  }
}

// ---------------------------------------------------------------- scenes

void App::UnloadSceneObjects() {
  // DestroyNow edits roots_, so a copy is walked. The Refs cover a handler of one tree destroying
  // another that is still to come.
  auto roots = roots_;
  std::vector<Ref<GameObject>> doomed;
  for (Transform* r : roots)
    if (!r->gameObject()->dontDestroyOnLoad_) doomed.emplace_back(r->gameObject());
  for (auto& g : doomed)
    if (g) DestroyNow(g.get());
  // Pending delayed destruction of objects that are gone is dropped with them.
  std::erase_if(destroyQueue_, [](const PendingDestroy& p) { return !p.object && !p.component; });
}

}  // namespace pt
