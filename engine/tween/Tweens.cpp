/*
 * Owns the free-standing tweens, advances them each frame and builds ready-made ones for
 * transforms, paths, counters and delayed calls. updating_ marks that a pass is walking the list;
 * nested calls made by callbacks see it set and leave the erasing to the outermost pass, so a
 * tween is not freed while its callback runs. Tweens handed to a sequence leave the list, so the
 * kill, complete and query calls here no longer see them.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/object/App.h"
#include "engine/object/GameObject.h"

namespace pt {

Tweens::~Tweens() = default;

void Tweens::OnUpdate(App& app) { Advance(app.time().deltaTime(), app.time().unscaledDeltaTime()); }

void Tweens::Advance(float dt, float unscaledDt) {
  bool outer = !updating_;
  updating_ = true;
  // Tweens made by callbacks during this pass start next frame.
  std::size_t n = tweens_.size();
  // Walks by index because a callback may grow the vector, which would invalidate iterators. The
  // tweens themselves stay put on the heap, so t remains valid during Step.
  for (std::size_t i = 0; i < n; ++i) {
    Tween* t = tweens_[i].get();
    if (t) t->Step(t->ignoreTimeScale_ ? unscaledDt : dt);
  }
  if (!outer) return;
  updating_ = false;
  Compact();
}

void Tweens::Compact() {
  // Drops both the holes left by Release and the tweens that ended, whether by Kill, Finish or a
  // lost target.
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || t->killed_; });
}

std::unique_ptr<Tween> Tweens::Release(Tween& t) {
  for (auto& slot : tweens_)
    if (slot.get() == &t) {
      // Leave a hole while a pass is running; Compact drops it.
      return std::move(slot);
    }
  return nullptr;
}

// ---------------------------------------------------------------- shortcuts

ValueTween<Vec3>& Tweens::Move(Transform* t, Vec3 to, float d) {
  return To<Vec3>([t] { return t->position(); }, [t](const Vec3& p) { t->SetPosition(p); }, to, d, t);
}
// The setter reads the position afresh and replaces x alone, so a MoveY on the same transform can
// run alongside.
ValueTween<float>& Tweens::MoveX(Transform* t, float to, float d) {
  return To<float>([t] { return t->position().x; },
                   [t](const float& x) { Vec3 p = t->position(); p.x = x; t->SetPosition(p); }, to, d, t);
}
ValueTween<float>& Tweens::MoveY(Transform* t, float to, float d) {
  return To<float>([t] { return t->position().y; },
                   [t](const float& y) { Vec3 p = t->position(); p.y = y; t->SetPosition(p); }, to, d, t);
}
ValueTween<Vec3>& Tweens::LocalMove(Transform* t, Vec3 to, float d) {
  return To<Vec3>([t] { return t->localPosition(); }, [t](const Vec3& p) { t->SetLocalPosition(p); }, to, d, t);
}
ValueTween<float>& Tweens::LocalMoveX(Transform* t, float to, float d) {
  return To<float>([t] { return t->localPosition().x; },
                   [t](const float& x) { Vec3 p = t->localPosition(); p.x = x; t->SetLocalPosition(p); }, to, d, t);
}
ValueTween<float>& Tweens::LocalMoveY(Transform* t, float to, float d) {
  return To<float>([t] { return t->localPosition().y; },
                   [t](const float& y) { Vec3 p = t->localPosition(); p.y = y; t->SetLocalPosition(p); }, to, d, t);
}
ValueTween<float>& Tweens::LocalMoveZ(Transform* t, float to, float d) {
  return To<float>([t] { return t->localPosition().z; },
                   [t](const float& z) { Vec3 p = t->localPosition(); p.z = z; t->SetLocalPosition(p); }, to, d, t);
}
ValueTween<Vec3>& Tweens::Scale(Transform* t, Vec3 to, float d) {
  return To<Vec3>([t] { return t->localScale(); }, [t](const Vec3& s) { t->SetLocalScale(s); }, to, d, t);
}
// The angle is interpolated as a plain number: from 350 to 10 it falls through 180 instead of
// crossing 360.
ValueTween<float>& Tweens::Rotate(Transform* t, float to, float d) {
  return To<float>([t] { return t->rotationZ(); }, [t](const float& r) { t->SetRotationZ(r); }, to, d, t);
}
ValueTween<float>& Tweens::LocalRotate(Transform* t, float to, float d) {
  return To<float>([t] { return t->localRotationZ(); }, [t](const float& r) { t->SetLocalRotationZ(r); }, to, d, t);
}

PathTween& Tweens::Path(Transform* t, std::vector<Vec3> points, float d, PathType type, int resolution) {
  auto& p = Add(std::make_unique<PathTween>([t] { return t->position(); }, [t](const Vec3& v) { t->SetPosition(v); },
                                            std::move(points), d, type, resolution));
  // Needed for the same reason as in Move: the getter and setter must not run once the transform
  // is gone.
  p.SetTarget(t);
  return p;
}

PathTween& Tweens::LocalPath(Transform* t, std::vector<Vec3> points, float d, PathType type, int resolution) {
  auto& p = Add(std::make_unique<PathTween>([t] { return t->localPosition(); },
                                            [t](const Vec3& v) { t->SetLocalPosition(v); }, std::move(points), d,
                                            type, resolution));
  p.SetTarget(t);
  return p;
}

// Getter and setter share the running value through shared pointers, which live as long as the
// lambdas do. The first number is shown at once, before any delay, and last starts there so it is
// not shown twice.
ValueTween<float>& Tweens::Count(const Object* target, int from, int to, float d, std::function<void(int)> show) {
  // The shown number changes only when the rounded value does.
  auto last = std::make_shared<int>(from);
  auto value = std::make_shared<float>(static_cast<float>(from));
  if (show) show(from);
  return To<float>([value] { return *value; },
                   [value, last, show](const float& v) {
                     *value = v;
                     // Rounds to the nearest integer: counting from 0 to 3, a value of 0.4 still
                     // shows 0 and 0.5 shows 1.
                     int n = static_cast<int>(std::lround(v));
                     if (n != *last) {
                       *last = n;
                       if (show) show(n);
                     }
                   },
                   static_cast<float>(to), d, target);
}

TweenSequence& Tweens::Sequence() { return Add(std::make_unique<TweenSequence>(*this)); }

namespace {
// Has no length of its own: the base class's delay does the waiting, and the first Render after it
// completes the tween.
class DelayTween : public Tween {
 public:
  DelayTween() : Tween(0) {}

 protected:
  void Apply(float, int) override {}
};
}  // namespace

// Even with no delay, f waits for the tween's next Step instead of running inside this call. No
// target is set, so a caller can tie the call to an object with SetTarget.
Tween& Tweens::DelayedCall(float delay, Tween::Callback f, bool ignoreTimeScale) {
  auto& t = Add(std::make_unique<DelayTween>());
  t.SetDelay(delay).SetUpdate(ignoreTimeScale).OnComplete(std::move(f));
  return t;
}

// ---------------------------------------------------------------- control

template <class F> int Tweens::KillWhere(F match, bool complete) {
  int n = 0;
  // Killing may run callbacks that make or kill tweens: walk a snapshot.
  std::vector<Ref<Tween>> hits;
  for (auto& t : tweens_)
    if (t && !t->killed_ && match(*t)) hits.emplace_back(t.get());
  // Tweens are dropped only once no callback of theirs is running, so a
  // nested Kill from a callback never frees the tween that runs it.
  bool outer = !updating_;
  updating_ = true;
  // An earlier callback may have killed or dropped a later hit, so each one is tested again and
  // counted only if Kill is called on it here.
  for (auto& r : hits)
    if (r && !r->killed_) {
      r->Kill(complete);
      ++n;
    }
  if (!outer) return n;
  updating_ = false;
  Compact();
  return n;
}

// Given a game object, this also matches tweens on its components through targetObject_. Null is
// turned away because it would equal the target_ of every tween without one.
int Tweens::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  return KillWhere([target](const Tween& t) { return t.target_ == target || t.targetObject_ == target; }, complete);
}

int Tweens::KillById(std::string_view id, bool complete) {
  return KillWhere([id](const Tween& t) { return t.id_ == id; }, complete);
}

int Tweens::KillAll(bool complete) {
  return KillWhere([](const Tween&) { return true; }, complete);
}

int Tweens::Complete(const Object* target) {
  int n = 0;
  std::vector<Ref<Tween>> hits;
  for (auto& t : tweens_)
    if (t && !t->killed_ && (t->target_ == target || t->targetObject_ == target)) hits.emplace_back(t.get());
  bool outer = !updating_;
  updating_ = true;
  for (auto& r : hits)
    if (r && !r->killed_) {
      r->Complete();
      ++n;
    }
  // Nothing is erased here; completed tweens stay in the list, marked killed, until the next
  // Advance or kill call compacts it.
  if (outer) updating_ = false;
  return n;
}

// Tweens whose target is gone may stay listed until their next Step, so they are filtered out. A
// paused tween still counts.
bool Tweens::IsTweening(const Object* target) const {
  for (auto& t : tweens_)
    if (t && !t->killed_ && !t->TargetGone() && (t->target_ == target || t->targetObject_ == target)) return true;
  return false;
}

std::size_t Tweens::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t && !t->killed_ && !t->TargetGone(); }));
}

// Calling this again is harmless: the service is added only if the app does not have one yet.
void InstallTween(App& app) {
  if (!app.TryService<Tweens>()) app.AddService<Tweens>(app);
}

}  // namespace pt
