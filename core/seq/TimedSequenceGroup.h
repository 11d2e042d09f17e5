#pragma once
// Groups of helper sequences that can be stopped together, and a fixed number
// of sequence slots with a wait queue. The games schedule through
// TimedSequenceHelper directly; these serve tools and future callers that need
// to bound or cancel what they started.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "core/seq/TimedSequenceHelper.h"

namespace pt {

class TimedSequenceGroup {
 public:
  TimedSequenceGroup(App& app, std::size_t capacity) : app_(app) { handles_.reserve(capacity); }

  SequenceHandle StartSequence(Seq seq) { return Keep(TimedSequenceHelper::StartSequence(app_, std::move(seq))); }
  SequenceHandle DelayInvoke(std::function<void()> action, float seconds, bool ignoreTimeScale) {
    return Keep(TimedSequenceHelper::DelayInvoke(app_, std::move(action), seconds, ignoreTimeScale));
  }
  SequenceHandle DelayNextFrameInvoke(std::function<void()> action) {
    return Keep(TimedSequenceHelper::DelayNextFrameInvoke(app_, std::move(action)));
  }
  SequenceHandle WaitUntil(std::function<bool()> condition, std::function<void()> action) {
    return Keep(TimedSequenceHelper::WaitUntil(app_, std::move(condition), std::move(action)));
  }
  SequenceHandle WaitWhile(std::function<bool()> condition, std::function<void()> action) {
    return Keep(TimedSequenceHelper::WaitWhile(app_, std::move(condition), std::move(action)));
  }
  // Forgets and stops one sequence of the group.
  void StopSequence(SequenceHandle handle);
  // Stops every sequence of the group and empties it.
  void StopAll();
  // Handles recorded (finished ones are dropped as new ones come in).
  std::size_t size() const { return handles_.size(); }

 private:
  SequenceHandle Keep(SequenceHandle h);
  App& app_;
  std::vector<SequenceHandle> handles_;
};

// `poolSize` slots, each running at most one sequence; further sequences wait
// in a queue and move into the first slot that becomes idle. Every sequence
// gets an id from a 64-bit counter that starts at its lowest value and wraps
// from 2^63 - 2 back to -2^63 + 1.
class TimedSequencePool {
 public:
  using StartOperation = std::function<SequenceHandle(Seq)>;
  using StopOperation = std::function<void(SequenceHandle)>;
  struct StartResult {
    std::int64_t id = 0;
    bool queued = false;
  };

  TimedSequencePool(App& app, std::size_t poolSize, std::size_t waitQueueCapacity);
  ~TimedSequencePool();
  TimedSequencePool(const TimedSequencePool&) = delete;
  TimedSequencePool& operator=(const TimedSequencePool&) = delete;

  // Without a start (stop) operation the helper's StartSequence (StopSequence)
  // is used. Starts the slots' tick sequences; called on first use otherwise.
  void Initialization(StartOperation start = {}, StopOperation stop = {});
  StartResult StartSequence(Seq seq);
  // In the pool when a slot is idle, else outside it with the start
  // operation. Returns whether it went into a slot.
  bool TryStartInPool(Seq seq);
  // Takes it out of the queue, or asks its slot to abort it on the next tick.
  bool StopSequence(std::int64_t id);
  // Takes it out of the queue, or stops it now and resets its slot.
  void ImmediateStop(std::int64_t id);
  void ImmediateStopAll();

  std::size_t runningCount() const;
  std::size_t idleCount() const { return slots_.size() - runningCount(); }
  std::size_t queuedCount() const { return queue_.size(); }
  bool initialised() const { return initialised_; }
  // The id the next sequence will get. Seeding it lets a long-running caller
  // (or a check of the wrap-around) start anywhere in the range.
  std::int64_t nextId() const { return nextId_; }
  void SeedNextId(std::int64_t id) { nextId_ = id; }

 private:
  struct Task {
    std::int64_t id = 0;
    SequenceHandle running = 0;
    std::shared_ptr<bool> ended;
    bool abortRequested = false;
  };
  struct Slot {
    std::unique_ptr<Task> task;
    SequenceHandle tick = 0;
  };
  struct Queued {
    std::int64_t id;
    Seq seq;
  };

  std::int64_t TakeId();
  void Assign(Slot& slot, std::int64_t id, Seq seq);
  void StartTick(std::size_t index);
  Seq Tick(std::size_t index);
  void MoveQueuedIntoIdleSlot();
  void EnsureInitialised() {
    if (!initialised_) Initialization();
  }

  App& app_;
  std::vector<Slot> slots_;
  std::deque<Queued> queue_;
  std::int64_t nextId_;
  bool initialised_ = false;
  StartOperation start_;
  StopOperation stop_;
};

}  // namespace pt
