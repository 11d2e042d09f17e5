#pragma once
// The shape of a picture from its alpha: the pixels at or above `threshold`
// (0..1), mapped onto `localRect` (the rectangle the picture covers), with
// the pixel staircase smoothed to within about a pixel.
#include <string_view>

#include "engine/object/Math.h"
#include "engine/render/Texture2D.h"
#include "engine/terrain/PolygonSet.h"

namespace pt {

PolygonSet OutlineFromAlpha(const Texture2D& picture, float threshold, Rect localRect);

// The same for an SVG document, rasterized at its natural size (at most
// `maxSide` pixels on its longer side) for the tracing. Empty when SDL_image
// cannot read it.
PolygonSet OutlineFromSvg(std::string_view svg, Vec2 naturalSize, float threshold, Rect localRect, int maxSide = 512);

}  // namespace pt
