#include "engine/camera/CameraMath.h"

#include <cmath>

namespace pt {

float FitWidthForTallScreens(float orthographicSize, float screenWidth, float screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return orthographicSize;
  float r = (screenHeight / screenWidth) / kReferenceTallness;
  return r > 1 ? orthographicSize * r : orthographicSize;
}

float DampFactor(float tau, float dt) {
  if (dt <= 0) return 1;
  if (tau <= 0) return 0;
  return static_cast<float>(std::exp(-static_cast<double>(dt) / tau));
}

float FollowLag(float current, float goalBefore, float goalNow, float tau, float dt) {
  if (tau <= 0) return goalNow;
  if (dt <= 0) return current;
  // With e = position - goal and the goal moving at u = (goalNow -
  // goalBefore) / dt, de/dt = -e / tau - u, so over the frame
  // e1 = e0 * a - u * tau * (1 - a) with a = exp(-dt / tau). In double and
  // through expm1, so that tiny steps keep their precision.
  double s = static_cast<double>(dt) / tau;
  double a = std::exp(-s);
  double k = -std::expm1(-s) / s;  // tau * (1 - a) / dt, between a and 1
  double e0 = static_cast<double>(current) - goalBefore;
  double moved = static_cast<double>(goalNow) - goalBefore;
  return static_cast<float>(goalNow + e0 * a - moved * k);
}

Vec2 DeadZoneFocus(Vec2 focus, Vec2 point, Vec2 size) {
  auto axis = [](float f, float p, float half) {
    half = std::max(0.0f, half);
    if (p > f + half) return p - half;
    if (p < f - half) return p + half;
    return f;
  };
  return {axis(focus.x, point.x, size.x / 2), axis(focus.y, point.y, size.y / 2)};
}

Vec2 ClampViewToBounds(Vec2 center, Vec2 halfExtents, const Rect& bounds) {
  auto axis = [](float c, float half, float lo, float extent) {
    if (extent <= 2 * half) return lo + extent / 2;
    return std::clamp(c, lo + half, lo + extent - half);
  };
  return {axis(center.x, halfExtents.x, bounds.x, bounds.width),
          axis(center.y, halfExtents.y, bounds.y, bounds.height)};
}

}  // namespace pt
