#pragma once
// SpriteRenderer: draws a sprite (SVG or PNG resource) at its object's
// Transform. Its world size is the picture's natural size divided by
// pixelsPerUnit; `pivot` (0..1 of the picture, from the bottom left) sits on
// the object's position. A missing sprite draws nothing (logged once).
#include <memory>
#include <string>

#include "engine/content/Fields.h"
#include "engine/render/Drawable.h"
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
  std::shared_ptr<Texture2D> texture;

  void SetSprite(std::string path) { sprite.path = std::move(path); }
  // Size in world units before the Transform's scale (0 x 0 without a picture).
  Vec2 size() const;
  Rect WorldBounds() const override;
  void Draw(Renderer& r, const WorldView& view) override;

 private:
  SpriteAsset* Asset() const;
  // Software rendering: draws an upright copy of the sprite rasterized turned.
  bool DrawUpright(Renderer& r, const WorldView& view, const Affine2& m, Vec2 size);
  mutable SpriteAsset* asset_ = nullptr;
  mutable std::string assetPath_;
  int drawnW_ = -1, drawnH_ = -1, drawnDegrees_ = 0;  // the last upright draw, in device pixels
};

}  // namespace pt
