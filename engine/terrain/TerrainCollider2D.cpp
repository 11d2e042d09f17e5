/*
 * Holds the convex pieces of the ground and turns them into collider polygons. SetPieces swaps the
 * pieces and rebuilds; BuildShapes supplies the polygons.
 */
#include "engine/terrain/TerrainCollider2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Rigidbody2D.h"

namespace pt {

void TerrainCollider2D::SetPieces(std::vector<std::vector<Vec2>> convexPieces) {
  // The bodies touching the old fixtures, woken once the new ones exist.
  std::vector<b2Body*> touching;
  // Must come before Rebuild: Box2D destroys a fixture's contacts along with the fixture.
  for (b2Fixture* f : fixtures())
    for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next)
      if (e->contact->GetFixtureA() == f || e->contact->GetFixtureB() == f) touching.push_back(e->other);
  pieces_ = std::move(convexPieces);
  ++rebuilds_;
  Rebuild();
  for (b2Body* b : touching) b->SetAwake(true);
}

void TerrainCollider2D::BuildShapes(const Affine2& toBody, ShapeSink& out) const {
  for (const auto& piece : pieces_) {
    ShapeSink::Polygon poly;
    poly.points.reserve(piece.size());
    // The offset is in local space, so it is added before the transform.
    for (Vec2 p : piece) poly.points.push_back(toBody.Apply(p + offset()));
    out.polygons.push_back(std::move(poly));
  }
}

}  // namespace pt
