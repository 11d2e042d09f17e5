#pragma once
// Timer: one pending action of the man game, after `duration` seconds of
// game time (frozen with it) or of real time, once or looped, with an
// optional action every update. TimerManager (one persistent object
// "TimerManager") runs them every frame; leaving the man game (client event
// DestroyItem2) destroys it and cancels every timer, and the next Register
// makes a new one. A timer with an owner object ends, without running its
// actions, once the owner is gone: scene-bound timers end with their scene.
//
//   Timer::Register(app, 2.0f, [ref] { ... }, nullptr, false, false, gameObject());
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/events/ClientEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace pt::man {

class TimerManager;

class Timer {
 public:
  using Action = std::function<void()>;
  using UpdateAction = std::function<void(float)>;

  float duration = 0;
  bool isLooped = false;
  bool isCompleted = false;
  bool usesRealTime = false;

  // The timer is handed to the manager and first updated in its next frame,
  // so even a duration of 0 never fires inside Register.
  static std::shared_ptr<Timer> Register(App& app, float duration, Action onComplete, UpdateAction onUpdate = nullptr,
                                         bool isLooped = false, bool useRealTime = false,
                                         const GameObject* autoDestroyOwner = nullptr);
  static void CancelAllRegisteredTimers(App& app);
  static void Cancel(const std::shared_ptr<Timer>& t) { if (t) t->Cancel(); }
  static void Pause(const std::shared_ptr<Timer>& t) { if (t) t->Pause(); }
  static void Resume(const std::shared_ptr<Timer>& t) { if (t) t->Resume(); }

  void Cancel();
  void Pause();
  void Resume();
  float GetTimeElapsed() const;
  float GetTimeRemaining() const { return duration - GetTimeElapsed(); }
  float GetRatioComplete() const { return duration > 0 ? GetTimeElapsed() / duration : 1.0f; }
  float GetRatioRemaining() const { return duration > 0 ? GetTimeRemaining() / duration : 0.0f; }

  bool isPaused() const { return timeElapsedBeforePause_.has_value(); }
  bool isCancelled() const { return timeElapsedBeforeCancel_.has_value(); }
  bool isOwnerDestroyed() const { return hasAutoDestroyOwner_ && !autoDestroyOwner_.get(); }
  bool isDone() const { return isCompleted || isCancelled() || isOwnerDestroyed(); }

  Timer(App& app, float duration, Action onComplete, UpdateAction onUpdate, bool isLooped, bool usesRealTime,
        const GameObject* owner);

 private:
  friend class TimerManager;
  double Now() const;
  void Update();

  App* app_;
  Action onComplete_;
  UpdateAction onUpdate_;
  double startTime_ = 0, lastUpdateTime_ = 0;
  std::optional<float> timeElapsedBeforeCancel_, timeElapsedBeforePause_;
  Ref<GameObject> autoDestroyOwner_;
  bool hasAutoDestroyOwner_ = false;
};

class TimerManager : public Component, public IClientEventListener {
 public:
  static constexpr const char* kObjectName = "TimerManager";

  std::vector<std::shared_ptr<Timer>> _timers, _timersToAdd;

  void Add(std::shared_ptr<Timer> t) { _timersToAdd.push_back(std::move(t)); }
  void CancelAll();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;

 private:
  bool registered_ = false;
};

}  // namespace pt::man
