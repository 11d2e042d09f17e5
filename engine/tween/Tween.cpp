/*
 * Drives tweens through time, whether they stand alone, follow a path or sit on a sequence's
 * timeline. Step moves a tween by a frame's dt and Goto puts a sequence's child at a given time;
 * both go through StartIfNeeded and then Render, which splits elapsed time into loops and hands
 * eased progress to the virtual Apply. A sequence's own Apply calls Goto on its children, so
 * timelines can nest. Callbacks may kill the tween or destroy its target, which is why killed_ is
 * tested again between steps.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"

namespace pt {

// ---------------------------------------------------------------- Tween

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : std::max(loops, 1);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetTarget(const Object* target) {
  target_ = target;
  // The liveness record is shared, so it can still be read once the target is destroyed; the raw
  // pointers may be followed only while it says alive.
  targetLife_ = target ? target->liveness() : nullptr;
  targetObject_ = dynamic_cast<const GameObject*>(target);
  targetComponent_ = dynamic_cast<const Component*>(target);
  // Recording the component's object lets Tweens::Kill on that object find this tween.
  if (targetComponent_) targetObject_ = targetComponent_->gameObject();
  return *this;
}

bool Tween::TargetGone() const {
  if (!targetLife_) return false;
  if (!targetLife_->alive) return true;
  if (targetComponent_) return targetComponent_->destroyRequested();
  return targetObject_->destroyRequested() || targetObject_->transform()->destroyRequested();
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete && !completed_ && !TargetGone()) Complete();
  // Complete may have ended the tween through Finish, which fires onKill_ itself; this check keeps
  // it from firing twice.
  if (killed_) return;
  killed_ = true;
  if (onKill_) onKill_();
}

void Tween::Complete() {
  if (killed_ || completed_ || TargetGone()) return;
  delayLeft_ = 0;
  StartIfNeeded();
  if (killed_) return;
  // Endless tweens complete at the end of their current loop.
  double end = loops_ < 0 ? (loopsDone_ + 1) * static_cast<double>(duration_) : fullDuration();
  // A finite count lets Render see the end: an endless 2 s tween with 3 loops done gets loops_ 4
  // and elapsed_ 8, and 8 / 2 reaches 4.
  if (loops_ < 0) loops_ = loopsDone_ + 1;
  elapsed_ = end;
  Render(true);
}

// started_ stays set, so a replay uses the start values Begin read the first time.
void Tween::Rewind() {
  elapsed_ = 0;
  loopsDone_ = 0;
  completed_ = false;
  delayLeft_ = delay_;
}

void Tween::StartIfNeeded() {
  if (started_) return;
  // Set before Begin and onStart_, so a callback that calls Complete does not start the tween
  // again.
  started_ = true;
  Begin();
  if (onStart_) onStart_();
  if (!killed_ && TargetGone()) killed_ = true;
}

bool Tween::Step(float dt) {
  if (killed_) return false;
  if (TargetGone()) {
    killed_ = true;  // silently: the object it animated is gone
    return false;
  }
  if (paused_) return true;
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return true;
    // Time beyond the delay counts as playback: with 0.1 s left and a dt of 0.25, the tween starts
    // 0.15 s in.
    dt = -delayLeft_;
    delayLeft_ = 0;
  }
  StartIfNeeded();
  if (killed_) return false;
  elapsed_ += dt;
  Render(true);
  return !killed_;
}

void Tween::Goto(float t, bool forward) {
  if (killed_) return;
  if (TargetGone()) {
    killed_ = true;
    return;
  }
  double local = t - delay_;
  if (local < 0) {
    // Before its place on the timeline: shown at its start once it has run.
    if (started_ && (elapsed_ > 0 || completed_)) {
      Tween::Rewind();
      ApplyAt(0, 0);
    }
    return;
  }
  StartIfNeeded();
  if (killed_) return;
  double full = fullDuration();
  double target = std::min(local, full);
  // Going back lowers loopsDone_ so that later loops can be played again: at 3 s with 2 s loops,
  // loop is 1.
  if (target < elapsed_ || !forward) {
    elapsed_ = target;
    int loop = duration_ > 0 ? static_cast<int>(std::floor(target / duration_)) : 0;
    loopsDone_ = std::min(loopsDone_, loop);
    completed_ = false;
    Render(false);
    return;
  }
  // A finished child rests at its end while the timeline runs on; without this, later frames would
  // render it again.
  if (completed_) return;
  elapsed_ = target;
  Render(true);
}

// Zero duration counts as full progress. Yoyo mirrors odd loops before easing: a quarter into loop
// 1 evaluates the curve at 0.75.
void Tween::ApplyAt(int loop, float local) {
  float raw = duration_ > 0 ? std::clamp(local / duration_, 0.0f, 1.0f) : 1.0f;
  bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
  Apply(EaseValue(ease_, backwards ? 1 - raw : raw), loop);
}

void Tween::Render(bool callbacks) {
  // An endless loop of nothing would never end a frame: it plays once.
  if (loops_ < 0 && duration_ <= 0) loops_ = 1;
  int total = loops_ < 0 ? INT_MAX : loops_;
  int loop;
  bool done;
  float local;
  if (duration_ <= 0) {
    loop = total - 1;
    done = true;
    local = 0;
  } else {
    // With three 1 s loops, 2.3 s gives loop 2 and local 0.3. At 3 s, done holds loop at 2 and
    // local at the full 1 s, so the end value is shown.
    double n = std::floor(elapsed_ / duration_);
    done = loops_ >= 0 && n >= total;
    loop = done ? total - 1 : static_cast<int>(n);
    local = done ? duration_ : static_cast<float>(elapsed_ - loop * static_cast<double>(duration_));
  }
  // Every loop boundary crossed since the last frame ends that loop exactly.
  // A callback may kill the tween or destroy its target at once: after each
  // one, a gone target stops the tween before anything touches it again.
  auto stopped = [this] {
    if (!killed_ && TargetGone()) killed_ = true;  // silently, as in Step
    return killed_;
  };
  while (loopsDone_ < loop) {
    ApplyAt(loopsDone_, duration_);
    ++loopsDone_;
    if (callbacks && onStepComplete_) onStepComplete_();
    if (stopped()) return;
  }
  ApplyAt(loop, local);
  if (callbacks && onUpdate_) onUpdate_();
  if (stopped()) return;
  if (done && !completed_) {
    loopsDone_ = total;
    if (callbacks && onStepComplete_) onStepComplete_();
    if (stopped()) return;
    // Set before Finish, so IsComplete() already holds inside onComplete_.
    completed_ = true;
    if (callbacks) Finish();
  }
}

void Tween::Finish() {
  if (onComplete_) onComplete_();
  // Tweens in a sequence stay: the sequence may play them again.
  if (!inSequence_ && !killed_) {
    killed_ = true;
    if (onKill_) onKill_();
  }
}

// ---------------------------------------------------------------- PathTween

PathTween::PathTween(std::function<Vec3()> get, std::function<void(const Vec3&)> set, std::vector<Vec3> waypoints,
                     float duration, PathType type, int resolution)
    : Tween(duration),
      get_(std::move(get)),
      set_(std::move(set)),
      given_(std::move(waypoints)),
      type_(type),
      resolution_(std::clamp(resolution, 1, 100)) {
  // Replaces the base's OutQuad, which would slow the object toward the end of the path.
  SetEase(Ease::Linear);
}

Vec3 PathTween::SegmentPoint(int s, float u) const {
  const Vec3& a = points_[s];
  const Vec3& b = points_[s + 1];
  if (type_ == PathType::Linear) return Vec3::Lerp(a, b, u);
  // Centripetal-free uniform Catmull-Rom through the points; the ends repeat.
  const Vec3& p0 = s > 0 ? points_[s - 1] : a;
  const Vec3& p3 = s + 2 < static_cast<int>(points_.size()) ? points_[s + 2] : b;
  float u2 = u * u, u3 = u2 * u;
  // Yields q1 at u = 0 and q2 at u = 1, so neighbouring segments meet at their shared point.
  auto axis = [&](float q0, float q1, float q2, float q3) {
    return 0.5f * (2 * q1 + (-q0 + q2) * u + (2 * q0 - 5 * q1 + 4 * q2 - q3) * u2 + (-q0 + 3 * q1 - 3 * q2 + q3) * u3);
  };
  return {axis(p0.x, a.x, b.x, p3.x), axis(p0.y, a.y, b.y, p3.y), axis(p0.z, a.z, b.z, p3.z)};
}

void PathTween::Begin() {
  points_.clear();
  points_.push_back(get_());
  for (auto& p : given_) points_.push_back(p);
  table_.clear();
  waypointAt_.assign(points_.size(), 0);
  table_.push_back({points_[0], 0, 0});
  // A straight segment needs one sample. With 3 waypoints and resolution 10, a curved path's table
  // holds 1 + 3 * 10 = 31 rows; their lengths never fall, as PointAt's binary search requires.
  int steps = type_ == PathType::Linear ? 1 : resolution_;
  float length = 0;
  for (int s = 0; s + 1 < static_cast<int>(points_.size()); ++s) {
    Vec3 prev = points_[s];
    for (int i = 1; i <= steps; ++i) {
      Vec3 p = SegmentPoint(s, static_cast<float>(i) / steps);
      length += Vec3::Distance(prev, p);
      table_.push_back({p, length, s});
      prev = p;
    }
    waypointAt_[s + 1] = length;
  }
  lastWaypoint_ = -1;
}

Vec3 PathTween::PointAt(float progress) const {
  if (table_.empty()) return {};
  float total = table_.back().length;
  if (total <= 0) return table_.back().point;
  // With rows at lengths 0, 4 and 10, progress 0.7 wants 7 and lands halfway between the last two.
  // Clamping holds an overshooting ease at the path's ends.
  float want = std::clamp(progress, 0.0f, 1.0f) * total;
  auto it = std::lower_bound(table_.begin(), table_.end(), want,
                             [](const Sample& s, float l) { return s.length < l; });
  if (it == table_.begin()) return it->point;
  if (it == table_.end()) return table_.back().point;
  const Sample& b = *it;
  const Sample& a = *(it - 1);
  float span = b.length - a.length;
  float u = span > 0 ? (want - a.length) / span : 1;
  return Vec3::Lerp(a.point, b.point, u);
}

void PathTween::Apply(float eased, int) {
  set_(PointAt(eased));
  float total = pathLength();
  float at = std::clamp(eased, 0.0f, 1.0f) * total;
  int reached = 0;
  // Keeps the last point at or before the current length. The tolerance, 0.005 on a path of length
  // 50, stops rounding from hiding a waypoint.
  for (int i = 0; i < static_cast<int>(waypointAt_.size()); ++i)
    if (waypointAt_[i] <= at + 1e-4f * std::max(total, 1.0f)) reached = i;
  if (reached != lastWaypoint_) {
    // Passing several waypoints in one frame reports each of them in order.
    int from = lastWaypoint_ < reached ? lastWaypoint_ + 1 : reached;
    int step = lastWaypoint_ < reached ? 1 : -1;
    lastWaypoint_ = reached;
    // Going backwards reports just the point arrived at: a jump from 3 to 0 reports 0.
    if (step > 0)
      for (int i = from; i <= reached; ++i) FireWaypoint(i);
    else
      FireWaypoint(reached);
  }
}

void PathTween::Rewind() {
  Tween::Rewind();
  if (!points_.empty()) set_(points_[0]);
  lastWaypoint_ = -1;
}

// ---------------------------------------------------------------- TweenSequence

std::unique_ptr<Tween> TweenSequence::Adopt(Tween& t) {
  if (&t == this || t.inSequence_ || t.killed_) {
    owner_.app().log().Warn("tween sequence: a tween that is playing elsewhere or killed was not added");
    return nullptr;
  }
  // Taking the tween out of the service leaves the sequence as its only driver; otherwise both
  // would advance it.
  auto owned = owner_.Release(t);
  if (!owned) return nullptr;
  owned->inSequence_ = true;
  if (owned->loops_ < 0) owned->loops_ = 1;  // a timeline needs an end
  return owned;
}

// Delay and loops are read here once, so set them on a child before adding it. duration_ follows
// end_ because Render splits time by it.
void TweenSequence::Place(std::unique_ptr<Tween> t, float at) {
  float end = at + t->delay_ + t->fullDuration();
  items_.push_back({std::move(t), at});
  end_ = std::max(end_, end);
  duration_ = end_;
}

TweenSequence& TweenSequence::Append(Tween& t) {
  if (auto owned = Adopt(t)) {
    // Saved before Place moves end_, so Join finds where this tween starts.
    lastAppendAt_ = end_;
    Place(std::move(owned), end_);
  }
  return *this;
}

TweenSequence& TweenSequence::Join(Tween& t) {
  if (auto owned = Adopt(t)) Place(std::move(owned), lastAppendAt_);
  return *this;
}

TweenSequence& TweenSequence::Insert(float atTime, Tween& t) {
  if (auto owned = Adopt(t)) Place(std::move(owned), std::max(0.0f, atTime));
  return *this;
}

TweenSequence& TweenSequence::Prepend(Tween& t) {
  auto owned = Adopt(t);
  if (!owned) return *this;
  float shift = owned->delay_ + owned->fullDuration();
  for (auto& item : items_) item.at += shift;
  end_ += shift;
  // Shifted with the items, so a later Join still lines up with the same tween.
  lastAppendAt_ += shift;
  Place(std::move(owned), 0);
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  end_ += std::max(0.0f, seconds);
  duration_ = end_;
  return *this;
}

TweenSequence& TweenSequence::PrependInterval(float seconds) {
  float s = std::max(0.0f, seconds);
  for (auto& item : items_) item.at += s;
  end_ += s;
  lastAppendAt_ += s;
  duration_ = end_;
  return *this;
}

namespace {
// A point on the timeline that only calls back.
class CallbackTween : public Tween {
 public:
  // Zero length makes the first Render complete it, and that fires the callback.
  CallbackTween() : Tween(0) {}

 protected:
  void Apply(float, int) override {}
};
}  // namespace

TweenSequence& TweenSequence::AppendCallback(Callback f) { return InsertCallback(end_, std::move(f)); }

TweenSequence& TweenSequence::InsertCallback(float atTime, Callback f) {
  auto t = std::make_unique<CallbackTween>();
  t->OnComplete(std::move(f));
  t->inSequence_ = true;
  Place(std::move(t), std::max(0.0f, atTime));
  return *this;
}

void TweenSequence::Apply(float eased, int loop) {
  if (loop != lastLoop_) {
    if (loop > lastLoop_ && loopType() != LoopType::Yoyo) {
      // A restarted pass replays every child from its start.
      for (auto it = items_.rbegin(); it != items_.rend(); ++it) it->tween->Rewind();
      lastTime_ = -1;
    }
    lastLoop_ = loop;
  }
  float time = eased * duration_;
  // Time falls during a Yoyo's return pass, so children are then visited in reverse and the
  // earlier one has the last word.
  bool forward = time >= lastTime_;
  if (forward) {
    for (auto& item : items_) item.tween->Goto(time - item.at, true);
  } else {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) it->tween->Goto(time - it->at, false);
  }
  lastTime_ = time;
}

void TweenSequence::Rewind() {
  Tween::Rewind();
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) it->tween->Rewind();
  lastLoop_ = 0;
  lastTime_ = -1;
}

}  // namespace pt
