/*
 * Registers a lambda as the app's ParticleSystem::CollisionQuery service; it sweeps a particle's
 * step through Physics2D and fills `hit` from the first result whose collider is not a trigger.
 */
#include "engine/render/physics/ParticleCollisions.h"

#include "engine/object/App.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"

namespace pt {

void InstallParticleCollisions(App& app) {
  app.GetService<ParticleSystem::CollisionQuery>() = [&app](Vec2 from, Vec2 delta, float radius, LayerMask mask,
                                                        ParticleSystem::Hit& hit) {
    auto* physics = app.TryService<Physics2D>();
    float length = delta.Length();
    // Steps under 1e-6 count as no hit, which also keeps the division below away from zero.
    if (!physics || length < 1e-6f) return false;
    Vec2 dir = delta / length;
    auto hits = radius > 0 ? physics->CircleCastAll(from, radius, dir, length, mask)
                           : physics->RaycastAll(from, dir, length, mask);
    for (const RaycastHit2D& h : hits) {
      if (!h.collider || h.collider->isTrigger()) continue;
      hit.point = radius > 0 ? h.centroid : h.point;
      hit.normal = h.normal;
      hit.object = h.collider->gameObject();
      return true;
    }
    return false;
  };
}

}  // namespace pt
