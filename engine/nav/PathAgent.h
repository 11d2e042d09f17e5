#pragma once
// PathAgent: moves its object along grid paths to `destination`, flying (the
// grid knows no gravity). Every `repathRate` seconds of game time it
// searches a path from where it is: it first tells `onSearchPath` (so a
// chaser sets the destination to where its target is now), then asks its
// GridGraph (`graph`, else the Navigation service's first grid) and follows
// the new path from its start. A failed search (no path, the destination
// walled in, no grid) leaves it without a path: it stays where it is.
//
// Moving: `maxSpeed` units a second along the path, stopping at its end.
// With a Rigidbody2D (kinematic or dynamic) it sets the body's velocity each
// fixed step so that the body covers that step's part of the path; a dynamic
// body is given a gravity scale of 0 when the agent starts, since it flies.
// Without a body it moves its Transform in Update. `isStopped` holds it
// still (a body's velocity is kept at zero) while searches go on.
//
//   agent->onSearchPath.AddListener([this] { Chase(); }, this);  // OnEnable
//   agent->onSearchPath.RemoveListener(id);                       // OnDisable
//   agent->destination = target->position().xy();
//   agent->isStopped = true;
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/nav/AStar.h"
#include "engine/object/Component.h"
#include "engine/object/Math.h"

namespace pt {

class GridGraph;
class Rigidbody2D;

// The search notification. A listener given an owner is skipped, and
// dropped, once the owner is destroyed, so a chaser that goes first never
// gets called.
class PathSearchEvent {
 public:
  using Listener = std::function<void()>;
  // Returns an id for RemoveListener.
  int AddListener(Listener f, const Object* owner = nullptr);
  void RemoveListener(int id);
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  void Invoke();

 private:
  struct Entry {
    int id;
    Listener fn;
    bool owned;
    std::shared_ptr<Liveness> owner;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

class PathAgent : public Component {
 public:
  // No destination: infinite coordinates (a search then finds nothing).
  static constexpr Vec2 kNoDestination{std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::infinity()};

  // ---- set in the template ----
  Ref<GridGraph> graph;  // none: the Navigation service's first grid
  Vec2 destination = kNoDestination;
  bool isStopped = false;
  float maxSpeed = 1;             // world units a second
  float repathRate = 0.5f;        // seconds between searches; 0: every frame
  float endReachedDistance = 0.2f;  // world units from the path's end
  bool smoothPath = true;         // straighten paths where the grid allows

  // Fired at every search, before the path is asked for.
  PathSearchEvent onSearchPath;

  bool hasDestination() const { return std::isfinite(destination.x) && std::isfinite(destination.y); }
  void ClearDestination() { destination = kNoDestination; }
  // Searches now (telling onSearchPath first); the next automatic search
  // comes `repathRate` seconds after it.
  void SearchPath();

  // ---- what it is doing ----
  bool hasPath() const { return !path_.empty(); }
  // World points of the path followed (empty: none).
  const std::vector<Vec2>& path() const { return path_; }
  // The point it is heading for (its own position without a path).
  Vec2 steeringTarget() const;
  // Within `endReachedDistance` of the end of its path.
  bool reachedEndOfPath() const { return reachedEnd_; }
  // Along the rest of the path (0 without one).
  float remainingDistance() const;
  // The result of the last search, and how many there were.
  PathStatus lastSearchStatus() const { return lastStatus_; }
  int searchCount() const { return searches_; }
  // Where the agent is (its body's position when it has one).
  Vec2 position() const;
  // The grid it uses now (may be null).
  GridGraph* ActiveGraph() const;

  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDisable() override;

 private:
  Rigidbody2D* Body() const;
  // The point `step` units further along the path from `from`; moves the
  // waypoint index on past the points it passes.
  Vec2 Advance(Vec2 from, float step);
  void UpdateReached(Vec2 at);
  void Move(float dt, bool withBody);

  std::vector<Vec2> path_;
  std::size_t next_ = 0;  // the waypoint it is heading for
  bool reachedEnd_ = false;
  double lastSearchAt_ = -std::numeric_limits<double>::infinity();
  PathStatus lastStatus_ = PathStatus::NoPath;
  int searches_ = 0;
  bool warnedNoGraph_ = false;
  Ref<Rigidbody2D> body_;
};

}  // namespace pt
