#pragma once
// PolygonSet: a region of the plane bounded by closed outlines, the shape of
// destructible ground. Outer outlines run counter-clockwise and holes
// clockwise. Points are stored as integers (kScale per world unit), so the
// boolean operations of Clipper are exact and a cut never leaves a crack
// that rounding opened.
//
//   PolygonSet ground = PolygonSet::FromPolygon({{0, 0}, {4, 0}, {4, 1}, {0, 1}});
//   ground = ground.Difference(PolygonSet::Disc({2, 1}, 0.5f));
//   for (PolygonSet& island : ground.Islands()) ...
#include <polyclipping/clipper.hpp>

#include <vector>

#include "engine/object/Math.h"

namespace pt {

class PolygonSet {
 public:
  // Integer units per world unit: 0.1 mm steps.
  static constexpr double kScale = 10000.0;
  // Discs and bands are made no larger than this (world units).
  static constexpr float kMaxCoordinate = 1e6f;

  PolygonSet() = default;
  // The inside of `outline` (either winding; a self-crossing outline is
  // filled by the non-zero rule). Fewer than three points give nothing.
  static PolygonSet FromPolygon(const std::vector<Vec2>& outline);
  // Several outlines filled together by the even-odd rule, so an outline
  // inside another is a hole whatever its winding.
  static PolygonSet FromOutlines(const std::vector<std::vector<Vec2>>& outlines);
  static PolygonSet FromRect(Rect r);
  // A disc as a regular polygon whose edges stray at most `tolerance` inside the circle.
  static PolygonSet Disc(Vec2 center, float radius, float tolerance = 0.005f);
  // The band `thickness` wide around the segment from `a` to `b` (square
  // ends, flush with the end points). Empty for a zero-length segment.
  static PolygonSet Band(Vec2 a, Vec2 b, float thickness);

  bool empty() const { return paths_.empty(); }
  // Square world units (holes subtracted).
  double Area() const;
  // Empty rectangle (0 x 0 at the origin) when empty.
  Rect Bounds() const;
  bool Contains(Vec2 p) const;
  std::size_t vertexCount() const;

  PolygonSet Union(const PolygonSet& other) const;
  PolygonSet Difference(const PolygonSet& other) const;
  PolygonSet Intersection(const PolygonSet& other) const;
  // Each point mapped through m (the winding is restored for mirrors).
  PolygonSet Transformed(const Affine2& m) const;
  // Drops points closer than `distance` world units to their neighbours
  // and nearly straight corners, and outlines that end up empty.
  PolygonSet Simplified(float distance) const;

  // The connected parts: each one outer outline with the holes inside it,
  // largest first. An island inside a hole is a part of its own.
  std::vector<PolygonSet> Islands() const;

  // Outlines in world units (outer ones counter-clockwise, holes clockwise).
  std::vector<std::vector<Vec2>> Outlines() const;
  const ClipperLib::Paths& paths() const { return paths_; }
  static PolygonSet FromPaths(ClipperLib::Paths paths);

  static ClipperLib::IntPoint ToInt(Vec2 p);
  static Vec2 ToWorld(const ClipperLib::IntPoint& p);

 private:
  ClipperLib::Paths paths_;
};

}  // namespace pt
