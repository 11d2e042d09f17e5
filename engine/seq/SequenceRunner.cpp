/*
 * Keeps a list of suspended coroutines and resumes those whose wait is over. Start runs a sequence
 * to its first wait and stores it; Tick then visits the entries, and Advance resumes the innermost
 * child and unwinds into its parents as children finish. Stopping only marks an entry, and Compact
 * destroys the marked ones once no tick is running, so a coroutine frame is never freed while it
 * executes.
 */
#include "engine/seq/SequenceRunner.h"

#include <algorithm>
#include <stdexcept>

#include "engine/object/Ref.h"

namespace pt {

// Returning false lets the parent carry on without suspending, which is right when the child
// finished in its first run. Otherwise the parent is left waiting on the child, whose frame is
// owned by this awaiter inside the parent's frame.
bool Seq::ChildAwaiter::await_suspend(Handle parent) {
  auto& pp = parent.promise();
  auto& cp = child.handle().promise();
  // Must come before the resume: the child's first timed wait reads this clock to work out its
  // deadline.
  cp.clock = pp.clock;
  // The child runs at once up to its first wait, like a started sequence.
  child.handle().resume();
  if (child.done()) {
    if (cp.error) pp.error = cp.error;
    return false;
  }
  pp.child = child.handle();
  pp.wait.kind = SeqWait::Kind::Child;
  return true;
}

SequenceRunner::~SequenceRunner() { entries_.clear(); }

SeqId SequenceRunner::Start(Seq seq, const void* owner, std::shared_ptr<Liveness> alive) {
  // An id of 0 never names a stored sequence, as nextId_ starts at 1.
  if (!seq.valid() || seq.done()) return 0;
  seq.handle().promise().clock = &clock_;
  seq.handle().resume();
  if (seq.done()) {
    ReportError(seq.handle().promise().error);
    return 0;
  }
  // Entries live on the heap, so the pointer Tick holds stays valid when a running sequence starts
  // another and the vector grows.
  auto e = std::make_unique<Entry>();
  e->id = nextId_++;
  e->seq = std::move(seq);
  e->owner = owner;
  e->alive = std::move(alive);
  SeqId id = e->id;
  entries_.push_back(std::move(e));
  return id;
}

void SequenceRunner::Stop(SeqId id) {
  for (auto& e : entries_)
    if (e && e->id == id) e->stopped = true;
  Compact();
}

// A null owner matches nothing, so persistent sequences are not stopped from here.
void SequenceRunner::StopAll(const void* owner) {
  for (auto& e : entries_)
    if (e && e->owner == owner && owner) e->stopped = true;
  Compact();
}

void SequenceRunner::StopEverything() {
  for (auto& e : entries_)
    if (e) e->stopped = true;
  Compact();
}

bool SequenceRunner::IsRunning(SeqId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](auto& e) { return e && e->id == id && !e->stopped; });
}

std::size_t SequenceRunner::count() const {
  return std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return e && !e->stopped; });
}

std::size_t SequenceRunner::countOwnedBy(const void* owner) const {
  return std::count_if(entries_.begin(), entries_.end(),
                       [&](auto& e) { return e && !e->stopped && e->owner == owner; });
}

bool SequenceRunner::Satisfied(const SeqWait& w, Phase phase) const {
  using K = SeqWait::Kind;
  // The end-of-frame pass resumes only EndOfFrame waits; the others are left for the Update phase.
  if (phase == Phase::EndOfFrame) return w.kind == K::EndOfFrame;
  switch (w.kind) {
    case K::None: return true;
    // The small margin absorbs rounding in the summed times. The frame test makes even Wait(0)
    // last until a later frame.
    case K::Time: return clock_.ScaledTime() + 1e-9 >= w.until && clock_.FrameNumber() > w.frame;
    case K::Realtime: return clock_.UnscaledTime() + 1e-9 >= w.until && clock_.FrameNumber() > w.frame;
    case K::NextFrame: return clock_.FrameNumber() > w.frame;
    case K::EndOfFrame: return false;
    case K::Until: return !w.pred || w.pred();
    case K::While: return !w.pred || !w.pred();
    case K::Child: return false;
  }
  return false;
}

bool SequenceRunner::Advance(Entry& e, Phase phase) {
  // Walk to the innermost running frame, remembering the chain for completions.
  std::vector<Seq::Handle> chain{e.seq.handle()};
  while (chain.back().promise().wait.kind == SeqWait::Kind::Child && chain.back().promise().child &&
         !chain.back().promise().child.done())
    chain.push_back(chain.back().promise().child);

  Seq::Handle inner = chain.back();
  if (!Satisfied(inner.promise().wait, phase)) return false;
  // Cleared before resuming, because the next co_await writes its own wait into the same place.
  inner.promise().wait = {};
  inner.resume();
  // A finished child hands control back to its parent in the same step.
  while (inner.done()) {
    // Copied out first: resuming the parent destroys the awaiter and, with it, the finished
    // child's frame.
    std::exception_ptr err = inner.promise().error;
    chain.pop_back();
    if (chain.empty()) {
      ReportError(err);
      return true;
    }
    Seq::Handle parent = chain.back();
    parent.promise().child = {};
    parent.promise().wait = {};
    if (err) {
      ReportError(err);
      return true;  // an error ends the whole sequence
    }
    parent.resume();
    inner = parent;
  }
  return false;
}

void SequenceRunner::Tick(Phase phase) {
  // A counter rather than a flag, so a nested Tick does not let Compact run while the outer one is
  // still looping.
  ++ticking_;
  // Sequences started during this tick have already run to their first wait.
  std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
    Entry* e = entries_[i].get();
    if (!e || e->stopped) continue;
    if (e->alive && !e->alive->alive) {
      e->stopped = true;
      continue;
    }
    if (Advance(*e, phase)) e->stopped = true;
  }
  --ticking_;
  Compact();
}

void SequenceRunner::ReportError(std::exception_ptr error) {
  if (!error || !onError_) return;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& ex) {
    onError_(std::string("sequence ended by an error: ") + ex.what());
  } catch (...) {
    onError_("sequence ended by an unknown error");
  }
}

void SequenceRunner::Compact() {
  // A sequence may stop itself or its siblings while it runs: frames are only
  // destroyed once no tick is under way.
  if (ticking_ > 0) return;
  // Dead entries leave entries_ before they are destroyed, so a destructor that calls back into
  // the runner finds a consistent list. The stable partition keeps the survivors in start order.
  std::vector<std::unique_ptr<Entry>> dead;
  auto it = std::stable_partition(entries_.begin(), entries_.end(),
                                  [](auto& e) { return e && !e->stopped; });
  for (auto j = it; j != entries_.end(); ++j) dead.push_back(std::move(*j));
  entries_.erase(it, entries_.end());
  dead.clear();  // destroying frames may run destructors that start new sequences
}

}  // namespace pt
