/*
 * Runs delayed and repeating actions by comparing a clock with each timer's start time. Register
 * finds or makes the manager and queues the timer there; the manager's Update takes in the queue,
 * updates every timer, then drops the finished ones. DestroyItem2 destroys the manager object, and
 * its OnDestroy cancels what is left.
 */
#include "man/base/Timer.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "engine/object/App.h"
#include "engine/object/GameObject.h"

namespace pt::man {

namespace {
// The App's live timer manager, found or made.
struct TimerManagerSlot {
  Ref<TimerManager> manager;
};

// Tries the remembered manager, then searches for a live one, then creates one. A manager already
// asked to be destroyed is passed over, because its OnDestroy would cancel a timer registered with
// it now.
TimerManager& Manager(App& app) {
  auto& slot = app.GetService<TimerManagerSlot>();
  TimerManager* m = slot.manager.get();
  if (!m || m->destroyRequested()) {
    m = nullptr;
    for (auto* t : app.FindObjectsOfType<TimerManager>(true))
      if (!t->destroyRequested()) {
        m = t;
        break;
      }
    if (!m) m = app.CreateGameObject(TimerManager::kObjectName)->AddComponent<TimerManager>();
    slot.manager = Ref<TimerManager>(m);
  }
  return *m;
}
}  // namespace

Timer::Timer(App& app, float d, Action onComplete, UpdateAction onUpdate, bool looped, bool realTime,
             const GameObject* owner)
    : duration(d), isLooped(looped), usesRealTime(realTime), app_(&app), onComplete_(std::move(onComplete)),
      onUpdate_(std::move(onUpdate)) {
  if (owner) {
    autoDestroyOwner_ = Ref<GameObject>(const_cast<GameObject*>(owner));
    hasAutoDestroyOwner_ = true;
  }
  startTime_ = lastUpdateTime_ = Now();
}

std::shared_ptr<Timer> Timer::Register(App& app, float duration, Action onComplete, UpdateAction onUpdate,
                                       bool isLooped, bool useRealTime, const GameObject* autoDestroyOwner) {
  auto& m = Manager(app);
  auto t = std::make_shared<Timer>(app, duration, std::move(onComplete), std::move(onUpdate), isLooped, useRealTime,
                                   autoDestroyOwner);
  m.Add(t);
  return t;
}

void Timer::CancelAllRegisteredTimers(App& app) {
  // Looks only at the remembered manager and never makes one just to cancel nothing.
  if (auto* m = app.GetService<TimerManagerSlot>().manager.get()) m->CancelAll();
}

double Timer::Now() const {
  return usesRealTime ? app_->time().unscaledTimeAsDouble() : app_->time().frameTimeAsDouble();
}

void Timer::Cancel() {
  if (isDone()) return;
  // Taken before the pause value is cleared, so a paused timer hands over its frozen time.
  timeElapsedBeforeCancel_ = GetTimeElapsed();
  timeElapsedBeforePause_.reset();
}

void Timer::Pause() {
  if (isPaused() || isDone()) return;
  timeElapsedBeforePause_ = GetTimeElapsed();
}

void Timer::Resume() {
  if (!isPaused() || isDone()) return;
  // Dropping the frozen value is enough, since Update kept moving startTime_ during the pause. A 5
  // s timer started at 10 and paused from 12 to 15 now has startTime_ 13: it resumes with 2 s
  // elapsed and ends at 18.
  timeElapsedBeforePause_.reset();
}

float Timer::GetTimeElapsed() const {
  // Caps the result at duration: a 2 s timer updated at 2.03 s passes exactly 2 to its update
  // action.
  if (isCompleted || Now() >= startTime_ + duration) return duration;
  if (timeElapsedBeforeCancel_) return *timeElapsedBeforeCancel_;
  if (timeElapsedBeforePause_) return *timeElapsedBeforePause_;
  return static_cast<float>(Now() - startTime_);
}

void Timer::Update() {
  if (isDone()) return;
  double now = Now();
  if (isPaused()) {
    // A paused timer's deadline moves with the clock.
    startTime_ += now - lastUpdateTime_;
    lastUpdateTime_ = now;
    return;
  }
  lastUpdateTime_ = now;
  if (onUpdate_) onUpdate_(GetTimeElapsed());
  if (now >= startTime_ + duration) {
    if (onComplete_) onComplete_();
    // A loop restarts from this frame, not from the missed deadline, so lateness is not made up: a
    // 1 s loop that fires at 1.03 is next due at 2.03, and one long frame fires it once.
    if (isLooped)
      startTime_ = now;
    else
      isCompleted = true;
  }
}

void TimerManager::Awake() {
  app().DontDestroyOnLoad(gameObject());
  app().GetService<EventManager>().RegisterClientEventListener(ClientEventType::DestroyItem2, this);
  registered_ = true;
}

void TimerManager::CancelAll() {
  // Cancelled before the lists are cleared, because callers may still hold the pointer Register
  // gave them and ask isDone.
  for (auto& t : _timers) t->Cancel();
  for (auto& t : _timersToAdd) t->Cancel();
  _timers.clear();
  _timersToAdd.clear();
}

void TimerManager::Update() {
  for (auto& t : _timersToAdd) _timers.push_back(std::move(t));
  _timersToAdd.clear();
  // An action may register new timers (they wait in _timersToAdd) or cancel any.
  for (std::size_t i = 0; i < _timers.size(); ++i) {
    // The copied pointer keeps the timer alive if its own action calls CancelAll, which empties
    // _timers; the size check then ends the loop.
    auto t = _timers[i];
    t->Update();
  }
  std::erase_if(_timers, [](const std::shared_ptr<Timer>& t) { return t->isDone(); });
}

void TimerManager::OnDestroy() {
  if (registered_)
    if (auto* bus = app().TryService<EventManager>())
      bus->UnRegisterClientEventListener(ClientEventType::DestroyItem2, this);
  registered_ = false;
  CancelAll();
}

void TimerManager::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
  if (type == ClientEventType::DestroyItem2) app().Destroy(gameObject());
}

}  // namespace pt::man
