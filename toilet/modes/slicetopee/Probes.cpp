/*
 * Looks for obstacles ahead of a character with short physics queries: a ray against the character
 * layer and a circle cast against the obstacle layer. Both aim along eDirection, which Flip turns.
 * The sizes sit in one per-App service, read by the ray probe once in Awake and by the circle
 * probe on each query. Asking has a side effect, since a breakable box that is hit gets broken.
 */
#include <cmath>

#include "engine/object/App.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "toilet/modes/slicetopee/SliceToPee.h"

namespace pt::toilet::SliceToPee {

namespace {
// The probes' shared sizes: one value per kind for every character of the App
// (each character sets them to half its capsule's width when it starts).
struct ProbeSizes {
  float rayLength = 0.525f;
  float circleRadius = 0.525f;
  float circleLength = 0.1f;
};

// Takes a pointer to member so both probes share one lookup; without level hooks the mask is a
// default LayerMask.
LayerMask Mask(App& app, LayerMask LevelHooks::*mask) {
  LevelHooks* hooks = FindLevelHooks(app);
  return hooks ? hooks->*mask : LayerMask();
}

// A probe that finds a breakable box breaks it.
void BreakBox(const RaycastHit2D& hit) {
  if (auto* box = hit.collider->GetComponent<IBoxBreak>()) box->Break();
}
}  // namespace

Vec2 DirectionVector(eDirection d) {
  switch (d) {
    case eDirection::Right: return {1, 0};
    case eDirection::Left: return {-1, 0};
    case eDirection::Up: return {0, 1};
    case eDirection::Down: return {0, -1};
    case eDirection::None: break;
  }
  return {};
}

float& RaycastChecker::length(App& app) { return app.GetService<ProbeSizes>().rayLength; }
float& CircleCastChecker::radius(App& app) { return app.GetService<ProbeSizes>().circleRadius; }
float& CircleCastChecker::length(App& app) { return app.GetService<ProbeSizes>().circleLength; }

void RaycastChecker::Awake() { offsetX += length(app()); }

bool RaycastChecker::IsObstacled() {
  Vec2 dir = DirectionVector(eDirection);
  if (dir.SqrLength() == 0) return false;
  Vec2 from = transform()->TransformPoint({offsetX, 0, 0}).xy();
  RaycastHit2D hit = app().GetService<Physics2D>().Raycast(from, dir, kRayLength, Mask(app(), &LevelHooks::characterLayer));
  if (!hit) return false;
  BreakBox(hit);
  return true;
}

void RaycastChecker::Flip(bool left) {
  eDirection = left ? SliceToPee::eDirection::Left : SliceToPee::eDirection::Right;
  // Going through the absolute value makes repeated flips to one side harmless: 0.535 becomes
  // -0.535 and stays there.
  offsetX = left ? -std::abs(offsetX) : std::abs(offsetX);
}

bool CircleCastChecker::IsObstacled() {
  Vec2 dir = DirectionVector(eDirection);
  RaycastHit2D hit = app().GetService<Physics2D>().CircleCast(transform()->position().xy(), radius(app()), dir,
                                                              length(app()), Mask(app(), &LevelHooks::obstacleLayer));
  if (!hit) return false;
  BreakBox(hit);
  if (debug) app().log().Info("SliceToPee: {} hit {}", gameObject()->name(), hit.collider->gameObject()->name());
  return true;
}

void CircleCastChecker::Flip(bool left) {
  eDirection = left ? SliceToPee::eDirection::Left : SliceToPee::eDirection::Right;
}

}  // namespace pt::toilet::SliceToPee
