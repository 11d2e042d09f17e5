/*
 * Turns a destination into motion. Update starts a search when one is due, SearchPath replaces
 * path_ and sets next_ back to 0, and Move walks next_ along the points. Body() picks the one
 * callback that moves the object: FixedUpdate with a body, Update without. Fixed steps come before
 * Update in a frame, so a body starts on a new path at a later frame's fixed step.
 */
#include "engine/nav/PathAgent.h"

#include <algorithm>

#include "engine/nav/GridGraph.h"
#include "engine/nav/Navigation.h"
#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace pt {

// ---------------------------------------------------------------- event

int PathSearchEvent::AddListener(Listener f, const Object* owner) {
  // The owned flag tells a listener without an owner, whose pointer is null, from one whose owner
  // must be checked. The shared liveness record can still be read after the owner is gone.
  listeners_.push_back({nextId_, std::move(f), owner != nullptr, owner ? owner->liveness() : nullptr});
  return nextId_++;
}

void PathSearchEvent::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void PathSearchEvent::Invoke() {
  std::erase_if(listeners_, [](const Entry& e) { return e.owned && !e.owner->alive; });
  // Listeners may add or remove listeners, or destroy owners: call a copy,
  // checking each owner just before its call.
  auto copy = listeners_;
  // A listener added during the calls waits for the next Invoke; one removed during them may still
  // be called this time.
  for (const Entry& e : copy)
    if (!e.owned || e.owner->alive) e.fn();
}

// ---------------------------------------------------------------- agent

void PathAgent::OnEnable() {
  if (auto* nav = app().TryService<Navigation>()) nav->Add(this);
}

void PathAgent::OnDisable() {
  if (auto* nav = app().TryService<Navigation>()) nav->Remove(this);
  // Move no longer runs once disabled, so the body would keep its last velocity.
  if (auto* rb = Body()) rb->SetVelocity({});
}

void PathAgent::Start() {
  body_ = GetComponent<Rigidbody2D>();
  if (auto* rb = body_.get(); rb && rb->bodyType() == RigidbodyType2D::Dynamic) rb->SetGravityScale(0);
}

Rigidbody2D* PathAgent::Body() const {
  Rigidbody2D* rb = body_.get();
  return rb && rb->body() ? rb : nullptr;
}

Vec2 PathAgent::position() const {
  if (auto* rb = Body()) return rb->position();
  return transform()->position().xy();
}

GridGraph* PathAgent::ActiveGraph() const {
  if (GridGraph* g = graph.get()) return g;
  auto* nav = app().TryService<Navigation>();
  return nav ? nav->graph() : nullptr;
}

void PathAgent::SearchPath() {
  // Lets the code after Invoke tell whether a listener destroyed this agent before it touches a
  // member.
  Ref<PathAgent> self(this);
  ++searches_;
  lastSearchAt_ = app().time().timeAsDouble();
  onSearchPath.Invoke();
  if (!self || destroyRequested()) return;  // a listener did away with it

  path_.clear();
  next_ = 0;
  reachedEnd_ = false;
  GridGraph* g = ActiveGraph();
  if (!g) {
    if (!warnedNoGraph_) app().log().Warn("PathAgent '{}': no GridGraph to search in", name());
    warnedNoGraph_ = true;
    lastStatus_ = PathStatus::EmptyGraph;
    return;
  }
  // Infinite coordinates cannot be turned into cell indices, so they must not reach FindPath.
  if (!hasDestination()) {
    lastStatus_ = PathStatus::NoGoalCell;
    return;
  }
  PathResult r = g->FindPath(position(), destination, smoothPath);
  lastStatus_ = r.status;
  if (r.ok()) {
    path_ = std::move(r.points);
    UpdateReached(position());
  }
}

Vec2 PathAgent::steeringTarget() const { return next_ < path_.size() ? path_[next_] : position(); }

float PathAgent::remainingDistance() const {
  if (path_.empty()) return 0;
  // From (0,0) with (1,0) next and (1,2) last, this is 1 and the loop adds 2, giving 3.
  float d = Vec2::Distance(position(), path_[std::min(next_, path_.size() - 1)]);
  for (std::size_t i = next_ + 1; i < path_.size(); ++i) d += Vec2::Distance(path_[i - 1], path_[i]);
  return d;
}

// One step may pass several points. On the path (0,0), (1,0), (1,1), a step of 1.5 from (0,0) uses
// 0 and then 1, and ends halfway up the last leg at (1,0.5) with next_ at 2.
Vec2 PathAgent::Advance(Vec2 from, float step) {
  Vec2 at = from;
  while (next_ < path_.size()) {
    Vec2 wp = path_[next_];
    float d = Vec2::Distance(at, wp);
    if (d > step) return at + (wp - at) * (step / d);
    at = wp;
    step -= d;
    if (next_ + 1 == path_.size()) break;  // at the end: stay on it
    ++next_;
  }
  return at;
}

void PathAgent::UpdateReached(Vec2 at) {
  // The last point must be the one headed for, so a path that passes close to its end early on
  // does not count as finished.
  reachedEnd_ = !path_.empty() && next_ + 1 >= path_.size() && Vec2::Distance(at, path_.back()) <= endReachedDistance;
}

void PathAgent::Move(float dt, bool withBody) {
  Rigidbody2D* rb = withBody ? Body() : nullptr;
  Vec2 from = position();
  if (isStopped || path_.empty() || !(dt > 0)) {
    if (rb) rb->SetVelocity({});
    UpdateReached(from);
    return;
  }
  Vec2 to = Advance(from, std::max(maxSpeed, 0.0f) * dt);
  if (rb) {
    // Based on the distance really left: at maxSpeed 5 and dt 0.02 a step is 0.1, but with 0.04 to
    // go the speed is 2, so the body does not overshoot.
    rb->SetVelocity((to - from) / dt);
  } else {
    Vec3 p = transform()->position();
    transform()->SetPosition({to, p.z});
  }
  UpdateReached(to);
}

void PathAgent::FixedUpdate() {
  if (Body()) Move(app().time().fixedDeltaTime(), true);
}

// The first Update searches unless SearchPath was called earlier, as lastSearchAt_ starts at minus
// infinity. The small slack accepts a frame that falls short of the due time by rounding.
void PathAgent::Update() {
  // Read here, so a change of the rate counts from the last search.
  if (app().time().timeAsDouble() >= lastSearchAt_ + std::max(repathRate, 0.0f) - 1e-6) {
    Ref<PathAgent> self(this);
    SearchPath();
    if (!self || destroyRequested()) return;
  }
  if (!Body()) Move(app().time().deltaTime(), false);
}

}  // namespace pt
