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
  sequences_.StopEverything();
  globals_.clear();
  serviceIndex_.clear();
  serviceOrder_.clear();
  while (!services_.empty()) services_.pop_back();
}

void App::AddServiceImpl(std::type_index type, std::unique_ptr<Service> s) {
  Service* raw = s.get();
  services_.push_back(std::move(s));
  serviceIndex_[type] = raw;
  serviceOrder_.push_back(raw);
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
  GameObject* go = one.back().get();
  return AdoptTree(std::move(one), go, parent);
}

std::unique_ptr<GameObject> App::NewDetached(std::string name) {
  return std::make_unique<GameObject>(*this, std::move(name));
}

GameObject* App::AdoptTree(std::vector<std::unique_ptr<GameObject>> objects, GameObject* root, Transform* parent) {
  for (auto& o : objects) {
    o->id_ = nextObjectId_++;
    objectIndex_[o.get()] = objects_.size();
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

void App::OnComponentAttached(Component* c) {
  if (c->gameObject_->activeInHierarchy_) AwakeAndEnable(c);
}

void App::RefreshActive(GameObject* go) {
  Transform* p = go->transform_->parent_;
  SetHierarchyActive(go, !p || p->gameObject()->activeInHierarchy_);
}

void App::OnParentChanged(GameObject* go) {
  if (go->registered_) RefreshActive(go);
  for (auto& c : go->components_) c->OnTransformParentChanged();
}

void App::SetHierarchyActive(GameObject* go, bool parentActive) {
  // The whole subtree's state is set first, so a handler that looks at any
  // object of the tree sees where it ends up; then the callbacks run in
  // hierarchy order (depth first, parent before children, components in order).
  std::vector<GameObject*> changed;
  MarkHierarchyActive(go, parentActive, changed);
  if (changed.empty()) return;
  DeferFree keep(*this);  // handlers may DestroyImmediate objects of the list
  ++iterating_;
  for (GameObject* g : changed) {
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
  if (dynamic_cast<Transform*>(c) || c->destroyRequested_) return;
  GameObject* go = c->gameObject_;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->updateSlot_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(c);
    c->Awake();
    if (!c->IsAlive() || c->destroyRequested_) return;
  }
  if (c->enabled_ && go->activeInHierarchy_ && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    c->OnEnable();
    if (!c->started_) pendingStart_.push_back(c);
  }
}

void App::DisableComponent(Component* c) {
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  sequences_.StopAll(c);
  c->OnDisable();
}

void App::OnComponentEnabledChanged(Component* c) {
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
  if (dynamic_cast<Transform*>(c)) {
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
  if (c && c->IsAlive() && !dynamic_cast<Transform*>(c)) DestroyComponentNow(c);
}

void App::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // Only roots are kept, as in the usual engines: keep the whole tree of a child.
  GameObject* root = go->transform_->root()->gameObject();
  root->dontDestroyOnLoad_ = true;
}

void App::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) const {
  out.push_back(go);
  for (Transform* c : go->transform_->children_) CollectSubtree(c->gameObject(), out);
}

void App::DestroyNow(GameObject* go) {
  if (!go->IsAlive() || !objectIndex_.count(go)) return;
  // Handlers below may destroy anything at once: memory stays until the end.
  DeferFree keep(*this);
  std::vector<GameObject*> subtree;
  CollectSubtree(go, subtree);
  for (GameObject* g : subtree) {
    g->destroyRequested_ = true;
    for (auto& c : g->components_) c->destroyRequested_ = true;
  }
  // OnDisable, then OnDestroy, for every component of the tree; handlers may
  // touch anything, so each object is re-checked (its memory stays while
  // `keep` lives).
  for (GameObject* g : subtree) {
    if (!g->IsAlive()) continue;
    g->activeInHierarchy_ = false;
    for (std::size_t i = 0; g->IsAlive() && i < g->components_.size(); ++i) DisableComponent(g->components_[i].get());
  }
  for (GameObject* g : subtree) {
    for (std::size_t i = 0; g->IsAlive() && i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      sequences_.StopAll(c);
      CallOnDestroy(c);
    }
  }
  if (!go->IsAlive()) return;
  Transform* t = go->transform_;
  if (t->parent_) t->parent_->RemoveChild(t);
  else roots_.erase(std::remove(roots_.begin(), roots_.end(), t), roots_.end());
  t->parent_ = nullptr;

  // The tree as it is now: handlers may have created objects under it (born
  // dying, see AdoptTree) or destroyed some of it already.
  subtree.clear();
  CollectSubtree(go, subtree);
  for (GameObject* g : subtree) {
    for (auto& c : g->components_) {
      ForgetComponent(c.get());
      c->MarkDead();
    }
    auto it = objectIndex_.find(g);
    if (it == objectIndex_.end()) continue;
    std::size_t idx = it->second;
    objectIndex_.erase(it);
    std::unique_ptr<GameObject> owned = std::move(objects_[idx]);
    if (idx + 1 != objects_.size()) {
      objects_[idx] = std::move(objects_.back());
      objectIndex_[objects_[idx].get()] = idx;
    }
    objects_.pop_back();
    owned->MarkDead();
    owned->registered_ = false;
    Bury(std::move(owned));
  }
}

void App::CallOnDestroy(Component* c) {
  if (!c->awoken_ || c->destroyCalled_ || dynamic_cast<Transform*>(c)) return;
  c->destroyCalled_ = true;
  c->OnDestroy();
}

void App::ForgetComponent(Component* c) {
  if (c->updateSlot_ >= 0 && c->updateSlot_ < static_cast<int>(behaviours_.size()))
    behaviours_[static_cast<std::size_t>(c->updateSlot_)] = nullptr;
  c->updateSlot_ = -1;
  pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), c), pendingStart_.end());
}

void App::Bury(std::unique_ptr<GameObject> go) {
  if (deferFree_ > 0) deadObjects_.push_back(std::move(go));
}

void App::Bury(std::unique_ptr<Component> c) {
  if (deferFree_ > 0) deadComponents_.push_back(std::move(c));
}

void App::FreeGraveyard() {
  // Destructors run no lifecycle code, but loop in case one frees more.
  while (!deadObjects_.empty() || !deadComponents_.empty()) {
    auto objects = std::move(deadObjects_);
    auto components = std::move(deadComponents_);
    deadObjects_.clear();
    deadComponents_.clear();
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
    if (!includeInactive && !g->activeInHierarchy_) return true;
    if (!visit(g)) return false;
    for (Transform* c : t->children_)
      if (!walk(c)) return false;
    return true;
  };
  for (Transform* r : roots_)
    if (!walk(r)) return;
}

// ---------------------------------------------------------------- frames

void App::RunStarts() {
  // Start runs once, before the first Update, for components enabled by now.
  for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    std::vector<Ref<Component>> refs(batch.begin(), batch.end());
    for (auto& r : refs) {
      Component* c = r.get();
      if (!c || c->started_) continue;
      if (!c->isActiveAndEnabled()) {
        if (!c->destroyRequested_) pendingStart_.push_back(c);  // starts once it is enabled again
        continue;
      }
      c->started_ = true;
      c->Start();
    }
    // Components kept back for being inactive wait for the next frame.
    bool anyNew = std::any_of(pendingStart_.begin(), pendingStart_.end(),
                              [](Component* c) { return c->isActiveAndEnabled() && !c->started_; });
    if (!anyNew) break;
  }
}

namespace {
template <class F> void ForBehaviours(std::vector<Component*>& list, int& iterating, F f) {
  ++iterating;
  // Components added during the pass wait for the next frame.
  std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c && c->started() && c->isActiveAndEnabled()) f(c);
  }
  --iterating;
}
}  // namespace

void App::CompactBehaviours() {
  if (iterating_ > 0) return;
  std::size_t w = 0;
  for (std::size_t r = 0; r < behaviours_.size(); ++r) {
    Component* c = behaviours_[r];
    if (!c) continue;
    c->updateSlot_ = static_cast<int>(w);
    behaviours_[w++] = c;
  }
  behaviours_.resize(w);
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
    ForBehaviours(behaviours_, iterating_, [](Component* c) { c->FixedUpdate(); });
    ForServices([&](Service& s) { s.OnFixedStep(*this); });
    time_.SetInFixedStep(false);
  }
  RunStarts();
  ForBehaviours(behaviours_, iterating_, [](Component* c) { c->Update(); });
  ForServices([&](Service& s) { s.OnUpdate(*this); });
  sequences_.Tick(SequenceRunner::Phase::Update);
  ForBehaviours(behaviours_, iterating_, [](Component* c) { c->LateUpdate(); });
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
    double dt = std::chrono::duration<double>(frameStart - last).count();
    last = frameStart;
    Frame(config_.headless ? config_.headlessFrameTime : dt);
    if (config_.headless) continue;
    int fps = targetFrameRate > 0 ? targetFrameRate : 60;
    auto budget = std::chrono::duration<double>(1.0 / fps);
    auto spent = Clock::now() - frameStart;
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
  }
}

// ---------------------------------------------------------------- scenes

void App::UnloadSceneObjects() {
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
