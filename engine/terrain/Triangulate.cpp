/*
 * Fills a polygon set with triangles by feeding its outlines to the GLU tessellator and collecting
 * what the callbacks report. Vertices travel through GLU as indices into mesh.points, cast to
 * pointers, so the callbacks and Triangulate share that one vector through TessOutput. Once the
 * polygon ends, a last pass drops flat triangles and turns the remaining ones counter-clockwise.
 */
#include "engine/terrain/Triangulate.h"

#include <GL/glu.h>

#include <array>
#include <cmath>
#include <cstdint>

namespace pt {

namespace {

// What the tessellator's callbacks write into.
struct TessOutput {
  TriangleMesh* mesh = nullptr;
  bool failed = false;
};

void OnBegin(GLenum, void*) {}
void OnEdgeFlag(GLboolean, void*) {}  // asking for edge flags makes GLU emit plain triangles
void OnVertex(void* vertex, void* data) {
  auto* out = static_cast<TessOutput*>(data);
  out->mesh->indices.push_back(static_cast<int>(reinterpret_cast<std::intptr_t>(vertex)));
}
// GLU asks for a vertex the input lacks, for instance where edges meet. The new point goes to the
// end of mesh.points and its index becomes the handle OnVertex receives later: with 8 points
// present, it is 8.
void OnCombine(GLdouble coords[3], void*[4], GLfloat[4], void** result, void* data) {
  auto* out = static_cast<TessOutput*>(data);
  out->mesh->points.push_back({static_cast<float>(coords[0]), static_cast<float>(coords[1])});
  *result = reinterpret_cast<void*>(static_cast<std::intptr_t>(out->mesh->points.size() - 1));
}
void OnError(GLenum, void* data) { static_cast<TessOutput*>(data)->failed = true; }

template <class F> _GLUfuncptr Callback(F* f) { return reinterpret_cast<_GLUfuncptr>(f); }

}  // namespace

double TriangleMesh::Area() const {
  double total = 0;
  // Testing i + 2 < size, not i < size - 2, keeps the unsigned size of an empty mesh from
  // wrapping.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vec2 a = points[static_cast<std::size_t>(indices[i])], b = points[static_cast<std::size_t>(indices[i + 1])],
         c = points[static_cast<std::size_t>(indices[i + 2])];
    // Cross is twice the signed area: (0,0), (2,0), (0,3) gives 6, so this adds 3. A clockwise
    // triangle would subtract.
    total += 0.5 * static_cast<double>(Vec2::Cross(b - a, c - a));
  }
  return total;
}

TriangleMesh Triangulate(const PolygonSet& shape) {
  TriangleMesh mesh;
  if (shape.empty()) return mesh;
  // GLU keeps pointers to the coordinates until the polygon ends.
  std::vector<std::array<GLdouble, 3>> coords;
  coords.reserve(shape.vertexCount());
  mesh.points.reserve(shape.vertexCount());
  // points and coords grow in step, so the index passed to gluTessVertex names the same vertex in
  // both; combined points follow after them.
  for (const auto& path : shape.paths())
    for (const auto& p : path) {
      Vec2 w = PolygonSet::ToWorld(p);
      mesh.points.push_back(w);
      coords.push_back({static_cast<GLdouble>(p.X) / PolygonSet::kScale, static_cast<GLdouble>(p.Y) / PolygonSet::kScale, 0});
    }
  GLUtesselator* tess = gluNewTess();
  if (!tess) return {};
  TessOutput out;
  out.mesh = &mesh;
  gluTessCallback(tess, GLU_TESS_BEGIN_DATA, Callback(&OnBegin));
  gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, Callback(&OnEdgeFlag));
  gluTessCallback(tess, GLU_TESS_VERTEX_DATA, Callback(&OnVertex));
  gluTessCallback(tess, GLU_TESS_COMBINE_DATA, Callback(&OnCombine));
  gluTessCallback(tess, GLU_TESS_ERROR_DATA, Callback(&OnError));
  // The set's outlines never cross and holes wind the other way; the
  // odd rule fills the same region whatever the windings are.
  gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
  gluTessNormal(tess, 0, 0, 1);
  gluTessBeginPolygon(tess, &out);
  std::size_t i = 0;
  for (const auto& path : shape.paths()) {
    gluTessBeginContour(tess);
    for (std::size_t k = 0; k < path.size(); ++k, ++i)
      gluTessVertex(tess, coords[i].data(), reinterpret_cast<void*>(static_cast<std::intptr_t>(i)));
    gluTessEndContour(tess);
  }
  gluTessEndPolygon(tess);
  gluDeleteTess(tess);
  // A GLU error or an index count that is not a multiple of three gives an empty mesh rather than
  // partial triangles.
  if (out.failed || mesh.indices.size() % 3 != 0) return {};
  // With the normal given as +z, GLU emits counter-clockwise triangles;
  // drop the ones that collapsed to a line.
  std::vector<int> kept;
  kept.reserve(mesh.indices.size());
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    Vec2 a = mesh.points[static_cast<std::size_t>(mesh.indices[t])];
    Vec2 b = mesh.points[static_cast<std::size_t>(mesh.indices[t + 1])];
    Vec2 c = mesh.points[static_cast<std::size_t>(mesh.indices[t + 2])];
    float cross = Vec2::Cross(b - a, c - a);
    if (cross == 0) continue;
    // Swapping the last two indices reverses the winding: 4, 7, 9 becomes 4, 9, 7.
    if (cross < 0) {
      kept.insert(kept.end(), {mesh.indices[t], mesh.indices[t + 2], mesh.indices[t + 1]});
    } else {
      kept.insert(kept.end(), {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]});
    }
  }
  mesh.indices = std::move(kept);
  return mesh;
}

}  // namespace pt
