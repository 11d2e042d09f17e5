// The layer collision matrix: which layers' colliders meet. Box2D asks the
// world through its contact filter (Physics2D::Listener) for every new pair.
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include "engine/object/App.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Internal.h"

namespace pt {

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) {
    app_.log().Error("IgnoreLayerCollision: layers must be 0..31, got {} and {}", a, b);
    return;
  }
  auto set = [&](int x, int y) {
    if (ignore) collisionMask_[static_cast<std::size_t>(x)] &= ~(1u << y);
    else collisionMask_[static_cast<std::size_t>(x)] |= 1u << y;
  };
  set(a, b);
  set(b, a);
  // Existing contacts between those layers must be filtered again.
  for (Collider2D* c : colliders_)
    if (c->layer_ == a || c->layer_ == b)
      for (b2Fixture* f : c->fixtures_) f->Refilter();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return ((collisionMask_[static_cast<std::size_t>(a)] >> b) & 1u) == 0;
}

LayerMask Physics2D::GetLayerCollisionMask(int layer) const {
  if (layer < 0 || layer >= 32) return LayerMask();
  return LayerMask(collisionMask_[static_cast<std::size_t>(layer)]);
}

void Physics2D::SetLayerCollisionMask(int layer, LayerMask mask) {
  if (layer < 0 || layer >= 32) return;
  for (int other = 0; other < 32; ++other) IgnoreLayerCollision(layer, other, !mask.Contains(other));
}

bool Physics2D::ShouldCollide(const Collider2D* a, const Collider2D* b) const {
  return (collisionMask_[static_cast<std::size_t>(a->layer_)] >> b->layer_) & 1u;
}

}  // namespace pt
