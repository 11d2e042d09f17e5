#pragma once
// Timed sequences on C++20 coroutines:
//
//   Seq Blink(Ref<SpriteRenderer> r) {
//     for (int i = 0; i < 3; ++i) { co_await Wait(0.2f); if (r) r->enabled = !r->enabled; }
//   }
//
// A Seq does nothing until a SequenceRunner starts it; it then runs at once up
// to its first wait. Capture by value and reach objects through Ref<T>.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace pt {

// What a running sequence reads its clocks from.
struct SeqClock {
  virtual ~SeqClock() = default;
  virtual double ScaledTime() const = 0;
  virtual double UnscaledTime() const = 0;
  virtual std::int64_t FrameNumber() const = 0;
};

struct SeqWait {
  enum class Kind { None, Time, Realtime, NextFrame, EndOfFrame, Until, While, Child };
  Kind kind = Kind::None;
  double until = 0;
  std::int64_t frame = 0;
  std::function<bool()> pred;
};

class Seq {
 public:
  struct promise_type {
    SeqWait wait;
    std::coroutine_handle<promise_type> child;
    const SeqClock* clock = nullptr;
    std::exception_ptr error;

    Seq get_return_object() { return Seq(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Seq() = default;
  explicit Seq(Handle h) : handle_(h) {}
  Seq(Seq&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Seq& operator=(Seq&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Seq(const Seq&) = delete;
  Seq& operator=(const Seq&) = delete;
  ~Seq() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

  // Awaiting another sequence runs it to its end inside this one.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct Seq::ChildAwaiter {
  Seq child;
  bool await_ready() const noexcept { return child.done(); }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}
};
inline Seq::ChildAwaiter Seq::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

namespace seq_detail {
struct WaitAwaiter {
  SeqWait::Kind kind;
  double seconds = 0;
  std::function<bool()> pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Seq::Handle h) {
    auto& p = h.promise();
    p.wait.kind = kind;
    p.wait.pred = std::move(pred);
    if (!p.clock) return;
    p.wait.frame = p.clock->FrameNumber();
    if (kind == SeqWait::Kind::Time) p.wait.until = p.clock->ScaledTime() + seconds;
    if (kind == SeqWait::Kind::Realtime) p.wait.until = p.clock->UnscaledTime() + seconds;
  }
  void await_resume() const noexcept {}
};
}  // namespace seq_detail

// Game time: stands still while the time scale is 0.
inline seq_detail::WaitAwaiter Wait(float seconds) { return {SeqWait::Kind::Time, seconds, {}}; }
// Real time: runs on whatever the time scale is.
inline seq_detail::WaitAwaiter WaitRealtime(float seconds) { return {SeqWait::Kind::Realtime, seconds, {}}; }
inline seq_detail::WaitAwaiter NextFrame() { return {SeqWait::Kind::NextFrame, 0, {}}; }
// Resumes after LateUpdate of the same frame.
inline seq_detail::WaitAwaiter EndOfFrame() { return {SeqWait::Kind::EndOfFrame, 0, {}}; }
inline seq_detail::WaitAwaiter WaitUntil(std::function<bool()> pred) { return {SeqWait::Kind::Until, 0, std::move(pred)}; }
inline seq_detail::WaitAwaiter WaitWhile(std::function<bool()> pred) { return {SeqWait::Kind::While, 0, std::move(pred)}; }

}  // namespace pt
