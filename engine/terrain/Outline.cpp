/*
 * Turns the solid pixels of a picture into polygons. Runs of solid pixels become rectangles,
 * Clipper merges them into outlines, and each outline is thinned by Ramer-Douglas-Peucker before a
 * last union. An SVG is first rasterized into a Texture2D and then takes the same path.
 */
#include "engine/terrain/Outline.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace pt {

namespace {

using ClipperLib::IntPoint;
using ClipperLib::Path;

// Distance from p to the endless line through a and b: cross product over length. With a (0, 0), b
// (4, 0), p (2, 3) it is 12 / 4 = 3. When a and b coincide there is no line, so the distance to a
// is used.
double LineDistance(const IntPoint& p, const IntPoint& a, const IntPoint& b) {
  double dx = static_cast<double>(b.X - a.X), dy = static_cast<double>(b.Y - a.Y);
  double px = static_cast<double>(p.X - a.X), py = static_cast<double>(p.Y - a.Y);
  double len = std::hypot(dx, dy);
  if (len < 1e-9) return std::hypot(px, py);
  return std::fabs(dx * py - dy * px) / len;
}

// Ramer-Douglas-Peucker over pts[first..last], keeping the ends.
void Reduce(const Path& pts, std::size_t first, std::size_t last, double tolerance, std::vector<bool>& keep) {
  if (last <= first + 1) return;
  double worst = 0;
  std::size_t at = first;
  for (std::size_t i = first + 1; i < last; ++i) {
    double d = LineDistance(pts[i], pts[first], pts[last]);
    if (d > worst) worst = d, at = i;
  }
  // Points between the ends keep their false mark and are dropped.
  if (worst <= tolerance) return;
  keep[at] = true;
  // `at` lies strictly between the ends here, so both halves are shorter and the recursion ends.
  Reduce(pts, first, at, tolerance, keep);
  Reduce(pts, at, last, tolerance, keep);
}

// The pixel staircase with the corners that stray less than `tolerance`
// from a straight run dropped: steps become slopes, true corners stay.
Path Smooth(const Path& stairs, double tolerance) {
  if (stairs.size() < 4) return stairs;
  Path mid = stairs;
  // Split the loop at its first point and the point farthest from it.
  std::size_t far = 0;
  // Starting below zero makes `far` at least 1 even if all points coincide.
  double best = -1;
  for (std::size_t i = 1; i < mid.size(); ++i) {
    double d = std::hypot(static_cast<double>(mid[i].X - mid[0].X), static_cast<double>(mid[i].Y - mid[0].Y));
    if (d > best) best = d, far = i;
  }
  // The closing copy lets the second half run back to the start; the output loop stops before it.
  mid.push_back(mid[0]);
  std::vector<bool> keep(mid.size(), false);
  keep[0] = keep[far] = true;
  Reduce(mid, 0, far, tolerance, keep);
  Reduce(mid, far, mid.size() - 1, tolerance, keep);
  Path out;
  for (std::size_t i = 0; i + 1 < mid.size(); ++i)
    if (keep[i]) out.push_back(mid[i]);
  return out;
}

}  // namespace

PolygonSet OutlineFromAlpha(const Texture2D& picture, float threshold, Rect localRect) {
  int w = picture.width(), h = picture.height();
  if (w <= 0 || h <= 0 || !(localRect.width > 0) || !(localRect.height > 0)) return {};
  const auto& px = picture.GetPixels32();
  auto limit = static_cast<int>(std::ceil(std::clamp(threshold, 0.0f, 1.0f) * 255.0f));
  // A threshold of 0.5 gives ceil(127.5) = 128. A threshold of 0 would give 0 and take in fully
  // transparent pixels, hence at least 1.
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
  // One pixel in Clipper's integer units: at 0.01 units per pixel, 0.01 * 10000 = 100.
  double pixel = static_cast<double>(std::max(sx, sy)) * PolygonSet::kScale;
  ClipperLib::Paths smooth;
  for (const Path& p : merged) {
    Path q = Smooth(p, 1.0 * pixel);
    // Specks can vanish here: the side corners of a lone square pixel lie 0.71 pixel from its
    // diagonal, within the tolerance, so two points remain.
    if (q.size() >= 3) smooth.push_back(std::move(q));
  }
  // Dropping points may let a thin part cross itself: Clipper puts it right.
  ClipperLib::Clipper tidy;
  tidy.AddPaths(smooth, ClipperLib::ptSubject, true);
  ClipperLib::Paths out;
  tidy.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  return PolygonSet::FromPaths(std::move(out));
}

}  // namespace pt

namespace pt {

PolygonSet OutlineFromSvg(std::string_view svg, Vec2 naturalSize, float threshold, Rect localRect, int maxSide) {
  float longer = std::max(naturalSize.x, naturalSize.y);
  if (!(longer > 0) || svg.empty()) return {};
  // Only ever shrinks: 1024 x 256 with `maxSide` 512 gives k = 0.5 and 512 x 128.
  float k = std::min(1.0f, static_cast<float>(maxSide) / longer);
  int w = std::max(1, static_cast<int>(std::lround(naturalSize.x * k)));
  int h = std::max(1, static_cast<int>(std::lround(naturalSize.y * k)));
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return {};
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
  // The loader leaves the stream open, so it is closed here, before the early return for a failed
  // load.
  SDL_RWclose(rw);
  if (!surface) return {};
  Texture2D picture;
  bool ok = picture.CopyFromSurface(surface);
  SDL_FreeSurface(surface);
  return ok ? OutlineFromAlpha(picture, threshold, localRect) : PolygonSet{};
}

}  // namespace pt
