#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/object/App.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlUtil.h"

namespace pt {

SpriteAsset* SpriteRenderer::Asset() const {
  if (sprite.path.empty()) return nullptr;
  // The lookup result, even a null one, is kept until the path changes; a missing Renderer is not
  // remembered, so the next call tries again.
  if (asset_ && assetPath_ == sprite.path) return asset_;
  auto* r = app().TryService<Renderer>();
  if (!r) return nullptr;
  asset_ = r->sprites().Get(sprite.path);
  assetPath_ = sprite.path;
  return asset_;
}

Vec2 SpriteRenderer::naturalPixels() const {
  if (texture) return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  SpriteAsset* a = Asset();
  return a && a->valid ? a->size : Vec2{};
}

Vec2 SpriteRenderer::size() const {
  if (drawMode != SpriteDrawMode::Simple) return {std::max(0.0f, drawSize.x), std::max(0.0f, drawSize.y)};
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return naturalPixels() / ppu;
}

NineSlice SpriteRenderer::BorderPixels() const {
  Vec2 natural = naturalPixels();
  if (border.set) return border.InPixels(natural);
  // A run-time texture has no file beside it.
  if (!texture && !sprite.empty())
    if (auto b = SidecarBorder(app(), sprite.path)) return b->InPixels(natural);
  return {};
}

std::vector<SliceQuad> SpriteRenderer::Slices() const {
  Vec2 s = size();
  SliceInput in;
  in.rect = {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
  in.pixels = naturalPixels();
  in.border = BorderPixels();
  in.unitsPerPixel = 1 / (pixelsPerUnit > 0 ? pixelsPerUnit : 100);
  in.mode = drawMode;
  return SliceLayout(in);
}

Rect SpriteRenderer::WorldBounds() const {
  Vec2 s = size();
  Affine2 m = transform()->localToWorldMatrix();
  float x0 = -pivot.x * s.x, y0 = -pivot.y * s.y;
  // All four corners are needed because a turn moves the extremes: a 2 x 1 sprite turned 90
  // degrees has bounds of 1 x 2.
  Vec2 c[4] = {m.Apply({x0, y0}), m.Apply({x0 + s.x, y0}), m.Apply({x0 + s.x, y0 + s.y}), m.Apply({x0, y0 + s.y})};
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (auto& p : c) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::Draw(Renderer& r, const WorldView& view) {
  SDL_Color col = ToSdlColor(color);
  if (col.a == 0) return;
  Vec2 s = size();
  if (s.x <= 0 || s.y <= 0) return;
  Affine2 m = view.worldToTarget * transform()->localToWorldMatrix();
  if (drawMode != SpriteDrawMode::Simple) {
    DrawSlices(r, view, m);
    return;
  }
  if (!texture && r.softwareRenderer() && DrawUpright(r, view, m, s)) return;
  Image img = PictureAt(r, view, m, s);
  if (!img) return;
  float x0 = -pivot.x * s.x, y0 = -pivot.y * s.y;
  float u0 = flipX ? 1.0f : 0.0f, u1 = 1 - u0, vTop = flipY ? 1.0f : 0.0f, vBottom = 1 - vTop;
  SDL_Vertex v[4] = {SdlVertex(m.Apply({x0, y0}), col, img, u0, vBottom),
                     SdlVertex(m.Apply({x0 + s.x, y0}), col, img, u1, vBottom),
                     SdlVertex(m.Apply({x0 + s.x, y0 + s.y}), col, img, u1, vTop),
                     SdlVertex(m.Apply({x0, y0 + s.y}), col, img, u0, vTop)};
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  r.Geometry(img.texture, v, 4, kQuad, 6);
}

Image SpriteRenderer::PictureAt(Renderer& r, const WorldView& view, const Affine2& m, Vec2 drawn) {
  if (texture) return r.TextureImage(*texture);
  SpriteAsset* a = Asset();
  if (!a || !a->valid) return {};
  float pw = m.ApplyVector({drawn.x, 0}).Length() * view.rasterScale;
  float ph = m.ApplyVector({0, drawn.y}).Length() * view.rasterScale;
  return r.sprites().Picture(*a, pw, ph, view.frame);
}

void SpriteRenderer::DrawSlices(Renderer& r, const WorldView& view, const Affine2& m) {
  std::vector<SliceQuad> quads = Slices();
  if (quads.empty()) return;
  // Rasterized at the size the whole sprite has at this scale, so the
  // corners, which keep that size, are drawn pixel for pixel.
  SpriteAsset* a = texture ? nullptr : Asset();
  Vec2 natural = a ? a->size / (pixelsPerUnit > 0 ? pixelsPerUnit : 100) : Vec2{};
  Image img = PictureAt(r, view, m, natural);
  if (!img) return;
  SDL_Color col = ToSdlColor(color);
  // Flipping mirrors the layout about the drawn rectangle's centre.
  Vec2 s = size();
  float cx = (0.5f - pivot.x) * s.x, cy = (0.5f - pivot.y) * s.y;
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  v.reserve(quads.size() * 4);
  idx.reserve(quads.size() * 6);
  for (const SliceQuad& q : quads) {
    float x0 = q.rect.x, x1 = q.rect.x + q.rect.width, y0 = q.rect.y, y1 = q.rect.y + q.rect.height;
    Rect uv = SampledUV(q, img.width, img.height);
    float u0 = uv.x, u1 = uv.x + uv.width;
    float vBottom = 1 - uv.y, vTop = 1 - (uv.y + uv.height);
    // Mirrored pieces keep their corners in order (the picture's coordinates
    // swap instead), so neighbours share edges the same way and leave no seams.
    if (flipX) x0 = 2 * cx - x0, x1 = 2 * cx - x1, std::swap(x0, x1), std::swap(u0, u1);
    if (flipY) y0 = 2 * cy - y0, y1 = 2 * cy - y1, std::swap(y0, y1), std::swap(vBottom, vTop);
    int base = static_cast<int>(v.size());
    v.push_back(SdlVertex(m.Apply({x0, y0}), col, img, u0, vBottom));
    v.push_back(SdlVertex(m.Apply({x1, y0}), col, img, u1, vBottom));
    v.push_back(SdlVertex(m.Apply({x1, y1}), col, img, u1, vTop));
    v.push_back(SdlVertex(m.Apply({x0, y1}), col, img, u0, vTop));
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  r.Geometry(img.texture, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

bool SpriteRenderer::DrawUpright(Renderer& r, const WorldView& view, const Affine2& m, Vec2 s) {
  SpriteAsset* a = Asset();
  if (!a || !a->valid || !a->vector) return false;
  Vec2 axisX{m.a, m.b}, axisY{m.c, m.d};
  float lx = axisX.Length(), ly = axisY.Length();
  if (lx < 1e-6f || ly < 1e-6f) return true;
  // Only turns, mirrors and uniform scales keep a picture a turned rectangle.
  if (std::fabs(Vec2::Dot(axisX, axisY)) > 1e-3f * lx * ly || std::fabs(lx - ly) > 1e-3f * std::max(lx, ly)) return false;
  // The target's y points down, so an unmirrored pose has a negative determinant.
  bool mirrored = m.a * m.d - m.b * m.c > 0;
  Vec2 x = mirrored ? -axisX : axisX;
  int degrees = static_cast<int>(std::lround(std::atan2(-x.y, x.x) * kRad2Deg));
  degrees = ((degrees % 360) + 360) % 360;
  float w = lx * s.x, h = ly * s.y;
  float rad = static_cast<float>(degrees) * kDeg2Rad, cs = std::fabs(std::cos(rad)), sn = std::fabs(std::sin(rad));
  float bw = cs * w + sn * h, bh = sn * w + cs * h;
  Vec2 c = m.Apply({(0.5f - pivot.x) * s.x, (0.5f - pivot.y) * s.y});
  float k = view.rasterScale;
  int boxW = std::max(1, static_cast<int>(std::lround(bw * k))), boxH = std::max(1, static_cast<int>(std::lround(bh * k)));
  // A sprite drawn as it was last frame gets a raster of exactly its size,
  // copied pixel for pixel; one that is growing or shrinking uses the size
  // steps until it settles, and one that is turning is drawn as turned
  // triangles, so neither is rasterized every frame.
  bool first = drawnW_ < 0, turning = !first && drawnDegrees_ != degrees;
  bool settled = first || (drawnW_ == boxW && drawnH_ == boxH && !turning);
  drawnW_ = boxW, drawnH_ = boxH, drawnDegrees_ = degrees;
  if (turning) return false;
  bool fx = flipX != mirrored;
  Image img = settled ? r.sprites().ExactPicture(*a, boxW, boxH, view.frame, degrees, fx, flipY)
                      : r.sprites().Picture(*a, w * k, h * k, view.frame, degrees, fx, flipY);
  if (!img) return true;
  float x0, y0, x1, y1;
  if (settled) {
    // Whole device pixels, so the copy is not resampled.
    x0 = std::round(c.x * k - static_cast<float>(img.width) / 2) / k;
    y0 = std::round(c.y * k - static_cast<float>(img.height) / 2) / k;
    x1 = x0 + static_cast<float>(img.width) / k;
    y1 = y0 + static_cast<float>(img.height) / k;
  } else {
    x0 = c.x - bw / 2, y0 = c.y - bh / 2, x1 = c.x + bw / 2, y1 = c.y + bh / 2;
  }
  SDL_Color col = ToSdlColor(color);
  SDL_Vertex v[4] = {SdlVertex({x0, y0}, col, img, 0, 0), SdlVertex({x1, y0}, col, img, 1, 0),
                     SdlVertex({x1, y1}, col, img, 1, 1), SdlVertex({x0, y1}, col, img, 0, 1)};
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  r.Geometry(img.texture, v, 4, kQuad, 6);
  return true;
}

}  // namespace pt
