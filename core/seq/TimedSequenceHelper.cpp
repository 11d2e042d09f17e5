/*
 * Runs delayed and conditional actions as coroutines on the app's sequence runner, and builds two
 * ways of bounding them on top. Each helper wraps its coroutine in Counted before starting it; the
 * counter and the four pools of wait objects sit in one State per app. A group only remembers
 * handles so that it can stop them together. In the slot pool, each slot has an endless tick
 * sequence that checks once a frame for an ended or aborted task, clears it and pulls in the next
 * waiting sequence.
 */
#include "core/seq/TimedSequenceHelper.h"

#include <limits>

#include "core/seq/TimedSequenceGroup.h"

namespace pt {

namespace {

using State = TimedSequenceHelper::State;

// Counts a sequence as running for as long as its frame lives, so the count is
// right however it ends: finished, stopped through its handle, or stopped with
// everything else.
struct RunningMark {
  std::int64_t* count;
  explicit RunningMark(std::int64_t* c) : count(c) { ++*count; }
  ~RunningMark() { --*count; }
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;
};

// A wait object on loan from its pool; it goes back when the wait is over or
// the sequence is stopped.
template <class W> struct Borrowed {
  WaitObjectPool<W>* pool;
  std::unique_ptr<W> wait;
  explicit Borrowed(WaitObjectPool<W>& p) : pool(&p), wait(p.Take()) {}
  ~Borrowed() { pool->Give(std::move(wait)); }
  Borrowed(const Borrowed&) = delete;
  Borrowed& operator=(const Borrowed&) = delete;
};

Seq Counted(std::int64_t* count, Seq inner) {
  RunningMark mark(count);
  co_await std::move(inner);
}

// The wait object goes back only after the action has run, so a delay started inside the action
// borrows a different one. The lambda may hold the raw pointer because `b` lives in this same
// frame.
template <class W> Seq TimeDelay(App* app, WaitObjectPool<W>* pool, std::function<void()> action, float seconds) {
  {
    Borrowed<W> b(*pool);
    W* w = b.wait.get();
    w->Reset(app->time(), seconds);
    co_await pt::WaitWhile([w, app] { return w->KeepWaiting(app->time()); });
    if (action) action();
  }
}

// The wait type W decides whether a true condition ends the wait or prolongs it; the rest is
// shared by WaitUntil and WaitWhile.
template <class W> Seq ConditionWait(WaitObjectPool<W>* pool, std::function<bool()> condition, std::function<void()> action) {
  Borrowed<W> b(*pool);
  W* w = b.wait.get();
  w->Reset(std::move(condition));
  co_await pt::WaitWhile([w] { return w->KeepWaiting(); });
  if (action) action();
}

Seq NextFrameRun(std::function<void()> action) {
  co_await NextFrame();
  if (action) action();
}

}  // namespace

SequenceHandle TimedSequenceHelper::StartSequence(App& app, Seq seq) {
  return app.sequences().Start(Counted(&StateOf(app).running, std::move(seq)));
}

void TimedSequenceHelper::StopSequence(App& app, SequenceHandle handle) {
  // Handle 0 means no sequence and is ignored.
  if (handle) app.sequences().Stop(handle);
}

SequenceHandle TimedSequenceHelper::DelayInvoke(App& app, std::function<void()> action, float seconds,
                                                bool ignoreTimeScale) {
  State& s = StateOf(app);
  // The branches differ only in the pool they borrow from, whose wait type decides how the delay
  // is measured.
  if (ignoreTimeScale) return StartSequence(app, TimeDelay(&app, &s.realTime, std::move(action), seconds));
  return StartSequence(app, TimeDelay(&app, &s.gameTime, std::move(action), seconds));
}

SequenceHandle TimedSequenceHelper::DelayNextFrameInvoke(App& app, std::function<void()> action) {
  return StartSequence(app, NextFrameRun(std::move(action)));
}

SequenceHandle TimedSequenceHelper::WaitUntil(App& app, std::function<bool()> condition, std::function<void()> action) {
  return StartSequence(app, ConditionWait(&StateOf(app).until, std::move(condition), std::move(action)));
}

SequenceHandle TimedSequenceHelper::WaitWhile(App& app, std::function<bool()> condition, std::function<void()> action) {
  return StartSequence(app, ConditionWait(&StateOf(app).whileTrue, std::move(condition), std::move(action)));
}

std::int64_t TimedSequenceHelper::SequenceCount(App& app) { return StateOf(app).running; }

std::int64_t TimedSequenceHelper::PoolTotalSize(App& app) {
  State& s = StateOf(app);
  return static_cast<std::int64_t>(s.gameTime.size() + s.realTime.size() + s.until.size() + s.whileTrue.size());
}

std::unique_ptr<TimedSequenceGroup> TimedSequenceHelper::CreateGroup(App& app, std::size_t capacity) {
  return std::make_unique<TimedSequenceGroup>(app, capacity);
}

std::unique_ptr<TimedSequencePool> TimedSequenceHelper::CreatePool(App& app, std::size_t poolSize,
                                                                   std::size_t waitQueueCapacity) {
  return std::make_unique<TimedSequencePool>(app, poolSize, waitQueueCapacity);
}

// ------------------------------------------------------------------ group

SequenceHandle TimedSequenceGroup::Keep(SequenceHandle h) {
  auto& runner = app_.sequences();
  // Pruning happens only here, so a finished handle stays until the next start. With 4, 5 and 6
  // recorded and 5 finished, adding 7 leaves 4, 6 and 7.
  std::erase_if(handles_, [&](SequenceHandle k) { return !runner.IsRunning(k); });
  if (h) handles_.push_back(h);
  return h;
}

void TimedSequenceGroup::StopSequence(SequenceHandle handle) {
  std::erase(handles_, handle);
  TimedSequenceHelper::StopSequence(app_, handle);
}

void TimedSequenceGroup::StopAll() {
  // The list is taken out first, so code that runs while a sequence is torn down finds the group
  // already empty.
  auto handles = std::move(handles_);
  handles_.clear();
  for (SequenceHandle h : handles) TimedSequenceHelper::StopSequence(app_, h);
}

// ------------------------------------------------------------------ slot pool

namespace {
// Marks a task's sequence as ended once its frame is gone, whatever the runner.
struct EndMark {
  // Shared by the task and the coroutine frame, because either can go first.
  std::shared_ptr<bool> ended;
  ~EndMark() { *ended = true; }
};
Seq Tracked(std::shared_ptr<bool> ended, Seq inner) {
  EndMark mark{std::move(ended)};
  co_await std::move(inner);
}
}  // namespace

TimedSequencePool::TimedSequencePool(App& app, std::size_t poolSize, std::size_t waitQueueCapacity)
    : app_(app), slots_(poolSize), nextId_(std::numeric_limits<std::int64_t>::min()) {
  (void)waitQueueCapacity;  // the queue grows as needed; the capacity is only a hint
}

TimedSequencePool::~TimedSequencePool() {
  // Each tick's frame uses this pool, so it must not outlive it. Tasks still running are not
  // stopped here; they hold their own share of the ended flag.
  for (auto& s : slots_)
    if (s.tick && stop_) stop_(s.tick);
}

void TimedSequencePool::Initialization(StartOperation start, StopOperation stop) {
  // A second call changes nothing, so custom operations must be given before the first sequence is
  // started.
  if (initialised_) return;
  App* app = &app_;
  start_ = start ? std::move(start) : [app](Seq s) { return TimedSequenceHelper::StartSequence(*app, std::move(s)); };
  stop_ = stop ? std::move(stop) : [app](SequenceHandle h) { TimedSequenceHelper::StopSequence(*app, h); };
  initialised_ = true;
  // With the default start operation the ticks count as running sequences too: three idle slots
  // add 3 to SequenceCount.
  for (std::size_t i = 0; i < slots_.size(); ++i) StartTick(i);
}

std::int64_t TimedSequencePool::TakeId() {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  std::int64_t id = nextId_;
  // Testing before adding avoids signed overflow, and `>=` also covers an id seeded at the
  // maximum, which is handed out once and then wraps.
  nextId_ = id >= kMax - 1 ? kMin + 1 : id + 1;
  return id;
}

void TimedSequencePool::Assign(Slot& slot, std::int64_t id, Seq seq) {
  auto task = std::make_unique<Task>();
  task->id = id;
  task->ended = std::make_shared<bool>(false);
  // The slot is filled before start_ is called, so a sequence that runs at once and asks the pool
  // for another finds this slot busy.
  slot.task = std::move(task);
  Task* t = slot.task.get();
  t->running = start_(Tracked(t->ended, std::move(seq)));
}

void TimedSequencePool::StartTick(std::size_t index) { slots_[index].tick = start_(Tick(index)); }

// A slot stays busy from the end of its task until its next tick. With one slot, a sequence queued
// behind another therefore starts on that tick, not at the moment the first one ends.
Seq TimedSequencePool::Tick(std::size_t index) {
  for (;;) {
    Slot& slot = slots_[index];
    if (slot.task) {
      Task& t = *slot.task;
      if (*t.ended || t.abortRequested) {
        if (!*t.ended) stop_(t.running);
        // Must come before the refill, which looks for slots without a task.
        slot.task.reset();
        MoveQueuedIntoIdleSlot();
      }
    }
    co_await NextFrame();
  }
}

void TimedSequencePool::MoveQueuedIntoIdleSlot() {
  while (!queue_.empty()) {
    Slot* idle = nullptr;
    for (auto& s : slots_)
      if (!s.task) {
        idle = &s;
        break;
      }
    // With three waiting and one idle slot, the first pass moves one and the second returns here,
    // leaving two in their order.
    if (!idle) return;
    Queued q = std::move(queue_.front());
    queue_.pop_front();
    Assign(*idle, q.id, std::move(q.seq));
  }
}

TimedSequencePool::StartResult TimedSequencePool::StartSequence(Seq seq) {
  EnsureInitialised();
  // Taken before a slot is looked for, so a queued sequence keeps the same id when it later moves
  // into a slot.
  std::int64_t id = TakeId();
  for (auto& s : slots_)
    if (!s.task) {
      Assign(s, id, std::move(seq));
      return {id, false};
    }
  queue_.push_back({id, std::move(seq)});
  return {id, true};
}

bool TimedSequencePool::TryStartInPool(Seq seq) {
  EnsureInitialised();
  if (idleCount() > 0) {
    StartSequence(std::move(seq));
    return true;
  }
  // Neither queued nor given an id, so the pool's stop calls do not reach it.
  start_(std::move(seq));
  return false;
}

bool TimedSequencePool::StopSequence(std::int64_t id) {
  for (auto it = queue_.begin(); it != queue_.end(); ++it)
    if (it->id == id) {
      queue_.erase(it);
      return true;
    }
  for (auto& s : slots_)
    if (s.task && s.task->id == id) {
      // Only a request: the sequence may go on until the slot's tick stops it, so it can ask for
      // its own stop without losing its frame in the middle of the call.
      s.task->abortRequested = true;
      return true;
    }
  return false;
}

void TimedSequencePool::ImmediateStop(std::int64_t id) {
  for (auto it = queue_.begin(); it != queue_.end(); ++it)
    if (it->id == id) {
      queue_.erase(it);
      return;
    }
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    if (!s.task || s.task->id != id) continue;
    if (!*s.task->ended) stop_(s.task->running);
    // Emptied before the tick is replaced, so a new tick that runs at once finds nothing to clear.
    s.task.reset();
    stop_(s.tick);
    StartTick(i);
    // The freed slot takes the next waiting sequence at once rather than
    // leaving the queue stalled until another slot finishes.
    MoveQueuedIntoIdleSlot();
    return;
  }
}

void TimedSequencePool::ImmediateStopAll() {
  queue_.clear();
  // Until Initialization stop_ is empty and calling it would throw; no slot holds a task then.
  if (!initialised_) return;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    if (s.task && !*s.task->ended) stop_(s.task->running);
    s.task.reset();
    stop_(s.tick);
    // The fresh tick keeps the slot usable, so the pool accepts new sequences afterwards.
    StartTick(i);
  }
}

std::size_t TimedSequencePool::runningCount() const {
  std::size_t n = 0;
  // Includes tasks that have ended but whose slot has not ticked yet.
  for (auto& s : slots_) n += s.task ? 1 : 0;
  return n;
}

}  // namespace pt
