#pragma once
// A skeleton's drawing, kept from frame to frame. Three layers, each rebuilt
// only when what it depends on changed:
//   parts     the attachments in draw order, each a matrix from the unit
//             square to skeleton space and a colour (slot x skeleton tint);
//             rebuilt when a bone moved, an attachment, a slot colour, the
//             tint, the draw order or the skin changed;
//   requests  what picture each part needs at the size it is drawn; redone
//             when the parts or the placement on the target changed;
//   vertices  the quads in target pixels, grouped into runs of consecutive
//             parts that share a texture (a run ends only where the texture
//             changes in draw order); rebuilt when a request or a texture
//             changed (the sprite cache may have dropped and remade one).
// Each run is one SDL_RenderGeometry call; the index buffer (the quad
// pattern) is built once and shared by every run.
//
// On SDL's software renderer (`upright`), a part that is turned, mirrored or
// stretched along its own axes is drawn as an upright picture from
// SkeletonRasters, copied pixel for pixel; elsewhere, and for skewed parts,
// as two textured triangles.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonRasters.h"
#include "engine/render/Renderer.h"

namespace pt {

class SkeletonBatch {
 public:
  struct Part {
    const AttachmentData* attachment = nullptr;
    SpriteAsset* asset = nullptr;
    Affine2 matrix;  // the unit square centred on 0 -> skeleton space
    SDL_Color color{255, 255, 255, 255};
  };

  // Draws `sk` through `toTarget` (skeleton units -> target pixels, y down).
  // rasterScale: device pixels per target pixel. `rasters` may be null (then
  // every part is drawn as triangles).
  void Draw(Renderer& r, SkeletonRasters* rasters, const Skeleton& sk, const Affine2& toTarget, float rasterScale,
            std::int64_t frame, bool upright);
  // Forgets everything (the next Draw rebuilds all three layers).
  void Invalidate() { partsValid_ = false; }

  // What the last Draw submitted.
  const std::vector<Part>& parts() const { return parts_; }
  const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
  const std::vector<Renderer::GeometryRun>& runs() const { return runs_; }
  const std::vector<int>& indices() const { return indices_; }
  // How often each layer was rebuilt.
  int partBuilds() const { return partBuilds_; }
  int vertexBuilds() const { return vertexBuilds_; }

 private:
  struct Request {
    float pixelW = 0, pixelH = 0;  // drawn size of the part in device pixels
    bool upright = false;          // try an upright raster first
    PartRasterKey key;
    Vec2 centre;  // device pixels
  };
  struct Resolved {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // the picture's part of its texture (an atlas page may hold it)
    bool upright = false;
    int boxW = 0, boxH = 0, offsetX = 0, offsetY = 0;  // upright pictures: see SkeletonRasters
    bool operator==(const Resolved&) const = default;
  };
  bool PoseChanged(const Skeleton& sk);
  void BuildParts(Renderer& r, const Skeleton& sk);
  void BuildRequests(const Affine2& m, float k, bool upright);
  Resolved Resolve(Renderer& r, SkeletonRasters* rasters, std::size_t i, std::int64_t frame);
  void BuildVertices(const Affine2& m, float k);

  // What the parts were built from.
  const Renderer* renderer_ = nullptr;
  const SkeletonData* data_ = nullptr;
  const SkinData* skin_ = nullptr;
  Color tint_;
  std::vector<int> order_;
  std::vector<const AttachmentData*> attachments_;
  std::vector<Color> slotColors_;
  std::vector<Affine2> boneWorld_;
  bool partsValid_ = false;

  // What the requests and vertices were built for.
  Affine2 toTarget_;
  float rasterScale_ = 0;
  bool upright_ = false;
  bool requestsValid_ = false;
  bool verticesValid_ = false;

  std::vector<Part> parts_;
  std::vector<Request> requests_;
  std::vector<Resolved> resolved_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<Renderer::GeometryRun> runs_;
  std::vector<int> indices_;
  int partBuilds_ = 0, vertexBuilds_ = 0;
};

}  // namespace pt
