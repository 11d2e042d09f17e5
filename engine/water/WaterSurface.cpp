#include "engine/water/WaterSurface.h"

#include <algorithm>
#include <cmath>

namespace pt {

void WaterSurface::Reset(float width, const WaterSurfaceSettings& s) {
  width_ = std::max(width, 0.0f);
  float spacing = std::max(s.columnSpacing, 0.01f);
  int n = std::clamp(static_cast<int>(std::ceil(width_ / spacing)) + 1, 2, 512);
  spacing_ = width_ > 0 ? width_ / static_cast<float>(n - 1) : spacing;
  height_.assign(static_cast<std::size_t>(n), 0.0f);
  speed_.assign(height_.size(), 0.0f);
  next_.assign(height_.size(), 0.0f);
  clock_ = 0;
}

void WaterSurface::Step(float dt, const WaterSurfaceSettings& s) {
  if (height_.empty() || !(dt > 0)) return;
  clock_ += dt;
  // The sideways spring of the wave equation, c² (h[i-1] + h[i+1] - 2 h[i]) / dx²,
  // stays stable while c dt / dx is below 1: the ripple speed is held under it.
  float c = std::min(s.rippleSpeed, 0.9f * spacing_ / dt);
  float k = c * c / (spacing_ * spacing_);
  std::size_t n = height_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The ends reflect: a missing neighbour reads as the column itself.
    float left = height_[i == 0 ? 0 : i - 1];
    float right = height_[i + 1 < n ? i + 1 : i];
    float accel = k * (left + right - 2 * height_[i]) - s.tension * height_[i];
    // Semi-implicit: new speed first, damping solved implicitly (never overshoots).
    next_[i] = (speed_[i] + accel * dt) / (1 + s.damping * dt);
  }
  for (std::size_t i = 0; i < n; ++i) {
    speed_[i] = next_[i];
    height_[i] = std::clamp(height_[i] + speed_[i] * dt, -s.maxDisplacement, s.maxDisplacement);
  }
}

void WaterSurface::Push(float x0, float x1, float speed) {
  if (height_.empty()) return;
  if (x1 < x0) std::swap(x0, x1);
  float mid = (x0 + x1) / 2, half = std::max((x1 - x0) / 2, spacing_);
  int first = std::max(0, static_cast<int>(std::floor((mid - half) / spacing_)));
  int last = std::min(columnCount() - 1, static_cast<int>(std::ceil((mid + half) / spacing_)));
  for (int i = first; i <= last; ++i) {
    float d = std::fabs(static_cast<float>(i) * spacing_ - mid) / half;
    if (d < 1) speed_[static_cast<std::size_t>(i)] += speed * (1 - d * d);
  }
}

float WaterSurface::Swell(float x, const WaterSurfaceSettings& s) const {
  if (s.waveAmplitude == 0 || s.waveLength <= 0) return 0;
  float k = 6.2831853f / s.waveLength;
  float t = static_cast<float>(clock_);
  // Two sines going opposite ways at unrelated lengths never line up into a
  // visible repeat.
  float a = std::sin(k * (x - s.waveSpeed * t));
  float b = std::sin(1.7f * k * (x + 0.6f * s.waveSpeed * t) + 1.3f);
  return s.waveAmplitude * (a + 0.5f * b) / 1.5f;
}

float WaterSurface::HeightAt(float x, const WaterSurfaceSettings& s) const {
  if (height_.empty() || x < 0 || x > width_) return 0;
  float f = x / spacing_;
  auto i = std::min(static_cast<std::size_t>(f), height_.size() - 2);
  float t = std::clamp(f - static_cast<float>(i), 0.0f, 1.0f);
  return height_[i] + (height_[i + 1] - height_[i]) * t + Swell(x, s);
}

float WaterSurface::rippleEnergy() const {
  float m = 0;
  for (float h : height_) m = std::max(m, std::fabs(h));
  return m;
}

}  // namespace pt
