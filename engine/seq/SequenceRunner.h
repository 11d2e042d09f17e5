#pragma once
// Runs timed sequences. Each sequence has an owner (a liveness token, usually
// a component's) or none (persistent: it outlives scenes).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/seq/Sequence.h"

namespace pt {

struct Liveness;
using SeqId = std::uint64_t;

class SequenceRunner {
 public:
  enum class Phase { Update, EndOfFrame };

  explicit SequenceRunner(const SeqClock& clock) : clock_(clock) {}
  ~SequenceRunner();
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;

  // Starts `seq` and runs it up to its first wait. `owner` identifies the
  // owner for StopAll; `alive` (optional) ends the sequence once it clears.
  // Returns 0 when the sequence finished at once or was empty.
  SeqId Start(Seq seq, const void* owner = nullptr, std::shared_ptr<Liveness> alive = nullptr);
  void Stop(SeqId id);
  void StopAll(const void* owner);
  void StopEverything();
  bool IsRunning(SeqId id) const;
  std::size_t count() const;
  std::size_t countOwnedBy(const void* owner) const;

  void Tick(Phase phase);
  // Where an error thrown inside a sequence goes (the App logs it).
  void SetErrorHandler(std::function<void(const std::string&)> h) { onError_ = std::move(h); }

 private:
  struct Entry {
    SeqId id = 0;
    Seq seq;
    const void* owner = nullptr;
    std::shared_ptr<Liveness> alive;
    bool stopped = false;
  };
  bool Satisfied(const SeqWait& w, Phase phase) const;
  // Resumes the innermost frame of `e` when its wait is over. Returns true once `e` has ended.
  bool Advance(Entry& e, Phase phase);
  void ReportError(std::exception_ptr error);
  void Compact();

  const SeqClock& clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  SeqId nextId_ = 1;
  int ticking_ = 0;
  std::function<void(const std::string&)> onError_;
};

}  // namespace pt
