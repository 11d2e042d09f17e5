#pragma once
// Delayed actions that do not depend on the object that asked for them: after
// a number of seconds (game or real time), on the next frame, or once a
// condition holds. They run on the App's persistent sequence runner, so an
// action scheduled just before a scene change still happens after it.
//
//   TimedSequenceHelper::DelayInvoke(app, [&app] { ...dispatch DestroyItem1... }, 1.0f, false);
//
// Waiting is done with small reusable wait objects, one pool per kind, so
// scheduling does not allocate once the pools are warm.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "engine/object/App.h"
#include "engine/seq/Sequence.h"

namespace pt {

class TimedSequenceGroup;
class TimedSequencePool;

// A wait object says, frame by frame, whether to keep waiting. Reset arms it;
// the time waits take their begin time then.
struct GameTimeWait {
  double begin = 0, length = 0;
  void Reset(const Time& t, float seconds) { begin = t.timeAsDouble(), length = seconds; }
  bool KeepWaiting(const Time& t) const { return t.timeAsDouble() - begin <= length; }
};
struct RealTimeWait {
  double begin = 0, length = 0;
  void Reset(const Time& t, float seconds) { begin = t.unscaledTimeAsDouble(), length = seconds; }
  bool KeepWaiting(const Time& t) const { return t.unscaledTimeAsDouble() - begin <= length; }
};
struct UntilWait {
  std::function<bool()> condition;
  void Reset(std::function<bool()> c) { condition = std::move(c); }
  bool KeepWaiting() const { return condition && !condition(); }
};
struct WhileWait {
  std::function<bool()> condition;
  void Reset(std::function<bool()> c) { condition = std::move(c); }
  bool KeepWaiting() const { return condition && condition(); }
};

// A first-in first-out queue of wait objects, created holding `defaultSize`.
// Taking from an empty queue makes a new object; giving back to a full one
// drops it, so the queue never holds more than `defaultSize`.
template <class W>
class WaitObjectPool {
 public:
  explicit WaitObjectPool(std::size_t defaultSize = 100) : defaultSize_(defaultSize) {
    for (std::size_t i = 0; i < defaultSize_; ++i) queue_.push_back(std::make_unique<W>());
  }
  std::unique_ptr<W> Take() {
    if (queue_.empty()) return std::make_unique<W>();
    auto w = std::move(queue_.front());
    queue_.pop_front();
    return w;
  }
  void Give(std::unique_ptr<W> w) {
    if (w && queue_.size() < defaultSize_) queue_.push_back(std::move(w));
  }
  std::size_t size() const { return queue_.size(); }
  std::size_t defaultSize() const { return defaultSize_; }

 private:
  std::size_t defaultSize_;
  std::deque<std::unique_ptr<W>> queue_;
};

using SequenceHandle = SeqId;

class TimedSequenceHelper {
 public:
  static constexpr std::size_t kWaitPoolSize = 100;

  // Runs `seq` on the persistent runner, counted as running from its first
  // step to its end (however it ends). 0 when it finished at once.
  static SequenceHandle StartSequence(App& app, Seq seq);
  static void StopSequence(App& app, SequenceHandle handle);

  // Runs `action` (may be empty: only the wait happens) on the first frame on
  // which more than `seconds` have passed: game time, which stands still while
  // the time scale is 0, or real time when `ignoreTimeScale`.
  static SequenceHandle DelayInvoke(App& app, std::function<void()> action, float seconds, bool ignoreTimeScale);
  static SequenceHandle DelayNextFrameInvoke(App& app, std::function<void()> action);
  static SequenceHandle WaitUntil(App& app, std::function<bool()> condition, std::function<void()> action);
  static SequenceHandle WaitWhile(App& app, std::function<bool()> condition, std::function<void()> action);

  static std::int64_t SequenceCount(App& app);
  // Wait objects queued in the four pools together.
  static std::int64_t PoolTotalSize(App& app);

  // The factory of groups and slot pools.
  static std::unique_ptr<TimedSequenceGroup> CreateGroup(App& app, std::size_t capacity = 8);
  static std::unique_ptr<TimedSequencePool> CreatePool(App& app, std::size_t poolSize, std::size_t waitQueueCapacity);

  // The per-App state behind the static interface.
  struct State {
    std::int64_t running = 0;
    WaitObjectPool<GameTimeWait> gameTime{kWaitPoolSize};
    WaitObjectPool<RealTimeWait> realTime{kWaitPoolSize};
    WaitObjectPool<UntilWait> until{kWaitPoolSize};
    WaitObjectPool<WhileWait> whileTrue{kWaitPoolSize};
  };
  static State& StateOf(App& app) { return app.GetService<State>(); }
};

}  // namespace pt
