#pragma once
// Water2D: the App's list of enabled water volumes, for questions about a
// body that do not start from a particular pool.
//
//   auto& water = app.GetService<Water2D>();
//   if (water.IsInWater(rb)) ...            // any volume
//   WaterVolume2D* pool = water.VolumeOf(rb);
#include <vector>

#include "engine/object/Math.h"
#include "engine/object/Service.h"

namespace pt {

class App;
class Rigidbody2D;
class WaterVolume2D;

class Water2D : public Service {
 public:
  bool IsInWater(const Rigidbody2D* body) const { return VolumeOf(body) != nullptr; }
  // The volume the body is in (the first enabled one if several).
  WaterVolume2D* VolumeOf(const Rigidbody2D* body) const;
  // The largest submerged fraction of the body over all volumes.
  float SubmergedFraction(const Rigidbody2D* body) const;
  // The volume whose rectangle holds the point, if any.
  WaterVolume2D* VolumeAt(Vec2 point) const;
  const std::vector<WaterVolume2D*>& volumes() const { return volumes_; }

 private:
  friend class WaterVolume2D;
  std::vector<WaterVolume2D*> volumes_;
};

// Adds the Water2D service and registers WaterVolume2D for templates (needs
// InstallPhysics and InstallRender's registry first).
void InstallWater(App& app);

}  // namespace pt
