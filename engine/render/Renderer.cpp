// The renderer's frame: its cameras, drawables and particle systems, the
// world pass of each camera in sorting order, and the debug shapes over it.
// The drawing calls drawables make are in RendererDraw.cpp; screenshots and
// drawing into textures in RendererCapture.cpp.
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
#include "engine/render/SdlUtil.h"

namespace pt {

Renderer::Renderer(App& app, int width, int height) : app_(app), width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    // A failure is only recorded here; Init still runs and logs it. sdl_ then stays null, which
    // makes OnRender and OnFrameEnd return at once.
    error_ = std::string("cannot create the offscreen picture: ") + SDL_GetError();
  } else {
    // SDL reads this hint when a texture is created, so it must be set before the first one is
    // made.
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
  // With a logical size set, drawing uses width by height coordinates whatever the window's real
  // size, and SDL scales the result.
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
  // Asks SDL what it really created, since the window constructor may have fallen back to
  // software.
  software_ = sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  sprites_ = std::make_unique<SpriteCache>(sdl_, app_.TryService<Resources>(), app_.log());
  // The default particle: a white disc whose edge fades over its outer quarter.
  const int n = 32;
  dot_.Reinitialize(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Maps pixel centres to the range -1 to 1: x = 0 gives -0.96875 and x = 31 gives 0.96875.
      // Alpha is then full up to a distance of 0.75, 0.5 at 0.875 and zero from 1 outwards.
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
  // Textures belong to the SDL renderer, so the caches give theirs up before it is destroyed. The
  // surface goes last because the software renderer draws into it.
  sprites_.reset();
  text_.ReleaseTextures();
  for (auto& [k, u] : uploads_)
    if (u.texture) SDL_DestroyTexture(u.texture);
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

// ------------------------------------------------------------ registration

void Renderer::Add(Camera* c) {
  // Adding a registered camera again changes nothing. One that was removed and comes back gets a
  // new number, so it draws after cameras of equal depth.
  if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) {
    c->registerSequence = nextSequence_++;
    cameras_.push_back(c);
  }
}
void Renderer::Remove(Camera* c) { std::erase(cameras_, c); }

void Renderer::Add(Drawable* d) {
  // registryIndex is both the drawable's place in drawables_ and the mark that it is registered; a
  // negative value means it is not.
  if (d->registryIndex >= 0) return;
  d->drawSequence = nextSequence_++;
  d->registryIndex = static_cast<int>(drawables_.size());
  drawables_.push_back(d);
}

void Renderer::Remove(Drawable* d) {
  int i = d->registryIndex;
  if (i < 0 || i >= static_cast<int>(drawables_.size()) || drawables_[static_cast<std::size_t>(i)] != d) return;
  // The last entry fills the gap, so removal takes constant time but scrambles the list; DrawWorld
  // restores the order through drawSequence. If d is itself the last entry, its index is set to i
  // here, so the reset to -1 has to come afterwards.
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
  // SortingLayerIndex answers unknown names by looking up "Default" through itself, so the list
  // must contain that name or the lookup would not end.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  sortingLayers_ = std::move(names);
}

int Renderer::SortingLayerIndex(std::string_view name) {
  for (std::size_t i = 0; i < sortingLayers_.size(); ++i)
    if (sortingLayers_[i] == name) return static_cast<int>(i);
  // Each unknown name is remembered, so it is logged once and not on every frame that uses it.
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
    // The smaller scale of the two axes becomes the raster scale handed to the views, with a floor
    // of 0.1.
    deviceScale_ = std::max(0.1f, std::min(sx, sy));
  }
  // An offscreen frame that no screenshot needs can skip its pixels when skipUnseen_ is set. The
  // cameras are still walked and the statistics still counted.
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
  // Lower depths draw first, so cameras of higher depth paint over them. Equal depths follow
  // registration order.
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
    // The queue is emptied even when there is no main camera, so shapes do not pile up.
    debug_.clear();
  }
}

// Relies on OnRender having set frame_ and rasterizing_ for this frame. Captures come before the
// present, since SDL does not guarantee the picture's contents after it.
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
      // An expired token means that what it tracked is gone, so the uploaded texture has no more
      // use. This is checked only every 60 frames.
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
  // Pixels per world unit: a viewport 600 high with orthographicSize 5 gives 60. The floor avoids
  // dividing by zero.
  float u = vp.height / (2 * std::max(1e-4f, cam.orthographicSize));
  Vec2 c = cam.transform()->position().xy();
  WorldView view;
  // Viewports measure y up from the bottom, but the target's y runs down, hence the -u and the
  // subtraction from th. For an 800 by 600 viewport filling the target and a camera at the origin,
  // (0, 0) lands on (400, 300) and (0, 5) on the top edge.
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
  // The camera's rect is in fractions of the target, and parts outside it are cut off: x 0.5 with
  // width 1 becomes the right half. The view is built from the cut rectangle, and an empty one
  // draws nothing.
  float x0 = Mathf::Clamp01(r.x) * tw, y0 = Mathf::Clamp01(r.y) * th;
  float x1 = Mathf::Clamp01(r.x + r.width) * tw, y1 = Mathf::Clamp01(r.y + r.height) * th;
  if (x1 <= x0 || y1 <= y0) return;
  Rect vp{x0, y0, x1 - x0, y1 - y0};
  WorldView view = ViewOf(cam, vp, th, rasterScale);

  PushClip(vp);
  if (cam.clearFlags == CameraClearFlags::SolidColor && rasterizing_) {
    SDL_Color bg = ToSdlColor(cam.backgroundColor);
    // Blending is off so that the background replaces what is there, alpha included. It must be
    // switched back on for the drawing that follows.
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
    // A negative width marks bounds that are not to be culled. Bounds that only touch the edge of
    // the view are kept.
    if (b.width >= 0 && (b.x > view.visible.x + view.visible.width || b.x + b.width < view.visible.x ||
                         b.y > view.visible.y + view.visible.height || b.y + b.height < view.visible.y))
      continue;
    // The sort keys are gathered once per drawable, so the layer name is not searched for in every
    // comparison.
    items.push_back({d, SortingLayerIndex(d->sortingLayerName), d->sortingOrder, d->transform()->position().z});
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    // Larger z draws first, so smaller z ends up in front. The unique drawSequence settles the
    // remaining ties, which keeps the order steady between frames although std::sort is not
    // stable.
    if (a.z != b.z) return a.z > b.z;
    return a.d->drawSequence < b.d->drawSequence;
  });
  for (auto& it : items) it.d->Draw(*this, view);
  // Counts what passed culling, summed over cameras: a drawable seen by two cameras counts twice.
  stats_.drawables += static_cast<int>(items.size());
  PopClip();
}

void Renderer::DrawDebugShapes(const WorldView& view) {
  float saved = targetHeight_;
  for (auto& s : debug_) {
    // Debug shapes are given in world units; turn them into screen pixels.
    Vec2 a = view.worldToTarget.Apply(s.a), b = view.worldToTarget.Apply(s.b);
    // worldToTarget yields y down, so this flips it to y measured up from the bottom for the
    // drawing calls below.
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

// Queued shapes are drawn over the cameras' output by the next OnRender and then dropped, so a
// lasting line must be queued every frame.
void Renderer::DebugLine(Vec2 a, Vec2 b, Color color, float widthPixels) {
  debug_.push_back({DebugShape::Line, a, b, widthPixels, color});
}

void Renderer::DebugCircle(Vec2 center, float radius, Color color, bool filled) {
  // For circles the size field holds a radius in world units, scaled when drawn, whereas for lines
  // it holds a width in pixels.
  debug_.push_back({filled ? DebugShape::Disc : DebugShape::Circle, center, center, radius, color});
}
}  // namespace pt
