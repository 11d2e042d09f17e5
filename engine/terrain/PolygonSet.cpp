#include "engine/terrain/PolygonSet.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pt {

using namespace ClipperLib;

namespace {

Paths Run(ClipType op, const Paths& subject, const Paths& clip, PolyFillType fill = pftNonZero) {
  Clipper c;
  // Outlines that touch at a point come out as separate outlines, which
  // the tessellator takes without special cases.
  c.StrictlySimple(true);
  c.AddPaths(subject, ptSubject, true);
  if (!clip.empty()) c.AddPaths(clip, ptClip, true);
  Paths out;
  c.Execute(op, out, fill, pftNonZero);
  return out;
}

Path ToPath(const std::vector<Vec2>& pts) {
  Path p;
  p.reserve(pts.size());
  for (Vec2 v : pts) p.push_back(PolygonSet::ToInt(v));
  return p;
}

}  // namespace

IntPoint PolygonSet::ToInt(Vec2 p) {
  return IntPoint(static_cast<cInt>(std::llround(static_cast<double>(p.x) * kScale)),
                  static_cast<cInt>(std::llround(static_cast<double>(p.y) * kScale)));
}

Vec2 PolygonSet::ToWorld(const IntPoint& p) {
  return {static_cast<float>(static_cast<double>(p.X) / kScale), static_cast<float>(static_cast<double>(p.Y) / kScale)};
}

PolygonSet PolygonSet::FromPaths(Paths paths) {
  PolygonSet s;
  s.paths_ = std::move(paths);
  return s;
}

PolygonSet PolygonSet::FromPolygon(const std::vector<Vec2>& outline) {
  if (outline.size() < 3) return {};
  // Non-zero filling does not care about the winding of a single outline
  // only when it runs counter-clockwise: turn a clockwise one first.
  Path p = ToPath(outline);
  if (!Orientation(p)) ReversePath(p);
  return FromPaths(Run(ctUnion, {p}, {}));
}

PolygonSet PolygonSet::FromOutlines(const std::vector<std::vector<Vec2>>& outlines) {
  Paths in;
  for (auto& o : outlines)
    if (o.size() >= 3) in.push_back(ToPath(o));
  if (in.empty()) return {};
  return FromPaths(Run(ctUnion, in, {}, pftEvenOdd));
}

PolygonSet PolygonSet::FromRect(Rect r) {
  if (!(r.width > 0) || !(r.height > 0)) return {};
  return FromPolygon({{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}});
}

PolygonSet PolygonSet::Disc(Vec2 center, float radius, float tolerance) {
  if (!(radius > 0) || !std::isfinite(center.x + center.y)) return {};
  // Far beyond any level, and well inside Clipper's integer range.
  radius = std::min(radius, kMaxCoordinate);
  // The edge of a regular n-gon lies r (1 - cos(pi / n)) inside the circle.
  float t = std::clamp(tolerance / radius, 1e-6f, 1.0f);
  int n = static_cast<int>(std::ceil(kPi / std::acos(1 - t)));
  n = std::clamp(n, 16, 96);
  // Corners a little outside the circle give the polygon the disc's area,
  // so a brush takes out what its radius says.
  float step = 2 * kPi / static_cast<float>(n);
  radius *= std::sqrt(step / std::sin(step));
  std::vector<Vec2> pts;
  pts.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    pts.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
  }
  return FromPolygon(pts);
}

PolygonSet PolygonSet::Band(Vec2 a, Vec2 b, float thickness) {
  Vec2 d = b - a;
  float len = d.Length();
  if (!(len > 1e-6f) || !(thickness > 0) || !std::isfinite(len + a.x + a.y)) return {};
  thickness = std::min(thickness, kMaxCoordinate);
  Vec2 n = Vec2{-d.y, d.x} * (thickness / 2 / len);
  return FromPolygon({a - n, b - n, b + n, a + n});
}

double PolygonSet::Area() const {
  double total = 0;
  for (const Path& p : paths_) total += ClipperLib::Area(p);
  return total / (kScale * kScale);
}

Rect PolygonSet::Bounds() const {
  if (paths_.empty()) return {};
  cInt minX = std::numeric_limits<cInt>::max(), minY = minX;
  cInt maxX = std::numeric_limits<cInt>::min(), maxY = maxX;
  for (const Path& p : paths_)
    for (const IntPoint& q : p) {
      minX = std::min(minX, q.X), maxX = std::max(maxX, q.X);
      minY = std::min(minY, q.Y), maxY = std::max(maxY, q.Y);
    }
  Vec2 lo = ToWorld({minX, minY}), hi = ToWorld({maxX, maxY});
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool PolygonSet::Contains(Vec2 p) const {
  // The outlines never cross, so being inside an odd number of them is
  // being inside the region; a point on an outline counts as inside.
  IntPoint q = ToInt(p);
  int inside = 0;
  for (const Path& path : paths_) {
    int r = PointInPolygon(q, path);
    if (r < 0) return true;
    inside += r;
  }
  return inside % 2 == 1;
}

std::size_t PolygonSet::vertexCount() const {
  std::size_t n = 0;
  for (const Path& p : paths_) n += p.size();
  return n;
}

PolygonSet PolygonSet::Union(const PolygonSet& o) const {
  if (o.empty()) return *this;
  if (empty()) return o;
  return FromPaths(Run(ctUnion, paths_, o.paths_));
}

PolygonSet PolygonSet::Difference(const PolygonSet& o) const {
  if (empty() || o.empty()) return *this;
  return FromPaths(Run(ctDifference, paths_, o.paths_));
}

PolygonSet PolygonSet::Intersection(const PolygonSet& o) const {
  if (empty() || o.empty()) return {};
  return FromPaths(Run(ctIntersection, paths_, o.paths_));
}

PolygonSet PolygonSet::Transformed(const Affine2& m) const {
  Paths out;
  out.reserve(paths_.size());
  for (const Path& p : paths_) {
    Path q;
    q.reserve(p.size());
    for (const IntPoint& v : p) q.push_back(ToInt(m.Apply(ToWorld(v))));
    out.push_back(std::move(q));
  }
  // A mirror turns every winding around; rounding may make a thin part
  // cross itself: Clipper puts both right.
  if (m.a * m.d - m.b * m.c < 0)
    for (Path& q : out) ReversePath(q);
  return FromPaths(Run(ctUnion, out, {}));
}

PolygonSet PolygonSet::Simplified(float distance) const {
  Paths p = paths_;
  CleanPolygons(p, static_cast<double>(distance) * kScale);
  std::erase_if(p, [](const Path& q) { return q.size() < 3; });
  return FromPaths(Run(ctUnion, p, {}));
}

std::vector<PolygonSet> PolygonSet::Islands() const {
  std::vector<PolygonSet> out;
  if (empty()) return out;
  Clipper c;
  c.AddPaths(paths_, ptSubject, true);
  PolyTree tree;
  c.Execute(ctUnion, tree, pftNonZero, pftNonZero);
  std::vector<const PolyNode*> work(tree.Childs.begin(), tree.Childs.end());
  while (!work.empty()) {
    const PolyNode* outer = work.back();
    work.pop_back();
    Paths island{outer->Contour};
    for (const PolyNode* hole : outer->Childs) {
      island.push_back(hole->Contour);
      for (const PolyNode* inner : hole->Childs) work.push_back(inner);
    }
    out.push_back(FromPaths(std::move(island)));
  }
  std::stable_sort(out.begin(), out.end(), [](const PolygonSet& a, const PolygonSet& b) { return a.Area() > b.Area(); });
  return out;
}

std::vector<std::vector<Vec2>> PolygonSet::Outlines() const {
  std::vector<std::vector<Vec2>> out;
  out.reserve(paths_.size());
  for (const Path& p : paths_) {
    std::vector<Vec2> o;
    o.reserve(p.size());
    for (const IntPoint& q : p) o.push_back(ToWorld(q));
    out.push_back(std::move(o));
  }
  return out;
}

}  // namespace pt
