#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/object/App.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlUtil.h"

namespace pt {

SpriteAsset* SpriteRenderer::Asset() const {
  if (sprite.path.empty()) return nullptr;
  if (asset_ && assetPath_ == sprite.path) return asset_;
  auto* r = app().TryService<Renderer>();
  if (!r) return nullptr;
  asset_ = r->sprites().Get(sprite.path);
  assetPath_ = sprite.path;
  return asset_;
}

Vec2 SpriteRenderer::size() const {
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  if (texture) return Vec2{static_cast<float>(texture->width()), static_cast<float>(texture->height())} / ppu;
  SpriteAsset* a = Asset();
  return a && a->valid ? a->size / ppu : Vec2{};
}

Rect SpriteRenderer::WorldBounds() const {
  Vec2 s = size();
  Affine2 m = transform()->localToWorldMatrix();
  float x0 = -pivot.x * s.x, y0 = -pivot.y * s.y;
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
  if (!texture && r.softwareRenderer() && DrawUpright(r, view, m, s)) return;
  Image img;
  if (texture) {
    img = r.TextureImage(*texture);
  } else {
    SpriteAsset* a = Asset();
    if (!a || !a->valid) return;
    float pw = m.ApplyVector({s.x, 0}).Length() * view.rasterScale;
    float ph = m.ApplyVector({0, s.y}).Length() * view.rasterScale;
    img = r.sprites().Picture(*a, pw, ph, view.frame);
  }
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
