#pragma once
// Upright pictures of turned skeleton parts, for SDL's software renderer.
// That renderer copies an upright picture many times faster than it draws a
// turned textured triangle, so on it each SVG part is rasterized already
// turned (whole degrees), stretched and mirrored into its bounding box, and
// copied pixel for pixel. Rasters are shared by every skeleton of the App and
// kept by key (sprite, degrees, size in quarter pixels, mirroring); a cycle
// of an animation visits a bounded set of keys, so after the first pass
// nothing is rasterized. Rasters not drawn for a while go when the cache
// outgrows its budget; new rasters per frame are capped, and a part over
// the cap is drawn as turned triangles that frame.
#include <cstdint>
#include <unordered_map>

#include "engine/object/Service.h"
#include "engine/render/DrawTypes.h"

struct SDL_Renderer;

namespace pt {

struct SpriteAsset;

// Which upright picture a part needs: the part is widthQ x heightQ quarter
// pixels, mirrored along its own x axis or not, turned counter-clockwise by
// `degrees` on screen.
struct PartRasterKey {
  const SpriteAsset* asset = nullptr;
  int degrees = 0;  // 0..359
  int widthQ = 0, heightQ = 0;
  bool mirrored = false;
  bool operator==(const PartRasterKey&) const = default;
};

// Added by InstallAnim. Services go in the reverse order they came, so the
// pictures go before the renderer that made them only when the renderer was
// there first; without one at that time, Get hands out nothing (the parts
// are drawn as triangles).
class SkeletonRasters : public Service {
 public:
  explicit SkeletonRasters(bool rendererCameFirst) : enabled_(rendererCameFirst) {}
  ~SkeletonRasters() override;
  SkeletonRasters(const SkeletonRasters&) = delete;
  SkeletonRasters& operator=(const SkeletonRasters&) = delete;

  // An upright picture: the part's bounding box in whole pixels (boxW x
  // boxH, the part centred in it), of which only the rectangle at
  // (offsetX, offsetY) from the box's top-left corner that holds visible
  // pixels is kept in `image`.
  struct Picture {
    Image image;
    int boxW = 0, boxH = 0, offsetX = 0, offsetY = 0;
  };
  // The picture for `key`, rasterized on first use; an empty image when the
  // sprite is not an SVG, rasterizing fails or this frame's cap is reached.
  Picture Get(SDL_Renderer* renderer, SpriteAsset& asset, const PartRasterKey& key, std::int64_t frame);

  void SetBudget(std::size_t bytes) { budget_ = bytes; }
  std::size_t bytes() const { return bytes_; }
  int rasterizations() const { return rasterizations_; }
  // New rasters allowed per frame.
  int perFrameCap = 24;

 private:
  struct Raster {
    Picture picture;
    std::int64_t lastUsed = 0;
  };
  struct KeyHash {
    std::size_t operator()(const PartRasterKey& k) const;
  };
  void Trim(std::int64_t frame);
  void ReleaseAll();

  bool enabled_;
  SDL_Renderer* renderer_ = nullptr;
  std::unordered_map<PartRasterKey, Raster, KeyHash> rasters_;
  std::size_t bytes_ = 0;
  std::size_t budget_ = 32u << 20;
  int rasterizations_ = 0;
  std::int64_t capFrame_ = -1;
  int madeThisFrame_ = 0;
};

// The turned, stretched and mirrored part as an SVG document of exactly
// boxW x boxH pixels (the part centred in it).
std::string PartRasterSvg(const SpriteAsset& asset, const PartRasterKey& key, int& boxW, int& boxH);

}  // namespace pt
