#pragma once
// Renderer: draws each frame. Headless runs draw into an offscreen picture of
// the App's configured size with SDL's software renderer (no display needed);
// windowed runs draw into the window, letterboxed to keep the game's shape.
//
// A frame: OnUpdate steps particle systems; OnRender clears the target and
// draws every enabled Camera in depth order (each its Drawables, sorted), then
// the world debug shapes with the main camera; then every Service whose
// order() is above Renderer::kOrder draws in its own OnRender, over the world,
// through the screen-space API below (the interface module does so);
// OnFrameEnd writes requested screenshots and presents.
//
// Frames nobody sees: with SetSkipUnseenFrames(true) an offscreen renderer
// rasterizes only the frames a screenshot is due in. The other frames still
// walk every camera, drawable and overlay (sprite and text caches, lazy loads
// and their log lines, sorting-layer warnings, statistics and the geometry tap
// see the same calls); only SDL's clearing and triangle filling are left out,
// so the picture of a frame that is drawn is the one it would have been.
// ReadScreen() and SaveScreenshot() show the last frame that was drawn.
//
// Screen-space drawing API (for the interface module and overlays)
// ----------------------------------------------------------------
// Coordinates are screen pixels of the game's logical screen (screenSize(),
// 540 x 960 by default), origin at the bottom left, y up, the same space as
// Input::mousePosition. Call these during OnRender after the world is drawn
// (a Service with order() > Renderer::kOrder). Pictures come from
// SpriteImage()/TextureImage() and are valid for the current frame.
//
//   DrawQuad(rect, color)                      filled rectangle
//   DrawQuad(rect, color, &image, uv)          textured, tinted; uv in 0..1 of the image (y up)
//   DrawQuad(corners[4], color, &image, uv)    any quad (rotated images): bl, br, tr, tl
//   DrawNineSlice(rect, image, naturalSize, border, color, borderScale)
//                                              corners keep their size: border is in the
//                                              picture's natural pixels (naturalSize, from
//                                              SpriteSize()) and drawn x borderScale
//   DrawTriangles(vertices, n, indices, ni, &image)
//                                              a triangle list (image may be null)
//   DrawLine(a, b, width, color)  DrawCircle(center, radius, color)  DrawRing(...)
//   DrawText(text, box, style)                 aligned in box, wrapped to box.width (> 0)
//   MeasureText(text, style, maxWidth)         the same layout, without drawing
//   PushClip(rect) / PopClip()                 clip rectangles nest (intersect)
//
// World-space debug shapes (physics overlay): DebugLine / DebugCircle may be
// called at any time during the frame; they are drawn by the main camera
// after the world and then forgotten.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object/Service.h"
#include "engine/render/DrawTypes.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Text.h"
#include "engine/render/Texture2D.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Vertex;

namespace pt {

class App;
class Camera;
class Drawable;
class ParticleSystem;
struct WorldView;

class Renderer : public Service {
 public:
  static constexpr int kOrder = 100;

  // Offscreen: draws into a picture of width x height pixels.
  Renderer(App& app, int width, int height);
  // Into a window (the Window service owns it), showing a logical
  // width x height screen letterboxed into the window.
  Renderer(App& app, SDL_Window* window, int width, int height);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  int order() const override { return kOrder; }
  void OnUpdate(App& app) override;
  void OnRender(App& app) override;
  void OnFrameEnd(App& app) override;
  // Lets the sprite cache free, once the new scene has drawn a few frames,
  // the pictures it no longer draws (see SpriteCache).
  void OnSceneLoaded(App& app) override;

  bool ok() const { return sdl_ != nullptr; }
  const std::string& error() const { return error_; }
  bool windowed() const { return window_ != nullptr; }
  // Drawing through SDL's software renderer (always offscreen, sometimes windowed).
  bool softwareRenderer() const { return software_; }
  Vec2 screenSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // Device pixels per screen pixel (above 1 on high-DPI or enlarged windows).
  float deviceScale() const { return deviceScale_; }
  // Offscreen only (a window always draws): rasterize just the frames a
  // screenshot is due in (see the top of this file). Off by default.
  void SetSkipUnseenFrames(bool skip) { skipUnseen_ = skip; }
  bool skipUnseenFrames() const { return skipUnseen_; }
  // Whether this frame's triangles reach the picture.
  bool rasterizing() const { return rasterizing_; }

  // ---- screen-space drawing (see the top of this file) ----
  void DrawQuad(Rect rect, Color color, const Image* image = nullptr, Rect uv = {0, 0, 1, 1});
  void DrawQuad(const Vec2 corners[4], Color color, const Image* image = nullptr, Rect uv = {0, 0, 1, 1});
  void DrawNineSlice(Rect rect, const Image& image, Vec2 naturalSize, NineSlice border, Color color,
                     float borderScale = 1);
  void DrawTriangles(const Vertex* vertices, int count, const int* indices, int indexCount,
                     const Image* image = nullptr);
  void DrawLine(Vec2 a, Vec2 b, float width, Color color);
  void DrawCircle(Vec2 center, float radius, Color color);
  void DrawRing(Vec2 center, float radius, float width, Color color);
  void DrawText(std::string_view text, Rect box, const TextStyle& style);
  TextLayout MeasureText(std::string_view text, const TextStyle& style, float maxWidth = 0);
  void PushClip(Rect rect);
  void PopClip();

  // A sprite (resource path) as a picture for drawing about `screenSize`
  // screen pixels large (0 x 0 = its natural size); empty when missing.
  Image SpriteImage(std::string_view spritePath, Vec2 screenSize = {});
  // The sprite's natural size in pixels (0 x 0 when missing).
  Vec2 SpriteSize(std::string_view spritePath);
  // A Texture2D as a picture (uploaded again after each Apply()).
  Image TextureImage(const Texture2D& texture);
  // A soft white dot, the default particle.
  Image ParticleDot() { return TextureImage(dot_); }

  // ---- world debug shapes ----
  void DebugLine(Vec2 a, Vec2 b, Color color, float widthPixels = 2);
  void DebugCircle(Vec2 center, float radius, Color color, bool filled = false);

  // ---- screenshots ----
  // Writes a PNG of frame `frame` (frames count from 0 as in input scripts).
  void RequestScreenshot(std::int64_t frame, std::string path);
  // Writes what has been drawn so far this frame.
  bool SaveScreenshot(const std::string& path, std::string* error = nullptr);
  // A copy of the screen as drawn so far (screen size, or the window's
  // device pixels); null on failure.
  std::shared_ptr<Texture2D> ReadScreen();

  // ---- what the components use ----
  void Add(Camera* c);
  void Remove(Camera* c);
  void Add(Drawable* d);
  void Remove(Drawable* d);
  void Add(ParticleSystem* p);
  void Remove(ParticleSystem* p);
  const std::vector<Camera*>& cameras() const { return cameras_; }
  // Sorting layers, back to front. Unknown names sort as "Default" (logged once).
  void SetSortingLayers(std::vector<std::string> names);
  const std::vector<std::string>& sortingLayers() const { return sortingLayers_; }
  int SortingLayerIndex(std::string_view name);
  bool RenderCameraToTexture(Camera& camera, Texture2D& out, int width, int height);
  // Raw triangles in target pixels (y down), used by the world drawables.
  void Geometry(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* indices, int indexCount);
  // One texture's share of a vertex buffer drawn by GeometryBatch: vertices
  // [firstVertex, firstVertex + vertexCount) with indices relative to firstVertex.
  struct GeometryRun {
    SDL_Texture* texture = nullptr;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
  };
  // One SDL_RenderGeometry call per run, in order, over one vertex and one
  // index buffer (a skeleton draws all its attachments this way).
  void GeometryBatch(const SDL_Vertex* v, const int* indices, const GeometryRun* runs, int runCount);
  // Sees every triangle batch submitted (benchmarks record a frame with it).
  using GeometryTap = std::function<void(SDL_Texture*, const SDL_Vertex*, int, const int*, int)>;
  void SetGeometryTap(GeometryTap tap) { tap_ = std::move(tap); }
  SpriteCache& sprites() { return *sprites_; }
  TextEngine& text() { return text_; }
  SDL_Renderer* sdl() const { return sdl_; }
  std::int64_t frame() const { return frame_; }
  float targetHeight() const { return targetHeight_; }

  struct Stats {
    int cameras = 0, drawables = 0, geometryCalls = 0;
  };
  const Stats& stats() const { return stats_; }

 private:
  void Init();
  WorldView ViewOf(const Camera& cam, Rect viewport, float targetH, float rasterScale) const;
  void DrawWorld(const Camera& cam, float targetW, float targetH, float rasterScale);
  void DrawDebugShapes(const WorldView& view);
  void ApplyClip();
  void DrawTextBlock(const TextLayout& layout, const TextStyle& style, float left, float top, float width,
                     float rasterScale);
  friend class TextMesh;
  bool CaptureTo(const std::string& path, std::string* error);
  bool ShotDue(std::int64_t frame) const;
  float Y(float y) const { return targetHeight_ - y; }

  App& app_;
  int width_, height_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the offscreen picture
  SDL_Renderer* sdl_ = nullptr;
  std::string error_;
  bool software_ = false;
  float deviceScale_ = 1;
  float targetHeight_ = 0;
  std::int64_t frame_ = 0;
  bool skipUnseen_ = false;
  bool rasterizing_ = true;

  TextEngine text_;
  Texture2D dot_;
  std::unique_ptr<SpriteCache> sprites_;

  std::vector<Camera*> cameras_;
  std::vector<Drawable*> drawables_;
  std::vector<ParticleSystem*> particles_;
  std::uint64_t nextSequence_ = 1;
  std::vector<Drawable*> sortScratch_;

  std::vector<Rect> clips_;
  std::vector<std::string> sortingLayers_{"Background", "Default", "Foreground", "Effects"};
  std::vector<std::string> unknownLayersLogged_;

  struct DebugShape {
    enum Kind { Line, Circle, Disc } kind;
    Vec2 a, b;
    float size;
    Color color;
  };
  std::vector<DebugShape> debug_;

  struct Shot {
    std::int64_t frame;
    std::string path;
  };
  std::vector<Shot> shots_;

  struct Uploaded {
    std::weak_ptr<void> token;
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    int width = 0, height = 0;
  };
  std::unordered_map<const Texture2D*, Uploaded> uploads_;

  Stats stats_;
  GeometryTap tap_;
};

}  // namespace pt
