#include "dog/play/LineSmoother2.h"

#include <cmath>

namespace pt::dog {

namespace {
// The tangent at key i: half the difference of its two neighbours, one-sided
// (the difference to the one neighbour) at the ends, so the curve is smooth
// through every key and a straight, evenly spaced row stays straight.
Vec3 Tangent(const std::vector<Vec3>& p, std::size_t i) {
  std::size_t n = p.size();
  if (n < 2) return {};
  if (i == 0) return p[1] - p[0];
  if (i + 1 == n) return p[n - 1] - p[n - 2];
  return (p[i + 1] - p[i - 1]) * 0.5f;
}

Vec3 Hermite(Vec3 p0, Vec3 m0, Vec3 p1, Vec3 m1, float t) {
  float t2 = t * t, t3 = t2 * t;
  float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  return p0 * h00 + m0 * h10 + p1 * h01 + m1 * h11;
}
}  // namespace

std::vector<Vec3> LineSmoother2::SmoothLine(const std::vector<Vec3>& inputPoints, float segmentSize) {
  std::vector<Vec3> out;
  const auto& p = inputPoints;
  for (std::size_t i = 0; i < p.size(); ++i) {
    out.push_back(p[i]);
    if (i + 1 >= p.size() || !(segmentSize > 0)) continue;
    float distance = Vec3::Distance(p[i], p[i + 1]);
    int k = static_cast<int>(std::floor(distance / segmentSize));
    if (k < 2) continue;
    Vec3 m0 = Tangent(p, i), m1 = Tangent(p, i + 1);
    for (int j = 1; j < k; ++j) out.push_back(Hermite(p[i], m0, p[i + 1], m1, static_cast<float>(j) / k));
  }
  return out;
}

}  // namespace pt::dog
