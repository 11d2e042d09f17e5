/*
 * Merges triangles greedily across shared edges into convex polygons, then filters what is left.
 * Polygons are loops of indices into mesh.points, and a map from directed edge to polygon finds
 * neighbours: two loops wound the same way run their common edge in opposite directions. Each live
 * loop absorbs neighbours until none fits; the survivors then lose their straight corners, and
 * pieces too small or too thin are dropped.
 */
#include "engine/terrain/ConvexPieces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace pt {

namespace {

// Twice the signed area of triangle o, a, b, positive for a left turn: (0, 0), (2, 0), (0, 1)
// gives 2.
double Cross(Vec2 o, Vec2 a, Vec2 b) {
  return static_cast<double>(a.x - o.x) * (b.y - o.y) - static_cast<double>(a.y - o.y) * (b.x - o.x);
}

// The loop without its straight corners (they add points, not shape).
std::vector<int> WithoutStraight(const std::vector<int>& loop, const std::vector<Vec2>& pts) {
  std::vector<int> out;
  std::size_t n = loop.size();
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 prev = pts[static_cast<std::size_t>(loop[(i + n - 1) % n])];
    Vec2 cur = pts[static_cast<std::size_t>(loop[i])];
    Vec2 next = pts[static_cast<std::size_t>(loop[(i + 1) % n])];
    // The floor keeps the division below finite when both neighbours lie on the same spot.
    double len = std::max(1e-12, static_cast<double>((next - prev).Length()));
    // Distance of the corner from the line through its neighbours.
    if (std::fabs(Cross(prev, cur, next)) / len > 1e-6) out.push_back(loop[i]);
  }
  return out;
}

bool Convex(const std::vector<int>& loop, const std::vector<Vec2>& pts) {
  std::size_t n = loop.size();
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 a = pts[static_cast<std::size_t>(loop[i])];
    Vec2 b = pts[static_cast<std::size_t>(loop[(i + 1) % n])];
    Vec2 c = pts[static_cast<std::size_t>(loop[(i + 2) % n])];
    // Straight corners pass, since joined loops still contain them.
    if (Cross(a, b, c) < -1e-9) return false;
  }
  return true;
}

// Direction matters: (1, 2) and (2, 1) give different keys. Going through uint32 stops a negative
// b from spilling over a's half.
std::uint64_t EdgeKey(int a, int b) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32 | static_cast<std::uint32_t>(b);
}

// `loop` turned so that it starts at point `first`.
std::vector<int> StartingAt(const std::vector<int>& loop, int first) {
  auto it = std::find(loop.begin(), loop.end(), first);
  std::vector<int> out(it, loop.end());
  out.insert(out.end(), loop.begin(), it);
  return out;
}

}  // namespace

std::vector<std::vector<Vec2>> ConvexPieces(const TriangleMesh& mesh, const ConvexOptions& options) {
  const auto& pts = mesh.points;
  std::vector<std::vector<int>> polys;
  polys.reserve(mesh.triangleCount());
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
    polys.push_back({mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]});
  std::vector<bool> alive(polys.size(), true);
  std::unordered_map<std::uint64_t, int> owner;  // directed edge -> polygon
  owner.reserve(polys.size() * 3);
  for (std::size_t p = 0; p < polys.size(); ++p)
    for (std::size_t i = 0; i < 3; ++i) owner[EdgeKey(polys[p][i], polys[p][(i + 1) % 3])] = static_cast<int>(p);

  const auto maxVertices = static_cast<std::size_t>(std::max(3, options.maxVertices));
  for (std::size_t p = 0; p < polys.size(); ++p) {
    if (!alive[p]) continue;
    bool merged = true;
    while (merged) {
      merged = false;
      const std::vector<int>& loop = polys[p];
      for (std::size_t i = 0; i < loop.size() && !merged; ++i) {
        int a = loop[i], b = loop[(i + 1) % loop.size()];
        auto it = owner.find(EdgeKey(b, a));
        if (it == owner.end()) continue;
        auto q = static_cast<std::size_t>(it->second);
        if (q == p || !alive[q]) continue;
        // p runs b .. a, q runs a .. b: joined over the shared edge.
        std::vector<int> joined = StartingAt(loop, b);
        std::vector<int> other = StartingAt(polys[q], a);
        // Both ends of `other` are already in `joined`, so only its inside is added: loops 0 1 2
        // and 1 0 3 share edge 0-1 and give 1 2 0 3.
        joined.insert(joined.end(), other.begin() + 1, other.end() - 1);
        std::vector<int> trimmed = WithoutStraight(joined, pts);
        // The point limit counts the trimmed loop, but the untrimmed one is stored: its straight
        // corners still bound edges through which further neighbours are found.
        if (trimmed.size() < 3 || trimmed.size() > maxVertices || !Convex(joined, pts)) continue;
        alive[q] = false;
        polys[p] = std::move(joined);
        // Edges taken over from q must now name p, or later lookups would end at the dead q and
        // miss possible merges.
        for (std::size_t k = 0; k < polys[p].size(); ++k)
          owner[EdgeKey(polys[p][k], polys[p][(k + 1) % polys[p].size()])] = static_cast<int>(p);
        merged = true;
      }
    }
  }

  std::vector<std::vector<Vec2>> out;
  for (std::size_t p = 0; p < polys.size(); ++p) {
    if (!alive[p]) continue;
    std::vector<int> loop = WithoutStraight(polys[p], pts);
    // A triangle whose points lie on one line trims to nothing and ends here.
    if (loop.size() < 3 || loop.size() > maxVertices) continue;
    std::vector<Vec2> piece;
    double area2 = 0, longest = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
      Vec2 a = pts[static_cast<std::size_t>(loop[i])], b = pts[static_cast<std::size_t>(loop[(i + 1) % loop.size()])];
      area2 += static_cast<double>(Vec2::Cross(a, b));
      longest = std::max(longest, static_cast<double>((b - a).Length()));
      piece.push_back(a);
    }
    // For a triangle the ratio tested below is its height over the longest edge: base 1 and height
    // 0.004 have area 0.002, enough for the default minArea, but 0.004 is under the default
    // minWidth.
    double area = area2 / 2;
    // A convex piece is at least 2 area / longest edge thick somewhere across.
    if (area < options.minArea || 2 * area / longest < options.minWidth) continue;
    out.push_back(std::move(piece));
  }
  return out;
}

}  // namespace pt
