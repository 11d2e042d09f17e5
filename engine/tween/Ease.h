/*
 * Names the easing curves, declares the function that evaluates one, and ties each curve to its
 * text name through EnumNames.
 */
#pragma once
// Easing curves: progress 0..1 in, shaped progress out (0 at 0, 1 at 1; the
// Back and Elastic families overshoot on the way).
#include <utility>

#include "engine/content/Fields.h"

namespace pt {

// Values are implicit, from 0 for Linear to 30 for InOutBounce, so a curve inserted in the middle
// shifts the later numbers.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

float EaseValue(Ease ease, float t);

// The numbers are written by hand and must follow the enum's order: InBack is 22 in both. A new
// curve needs an entry here too.
template <> struct EnumNames<Ease> {
  static constexpr std::pair<const char*, int> values[] = {
      {"Linear", 0},
      {"InSine", 1}, {"OutSine", 2}, {"InOutSine", 3},
      {"InQuad", 4}, {"OutQuad", 5}, {"InOutQuad", 6},
      {"InCubic", 7}, {"OutCubic", 8}, {"InOutCubic", 9},
      {"InQuart", 10}, {"OutQuart", 11}, {"InOutQuart", 12},
      {"InQuint", 13}, {"OutQuint", 14}, {"InOutQuint", 15},
      {"InExpo", 16}, {"OutExpo", 17}, {"InOutExpo", 18},
      {"InCirc", 19}, {"OutCirc", 20}, {"InOutCirc", 21},
      {"InBack", 22}, {"OutBack", 23}, {"InOutBack", 24},
      {"InElastic", 25}, {"OutElastic", 26}, {"InOutElastic", 27},
      {"InBounce", 28}, {"OutBounce", 29}, {"InOutBounce", 30},
  };
};

}  // namespace pt
