/*
 * Answers by asking the enabled volumes in turn; they add and remove themselves, so where several
 * match, the one enabled first wins.
 */
#include "engine/water/Water2D.h"

#include <algorithm>

#include "engine/water/WaterVolume2D.h"

namespace pt {

WaterVolume2D* Water2D::VolumeOf(const Rigidbody2D* body) const {
  for (WaterVolume2D* v : volumes_)
    if (v->IsInWater(body)) return v;
  return nullptr;
}

// Takes the largest share, not the sum: a body half in each of two adjoining pools gives 0.5.
float Water2D::SubmergedFraction(const Rigidbody2D* body) const {
  float f = 0;
  for (WaterVolume2D* v : volumes_) f = std::max(f, v->SubmergedFraction(body));
  return f;
}

WaterVolume2D* Water2D::VolumeAt(Vec2 point) const {
  for (WaterVolume2D* v : volumes_)
    if (v->area().Contains(point)) return v;
  return nullptr;
}

}  // namespace pt
