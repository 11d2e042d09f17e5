#pragma once
// LineRenderer: a polyline through `positions` (world space, or the object's
// local space when useWorldSpace is false). Width goes from startWidth to
// endWidth and colour from startColor to endColor along its length (world
// units). numCapVertices > 0 rounds the ends, numCornerVertices > 0 the
// corners; otherwise corners are bevelled.
#include <vector>

#include "engine/render/Drawable.h"

namespace pt {

class LineRenderer : public Drawable {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = Color::White(), endColor = Color::White();
  int numCapVertices = 0;
  int numCornerVertices = 0;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int n) { positions.resize(static_cast<std::size_t>(std::max(0, n))); }
  void SetPosition(int i, Vec3 p) {
    if (i >= 0 && i < positionCount()) positions[static_cast<std::size_t>(i)] = p;
  }
  Vec3 GetPosition(int i) const { return i >= 0 && i < positionCount() ? positions[static_cast<std::size_t>(i)] : Vec3{}; }
  void SetPositions(std::vector<Vec3> p) { positions = std::move(p); }
  void SetWidth(float w) { startWidth = endWidth = w; }
  Color color() const { return startColor; }
  void SetColor(Color c) { startColor = endColor = c; }

  Rect WorldBounds() const override;
  void Draw(Renderer& r, const WorldView& view) override;

 private:
  std::vector<Vec2> WorldPoints() const;
};

}  // namespace pt
