/*
 * Turns a list of positions into one triangle mesh and hands it to the renderer in a single call.
 * WorldPoints supplies the same points to the culling bounds and to Draw, which adds a quad per
 * segment, then joins at the corners, then caps at open ends. Lengths are measured in world units,
 * while the vertices are in target pixels.
 */
#include "engine/render/LineRenderer.h"

#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlUtil.h"

namespace pt {

std::vector<Vec2> LineRenderer::WorldPoints() const {
  std::vector<Vec2> out;
  out.reserve(positions.size() + 1);
  Affine2 m = useWorldSpace ? Affine2{} : transform()->localToWorldMatrix();
  for (auto& p : positions) out.push_back(m.Apply(p.xy()));
  // Closing repeats the first point, so a loop of 3 positions yields 4 points and 3 segments. Two
  // positions stay an open line.
  if (loop && out.size() > 2) out.push_back(out.front());
  return out;
}

Rect LineRenderer::WorldBounds() const {
  auto pts = WorldPoints();
  // Zero size, not a negative width, which would mean "always draw".
  if (pts.empty()) return {0, 0, 0, 0};
  float minX = pts[0].x, maxX = minX, minY = pts[0].y, maxY = minY;
  for (auto& p : pts) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  // Strips, joins and caps reach half the width from the line, so padding by the full width leaves
  // a margin.
  float pad = std::max(startWidth, endWidth);
  return {minX - pad, minY - pad, maxX - minX + 2 * pad, maxY - minY + 2 * pad};
}

void LineRenderer::Draw(Renderer& r, const WorldView& view) {
  auto world = WorldPoints();
  if (world.size() < 2) return;
  std::vector<Vec2> p;
  p.reserve(world.size());
  for (auto& w : world) p.push_back(view.worldToTarget.Apply(w));
  // Distance along the line picks width and colour.
  std::vector<float> along(p.size(), 0);
  for (std::size_t i = 1; i < p.size(); ++i) along[i] = along[i - 1] + Vec2::Distance(world[i], world[i - 1]);
  // When all points coincide the length is 0; dividing by 1 instead keeps the ratios at 0.
  float total = along.back() > 0 ? along.back() : 1;
  auto halfWidth = [&](std::size_t i) {
    // Halfway along a line from width 0.1 to 0.3, at 100 pixels per unit, this gives 0.2 * 100 / 2
    // = 10 pixels.
    return Mathf::LerpUnclamped(startWidth, endWidth, along[i] / total) * view.unitsToPixels / 2;
  };
  auto colorAt = [&](std::size_t i) { return ToSdlColor(Color::Lerp(startColor, endColor, along[i] / total)); };

  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  v.reserve(p.size() * 8);
  std::vector<Vec2> normals(p.size() - 1);
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    Vec2 d = (p[i + 1] - p[i]).Normalized();
    normals[i] = {-d.y, d.x};
    float w0 = halfWidth(i), w1 = halfWidth(i + 1);
    SDL_Color c0 = colorAt(i), c1 = colorAt(i + 1);
    int b = static_cast<int>(v.size());
    Vec2 n = normals[i];
    v.push_back(SdlVertex(p[i] - n * w0, c0));
    v.push_back(SdlVertex(p[i + 1] - n * w1, c1));
    v.push_back(SdlVertex(p[i + 1] + n * w1, c1));
    v.push_back(SdlVertex(p[i] + n * w0, c0));
    idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  auto discSegments = [&](float radius, int wanted) {
    // More segments for bigger discs: wanted 2, radius 20 and rasterScale 2 compare 8 with 32 and
    // use 32.
    return std::clamp(std::max(wanted * 4, static_cast<int>(radius * view.rasterScale * 0.8f)), 8, 48);
  };
  // Must match the closing condition in WorldPoints, or the seam join and the caps would disagree
  // with the points.
  bool closed = loop && positions.size() > 2;
  auto join = [&](std::size_t at, std::size_t prevSeg, std::size_t nextSeg) {
    float w = halfWidth(at);
    SDL_Color c = colorAt(at);
    Vec2 q = p[at];
    if (numCornerVertices > 0) {
      AppendDisc(v, idx, q, w, c, discSegments(w, numCornerVertices));
      return;
    }
    // Bevel: fill the wedge between the two segments on both sides.
    int b = static_cast<int>(v.size());
    v.push_back(SdlVertex(q, c));
    v.push_back(SdlVertex(q + normals[prevSeg] * w, c));
    v.push_back(SdlVertex(q + normals[nextSeg] * w, c));
    v.push_back(SdlVertex(q - normals[prevSeg] * w, c));
    v.push_back(SdlVertex(q - normals[nextSeg] * w, c));
    // One of the two triangles falls on the inner side, under the strips, so the turn direction
    // need not be worked out.
    idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 3, b + 4});
  };
  for (std::size_t i = 1; i + 1 < p.size(); ++i) join(i, i - 1, i);
  // The loop above covers inner points only; the seam joins the last segment to the first.
  if (closed) join(0, normals.size() - 1, 0);
  if (numCapVertices > 0 && !closed) {
    float w0 = halfWidth(0), w1 = halfWidth(p.size() - 1);
    AppendDisc(v, idx, p.front(), w0, colorAt(0), discSegments(w0, numCapVertices));
    AppendDisc(v, idx, p.back(), w1, colorAt(p.size() - 1), discSegments(w1, numCapVertices));
  }
  r.Geometry(nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

}  // namespace pt
