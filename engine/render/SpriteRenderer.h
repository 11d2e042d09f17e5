#pragma once
// SpriteRenderer: draws a sprite (SVG or PNG resource) at its object's
// Transform. Its world size is the picture's natural size divided by
// pixelsPerUnit; `pivot` (0..1 of the picture, from the bottom left) sits on
// the object's position. A missing sprite draws nothing (logged once).
#include <memory>
#include <string>

#include "engine/content/Fields.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteBorder.h"
#include "engine/render/SpriteSlicing.h"
#include "engine/render/Texture2D.h"

namespace pt {

struct SpriteAsset;

class SpriteRenderer : public Drawable {
 public:
  SpriteRef sprite;
  Color color = Color::White();
  bool flipX = false, flipY = false;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  // A picture made at run time (thumbnails); drawn instead of `sprite`.
  // Shared: it lives while any component or caller still holds it.
  std::shared_ptr<Texture2D> texture;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  // World units before the Transform's scale, in Sliced and Tiled modes.
  Vec2 drawSize{1, 1};
  // Unset: the border in the sprite's .slice file, if any.
  SpriteBorder border;

  void SetSprite(std::string path) { sprite.path = std::move(path); }
  void SetTexture(std::shared_ptr<Texture2D> t) { texture = std::move(t); }
  // Size in world units before the Transform's scale: the picture's natural
  // size in Simple mode (0 x 0 without a picture), else drawSize.
  Vec2 size() const;
  // The picture's natural size in pixels (0 x 0 without one).
  Vec2 naturalPixels() const;
  // The border in use, in the picture's pixels.
  NineSlice BorderPixels() const;
  // The pieces drawn in Sliced and Tiled modes, in local units with the
  // pivot at the origin (before flipping).
  std::vector<SliceQuad> Slices() const;
  Rect WorldBounds() const override;
  void Draw(Renderer& r, const WorldView& view) override;

 private:
  SpriteAsset* Asset() const;
  // Software rendering: draws an upright copy of the sprite rasterized turned.
  bool DrawUpright(Renderer& r, const WorldView& view, const Affine2& m, Vec2 size);
  void DrawSlices(Renderer& r, const WorldView& view, const Affine2& m);
  // The picture to draw: the run-time texture, or the sprite rasterized at the
  // size `drawn` (world units) has under m.
  Image PictureAt(Renderer& r, const WorldView& view, const Affine2& m, Vec2 drawn);
  mutable SpriteAsset* asset_ = nullptr;
  mutable std::string assetPath_;
  int drawnW_ = -1, drawnH_ = -1, drawnDegrees_ = 0;  // the last upright draw, in device pixels
};

template <> struct EnumNames<SpriteDrawMode> {
  static constexpr std::pair<const char*, int> values[] = {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}};
};

}  // namespace pt
