/*
 * Splits a simple polygon into convex, counter-clockwise pieces. DecomposeConvex cleans the
 * outline, fixes its winding and returns it whole if it already fits; otherwise EarClip cuts it
 * into triangles, which TryMerge joins again across shared edges. In between, pieces are lists of
 * indices into the cleaned points, so shared edges are matched by exact integers and not by
 * coordinates. The steps after the winding fix depend on counter-clockwise order.
 */
#include "engine/physics/Decompose.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace pt {

namespace {

// Positive for a left turn at b, negative for a right turn and zero when straight: (0,0), (1,0),
// (1,1) gives 1.
float Cross3(Vec2 a, Vec2 b, Vec2 c) { return Vec2::Cross(b - a, c - b); }

// Drops repeated points and points on a straight line between their neighbours.
std::vector<Vec2> Clean(const std::vector<Vec2>& in) {
  // The limit of 1e-12 is a squared length, so points up to 1e-6 apart count as one.
  std::vector<Vec2> pts;
  for (Vec2 p : in)
    if (pts.empty() || (p - pts.back()).SqrLength() > 1e-12f) pts.push_back(p);
  while (pts.size() > 1 && (pts.front() - pts.back()).SqrLength() <= 1e-12f) pts.pop_back();
  // Dropping a point gives its neighbours new edges, and the index then steps past the next point,
  // so passes repeat until one drops nothing.
  bool changed = true;
  while (changed && pts.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      Vec2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
      float scale = (b - a).Length() * (c - b).Length();
      // Scaling by both edge lengths makes this a test of the angle, independent of the polygon's
      // size. The positive dot product keeps the tip of a spike, where the outline turns straight
      // back.
      if (std::fabs(Cross3(a, b, c)) <= 1e-6f * scale && Vec2::Dot(b - a, c - b) > 0) {
        pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
      }
    }
  }
  return pts;
}

// Expects a, b, c counter-clockwise, so that an inner point lies to the left of each edge.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // On the boundary counts as inside: an ear must not touch another vertex.
  return Vec2::Cross(b - a, p - a) >= 0 && Vec2::Cross(c - b, p - b) >= 0 && Vec2::Cross(a - c, p - c) >= 0;
}

bool IsConvex(const std::vector<Vec2>& poly) {
  for (std::size_t i = 0; i < poly.size(); ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % poly.size()], c = poly[(i + 2) % poly.size()];
    // The small negative tolerance lets nearly straight corners pass despite rounding.
    if (Cross3(a, b, c) < -1e-7f * (b - a).Length() * (c - b).Length()) return false;
  }
  return true;
}

using Piece = std::vector<int>;

// Each cut takes one corner off the ring and restarts the search, so a simple polygon of n points
// ends as n - 2 triangles.
std::vector<Piece> EarClip(const std::vector<Vec2>& pts) {
  std::vector<int> ring(pts.size());
  for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
  std::vector<Piece> tris;
  while (ring.size() > 3) {
    bool cut = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      int ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i], ic = ring[(i + 1) % ring.size()];
      Vec2 a = pts[static_cast<std::size_t>(ia)], b = pts[static_cast<std::size_t>(ib)],
           c = pts[static_cast<std::size_t>(ic)];
      if (Cross3(a, b, c) <= 0) continue;  // a reflex or flat corner is no ear
      bool blocked = false;
      for (int k : ring) {
        if (k == ia || k == ib || k == ic) continue;
        Vec2 p = pts[static_cast<std::size_t>(k)];
        // An outline may touch itself at a point under two indices. Such a twin of an ear's corner
        // must not block the ear, though InTriangle would count it as inside.
        if (p == a || p == b || p == c) continue;
        if (InTriangle(p, a, b, c)) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;
      tris.push_back({ia, ib, ic});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      cut = true;
      break;
    }
    if (!cut) return tris;  // not a simple polygon: keep what could be cut
  }
  Vec2 a = pts[static_cast<std::size_t>(ring[0])], b = pts[static_cast<std::size_t>(ring[1])],
       c = pts[static_cast<std::size_t>(ring[2])];
  // A last triangle that is flat or wound the wrong way is left out.
  if (Cross3(a, b, c) > 0) tris.push_back(ring);
  return tris;
}

// Joins pieces p and q across their shared edge when one exists (p has a->b, q has b->a).
bool TryMerge(const Piece& p, const Piece& q, const std::vector<Vec2>& pts, int maxVertices, Piece& merged) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    int a = p[i], b = p[(i + 1) % p.size()];
    for (std::size_t j = 0; j < q.size(); ++j) {
      if (q[j] != b || q[(j + 1) % q.size()] != a) continue;
      // The two shared corners are in both counts, so two triangles give 3 + 3 - 2 = 4.
      if (static_cast<int>(p.size() + q.size()) - 2 > maxVertices) return false;
      // For p = {0, 1, 2} and q = {0, 2, 3} the shared edge has a = 2 and b = 0: p adds 0, 1, 2
      // and q adds 3, giving {0, 1, 2, 3}.
      merged.clear();
      // p from b round to a, then q's points strictly between a and b.
      for (std::size_t k = 0; k < p.size(); ++k) merged.push_back(p[(i + 1 + k) % p.size()]);
      for (std::size_t k = 2; k < q.size(); ++k) merged.push_back(q[(j + k) % q.size()]);
      std::vector<Vec2> poly;
      for (int idx : merged) poly.push_back(pts[static_cast<std::size_t>(idx)]);
      // `merged` is already filled when this is false, so a caller may use it only after true.
      return IsConvex(poly);
    }
  }
  return false;
}

}  // namespace

// Twice the area by the shoelace sum, positive when counter-clockwise: a unit square gives 2 or
// -2.
float SignedArea2(const std::vector<Vec2>& poly) {
  float sum = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) sum += Vec2::Cross(poly[i], poly[(i + 1) % poly.size()]);
  return sum;
}

std::vector<std::vector<Vec2>> DecomposeConvex(const std::vector<Vec2>& polygon, int maxVertices) {
  std::vector<Vec2> pts = Clean(polygon);
  if (pts.size() < 3) return {};
  if (SignedArea2(pts) < 0) std::reverse(pts.begin(), pts.end());
  if (static_cast<int>(pts.size()) <= maxVertices && IsConvex(pts)) return {pts};

  // Greedy merging across shared edges; an edge map keeps it near linear, so
  // large outlines (cut ground, drawn shapes) decompose quickly.
  std::vector<Piece> pieces = EarClip(pts);
  std::vector<bool> alive(pieces.size(), true);
  std::unordered_map<std::uint64_t, std::size_t> owner;  // directed edge -> piece
  // Puts a in the high 32 bits and b in the low ones, so an edge and its reverse get different
  // keys.
  auto key = [](int a, int b) { return static_cast<std::uint64_t>(a) << 32 | static_cast<std::uint32_t>(b); };
  auto claim = [&](std::size_t i) {
    const Piece& p = pieces[i];
    for (std::size_t k = 0; k < p.size(); ++k) owner[key(p[k], p[(k + 1) % p.size()])] = i;
  };
  for (std::size_t i = 0; i < pieces.size(); ++i) claim(i);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    bool grew = true;
    while (alive[i] && grew) {
      grew = false;
      const Piece& p = pieces[i];
      for (std::size_t k = 0; k < p.size() && !grew; ++k) {
        // A neighbour runs along the shared edge the other way, so the lookup swaps the corners.
        auto it = owner.find(key(p[(k + 1) % p.size()], p[k]));
        // No owner means an edge of the outline. Entries of absorbed pieces stay in the map, and
        // the alive check filters them out.
        if (it == owner.end() || it->second == i || !alive[it->second]) continue;
        std::size_t j = it->second;
        Piece joined;
        if (!TryMerge(pieces[i], pieces[j], pts, maxVertices, joined)) continue;
        pieces[i] = std::move(joined);
        alive[j] = false;
        // The edges taken over from j must now lead to i, or later lookups would find a dead piece
        // and miss this neighbour.
        claim(i);
        // Ends the scan, since p now has other corners; the while loop starts again from its first
        // edge.
        grew = true;
      }
    }
  }
  // Absorbed pieces still hold their old corners; emitting them too would cover the same area
  // twice.
  std::vector<Piece> kept;
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (alive[i]) kept.push_back(std::move(pieces[i]));
  pieces = std::move(kept);
  std::vector<std::vector<Vec2>> out;
  for (auto& piece : pieces) {
    std::vector<Vec2> poly;
    for (int idx : piece) poly.push_back(pts[static_cast<std::size_t>(idx)]);
    out.push_back(std::move(poly));
  }
  return out;
}

}  // namespace pt
