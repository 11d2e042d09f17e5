#pragma once
// What a walker of this mode (a character or a monster) senses each physics
// step: the ground under its feet, its probes ahead, and the slope it stands
// on or walks into. Both walkers sense the same way and differ only in how
// they react, so the sensing lives here once.
#include <algorithm>
#include <vector>

#include "engine/object/App.h"
#include "engine/physics/Physics2D.h"
#include "toilet/modes/slicetopee/SliceToPee.h"

namespace pt::toilet::SliceToPee {

// The layers walkers stand on and bump into, from the level; none outside a level.
LayerMask WalkerObstacles(App& app);

// Degrees between a surface normal and world up.
float AngleFromUp(Vec2 n);

// The ground within `radius` of `at` (a breakable box underfoot breaks), or none.
Collider2D* SenseGround(App& app, Vec2 at, float radius);

// Any of the probes finds something in the way.
template <class Probe> bool AnyObstacled(const std::vector<Ref<Probe>>& probes) {
  return std::any_of(probes.begin(), probes.end(), [](const Ref<Probe>& p) { return p && p->IsObstacled(); });
}

// The slope of one step, sensed from the bottom of the capsule: rays ahead
// and behind along `right` (a slope or wall counts only on the side the
// walker is heading) and one straight down.
struct SlopeSense {
  bool isOnSlope = false;
  float slopeSideAngle = 0;
  bool hasGroundBelow = false;  // the downward ray hit: the two below are new
  float slopeDownAngle = 0;
  Vec2 slopeNormalPerp;
};
SlopeSense SenseSlope(App& app, Vec3 position, float capsuleHeight, Vec2 right, float distance, float directionInput);

// Folds a step's slope into the walker's state, as both walkers keep it:
// a change of the ground's angle under the feet also counts as a slope.
template <class Walker> void ApplySlopeSense(Walker& w, const SlopeSense& s) {
  w.isOnSlope = s.isOnSlope;
  w.slopeSideAngle = s.slopeSideAngle;
  if (!s.hasGroundBelow) return;
  w.slopeNormalPerp = s.slopeNormalPerp;
  w.slopeDownAngle = s.slopeDownAngle;
  if (w.slopeDownAngle != w.lastSlopeAngle) w.isOnSlope = true;
  w.lastSlopeAngle = w.slopeDownAngle;
}

}  // namespace pt::toilet::SliceToPee
