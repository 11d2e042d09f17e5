#pragma once
// Tweens: a value driven from its current state to an end state over time,
// shaped by an ease, with delay, loops and callbacks. The Tweens service owns
// every tween and advances it once a frame:
//
//   tweens.LocalMove(panel->transform(), {0, 200, 0}, 0.4f)
//       .SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([] { ... });
//
// A tween that has a target (the transform, image or label it drives) stops
// silently once that target is destroyed. Keep a Ref<Tween> to reach a tween
// in later frames; it reads null once the tween is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"

namespace pt {

class GameObject;
class Tweens;

enum class LoopType { Restart, Yoyo, Incremental };

template <> struct EnumNames<LoopType> {
  static constexpr std::pair<const char*, int> values[] = {{"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2}};
};

class Tween : public Object {
 public:
  using Callback = std::function<void()>;
  ~Tween() override = default;

  Tween& SetEase(Ease e) { ease_ = e; return *this; }
  // Seconds to wait before playback starts; start values are read when it starts.
  Tween& SetDelay(float seconds) { delay_ = seconds > 0 ? seconds : 0; delayLeft_ = delay_; return *this; }
  // loops < 0 plays forever; 0 and 1 both mean once.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: advanced by unscaled (real) time, so it runs while the game is paused.
  Tween& SetUpdate(bool ignoreTimeScale) { ignoreTimeScale_ = ignoreTimeScale; return *this; }
  // What Tweens::Kill(target) matches; shortcut tweens set it themselves. A
  // destroyed target stops the tween.
  Tween& SetTarget(const Object* target);
  Tween& SetId(std::string id) { id_ = std::move(id); return *this; }
  // Value tweens: play from the given end value back to the current one.
  Tween& From() { from_ = true; return *this; }
  // Value tweens: the end value is an offset from the start value.
  Tween& SetRelative(bool on = true) { relative_ = on; return *this; }

  Tween& OnStart(Callback f) { onStart_ = std::move(f); return *this; }
  Tween& OnUpdate(Callback f) { onUpdate_ = std::move(f); return *this; }
  // After each loop (the last included).
  Tween& OnStepComplete(Callback f) { onStepComplete_ = std::move(f); return *this; }
  Tween& OnComplete(Callback f) { onComplete_ = std::move(f); return *this; }
  Tween& OnKill(Callback f) { onKill_ = std::move(f); return *this; }
  // Path tweens: the index of the waypoint just reached (0 = the start point).
  Tween& OnWaypointChange(std::function<void(int)> f) { onWaypoint_ = std::move(f); return *this; }

  // Stops the tween where it is (or, with complete, jumps to its end first).
  void Kill(bool complete = false);
  // Jumps to the end (the last loop's end for finite loops) and completes.
  void Complete();
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && !paused_ && !completed_; }
  bool IsComplete() const { return completed_; }
  bool IsInSequence() const { return inSequence_; }
  float duration() const { return duration_; }
  // Delay excluded; endless loops count as one.
  float fullDuration() const { return duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_); }
  float delay() const { return delay_; }
  float elapsed() const { return static_cast<float>(elapsed_); }
  int completedLoops() const { return loopsDone_; }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  Ease ease() const { return ease_; }
  const Object* target() const { return target_; }
  const std::string& id() const { return id_; }
  bool ignoresTimeScale() const { return ignoreTimeScale_; }

 protected:
  explicit Tween(float duration) : duration_(duration > 0 ? duration : 0) {}
  // Reads the start values: once, when playback first starts (after the delay).
  virtual void Begin() {}
  // Shows the tween at `eased` progress of loop `loop` (0-based).
  virtual void Apply(float eased, int loop) = 0;
  // Back to the state before its first loop, for a sequence that restarts.
  virtual void Rewind();
  bool fromFlag() const { return from_; }
  bool relativeFlag() const { return relative_; }
  void FireWaypoint(int index) { if (onWaypoint_) onWaypoint_(index); }

 private:
  friend class Tweens;
  friend class TweenSequence;
  // Advances by dt; false once the tween is over and can be dropped.
  bool Step(float dt);
  // Puts the tween at `t` seconds from its placement (delay included), as a
  // sequence does with its children. Callbacks fire only when going forward.
  void Goto(float t, bool forward);
  void StartIfNeeded();
  void Render(bool callbacks);
  void ApplyAt(int loop, float local);
  void Finish();
  // Gone once destroyed, and already once destruction is requested (it is
  // carried out at the end of the frame).
  bool TargetGone() const;

  float duration_;
  float delay_ = 0, delayLeft_ = 0;
  double elapsed_ = 0;
  int loops_ = 1;
  int loopsDone_ = 0;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  bool ignoreTimeScale_ = false;
  bool from_ = false, relative_ = false;
  bool started_ = false, completed_ = false, killed_ = false, paused_ = false;
  bool inSequence_ = false;
  const Object* target_ = nullptr;
  const GameObject* targetObject_ = nullptr;  // the target's object (or the target itself)
  const Component* targetComponent_ = nullptr;
  std::shared_ptr<Liveness> targetLife_;
  std::string id_;
  Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
  std::function<void(int)> onWaypoint_;
};

// Interpolation per value type; incremental loops add (end - start) per loop.
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 TweenLerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Color TweenLerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
inline float TweenAdd(float a, float b) { return a + b; }
inline Vec2 TweenAdd(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 TweenAdd(Vec3 a, Vec3 b) { return a + b; }
inline Color TweenAdd(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// A value read through a getter and written through a setter.
template <class V> class ValueTween : public Tween {
 public:
  using Getter = std::function<V()>;
  using Setter = std::function<void(const V&)>;
  ValueTween(Getter get, Setter set, V end, float duration)
      : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

  V startValue() const { return start_; }
  V endValue() const { return end_; }
  // Changes where the tween goes; takes effect from the next frame.
  void ChangeEndValue(V end) { end_ = end; if (begun_ && relativeFlag()) end_ = TweenAdd(start_, end); }

 protected:
  void Begin() override {
    V current = get_();
    if (relativeFlag()) end_ = TweenAdd(current, end_);
    if (fromFlag()) { start_ = end_; end_ = current; }
    else start_ = current;
    begun_ = true;
  }
  void Apply(float eased, int loop) override {
    // Incremental loops carry on from where the previous loop ended.
    float t = loopType() == LoopType::Incremental ? eased + static_cast<float>(loop) : eased;
    set_(TweenLerp(start_, end_, t));
  }
  void Rewind() override {
    Tween::Rewind();
    if (begun_) set_(start_);
  }

 private:
  Getter get_;
  Setter set_;
  V start_{}, end_;
  bool begun_ = false;
};

enum class PathType { Linear, CatmullRom };

template <> struct EnumNames<PathType> {
  static constexpr std::pair<const char*, int> values[] = {{"Linear", 0}, {"CatmullRom", 1}};
};

// Moves along a path through waypoints at constant speed. The path starts at
// the position the object has when the tween starts.
class PathTween : public Tween {
 public:
  PathTween(std::function<Vec3()> get, std::function<void(const Vec3&)> set, std::vector<Vec3> waypoints,
            float duration, PathType type, int resolution);
  // Length of the path once started (0 before).
  float pathLength() const { return table_.empty() ? 0 : table_.back().length; }
  // The point at `progress` 0..1 of the path's length.
  Vec3 PointAt(float progress) const;

 protected:
  void Begin() override;
  void Apply(float eased, int loop) override;
  void Rewind() override;

 private:
  struct Sample {
    Vec3 point;
    float length;  // path length from the start to here
    int segment;   // the segment this sample lies on
  };
  Vec3 SegmentPoint(int segment, float u) const;

  std::function<Vec3()> get_;
  std::function<void(const Vec3&)> set_;
  std::vector<Vec3> given_;
  std::vector<Vec3> points_;  // start point, then the waypoints
  std::vector<float> waypointAt_;  // path length at each point
  std::vector<Sample> table_;
  PathType type_;
  int resolution_;
  int lastWaypoint_ = -1;
};

// Tweens, intervals and callbacks placed on a timeline. The sequence owns the
// tweens put into it and plays them as one; its own delay, loops, ease and
// callbacks work like any tween's. Sequences default to the Linear ease.
class TweenSequence : public Tween {
 public:
  explicit TweenSequence(Tweens& owner) : Tween(0), owner_(owner) { SetEase(Ease::Linear); }

  // After everything placed so far.
  TweenSequence& Append(Tween& t);
  // At the start of the last appended tween (so both run together).
  TweenSequence& Join(Tween& t);
  // At `atTime` seconds from the sequence's start.
  TweenSequence& Insert(float atTime, Tween& t);
  TweenSequence& Prepend(Tween& t);
  TweenSequence& AppendInterval(float seconds);
  TweenSequence& PrependInterval(float seconds);
  TweenSequence& AppendCallback(Callback f);
  TweenSequence& InsertCallback(float atTime, Callback f);

  float endTime() const { return end_; }

 protected:
  void Apply(float eased, int loop) override;
  void Rewind() override;

 private:
  struct Item {
    std::unique_ptr<Tween> tween;
    float at = 0;
  };
  std::unique_ptr<Tween> Adopt(Tween& t);
  void Place(std::unique_ptr<Tween> t, float at);

  Tweens& owner_;
  std::vector<Item> items_;
  float end_ = 0;
  float lastAppendAt_ = 0;
  int lastLoop_ = 0;
  float lastTime_ = -1;
};

}  // namespace pt
