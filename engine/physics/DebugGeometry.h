#pragma once
// What the physics debug overlay draws, as plain data in world units: every
// shape as a polyline or circle, contact points with their normals, joints
// as segments. The renderer turns it into lines.
#include <vector>

#include "engine/object/Math.h"

namespace pt {

enum class DebugShapeKind { Static, Dynamic, Kinematic, Sleeping, Trigger };

struct DebugPolyline {
  std::vector<Vec2> points;
  bool closed = true;
  DebugShapeKind kind = DebugShapeKind::Static;
};

struct DebugCircle {
  Vec2 center;
  float radius = 0;
  Vec2 axis;  // a radius line showing the body's rotation
  DebugShapeKind kind = DebugShapeKind::Static;
};

struct DebugContact {
  Vec2 point;
  Vec2 normal;
};

struct DebugJoint {
  Vec2 bodyA, anchorA, anchorB, bodyB;  // drawn bodyA-anchorA-anchorB-bodyB
};

struct DebugGeometry {
  std::vector<DebugPolyline> polylines;
  std::vector<DebugCircle> circles;
  std::vector<DebugContact> contacts;
  std::vector<DebugJoint> joints;
};

Color DebugColor(DebugShapeKind kind);

}  // namespace pt
