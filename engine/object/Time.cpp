#include "engine/object/Time.h"

#include <algorithm>

namespace pt {

void Time::BeginFrame(double unscaledDt) {
  unscaledDt = std::max(unscaledDt, 0.0);
  unscaledDeltaTime_ = unscaledDt;
  unscaledTime_ += unscaledDt;
  deltaTime_ = std::min(unscaledDt, maximumDeltaTime_) * timeScale_;
  time_ += deltaTime_;
  accumulator_ += deltaTime_;
}

bool Time::ConsumeFixedStep() {
  // A small tolerance keeps 1/60 s frames against a 1/60 s step from drifting
  // into an extra or a missing step through rounding.
  if (timeScale_ <= 0 || accumulator_ + 1e-9 < fixedDeltaTime_) return false;
  accumulator_ -= fixedDeltaTime_;
  fixedTime_ += fixedDeltaTime_;
  return true;
}

}  // namespace pt
