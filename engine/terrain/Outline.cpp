#include "engine/terrain/Outline.h"

#include <algorithm>
#include <cmath>

namespace pt {

PolygonSet OutlineFromAlpha(const Texture2D& picture, float threshold, Rect localRect) {
  int w = picture.width(), h = picture.height();
  if (w <= 0 || h <= 0 || !(localRect.width > 0) || !(localRect.height > 0)) return {};
  const auto& px = picture.GetPixels32();
  auto limit = static_cast<int>(std::ceil(std::clamp(threshold, 0.0f, 1.0f) * 255.0f));
  limit = std::max(limit, 1);
  float sx = localRect.width / static_cast<float>(w), sy = localRect.height / static_cast<float>(h);
  // One rectangle per run of solid pixels in a row; their union is the shape.
  ClipperLib::Paths runs;
  for (int y = 0; y < h; ++y) {
    int x = 0;
    while (x < w) {
      while (x < w && px[static_cast<std::size_t>(y * w + x)].a < limit) ++x;
      int start = x;
      while (x < w && px[static_cast<std::size_t>(y * w + x)].a >= limit) ++x;
      if (x > start) {
        float x0 = localRect.x + static_cast<float>(start) * sx, x1 = localRect.x + static_cast<float>(x) * sx;
        float y0 = localRect.y + static_cast<float>(y) * sy, y1 = y0 + sy;
        runs.push_back({PolygonSet::ToInt({x0, y0}), PolygonSet::ToInt({x1, y0}), PolygonSet::ToInt({x1, y1}),
                        PolygonSet::ToInt({x0, y1})});
      }
    }
  }
  if (runs.empty()) return {};
  ClipperLib::Clipper c;
  c.AddPaths(runs, ClipperLib::ptSubject, true);
  ClipperLib::Paths merged;
  c.Execute(ClipperLib::ctUnion, merged, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  // Steps one pixel high lie within 1.5 pixels of the line through their
  // neighbours: cleaning turns the staircase into slopes.
  return PolygonSet::FromPaths(std::move(merged)).Simplified(1.5f * std::max(sx, sy));
}

}  // namespace pt
