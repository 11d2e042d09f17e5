#pragma once
// Convex decomposition of a simple polygon: ear-clipping triangulation, then
// neighbouring pieces are merged while the union stays convex and within
// Box2D's vertex limit. Plain geometry, no Box2D.
#include <vector>

#include "engine/object/Math.h"

namespace pt {

// Twice the signed area: positive for counter-clockwise.
float SignedArea2(const std::vector<Vec2>& poly);

// Convex pieces, each counter-clockwise with at most `maxVertices` points.
// Repeated and collinear points are dropped; a polygon that is not simple
// yields what the ear clipper can cut (possibly nothing).
std::vector<std::vector<Vec2>> DecomposeConvex(const std::vector<Vec2>& polygon, int maxVertices = 8);

}  // namespace pt
