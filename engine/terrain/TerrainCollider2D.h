#pragma once
// TerrainCollider2D: the collider of a piece of destructible ground, a set
// of convex polygons (from ConvexPieces) in its object's local space.
// Replacing the polygons rebuilds the fixtures on the same collider, so the
// pairs the contact messages are kept by stay the same pairs: a body resting
// on ground that is being dug next to it hears no Exit and no new Enter while
// it keeps touching (Box2D ends the old fixtures' contacts and begins the new
// ones within the next step, before the messages are collected). Bodies that
// touched the old fixtures are woken, so a sleeping one finds the new
// fixtures, or falls when its support was dug away.
#include <vector>

#include "engine/object/Math.h"
#include "engine/physics/Collider2D.h"

namespace pt {

class TerrainCollider2D : public Collider2D {
 public:
  const std::vector<std::vector<Vec2>>& pieces() const { return pieces_; }
  void SetPieces(std::vector<std::vector<Vec2>> convexPieces);
  // How many times the fixtures were rebuilt (for tests and the overlay).
  int rebuildCount() const { return rebuilds_; }

 protected:
  void BuildShapes(const Affine2& toBody, ShapeSink& out) const override;

 private:
  std::vector<std::vector<Vec2>> pieces_;
  int rebuilds_ = 0;
};

}  // namespace pt
