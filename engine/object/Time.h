#pragma once
// Game clocks: scaled and unscaled time, the fixed-step accumulator.
//
// Inside a fixed step (FixedUpdate, the physics step and its contact
// messages) deltaTime and time read the fixed step's values, as in the usual
// engines: deltaTime == fixedDeltaTime and time == fixedTime. frameDeltaTime
// and frameTimeAsDouble always give the frame's.
//
// maximumDeltaTime caps the scaled clock only (a long hitch does not throw
// the game forward by seconds); the unscaled clock follows the real frame
// time, so real-time waits and timers stay true across a real pause.
#include <cstdint>

namespace pt {

class Time {
 public:
  float deltaTime() const { return static_cast<float>(inFixedStep_ ? fixedDeltaTime_ : deltaTime_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
  float time() const { return static_cast<float>(timeAsDouble()); }
  double timeAsDouble() const { return inFixedStep_ ? fixedTime_ : time_; }
  float frameDeltaTime() const { return static_cast<float>(deltaTime_); }
  double frameTimeAsDouble() const { return time_; }
  float unscaledTime() const { return static_cast<float>(unscaledTime_); }
  double unscaledTimeAsDouble() const { return unscaledTime_; }
  // Wall-clock seconds since the app started; in headless runs the sum of frame
  // times, so runs stay deterministic.
  float realtimeSinceStartup() const { return static_cast<float>(unscaledTime_); }
  float fixedDeltaTime() const { return static_cast<float>(fixedDeltaTime_); }
  float fixedTime() const { return static_cast<float>(fixedTime_); }
  std::int64_t frameCount() const { return frameCount_; }
  float timeScale() const { return static_cast<float>(timeScale_); }
  float maximumDeltaTime() const { return static_cast<float>(maximumDeltaTime_); }
  bool inFixedStep() const { return inFixedStep_; }
  // How far the clock is into the next fixed step, 0..1 (the accumulator
  // over fixedDeltaTime): where interpolated bodies are drawn between steps.
  float fixedStepFraction() const {
    double f = accumulator_ / fixedDeltaTime_;
    return static_cast<float>(f < 0 ? 0 : f > 1 ? 1 : f);
  }

  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  void SetFixedDeltaTime(float s) { if (s > 0) fixedDeltaTime_ = s; }
  void SetMaximumDeltaTime(float s) { if (s > 0) maximumDeltaTime_ = s; }

  // Driven by the App once per frame with the real (or fixed, headless) frame time.
  void BeginFrame(double unscaledDt);
  // True while another fixed step is due; advances the fixed clock.
  bool ConsumeFixedStep();
  void SetInFixedStep(bool v) { inFixedStep_ = v; }
  void EndFrame() { ++frameCount_; }

 private:
  double deltaTime_ = 0, unscaledDeltaTime_ = 0, time_ = 0, unscaledTime_ = 0;
  double fixedDeltaTime_ = 0.02, fixedTime_ = 0, accumulator_ = 0;
  double timeScale_ = 1, maximumDeltaTime_ = 1.0 / 3.0;
  std::int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace pt
