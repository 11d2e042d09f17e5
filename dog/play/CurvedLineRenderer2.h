#pragma once
// A line written by hand in a level template: its control points are the
// CurvedLinePoint2 objects below it, and the line renderer on the same object
// draws the smooth curve through them (LineSmoother2). Levels use it for
// their hint paths, which the hint marker then follows.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace pt::dog {

// A control point of a curved line: its object's position is the point. The
// marker settings are for editors that draw the points.
class CurvedLinePoint2 : public Component {
 public:
  bool showGizmo = true;
  float gizmoSize = 0.1f;
  Color gizmoColor{1, 0, 0, 0.5f};
};

class CurvedLineRenderer2 : public Component {
 public:
  float lineSegmentSize = 0.01f;
  float lineWidth = 0.1f;
  bool showGizmos = true;
  float gizmoSize = 0.1f;
  Color gizmoColor{1, 0, 0, 0.5f};
  std::vector<Ref<CurvedLinePoint2>> linePoints;
  std::vector<Vec3> linePositions;

  // GetPoints then SetPointsToLine: run again whenever the points move.
  void UpdateLine();
  // linePoints = the CurvedLinePoint2 below this object in hierarchy order;
  // linePositions = their world positions.
  void GetPoints();
  // The line renderer on this object gets the smoothed points and lineWidth.
  void SetPointsToLine();

  void Awake() override { UpdateLine(); }
};

}  // namespace pt::dog
