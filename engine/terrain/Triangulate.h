#pragma once
// Triangulation of a PolygonSet, holes included, with the GLU tessellator
// (plain CPU code: it needs no GL context). What the ground is drawn with,
// and what its physics shapes are built from.
#include <vector>

#include "engine/object/Math.h"
#include "engine/terrain/PolygonSet.h"

namespace pt {

// Triangles over shared points: indices in threes, counter-clockwise.
struct TriangleMesh {
  std::vector<Vec2> points;
  std::vector<int> indices;
  std::size_t triangleCount() const { return indices.size() / 3; }
  // Square world units.
  double Area() const;
};

// Empty for an empty set; the triangles cover exactly the set's inside.
TriangleMesh Triangulate(const PolygonSet& shape);

}  // namespace pt
