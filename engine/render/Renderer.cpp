#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/content/Resources.h"
#include "engine/object/App.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleSystem.h"

namespace pt {

namespace {

SDL_Color ToSdl(Color c) {
  auto q = [](float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

SDL_Vertex V(float x, float y, SDL_Color c, float u = 0, float v = 0) { return {{x, y}, c, {u, v}}; }

constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

int CircleSegments(float radiusDevicePx) { return std::clamp(static_cast<int>(radiusDevicePx * 0.8f), 12, 72); }

}  // namespace

Renderer::Renderer(App& app, int width, int height) : app_(app), width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    error_ = std::string("cannot create the offscreen picture: ") + SDL_GetError();
  } else {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) error_ = std::string("cannot create the software renderer: ") + SDL_GetError();
  }
  Init();
}

Renderer::Renderer(App& app, SDL_Window* window, int width, int height)
    : app_(app), width_(width), height_(height), window_(window) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  sdl_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!sdl_) sdl_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl_) error_ = std::string("cannot create a renderer for the window: ") + SDL_GetError();
  else SDL_RenderSetLogicalSize(sdl_, width, height);
  Init();
}

void Renderer::Init() {
  targetHeight_ = static_cast<float>(height_);
  if (!error_.empty()) app_.log().Error("renderer: {}", error_);
  if (!text_.ok()) app_.log().Error("text: {}", text_.error());
  if (sdl_) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  software_ = sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  sprites_ = std::make_unique<SpriteCache>(sdl_, app_.TryService<Resources>(), app_.log());
  // The default particle: a white disc whose edge fades over its outer quarter.
  const int n = 32;
  dot_.Reinitialize(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
      float d = std::sqrt(dx * dx + dy * dy);
      dot_.SetPixel(x, y, {1, 1, 1, Mathf::Clamp01((1 - d) * 4)});
    }
  dot_.Apply();
}

Renderer::~Renderer() {
  for (auto& s : shots_)
    app_.log().Warn("screenshot of frame {} ('{}') was never taken: the run ended at frame {}", s.frame, s.path,
                    app_.time().frameCount());
  sprites_.reset();
  text_.ReleaseTextures();
  for (auto& [k, u] : uploads_)
    if (u.texture) SDL_DestroyTexture(u.texture);
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

// ------------------------------------------------------------ registration

void Renderer::Add(Camera* c) {
  if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) {
    c->registerSequence = nextSequence_++;
    cameras_.push_back(c);
  }
}
void Renderer::Remove(Camera* c) { std::erase(cameras_, c); }

void Renderer::Add(Drawable* d) {
  if (d->registryIndex >= 0) return;
  d->drawSequence = nextSequence_++;
  d->registryIndex = static_cast<int>(drawables_.size());
  drawables_.push_back(d);
}

void Renderer::Remove(Drawable* d) {
  int i = d->registryIndex;
  if (i < 0 || i >= static_cast<int>(drawables_.size()) || drawables_[static_cast<std::size_t>(i)] != d) return;
  drawables_[static_cast<std::size_t>(i)] = drawables_.back();
  drawables_[static_cast<std::size_t>(i)]->registryIndex = i;
  drawables_.pop_back();
  d->registryIndex = -1;
}

void Renderer::Add(ParticleSystem* p) {
  if (std::find(particles_.begin(), particles_.end(), p) == particles_.end()) particles_.push_back(p);
}
void Renderer::Remove(ParticleSystem* p) { std::erase(particles_, p); }

void Renderer::SetSortingLayers(std::vector<std::string> names) {
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  sortingLayers_ = std::move(names);
}

int Renderer::SortingLayerIndex(std::string_view name) {
  for (std::size_t i = 0; i < sortingLayers_.size(); ++i)
    if (sortingLayers_[i] == name) return static_cast<int>(i);
  if (std::find(unknownLayersLogged_.begin(), unknownLayersLogged_.end(), name) == unknownLayersLogged_.end()) {
    unknownLayersLogged_.emplace_back(name);
    app_.log().Warn("unknown sorting layer '{}'; drawn as Default", name);
  }
  return SortingLayerIndex("Default");
}

// ------------------------------------------------------------ frame

void Renderer::OnUpdate(App&) {
  auto systems = particles_;  // a system may stop and unregister itself
  for (ParticleSystem* p : systems) p->Step();
}

void Renderer::OnRender(App& app) {
  if (!sdl_) return;
  frame_ = app.time().frameCount();
  stats_ = {};
  if (window_) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(sdl_, &sx, &sy);
    deviceScale_ = std::max(0.1f, std::min(sx, sy));
  }
  rasterizing_ = window_ || !skipUnseen_ || ShotDue(frame_);
  SDL_SetRenderTarget(sdl_, nullptr);
  clips_.clear();
  SDL_RenderSetClipRect(sdl_, nullptr);
  targetHeight_ = static_cast<float>(height_);
  if (rasterizing_) {
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
  }

  std::vector<Camera*> order = cameras_;
  std::stable_sort(order.begin(), order.end(), [](Camera* a, Camera* b) {
    return a->depth != b->depth ? a->depth < b->depth : a->registerSequence < b->registerSequence;
  });
  for (Camera* cam : order) {
    if (!cam->isActiveAndEnabled()) continue;
    DrawWorld(*cam, static_cast<float>(width_), static_cast<float>(height_), deviceScale_);
    ++stats_.cameras;
  }
  if (!debug_.empty()) {
    if (Camera* main = Camera::main(app)) {
      Rect vp = main->pixelRect();
      WorldView view = ViewOf(*main, vp, targetHeight_, deviceScale_);
      DrawDebugShapes(view);
    }
    debug_.clear();
  }
}

void Renderer::OnFrameEnd(App& app) {
  if (!sdl_) return;
  for (auto it = shots_.begin(); it != shots_.end();) {
    if (it->frame != frame_) {
      ++it;
      continue;
    }
    std::string err;
    if (CaptureTo(it->path, &err)) app.log().Info("screenshot of frame {} written to {}", frame_, it->path);
    else app.log().Error("screenshot of frame {}: {}", frame_, err);
    it = shots_.erase(it);
  }
  if (rasterizing_) SDL_RenderPresent(sdl_);
  sprites_->EndFrame(frame_);
  if (frame_ % 60 == 0) {
    text_.Sweep(frame_);
    for (auto it = uploads_.begin(); it != uploads_.end();) {
      if (it->second.token.expired()) {
        SDL_DestroyTexture(it->second.texture);
        it = uploads_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

void Renderer::OnSceneLoaded(App& app) { sprites_->SceneLoaded(app.time().frameCount()); }

WorldView Renderer::ViewOf(const Camera& cam, Rect vp, float th, float rasterScale) const {
  float u = vp.height / (2 * std::max(1e-4f, cam.orthographicSize));
  Vec2 c = cam.transform()->position().xy();
  WorldView view;
  view.worldToTarget = {u, 0, 0, -u, vp.x + vp.width / 2 - c.x * u, th - vp.y - vp.height / 2 + c.y * u};
  view.unitsToPixels = u;
  view.rasterScale = rasterScale;
  view.frame = frame_;
  float halfW = vp.width / 2 / u, halfH = cam.orthographicSize;
  view.visible = {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
  return view;
}

void Renderer::DrawWorld(const Camera& cam, float tw, float th, float rasterScale) {
  Rect r = cam.rect;
  float x0 = Mathf::Clamp01(r.x) * tw, y0 = Mathf::Clamp01(r.y) * th;
  float x1 = Mathf::Clamp01(r.x + r.width) * tw, y1 = Mathf::Clamp01(r.y + r.height) * th;
  if (x1 <= x0 || y1 <= y0) return;
  Rect vp{x0, y0, x1 - x0, y1 - y0};
  WorldView view = ViewOf(cam, vp, th, rasterScale);

  PushClip(vp);
  if (cam.clearFlags == CameraClearFlags::SolidColor && rasterizing_) {
    SDL_Color bg = ToSdl(cam.backgroundColor);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, bg.a);
    SDL_FRect fr{vp.x, th - vp.y - vp.height, vp.width, vp.height};
    SDL_RenderFillRectF(sdl_, &fr);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  }

  struct Item {
    Drawable* d;
    int layer;
    int order;
    float z;
  };
  std::vector<Item> items;
  items.reserve(drawables_.size());
  for (Drawable* d : drawables_) {
    GameObject* go = d->gameObject();
    if (!cam.cullingMask.Contains(go->layer())) continue;
    Rect b = d->WorldBounds();
    if (b.width >= 0 && (b.x > view.visible.x + view.visible.width || b.x + b.width < view.visible.x ||
                         b.y > view.visible.y + view.visible.height || b.y + b.height < view.visible.y))
      continue;
    items.push_back({d, SortingLayerIndex(d->sortingLayerName), d->sortingOrder, d->transform()->position().z});
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.d->drawSequence < b.d->drawSequence;
  });
  for (auto& it : items) it.d->Draw(*this, view);
  stats_.drawables += static_cast<int>(items.size());
  PopClip();
}

void Renderer::DrawDebugShapes(const WorldView& view) {
  float saved = targetHeight_;
  for (auto& s : debug_) {
    // Debug shapes are given in world units; turn them into screen pixels.
    Vec2 a = view.worldToTarget.Apply(s.a), b = view.worldToTarget.Apply(s.b);
    a.y = targetHeight_ - a.y;
    b.y = targetHeight_ - b.y;
    switch (s.kind) {
      case DebugShape::Line: DrawLine(a, b, s.size, s.color); break;
      case DebugShape::Circle: DrawRing(a, s.size * view.unitsToPixels, 2, s.color); break;
      case DebugShape::Disc: DrawCircle(a, s.size * view.unitsToPixels, s.color); break;
    }
  }
  targetHeight_ = saved;
}

void Renderer::DebugLine(Vec2 a, Vec2 b, Color color, float widthPixels) {
  debug_.push_back({DebugShape::Line, a, b, widthPixels, color});
}

void Renderer::DebugCircle(Vec2 center, float radius, Color color, bool filled) {
  debug_.push_back({filled ? DebugShape::Disc : DebugShape::Circle, center, center, radius, color});
}

// ------------------------------------------------------------ drawing

void Renderer::Geometry(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* indices, int indexCount) {
  if (!sdl_ || count <= 0) return;
  if (rasterizing_) SDL_RenderGeometry(sdl_, texture, v, count, indices, indexCount);
  ++stats_.geometryCalls;
  if (tap_) tap_(texture, v, count, indices, indexCount);
}

void Renderer::GeometryBatch(const SDL_Vertex* v, const int* indices, const GeometryRun* runs, int runCount) {
  for (int i = 0; i < runCount; ++i) {
    const GeometryRun& run = runs[i];
    Geometry(run.texture, v + run.firstVertex, run.vertexCount, indices + run.firstIndex, run.indexCount);
  }
}

void Renderer::DrawQuad(Rect rect, Color color, const Image* image, Rect uv) {
  Vec2 c[4] = {{rect.x, rect.y}, {rect.x + rect.width, rect.y}, {rect.x + rect.width, rect.y + rect.height},
               {rect.x, rect.y + rect.height}};
  DrawQuad(c, color, image, uv);
}

void Renderer::DrawQuad(const Vec2 corners[4], Color color, const Image* image, Rect uv) {
  SDL_Color col = ToSdl(color);
  if (col.a == 0) return;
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
  float kx = l + r > rect.width && l + r > 0 ? rect.width / (l + r) : 1;
  float ky = bt + t > rect.height && bt + t > 0 ? rect.height / (bt + t) : 1;
  l *= kx, r *= kx, bt *= ky, t *= ky;
  float xs[4] = {rect.x, rect.x + l, rect.x + rect.width - r, rect.x + rect.width};
  float ys[4] = {rect.y, rect.y + bt, rect.y + rect.height - t, rect.y + rect.height};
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
    v[static_cast<std::size_t>(i)] = V(s.position.x, Y(s.position.y), ToSdl(s.color), t.x, t.y);
  }
  Geometry(image ? image->texture : nullptr, v.data(), count, indices, indexCount);
}

void Renderer::DrawLine(Vec2 a, Vec2 b, float width, Color color) {
  Vec2 d = (b - a).Normalized();
  if (d == Vec2{}) return;
  Vec2 n{-d.y * width / 2, d.x * width / 2};
  Vec2 c[4] = {a - n, b - n, b + n, a + n};
  DrawQuad(c, color);
}

void Renderer::DrawCircle(Vec2 center, float radius, Color color) {
  if (radius <= 0) return;
  int n = CircleSegments(radius * deviceScale_);
  SDL_Color col = ToSdl(color);
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  v.push_back(V(center.x, Y(center.y), col));
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    v.push_back(V(center.x + std::cos(a) * radius, Y(center.y + std::sin(a) * radius), col));
    idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % n});
  }
  Geometry(nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void Renderer::DrawRing(Vec2 center, float radius, float width, Color color) {
  if (radius <= 0) return;
  int n = CircleSegments(radius * deviceScale_);
  SDL_Color col = ToSdl(color);
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  float ri = std::max(0.0f, radius - width / 2), ro = radius + width / 2;
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    float cs = std::cos(a), sn = std::sin(a);
    v.push_back(V(center.x + cs * ri, Y(center.y + sn * ri), col));
    v.push_back(V(center.x + cs * ro, Y(center.y + sn * ro), col));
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
  float top = style.vAlign == TextVAlign::Top      ? box.y + box.height
              : style.vAlign == TextVAlign::Middle ? box.y + box.height / 2 + layout.size.y / 2
                                                   : box.y + layout.size.y;
  DrawTextBlock(layout, style, box.x, top, std::max(0.0f, box.width), deviceScale_);
}

void Renderer::DrawTextBlock(const TextLayout& layout, const TextStyle& style, float left, float top, float width,
                             float rasterScale) {
  if (layout.lines.empty()) return;
  TextLayout device = layout;
  device.lineHeight *= rasterScale;
  const TextEngine::Block* b =
      text_.Render(sdl_, device, style.size * rasterScale, style.align, style.outline * rasterScale, frame_);
  if (!b) return;
  float bw = static_cast<float>(b->width) / rasterScale, bh = static_cast<float>(b->height) / rasterScale;
  float m = b->margin / rasterScale, textW = bw - 2 * m;
  float k = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? 0.5f : 1.0f;
  float x = left + (width - textW) * k - m;
  Rect r{x, top + m - bh, bw, bh};
  if (b->outline) {
    Image o{b->outline, b->width, b->height};
    DrawQuad(r, style.outlineColor, &o);
  }
  Image f{b->fill, b->width, b->height};
  DrawQuad(r, style.color, &f);
}

void Renderer::PushClip(Rect rect) {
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

// ------------------------------------------------------------ capture

void Renderer::RequestScreenshot(std::int64_t frame, std::string path) { shots_.push_back({frame, std::move(path)}); }

bool Renderer::ShotDue(std::int64_t frame) const {
  return std::any_of(shots_.begin(), shots_.end(), [frame](const Shot& s) { return s.frame == frame; });
}

std::shared_ptr<Texture2D> Renderer::ReadScreen() {
  if (!sdl_) return nullptr;
  auto out = std::make_shared<Texture2D>();
  if (surface_) {
    SDL_RenderFlush(sdl_);
    out->CopyFromSurface(surface_);
    return out;
  }
  float sx = 1, sy = 1;
  SDL_RenderGetScale(sdl_, &sx, &sy);
  int w = static_cast<int>(std::lround(static_cast<float>(width_) * sx));
  int h = static_cast<int>(std::lround(static_cast<float>(height_) * sy));
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  bool ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  if (ok) out->CopyFromSurface(s);
  SDL_FreeSurface(s);
  return ok ? out : nullptr;
}

bool Renderer::CaptureTo(const std::string& path, std::string* error) {
  if (surface_) {
    SDL_RenderFlush(sdl_);
    return SaveSurfacePNG(surface_, path, error);
  }
  auto t = ReadScreen();
  if (!t) {
    if (error) *error = std::string("cannot read the window's pixels: ") + SDL_GetError();
    return false;
  }
  SDL_Surface* s = t->ToSurface();
  bool ok = SaveSurfacePNG(s, path, error);
  SDL_FreeSurface(s);
  return ok;
}

bool Renderer::SaveScreenshot(const std::string& path, std::string* error) {
  if (!sdl_) {
    if (error) *error = "no renderer";
    return false;
  }
  return CaptureTo(path, error);
}

bool Renderer::RenderCameraToTexture(Camera& cam, Texture2D& out, int w, int h) {
  if (!sdl_ || w <= 0 || h <= 0 || w > 8192 || h > 8192) return false;
  SDL_Texture* target = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) return false;
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  // Asked for by name: drawn even within a frame nobody sees.
  bool savedRasterizing = rasterizing_;
  rasterizing_ = true;
  auto savedClips = std::move(clips_);
  clips_.clear();
  float savedHeight = targetHeight_;
  SDL_SetRenderTarget(sdl_, target);
  SDL_RenderSetClipRect(sdl_, nullptr);
  targetHeight_ = static_cast<float>(h);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
  SDL_RenderClear(sdl_);
  Rect savedRect = cam.rect;
  cam.rect = {0, 0, 1, 1};
  DrawWorld(cam, static_cast<float>(w), static_cast<float>(h), 1);
  cam.rect = savedRect;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = s && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  if (ok) out.CopyFromSurface(s);
  if (s) SDL_FreeSurface(s);
  SDL_SetRenderTarget(sdl_, previous);
  SDL_DestroyTexture(target);
  targetHeight_ = savedHeight;
  rasterizing_ = savedRasterizing;
  clips_ = std::move(savedClips);
  ApplyClip();
  return ok;
}

}  // namespace pt
