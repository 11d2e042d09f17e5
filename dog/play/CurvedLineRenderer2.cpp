/*
 * Rebuilds a drawn curve from child marker objects: GetPoints collects their positions, and
 * SetPointsToLine smooths them and hands them to the renderer, so it must run second.
 */
#include "dog/play/CurvedLineRenderer2.h"

#include "dog/play/LineSmoother2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"

namespace pt::dog {

void CurvedLineRenderer2::UpdateLine() {
  GetPoints();
  SetPointsToLine();
}

// Clearing first lets a repeated run replace the old points rather than add to them.
void CurvedLineRenderer2::GetPoints() {
  linePoints.clear();
  linePositions.clear();
  for (auto* p : GetComponentsInChildren<CurvedLinePoint2>(true)) {
    linePoints.emplace_back(p);
    linePositions.push_back(p->transform()->position());
  }
}

void CurvedLineRenderer2::SetPointsToLine() {
  auto* line = GetComponent<LineRenderer>();
  if (!line) return;
  // The points are world positions: the line must not move them again.
  line->useWorldSpace = true;
  line->SetPositions(LineSmoother2::SmoothLine(linePositions, lineSegmentSize));
  line->SetWidth(lineWidth);
}

}  // namespace pt::dog
