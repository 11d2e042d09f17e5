#pragma once
// Sprite pictures by resource path. SVG sprites are rasterized at the size they
// are drawn, rounded up to steps of an eighth of an octave, and each step is
// kept while it is drawn, so a sprite that grows, shrinks or zooms back and
// forth is rasterized once per step it crosses, not every frame. PNG sprites
// are loaded as they are. Small rasters share atlas pages (SpriteAtlas);
// large ones get textures of their own.
//
// What is freed, never a raster drawn in the frame being drawn:
// - after a scene load, once the new scene has drawn kSceneSettleFrames
//   frames, every picture not drawn since the load (the old scene's, and
//   those of kept objects that are hidden; drawn again, they are made again);
// - a size of a sprite that has not been drawn for kStaleFrames frames while
//   another size of it has been (what a grow or zoom animation leaves);
// - least recently drawn rasters while the cache is over its budget (at the
//   end of a frame); and, when a new raster would pass the budget, at once
//   those of the old scene the new one has not drawn yet, and those drawn
//   neither in this frame nor the last, so a scene change does not hold both
//   scenes' pictures above the budget.
// Frees during a frame touch only pictures not drawn in it, which SDL has
// not queued, so every picture handed out stays valid to the frame's end.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/DrawTypes.h"
#include "engine/render/SpriteAtlas.h"

struct SDL_Renderer;

namespace pt {

class Log;
class Resources;

// What the renderer needs of an SVG document's root element.
struct SvgRoot {
  Vec2 size;     // width/height, else the viewBox size
  Rect viewBox;  // the user-space rectangle shown (x, y, width, height)
  std::size_t bodyBegin = 0, bodyEnd = 0;  // the root's content (bodyEnd 0: none found)
};
bool ParseSvgRoot(std::string_view svg, SvgRoot& out);
// The document turned counter-clockwise by `degrees` (and mirrored) about its
// centre, in a root just large enough to hold it; boxSize receives that
// root's natural size.
Vec2 TurnedSize(const SvgRoot& root, float degrees);
std::string RotatedSvg(std::string_view svg, const SvgRoot& root, float degrees, bool flipX, bool flipY,
                       Vec2& boxSize);

struct SpriteAsset {
  std::string path;
  bool valid = false;
  bool vector = false;
  Vec2 size;        // natural size in pixels (SVG width/height or viewBox, PNG pixels)
  std::string svg;  // the SVG source
  SvgRoot root;
  struct Raster {
    SDL_Texture* texture = nullptr;  // a texture of its own (null on an atlas page)
    SpriteAtlas::Place place;        // its place when on an atlas page
    int width = 0, height = 0;
    std::int64_t lastUsed = 0;       // the frame it was last drawn in
  };
  Raster bitmap;                              // PNG sprites
  // SVG sprites, by size step or exact size, turn and mirroring.
  std::unordered_map<std::uint64_t, Raster> rasters;
};

// The natural size an SVG document declares (width/height, else the viewBox);
// false when there is no <svg> element with a usable size.
bool ParseSvgSize(std::string_view svg, Vec2& size);

// Lets maps keyed by std::string be searched with a string_view.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

class SpriteCache {
 public:
  SpriteCache(SDL_Renderer* renderer, Resources* resources, Log& log);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // Never null; an invalid asset for a missing or unreadable sprite (logged once).
  SpriteAsset* Get(std::string_view path);
  // The picture to draw at about pixelW x pixelH device pixels (the size
  // before turning). With `degrees` or a flip, an SVG is rasterized already
  // turned (whole degrees) and mirrored, into its bounding box: SDL's software
  // renderer copies upright pictures many times faster than it draws turned
  // triangles.
  Image Picture(SpriteAsset& asset, float pixelW, float pixelH, std::int64_t frame, int degrees = 0,
                bool flipX = false, bool flipY = false);
  // An SVG sprite turned by `degrees` and mirrored, rasterized so that its
  // bounding box is exactly boxW x boxH pixels (give or take one for the
  // aspect ratio): drawn without any resampling, which is sharper and, on
  // the software renderer, about twice as fast as a scaled copy.
  Image ExactPicture(SpriteAsset& asset, int boxW, int boxH, std::int64_t frame, int degrees, bool flipX, bool flipY);

  static constexpr std::size_t kDefaultBudget = std::size_t{48} << 20;
  static constexpr int kSceneSettleFrames = 30;   // frames a new scene draws before the old pictures go
  static constexpr int kStaleFrames = 120;        // an unused size of a sprite drawn at another size

  // A scene was loaded at `frame` (the frame about to be drawn).
  void SceneLoaded(std::int64_t frame);
  // The bookkeeping after frame `frame` was presented (see the top of this file).
  void EndFrame(std::int64_t frame);
  // Drops least recently drawn rasters while over budget (never this frame's).
  void Trim(std::int64_t frame);
  // Frees every picture not drawn in frame `frame` or later.
  void ReleaseNotDrawnSince(std::int64_t frame);
  void SetBudget(std::size_t bytes) { budget_ = bytes; }
  // Device memory held: textures of their own plus whole atlas pages.
  std::size_t bytes() const { return bytes_ + atlas_.bytes(); }
  int rasterizations() const { return rasterizations_; }
  int atlasPages() const { return atlas_.pageCount(); }
  // Pictures held: rasters of SVG sprites and loaded PNG sprites.
  int pictureCount() const;
  void ReleaseAll();

 private:
  void Load(SpriteAsset& a);
  bool LoadBitmap(SpriteAsset& a, const std::string& bytes, const std::string& file);
  SDL_Texture* Upload(void* surface, int& w, int& h);
  void Free(SpriteAsset::Raster& r);
  Image ImageOf(const SpriteAsset::Raster& r) const;
  Image Rasterize(SpriteAsset& a, std::uint64_t key, int w, int h, int degrees, bool flipX, bool flipY,
                  std::int64_t frame);
  void DropSuperseded(std::int64_t frame);
  void MakeRoom(std::size_t bytes, std::int64_t frame);
  // Frees the rasters `evictable` accepts, least recently drawn first, until `done`.
  template <class Evictable, class Done> void EvictOldest(Evictable evictable, Done done);

  SDL_Renderer* renderer_;
  Resources* resources_;
  Log& log_;
  std::unordered_map<std::string, std::unique_ptr<SpriteAsset>, StringHash, std::equal_to<>> assets_;
  SpriteAtlas atlas_;
  std::size_t bytes_ = 0;  // textures of their own
  // The toilet game's share of the 150 MB the app may use with three games.
  std::size_t budget_ = kDefaultBudget;
  int rasterizations_ = 0;
  std::int64_t sceneFrame_ = -1, releaseAt_ = -1;
};

}  // namespace pt
