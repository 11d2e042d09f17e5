#pragma once
// Convex pieces for physics shapes: the triangles of a mesh merged with their
// neighbours while the union stays convex and within `maxVertices` points
// (Box2D's polygons hold eight). Slivers (less than `minArea`, or thinner
// than `minWidth` anywhere across) are dropped: Box2D cannot hold them, and a
// body never rests on them.
#include <vector>

#include "engine/object/Math.h"
#include "engine/terrain/Triangulate.h"

namespace pt {

struct ConvexOptions {
  int maxVertices = 8;
  float minArea = 1e-4f;   // square world units
  float minWidth = 0.005f; // world units (Box2D's linear slop)
};

// Counter-clockwise convex polygons.
std::vector<std::vector<Vec2>> ConvexPieces(const TriangleMesh& mesh, const ConvexOptions& options = {});

}  // namespace pt
