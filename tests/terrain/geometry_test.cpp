// The plain geometry under the ground: polygon sets and their islands,
// triangles that cover a shape and nothing else (holes stay empty), convex
// pieces Box2D can hold, discs, shapes traced from a picture's alpha.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/terrain/ConvexPieces.h"
#include "engine/terrain/Outline.h"
#include "engine/terrain/PolygonSet.h"
#include "engine/terrain/Triangulate.h"

namespace pt::test {
namespace {

std::vector<Vec2> Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// A 4 x 4 square with a 2 x 2 hole in the middle (area 12).
PolygonSet Ring() { return PolygonSet::FromOutlines({Box(-2, -2, 2, 2), Box(-1, -1, 1, 1)}); }

// A U: 3 x 3 with a 1 x 2 notch from the top (area 7).
PolygonSet U() {
  return PolygonSet::FromPolygon({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Vec2::Cross(b - a, p - a) > 0 && Vec2::Cross(c - b, p - b) > 0 && Vec2::Cross(a - c, p - c) > 0;
}

TEST(PolygonSetTest, AreasHolesAndIslands) {
  PolygonSet ring = Ring();
  EXPECT_NEAR(ring.Area(), 12.0, 1e-9);
  EXPECT_TRUE(ring.Contains({1.5f, 0}));
  EXPECT_FALSE(ring.Contains({0, 0})) << "inside the hole";
  EXPECT_FALSE(ring.Contains({3, 0}));
  // Either winding of a single outline gives the same region.
  EXPECT_NEAR(PolygonSet::FromPolygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}}).Area(), 1.0, 1e-9);

  // An island inside the hole is a part of its own; the largest comes first.
  PolygonSet three = ring.Union(PolygonSet::FromRect({-0.5f, -0.5f, 1, 1}))
                         .Union(PolygonSet::FromRect({5, 5, 0.5f, 0.5f}));
  auto islands = three.Islands();
  ASSERT_EQ(islands.size(), 3u);
  EXPECT_NEAR(islands[0].Area(), 12.0, 1e-9);
  EXPECT_NEAR(islands[1].Area(), 1.0, 1e-9);
  EXPECT_NEAR(islands[2].Area(), 0.25, 1e-9);
  EXPECT_EQ(islands[0].paths().size(), 2u) << "the ring keeps its hole";

  // Cutting the ring on both sides of the hole leaves two U shapes.
  auto halves = ring.Difference(PolygonSet::Band({0, -3}, {0, 3}, 0.1f)).Islands();
  ASSERT_EQ(halves.size(), 2u);
  EXPECT_NEAR(halves[0].Area() + halves[1].Area(), 12.0 - 0.1 * 2, 1e-6);
}

TEST(PolygonSetTest, DiscAndBand) {
  for (float r : {0.1f, 0.5f, 3.0f}) {
    double area = PolygonSet::Disc({1, 2}, r).Area();
    EXPECT_NEAR(area, kPi * r * r, 0.01 * kPi * r * r) << "radius " << r;
  }
  EXPECT_TRUE(PolygonSet::Disc({0, 0}, 0).empty());
  EXPECT_NEAR(PolygonSet::Band({0, 0}, {3, 4}, 0.2f).Area(), 5 * 0.2, 1e-6);
  EXPECT_TRUE(PolygonSet::Band({1, 1}, {1, 1}, 0.2f).empty()) << "a zero-length cut";
  // Turning and scaling map the region; a mirror keeps outer outlines counter-clockwise.
  PolygonSet mirrored = Ring().Transformed(Affine2::TRS({5, 0}, 30, {-2, 1}));
  EXPECT_NEAR(mirrored.Area(), 24.0, 1e-3);
  EXPECT_GT(mirrored.Islands()[0].Area(), 0);
}

struct ShapeCase {
  const char* name;
  PolygonSet shape;
  std::vector<Vec2> emptyPoints;  // points that no triangle may cover
};

std::vector<ShapeCase> Shapes() {
  return {
      {"square", PolygonSet::FromRect({0, 0, 2, 2}), {{3, 1}}},
      {"U", U(), {{1.5f, 2}, {1.5f, 2.9f}}},
      {"ring", Ring(), {{0, 0}, {0.9f, 0.9f}, {-0.9f, 0.2f}}},
      {"ring with an island in its hole", Ring().Union(PolygonSet::FromRect({-0.5f, -0.5f, 1, 1})), {{0.75f, 0}, {0, -0.75f}}},
      {"disc with a disc dug out", PolygonSet::Disc({0, 0}, 2).Difference(PolygonSet::Disc({1, 0}, 0.7f)), {{1, 0}, {1.5f, 0.2f}}},
  };
}

TEST(TriangulateTest, TrianglesCoverTheShapeAndLeaveHolesEmpty) {
  for (const ShapeCase& c : Shapes()) {
    TriangleMesh mesh = Triangulate(c.shape);
    ASSERT_GT(mesh.triangleCount(), 0u) << c.name;
    EXPECT_NEAR(mesh.Area(), c.shape.Area(), 1e-5) << c.name;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
      Vec2 a = mesh.points[mesh.indices[t]], b = mesh.points[mesh.indices[t + 1]], d = mesh.points[mesh.indices[t + 2]];
      EXPECT_GT(Vec2::Cross(b - a, d - a), 0) << c.name << ": counter-clockwise";
      for (Vec2 p : c.emptyPoints) EXPECT_FALSE(InTriangle(p, a, b, d)) << c.name << " covers " << p.x << "," << p.y;
    }
  }
  EXPECT_EQ(Triangulate(PolygonSet{}).triangleCount(), 0u);
}

TEST(ConvexPiecesTest, PiecesAreConvexSmallAndCoverTheShape) {
  for (const ShapeCase& c : Shapes()) {
    TriangleMesh mesh = Triangulate(c.shape);
    auto pieces = ConvexPieces(mesh);
    double total = 0;
    for (const auto& piece : pieces) {
      ASSERT_GE(piece.size(), 3u) << c.name;
      EXPECT_LE(piece.size(), 8u) << c.name;
      for (std::size_t i = 0; i < piece.size(); ++i) {
        Vec2 a = piece[i], b = piece[(i + 1) % piece.size()], d = piece[(i + 2) % piece.size()];
        EXPECT_GE(Vec2::Cross(b - a, d - b), -1e-6f) << c.name << ": convex and counter-clockwise";
        total += 0.5 * Vec2::Cross(a, b);
      }
    }
    EXPECT_NEAR(total, c.shape.Area(), 1e-4) << c.name;
    // Merging makes far fewer pieces than triangles (a square is one piece).
    EXPECT_LT(pieces.size(), mesh.triangleCount()) << c.name;
  }
  EXPECT_EQ(ConvexPieces(Triangulate(PolygonSet::FromRect({0, 0, 2, 2}))).size(), 1u);
}

TEST(ConvexPiecesTest, SliversAreDropped) {
  // A block with a hair-thin spike (1 mm wide, 1 m long) and a speck.
  PolygonSet s = PolygonSet::FromRect({0, 0, 1, 1})
                     .Union(PolygonSet::FromPolygon({{0.5f, 1}, {0.501f, 1}, {0.5005f, 2}}))
                     .Union(PolygonSet::FromRect({3, 3, 0.001f, 0.001f}));
  auto pieces = ConvexPieces(Triangulate(s));
  ASSERT_FALSE(pieces.empty());
  for (const auto& piece : pieces) {
    double area2 = 0, longest = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
      Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
      area2 += Vec2::Cross(a, b);
      longest = std::max(longest, static_cast<double>((b - a).Length()));
      EXPECT_LT(a.y, 1.001f) << "no piece of the spike";
      EXPECT_LT(a.x, 2.0f) << "no piece of the speck";
    }
    EXPECT_GE(area2 / longest, 0.005);
  }
}

TEST(OutlineTest, ShapeFromAlpha) {
  // A 64 x 64 picture holding an opaque disc of radius 24 pixels, mapped onto 4 x 4 units.
  Texture2D t(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float dx = x + 0.5f - 32, dy = y + 0.5f - 32;
      t.SetPixel(x, y, dx * dx + dy * dy <= 24 * 24 ? Color::White() : Color::Clear());
    }
  PolygonSet s = OutlineFromAlpha(t, 0.5f, {-2, -2, 4, 4});
  double r = 24.0 / 16;  // units
  EXPECT_NEAR(s.Area(), kPi * r * r, 0.03 * kPi * r * r);
  EXPECT_EQ(s.Islands().size(), 1u);
  EXPECT_LT(s.vertexCount(), 200u) << "the staircase is smoothed";
  EXPECT_TRUE(s.Contains({0, 0}));
  EXPECT_FALSE(s.Contains({1.9f, 1.9f}));
  EXPECT_TRUE(OutlineFromAlpha(Texture2D(8, 8), 0.5f, {0, 0, 1, 1}).empty()) << "all transparent";
}

}  // namespace
}  // namespace pt::test
