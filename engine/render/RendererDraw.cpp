// The drawing calls of drawables and the interface: quads, nine-slices,
// triangles, lines, circles and text in device pixels, the clip stack, and
// the pictures (sprites, textures) they draw with.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/SdlUtil.h"

namespace pt {

namespace {

SDL_Vertex V(float x, float y, SDL_Color c, float u = 0, float v = 0) { return {{x, y}, c, {u, v}}; }

constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

// Enough segments to look round at the drawn size: radius 10 gives 12 (the minimum), 50 gives 40,
// 200 gives 72 (the maximum).
int CircleSegments(float radiusDevicePx) { return std::clamp(static_cast<int>(radiusDevicePx * 0.8f), 12, 72); }

}  // namespace

// ------------------------------------------------------------ drawing

void Renderer::Geometry(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* indices, int indexCount) {
  if (!sdl_ || count <= 0) return;
  if (rasterizing_) SDL_RenderGeometry(sdl_, texture, v, count, indices, indexCount);
  ++stats_.geometryCalls;
  // The tap gets the caller's buffers, which are often locals, so it must copy whatever it keeps
  // beyond the call.
  if (tap_) tap_(texture, v, count, indices, indexCount);
}

void Renderer::GeometryBatch(const SDL_Vertex* v, const int* indices, const GeometryRun* runs, int runCount) {
  for (int i = 0; i < runCount; ++i) {
    const GeometryRun& run = runs[i];
    // Shifting the vertex pointer is what makes indices relative: index 0 of a run with
    // firstVertex 8 reads v[8].
    Geometry(run.texture, v + run.firstVertex, run.vertexCount, indices + run.firstIndex, run.indexCount);
  }
}

void Renderer::DrawQuad(Rect rect, Color color, const Image* image, Rect uv) {
  Vec2 c[4] = {{rect.x, rect.y}, {rect.x + rect.width, rect.y}, {rect.x + rect.width, rect.y + rect.height},
               {rect.x, rect.y + rect.height}};
  DrawQuad(c, color, image, uv);
}

void Renderer::DrawQuad(const Vec2 corners[4], Color color, const Image* image, Rect uv) {
  SDL_Color col = ToSdlColor(color);
  // Tested after rounding to 8 bits, so an alpha under about 0.002 also draws nothing and is not
  // counted in the statistics.
  if (col.a == 0) return;
  // Flips v, as uv has y up and textures have y down: the upper half, uv {0, 0.5, 1, 0.5}, gives
  // v0 = 0.5 at the bottom corners and v1 = 0 at the top.
  float u0 = uv.x, u1 = uv.x + uv.width, v0 = 1 - uv.y, v1 = 1 - (uv.y + uv.height);
  if (image) {  // the image's part of its texture (an atlas page holds many)
    Vec2 a = image->TexCoord(u0, v0), b = image->TexCoord(u1, v1);
    u0 = a.x, v0 = a.y, u1 = b.x, v1 = b.y;
  }
  SDL_Vertex v[4] = {V(corners[0].x, Y(corners[0].y), col, u0, v0), V(corners[1].x, Y(corners[1].y), col, u1, v0),
                     V(corners[2].x, Y(corners[2].y), col, u1, v1), V(corners[3].x, Y(corners[3].y), col, u0, v1)};
  Geometry(image ? image->texture : nullptr, v, 4, kQuad, 6);
}

void Renderer::DrawNineSlice(Rect rect, const Image& image, Vec2 natural, NineSlice b, Color color,
                             float borderScale) {
  if (!image || natural.x <= 0 || natural.y <= 0) return;
  // Screen sizes of the borders, shrunk together when the rectangle is too small.
  float l = b.left * borderScale, r = b.right * borderScale, bt = b.bottom * borderScale, t = b.top * borderScale;
  // With borders of 30 + 30 in a width of 40, kx is 2/3 and each side becomes 20, leaving no
  // middle; the sum > 0 test keeps the division valid.
  float kx = l + r > rect.width && l + r > 0 ? rect.width / (l + r) : 1;
  float ky = bt + t > rect.height && bt + t > 0 ? rect.height / (bt + t) : 1;
  l *= kx, r *= kx, bt *= ky, t *= ky;
  float xs[4] = {rect.x, rect.x + l, rect.x + rect.width - r, rect.x + rect.width};
  float ys[4] = {rect.y, rect.y + bt, rect.y + rect.height - t, rect.y + rect.height};
  // Texture cuts use the unscaled borders, so a shrunk or enlarged border still shows its whole
  // part of the picture.
  float us[4] = {0, b.left / natural.x, 1 - b.right / natural.x, 1};
  float vs[4] = {0, b.bottom / natural.y, 1 - b.top / natural.y, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      DrawQuad(Rect{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, color, &image,
               Rect{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]});
    }
}

void Renderer::DrawTriangles(const Vertex* vertices, int count, const int* indices, int indexCount,
                             const Image* image) {
  if (count <= 0) return;
  std::vector<SDL_Vertex> v(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const Vertex& s = vertices[i];
    Vec2 t = image ? image->TexCoord(s.uv.x, 1 - s.uv.y) : Vec2{s.uv.x, 1 - s.uv.y};
    v[static_cast<std::size_t>(i)] = V(s.position.x, Y(s.position.y), ToSdlColor(s.color), t.x, t.y);
  }
  Geometry(image ? image->texture : nullptr, v.data(), count, indices, indexCount);
}

void Renderer::DrawLine(Vec2 a, Vec2 b, float width, Color color) {
  Vec2 d = (b - a).Normalized();
  // Coinciding ends have no direction to build a width from, so nothing is drawn.
  if (d == Vec2{}) return;
  // Half the width, at right angles to the line: from (0, 0) to (10, 0) with width 4, n is (0, 2)
  // and the quad spans y -2 to 2.
  Vec2 n{-d.y * width / 2, d.x * width / 2};
  Vec2 c[4] = {a - n, b - n, b + n, a + n};
  DrawQuad(c, color);
}

void Renderer::DrawCircle(Vec2 center, float radius, Color color) {
  if (radius <= 0) return;
  int n = CircleSegments(radius * deviceScale_);
  SDL_Color col = ToSdlColor(color);
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  v.push_back(V(center.x, Y(center.y), col));
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    v.push_back(V(center.x + std::cos(a) * radius, Y(center.y + std::sin(a) * radius), col));
    // Vertex 0 is the center; the modulo joins the last rim vertex back to vertex 1.
    idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % n});
  }
  Geometry(nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void Renderer::DrawRing(Vec2 center, float radius, float width, Color color) {
  if (radius <= 0) return;
  int n = CircleSegments(radius * deviceScale_);
  SDL_Color col = ToSdlColor(color);
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  // The band straddles the radius: 20 with width 4 covers 18 to 22. A width above twice the radius
  // fills the center.
  float ri = std::max(0.0f, radius - width / 2), ro = radius + width / 2;
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    float cs = std::cos(a), sn = std::sin(a);
    v.push_back(V(center.x + cs * ri, Y(center.y + sn * ri), col));
    v.push_back(V(center.x + cs * ro, Y(center.y + sn * ro), col));
    // Even vertices are inner, odd ones outer; with n = 12 the last step joins 22 and 23 to 0 and
    // 1.
    int i0 = 2 * i, i1 = 2 * ((i + 1) % n);
    idx.insert(idx.end(), {i0, i0 + 1, i1 + 1, i0, i1 + 1, i1});
  }
  Geometry(nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

TextLayout Renderer::MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
  return text_.Layout(text, style.size, maxWidth, style.lineSpacing);
}

void Renderer::DrawText(std::string_view text, Rect box, const TextStyle& style) {
  if (text.empty() || style.size <= 0) return;
  TextLayout layout = text_.Layout(text, style.size, box.width > 0 ? box.width : 0, style.lineSpacing);
  // `top` is the y of the text's upper edge: text 40 high centered in a box 100 high starts at
  // box.y + 70 and ends at box.y + 30.
  float top = style.vAlign == TextVAlign::Top      ? box.y + box.height
              : style.vAlign == TextVAlign::Middle ? box.y + box.height / 2 + layout.size.y / 2
                                                   : box.y + layout.size.y;
  DrawTextBlock(layout, style, box.x, top, std::max(0.0f, box.width), deviceScale_);
}

void Renderer::DrawTextBlock(const TextLayout& layout, const TextStyle& style, float left, float top, float width,
                             float rasterScale) {
  if (layout.lines.empty()) return;
  TextLayout device = layout;
  // Size, line height and outline are scaled together so the block is rasterized in device pixels;
  // the results are divided back below.
  device.lineHeight *= rasterScale;
  const TextEngine::Block* b =
      text_.Render(sdl_, device, style.size * rasterScale, style.align, style.outline * rasterScale, frame_);
  if (!b) return;
  float bw = static_cast<float>(b->width) / rasterScale, bh = static_cast<float>(b->height) / rasterScale;
  float m = b->margin / rasterScale, textW = bw - 2 * m;
  float k = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? 0.5f : 1.0f;
  // Aligns the text without its margin, then steps back by it: for centered text 80 wide in 200
  // with margin 4, x is left + 56.
  float x = left + (width - textW) * k - m;
  Rect r{x, top + m - bh, bw, bh};
  // The outline goes first so the fill covers its inner part.
  if (b->outline) {
    Image o{b->outline, b->width, b->height};
    DrawQuad(r, style.outlineColor, &o);
  }
  Image f{b->fill, b->width, b->height};
  DrawQuad(r, style.color, &f);
}

void Renderer::PushClip(Rect rect) {
  // Each entry is already cut by those below it, so the last one alone is the clip in force;
  // disjoint rectangles give an empty one.
  if (!clips_.empty()) {
    const Rect& p = clips_.back();
    float x0 = std::max(rect.x, p.x), y0 = std::max(rect.y, p.y);
    float x1 = std::min(rect.x + rect.width, p.x + p.width), y1 = std::min(rect.y + rect.height, p.y + p.height);
    rect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  clips_.push_back(rect);
  ApplyClip();
}

void Renderer::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void Renderer::ApplyClip() {
  if (!sdl_) return;
  if (clips_.empty()) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    return;
  }
  const Rect& c = clips_.back();
  // Rounds outward so partly covered pixels stay visible; the flip makes the upper edge the
  // smaller y. At height 960, a clip from y 100.5 to 300.5 gives y0 = 659 and y1 = 860.
  int x0 = static_cast<int>(std::floor(c.x)), x1 = static_cast<int>(std::ceil(c.x + c.width));
  int y0 = static_cast<int>(std::floor(Y(c.y + c.height))), y1 = static_cast<int>(std::ceil(Y(c.y)));
  // An empty SDL clip rectangle would mean "no clipping"; keep one outside instead.
  SDL_Rect r = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(sdl_, &r);
}

// ------------------------------------------------------------ pictures

Image Renderer::SpriteImage(std::string_view spritePath, Vec2 size) {
  SpriteAsset* a = sprites_->Get(spritePath);
  if (!a->valid) return {};
  // Only a size with neither side positive means natural size; {100, 0} is passed on as it is.
  if (size.x <= 0 && size.y <= 0) size = a->size;
  return sprites_->Picture(*a, size.x * deviceScale_, size.y * deviceScale_, frame_);
}

Vec2 Renderer::SpriteSize(std::string_view spritePath) {
  SpriteAsset* a = sprites_->Get(spritePath);
  return a->valid ? a->size : Vec2{};
}

Image Renderer::TextureImage(const Texture2D& t) {
  if (!sdl_ || t.width() <= 0 || t.height() <= 0) return {};
  Uploaded& u = uploads_[&t];
  // The map is keyed by address, which a new Texture2D may reuse after an old one dies; the two
  // owner_before tests together tell whether both tokens share an owner. A new size also needs a
  // new SDL texture.
  if (u.token.expired() || u.token.owner_before(t.lifeToken()) || t.lifeToken().owner_before(u.token) ||
      u.width != t.width() || u.height != t.height()) {
    if (u.texture) SDL_DestroyTexture(u.texture);
    u = {};
    u.token = t.lifeToken();
    u.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
    if (!u.texture) return {};
    SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
    u.width = t.width();
    u.height = t.height();
  }
  if (u.version != t.version()) {
    SDL_Surface* s = t.ToSurface();
    if (s) {
      SDL_UpdateTexture(u.texture, nullptr, s->pixels, s->pitch);
      SDL_FreeSurface(s);
    }
    u.version = t.version();
  }
  return {u.texture, u.width, u.height};
}

}  // namespace pt
