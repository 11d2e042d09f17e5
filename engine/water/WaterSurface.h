#pragma once
// WaterSurface: the moving top edge of a body of water, as a row of columns
// joined by springs (a one-dimensional wave equation) under a few slow
// travelling sine waves. Splashes push columns down (or up); the springs
// spread the push out as ripples that die away. Plain data: the water
// component owns one and steps it every fixed step, so a run is repeatable.
#include <vector>

namespace pt {

struct WaterSurfaceSettings {
  float columnSpacing = 0.1f;  // metres between columns (at most 512 columns)
  float tension = 30;          // 1/s²: pull of each column back to rest
  float damping = 3;           // 1/s: how fast ripples die away
  float rippleSpeed = 3;       // m/s: how fast a splash spreads sideways
  float waveAmplitude = 0.04f; // metres: the idle swell (two sines)
  float waveLength = 2.5f;     // metres
  float waveSpeed = 0.8f;      // m/s
  float maxDisplacement = 0.6f;  // metres a column may leave its rest height
};

class WaterSurface {
 public:
  // A surface `width` metres wide, starting at rest.
  void Reset(float width, const WaterSurfaceSettings& s);
  // One step of `dt` seconds.
  void Step(float dt, const WaterSurfaceSettings& s);
  // Adds `speed` (m/s, negative = down) to the columns from x0 to x1 (metres
  // from the left end), fading towards their edges.
  void Push(float x0, float x1, float speed);
  // Height above the rest level at `x` metres from the left end, swell
  // included (linear between columns; 0 outside).
  float HeightAt(float x, const WaterSurfaceSettings& s) const;
  int columnCount() const { return static_cast<int>(height_.size()); }
  float spacing() const { return spacing_; }
  // Largest |ripple| (swell left out): how disturbed the water is.
  float rippleEnergy() const;

 private:
  float Swell(float x, const WaterSurfaceSettings& s) const;
  std::vector<float> height_, speed_, next_;
  float spacing_ = 0.1f;
  float width_ = 0;
  double clock_ = 0;
};

}  // namespace pt
