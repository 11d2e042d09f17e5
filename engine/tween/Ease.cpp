/*
 * Turns linear progress from 0 to 1 into eased progress. Most shapes are defined once as an "in"
 * curve; the "out" form is 1 - in(1 - t), and InOut joins two half-size copies. EaseValue pins
 * both ends before choosing a curve, so formulas that only come close to 0 or 1 still start and
 * finish exactly. Back and elastic curves leave the 0 to 1 range on the way.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/object/Math.h"

namespace pt {

namespace {

// Sets how far the back curves overshoot: InBack at 0.5 gives 0.25 * (1.35079 - 1.70158), about
// -0.088.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at 1. The first reaches 1 at t = 1 / 2.75; each later one is shifted to
// its own low point, 0.75 for the second, and rises back to 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In-out built from an "in" curve: first half is in, second half mirrored.
template <class F> float InOut(F in, float t) {
  // With a square curve, 0.25 gives 0.5 squared / 2 = 0.125, and 0.75 gives the mirrored 0.875.
  return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float InPow(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float InElastic(float t) {
  // InOut passes exactly 1 at its midpoint, so this guard makes the two halves meet at 0.5.
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  constexpr float c = 2 * kPi / 3;
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
}

}  // namespace

float EaseValue(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return 1 - InPow(1 - t, 2);
    case Ease::InOutQuad: return InOut([](float x) { return InPow(x, 2); }, t);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return 1 - InPow(1 - t, 3);
    case Ease::InOutCubic: return InOut([](float x) { return InPow(x, 3); }, t);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return 1 - InPow(1 - t, 4);
    case Ease::InOutQuart: return InOut([](float x) { return InPow(x, 4); }, t);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return 1 - InPow(1 - t, 5);
    case Ease::InOutQuint: return InOut([](float x) { return InPow(x, 5); }, t);
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo: return InOut([](float x) { return std::pow(2.0f, 10 * x - 10); }, t);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc: return InOut([](float x) { return 1 - std::sqrt(1 - x * x); }, t);
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: { float u = t - 1; return 1 + u * u * ((kBack + 1) * u + kBack); }
    case Ease::InOutBack:
      return InOut([](float x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); }, t);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return 1 - InElastic(1 - t);
    case Ease::InOutElastic: return InOut(InElastic, t);
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut([](float x) { return 1 - OutBounce(1 - x); }, t);
  }
  // Reached only by a value outside the enum, which is treated as linear.
  return t;
}

}  // namespace pt
