#pragma once
// The shape of a picture from its alpha: the pixels at or above `threshold`
// (0..1), mapped onto `localRect` (the rectangle the picture covers), with
// the pixel staircase smoothed to within about a pixel.
#include "engine/object/Math.h"
#include "engine/render/Texture2D.h"
#include "engine/terrain/PolygonSet.h"

namespace pt {

PolygonSet OutlineFromAlpha(const Texture2D& picture, float threshold, Rect localRect);

}  // namespace pt
