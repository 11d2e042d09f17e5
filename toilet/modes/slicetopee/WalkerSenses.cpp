/*
 * Answers a walker's physics questions for one step: what it stands on and how the surface ahead,
 * behind and below it tilts. The queries share the level's obstacle mask and keep no state, so
 * callers fold the results into their own.
 */
#include "toilet/modes/slicetopee/WalkerSenses.h"

#include <cmath>

#include "core/Core.h"
#include "engine/physics/Collider2D.h"
#include "toilet/modes/slicetopee/LevelHooks.h"

namespace pt::toilet::SliceToPee {

LayerMask WalkerObstacles(App& app) {
  LevelHooks* hooks = FindLevelHooks(app);
  return hooks ? hooks->obstacleLayer : LayerMask();
}

float AngleFromUp(Vec2 n) {
  // Rounding could push y just past 1, where acos gives NaN. A normal of (0, 1) gives 0 degrees,
  // (1, 0) gives 90.
  float c = std::clamp(n.Normalized().y, -1.0f, 1.0f);
  return std::acos(c) * kRad2Deg;
}

Collider2D* SenseGround(App& app, Vec2 at, float radius) {
  Collider2D* ground = app.GetService<Physics2D>().OverlapCircle(at, radius, WalkerObstacles(app));
  if (ground)
    if (auto* box = ground->GetComponent<IBoxBreak>()) box->Break();
  // A box broken just now is still returned as ground for this step.
  return ground;
}

SlopeSense SenseSlope(App& app, Vec3 position, float capsuleHeight, Vec2 right, float distance, float directionInput) {
  auto& physics = app.GetService<Physics2D>();
  LayerMask mask = WalkerObstacles(app);
  Vec2 from{position.x, position.y - capsuleHeight * 0.5f};
  SlopeSense s;
  RaycastHit2D front = physics.Raycast(from, right, distance, mask);
  RaycastHit2D back = physics.Raycast(from, right * -1.0f, distance, mask);
  if (front && directionInput > 0) {
    s.isOnSlope = true;
    s.slopeSideAngle = AngleFromUp(front.normal);
  } else if (back && directionInput < 0) {
    s.isOnSlope = true;
    s.slopeSideAngle = AngleFromUp(back.normal);
  }
  if (RaycastHit2D down = physics.Raycast(from, Vec2{0, -1}, distance, mask)) {
    Vec2 n = down.normal;
    s.hasGroundBelow = true;
    // The normal turned a quarter counterclockwise: on flat ground (0, 1) becomes (-1, 0), which
    // points left.
    s.slopeNormalPerp = Vec2{-n.y, n.x}.Normalized();
    s.slopeDownAngle = AngleFromUp(n);
  }
  return s;
}

}  // namespace pt::toilet::SliceToPee
