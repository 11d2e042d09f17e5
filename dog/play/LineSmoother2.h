#pragma once
// Smooth curves through a few control points, for lines written by hand in
// level templates (hint paths, props): each coordinate becomes a cubic
// Hermite curve over the point index with Catmull-Rom tangents, sampled so
// that consecutive output points are about `segmentSize` apart.
#include <vector>

#include "engine/object/Math.h"

namespace pt::dog {

struct LineSmoother2 {
  // Every input point, in order; between point i and i + 1, with
  // k = floor(|p[i+1] - p[i]| / segmentSize), k - 1 points evenly spaced in
  // the curve's parameter when k >= 2 (none otherwise).
  static std::vector<Vec3> SmoothLine(const std::vector<Vec3>& inputPoints, float segmentSize);
};

}  // namespace pt::dog
