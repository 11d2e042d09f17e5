#pragma once
// DestructibleSprite: a sprite whose shape can be cut and dug. Its shape (a
// PolygonSet in the object's local units) is kept in a grid of square chunks
// `chunkSize` wide; each chunk has its own triangles and its own
// TerrainCollider2D on this object, so digging rebuilds only the chunks the
// brush touched. The picture is drawn over the shape with the texture
// coordinates of the place each point had in the whole picture, so a piece
// cut off keeps showing its part of it.
//
// The shape comes from, in this order: `outline` (local units); the alpha of
// `texture` or of the SVG `sprite` (pixels at or above `alphaThreshold`);
// else the picture's whole rectangle (a PNG sprite). Without a picture the
// shape is filled with `color`.
//
// What a cut does (Slice) depends on the body:
// - Static ground (`bodyType` Static):
//   - a cut that leaves one island only reshapes it;
//   - a cut into several islands, not `anchored`: every island becomes a
//     dynamic piece and falls (planks and supports cut through fall);
//   - `anchored`: the islands holding a point of `anchors` (none given: the
//     largest island) stay here as static ground, the others fall.
// - A dynamic sprite (`bodyType` Dynamic, with a Rigidbody2D, added if
//   missing) keeps its largest island; the others become pieces.
// A piece is a new object beside this one (same parent, pose, layer, tag,
// picture and settings) with a dynamic Rigidbody2D whose mass is `density`
// times its area, moving as its part of the body moved (v + w x r). Islands
// smaller than `minPieceArea` are dropped. Digging (Erase) never makes
// pieces fall: ground dug into separate islands stays where it is.
// A dynamic sprite's own mass follows its shape only when its Rigidbody2D
// uses auto mass (the one added for it does; give a template's
// `"useAutoMass": true`).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/object/Layers.h"
#include "engine/physics/Types.h"
#include "engine/render/Drawable.h"
#include "engine/render/Texture2D.h"
#include "engine/terrain/PolygonSet.h"
#include "engine/terrain/Triangulate.h"

namespace pt {

class TerrainCollider2D;
struct Image;
struct SpriteAsset;

enum class DestructibleBody { Static, Dynamic };

class DestructibleSprite : public Drawable {
 public:
  // ---- set in the template (read when the object starts) ----
  SpriteRef sprite;
  // A picture made at run time, drawn instead of `sprite`.
  std::shared_ptr<Texture2D> texture;
  Color color = Color::White();
  float pixelsPerUnit = 100;
  Vec2 pivot{0.5f, 0.5f};
  // The local rectangle the picture covers; width 0: from the picture's
  // size, `pixelsPerUnit` and `pivot`.
  Rect pictureRect{0, 0, 0, 0};
  std::vector<Vec2> outline;
  float alphaThreshold = 0.5f;
  DestructibleBody bodyType = DestructibleBody::Static;
  bool anchored = false;
  std::vector<Vec2> anchors;  // local points
  float chunkSize = 2;        // local units; 0: one chunk
  float density = 1;          // mass per square unit of the pieces
  float minPieceArea = 0.01f; // square local units
  std::optional<PhysicsMaterial2D> sharedMaterial;  // of the chunk colliders

  // ---- the shape ----
  // Local units, all chunks together.
  const PolygonSet& shape() const;
  double area() const { return shape().Area(); }
  // Replaces the whole shape (local units). Chunks whose part did not
  // change keep their triangles and fixtures; the others are rebuilt.
  void SetShape(PolygonSet localShape);
  // Builds the shape again from `outline`, `texture` or the picture.
  void ResetShape();

  // Removes a disc (world units); true when anything was removed.
  bool Erase(Vec2 worldCenter, float radius);
  // Removes any region given in world units.
  bool EraseShape(const PolygonSet& worldShape);
  // Cuts a band `thickness` wide along the segment (world units). Returns
  // the pieces made (this sprite may have become one of them, destroyed at
  // the end of the frame, when no island stayed); `changed` (when given)
  // tells whether the band touched this sprite at all.
  std::vector<DestructibleSprite*> Slice(Vec2 from, Vec2 to, float thickness, bool* changed = nullptr);

  // ---- what the chunks are ----
  struct Chunk {
    int ix = 0, iy = 0;
    PolygonSet shape;  // local units, inside the chunk's square
    Rect bounds;       // of `shape`
    TriangleMesh mesh;
    TerrainCollider2D* collider = nullptr;
    int rebuilds = 0;
  };
  const std::vector<Chunk>& chunks() const { return chunks_; }
  // Chunk rebuilds since the object started (SetShape counts every chunk).
  int rebuildCount() const { return rebuilds_; }

  // The picture's coordinates (0..1, from the bottom left) at a local point.
  Vec2 TexCoordAt(Vec2 localPoint) const;
  // The rectangle the picture covers, resolved (local units).
  Rect PictureRect() const;
  // Bounds of the shape (local units), kept up to date as chunks change.
  Rect LocalBounds() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  Rect WorldBounds() const override;
  void Draw(Renderer& r, const WorldView& view) override;

 private:
  void EnsureShape();
  SpriteAsset* VectorAsset() const;
  void BuildChunks(const PolygonSet& localShape);
  void RebuildChunk(Chunk& c);
  // Tells the Terrain service's change listeners about a local rectangle.
  void NotifyChanged(const Rect& localRect);
  Chunk& ChunkAt(int ix, int iy);
  Rect ChunkRect(int ix, int iy) const;
  DestructibleSprite* MakePiece(const PolygonSet& island, const char* suffix);
  Image Picture(Renderer& r, const WorldView& view, const Affine2& m);

  std::vector<Chunk> chunks_;
  mutable PolygonSet whole_;
  mutable bool wholeValid_ = false;
  bool haveShape_ = false;
  PolygonSet pending_;  // a shape given before the object was enabled
  bool hasPending_ = false;
  int rebuilds_ = 0;
  int pieceCount_ = 0;
};

template <> struct EnumNames<DestructibleBody> {
  static constexpr std::pair<const char*, int> values[] = {{"Static", 0}, {"Dynamic", 1}};
};

}  // namespace pt
