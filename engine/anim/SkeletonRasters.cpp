/*
 * Turns one SVG part into a trimmed texture and keeps it for reuse. Get looks the key up first; on
 * a miss it has PartRasterSvg wrap the sprite's markup in a transform, lets SDL_image rasterize
 * that document, crops the result and uploads it. The byte total grows with each stored raster and
 * shrinks in Trim, which runs after each insertion. An empty picture from Get means the caller has
 * to draw the part some other way this time.
 */
#include "engine/anim/SkeletonRasters.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/render/SpriteCache.h"

namespace pt {

// Both viewBox sides must be nonzero, since the scales divide by them.
std::string PartRasterSvg(const SpriteAsset& a, const PartRasterKey& key, int& boxW, int& boxH) {
  const Rect& vb = a.root.viewBox;
  float w = static_cast<float>(key.widthQ) / 4, h = static_cast<float>(key.heightQ) / 4;
  float rad = static_cast<float>(key.degrees) * kDeg2Rad, c = std::cos(rad), s = std::sin(rad);
  float bw = std::fabs(c) * w + std::fabs(s) * h, bh = std::fabs(s) * w + std::fabs(c) * h;
  // The small slack absorbs float error in sine and cosine: a 100 x 50 part turned 90 degrees may
  // compute as 50.000004 wide, and must give a box of 50, not 51.
  boxW = std::clamp(static_cast<int>(std::ceil(bw - 1e-3f)), 1, 4096);
  boxH = std::clamp(static_cast<int>(std::ceil(bh - 1e-3f)), 1, 4096);
  // SVG user space (y down) -> the part's own pixels about its centre
  // (mirrored along x) -> turned counter-clockwise on screen -> the box.
  float mx = key.mirrored ? -1.0f : 1.0f;
  // The offset puts the viewBox centre at 0: its left edge lands on -w/2, or on +w/2 when
  // mirrored.
  float kx = mx * w / vb.width, x0 = -mx * w * (vb.x / vb.width + 0.5f);
  float ky = h / vb.height, y0 = -h * (vb.y / vb.height + 0.5f);
  // SVG order: x' = ma*x + mc*y + me and y' = mb*x + md*y + mf. With y down, the minus on s makes
  // the turn counter-clockwise.
  float ma = c * kx, mb = -s * kx, mc = s * ky, md = c * ky;
  float me = c * x0 + s * y0 + static_cast<float>(boxW) / 2, mf = -s * x0 + c * y0 + static_cast<float>(boxH) / 2;
  std::string out = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" viewBox=\"0 0 {} {}\">"
      "<g transform=\"matrix({} {} {} {} {} {})\">",
      boxW, boxH, boxW, boxH, ma, mb, mc, md, me, mf);
  out.append(std::string_view(a.svg).substr(a.root.bodyBegin, a.root.bodyEnd - a.root.bodyBegin));
  out.append("</g></svg>");
  return out;
}

std::size_t SkeletonRasters::KeyHash::operator()(const PartRasterKey& k) const {
  std::size_t h = std::hash<const void*>{}(k.asset);
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  // Degrees up to 359 fit in nine bits, so the mirror flag takes bit 9: 90 mirrored gives 90 + 512
  // = 602.
  mix(static_cast<std::size_t>(k.degrees) | static_cast<std::size_t>(k.mirrored) << 9);
  mix(static_cast<std::size_t>(k.widthQ) << 20 ^ static_cast<std::size_t>(k.heightQ));
  return h;
}

SkeletonRasters::~SkeletonRasters() { ReleaseAll(); }

void SkeletonRasters::ReleaseAll() {
  for (auto& [k, r] : rasters_)
    if (r.picture.image.texture) SDL_DestroyTexture(r.picture.image.texture);
  rasters_.clear();
  bytes_ = 0;
}

SkeletonRasters::Picture SkeletonRasters::Get(SDL_Renderer* renderer, SpriteAsset& asset, const PartRasterKey& key,
                                              std::int64_t frame) {
  if (!enabled_ || !renderer || !asset.valid || !asset.vector || asset.root.bodyEnd == 0) return {};
  if (renderer != renderer_) {
    // A texture can only be used with the renderer that created it.
    ReleaseAll();
    renderer_ = renderer;
  }
  if (auto it = rasters_.find(key); it != rasters_.end()) {
    it->second.lastUsed = frame;
    return it->second.picture;
  }
  if (frame != capFrame_) capFrame_ = frame, madeThisFrame_ = 0;
  if (madeThisFrame_ >= perFrameCap) return {};
  // Counted before the work, so a failed attempt uses up the cap too; cache hits returned earlier
  // and cost nothing.
  ++madeThisFrame_;
  Raster r;
  std::string doc = PartRasterSvg(asset, key, r.picture.boxW, r.picture.boxH);
  // The stream reads doc's memory without copying it, so doc must outlive the load.
  SDL_RWops* rw = SDL_RWFromConstMem(doc.data(), static_cast<int>(doc.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, r.picture.boxW, r.picture.boxH);
  SDL_RWclose(rw);
  ++rasterizations_;
  if (!surface) return {};
  // Keep only the rectangle with visible pixels: a turned part leaves its
  // box's corners empty, and empty pixels cost a copy too.
  int x0 = surface->w, y0 = surface->h, x1 = 0, y1 = 0;
  if (surface->format->BytesPerPixel == 4 && surface->format->Amask) {
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = static_cast<const Uint32*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * (surface->pitch / 4);
      for (int x = 0; x < surface->w; ++x)
        if (row[x] & surface->format->Amask) x0 = std::min(x0, x), x1 = std::max(x1, x + 1), y0 = std::min(y0, y), y1 = y + 1;
    }
    SDL_UnlockSurface(surface);
  } else {
    x0 = 0, y0 = 0, x1 = surface->w, y1 = surface->h;
  }
  if (x1 <= x0 || y1 <= y0) x0 = 0, y0 = 0, x1 = 1, y1 = 1;  // nothing visible: one empty pixel
  SDL_Rect keep{x0, y0, x1 - x0, y1 - y0};
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, keep.w, keep.h, 32, surface->format->format);
  if (part) {
    // Copies colour and alpha unchanged; blending onto the transparent target would darken soft
    // edges.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface, &keep, part, nullptr);
    r.picture.image.texture = SDL_CreateTextureFromSurface(renderer, part);
    SDL_FreeSurface(part);
  }
  SDL_FreeSurface(surface);
  if (!r.picture.image.texture) return {};
  SDL_SetTextureBlendMode(r.picture.image.texture, SDL_BLENDMODE_BLEND);
  r.picture.image.width = keep.w;
  r.picture.image.height = keep.h;
  r.picture.offsetX = keep.x;
  r.picture.offsetY = keep.y;
  r.lastUsed = frame;
  bytes_ += static_cast<std::size_t>(keep.w) * static_cast<std::size_t>(keep.h) * 4;
  rasters_[key] = r;
  // The new raster carries this frame's number, so Trim cannot evict it.
  Trim(frame);
  return r.picture;
}

void SkeletonRasters::Trim(std::int64_t frame) {
  if (bytes_ <= budget_) return;
  // Down to three quarters of the budget in one sweep, least recently drawn
  // first; never a raster drawn this frame (its texture is already queued).
  std::vector<std::pair<std::int64_t, PartRasterKey>> old;
  for (auto& [k, r] : rasters_)
    if (r.lastUsed < frame) old.emplace_back(r.lastUsed, k);
  // Compares the frames alone, because PartRasterKey defines no ordering.
  std::sort(old.begin(), old.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (auto& [used, k] : old) {
    // With a 32 MiB budget the sweep stops at 24 MiB, leaving room before the next one; it may end
    // higher when the rest was drawn this frame.
    if (bytes_ <= budget_ / 4 * 3) break;
    auto it = rasters_.find(k);
    const Image& img = it->second.picture.image;
    bytes_ -= static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4;
    SDL_DestroyTexture(img.texture);
    rasters_.erase(it);
  }
}

}  // namespace pt
