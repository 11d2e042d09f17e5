// Capture: screenshots of a frame (asked for ahead, written when it is
// drawn), reading the screen back, and drawing one camera into a texture.
#include <SDL.h>

#include "engine/object/App.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace pt {

// Only queues the request; several for one frame stay separate entries, and ShotDue matches the
// frame number exactly.
void Renderer::RequestScreenshot(std::int64_t frame, std::string path) { shots_.push_back({frame, std::move(path)}); }

bool Renderer::ShotDue(std::int64_t frame) const {
  return std::any_of(shots_.begin(), shots_.end(), [frame](const Shot& s) { return s.frame == frame; });
}

std::shared_ptr<Texture2D> Renderer::ReadScreen() {
  if (!sdl_) return nullptr;
  auto out = std::make_shared<Texture2D>();
  if (surface_) {
    // SDL batches draw commands, so without the flush the surface could lack the latest ones.
    SDL_RenderFlush(sdl_);
    out->CopyFromSurface(surface_);
    return out;
  }
  // Device pixels: a 540 x 960 screen at scale 1.5 is read as 810 x 1440.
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

// Needs a non-null sdl_, which SaveScreenshot checks first; offscreen it skips the copy that
// ReadScreen makes.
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
  // Every failure path leaves `out` untouched, since it is filled only after a successful read.
  if (!sdl_ || w <= 0 || h <= 0 || w > 8192 || h > 8192) return false;
  SDL_Texture* target = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) return false;
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  // Asked for by name: drawn even within a frame nobody sees.
  bool savedRasterizing = rasterizing_;
  rasterizing_ = true;
  // Screen clips would cut this picture, so the camera draws with an empty stack.
  auto savedClips = std::move(clips_);
  clips_.clear();
  float savedHeight = targetHeight_;
  SDL_SetRenderTarget(sdl_, target);
  SDL_RenderSetClipRect(sdl_, nullptr);
  // Y() flips through this height, so it must match the texture before the draw.
  targetHeight_ = static_cast<float>(h);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
  SDL_RenderClear(sdl_);
  Rect savedRect = cam.rect;
  cam.rect = {0, 0, 1, 1};
  DrawWorld(cam, static_cast<float>(w), static_cast<float>(h), 1);
  cam.rect = savedRect;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // Reads the current target, so this has to come before the previous one is set again.
  bool ok = s && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  if (ok) out.CopyFromSurface(s);
  if (s) SDL_FreeSurface(s);
  SDL_SetRenderTarget(sdl_, previous);
  SDL_DestroyTexture(target);
  targetHeight_ = savedHeight;
  rasterizing_ = savedRasterizing;
  clips_ = std::move(savedClips);
  // Comes last: it clips the current target and flips y with targetHeight_, so target, height and
  // clips must all be back first.
  ApplyClip();
  return ok;
}

}  // namespace pt
