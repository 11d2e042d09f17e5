#pragma once
// Graphics: the visible parts of an interface (images, labels, skeleton
// graphics). Each has a colour (with alpha) and can take the pointer
// (raycastTarget). The interface system draws them in hierarchy order.
#include <memory>
#include <string>

#include "engine/content/Fields.h"
#include "engine/object/Component.h"
#include "engine/render/DrawTypes.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"

namespace pt {

class Renderer;
class RectTransform;

// What a graphic draws with: the renderer and the alpha of its canvas groups.
struct UIDrawContext {
  Renderer& renderer;
  float alpha = 1;        // product of the canvas groups above
  float scaleFactor = 1;  // screen pixels per canvas unit
};

class Graphic : public Component, public Fadable {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  float alpha() const override { return color.a; }
  void SetAlpha(float a) override { color.a = a; }
  RectTransform* rectTransform() const;
  // Whether a screen point falls on this graphic (its rectangle by default).
  virtual bool HitTest(Vec2 screenPoint) const;
  virtual void Draw(UIDrawContext& ctx) = 0;
};

namespace ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Tiled repeats the centre at its own size (corners and edges as in Sliced);
// Filled shows a part of the picture (fillAmount).
enum class ImageType { Simple, Sliced, Filled, Tiled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where filling starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom,
// 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
enum class FillOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image : public Graphic {
 public:
  SpriteRef sprite;
  // A picture made at run time (thumbnails, captures), drawn instead of
  // `sprite`; shared, so it lives while the image or anyone else holds it.
  std::shared_ptr<Texture2D> texture;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // Nine-slice borders in the sprite's natural pixels: [left, bottom, right, top].
  // All zero: the border in the sprite's .slice file, if any.
  NineSlice border;
  float pixelsPerUnitMultiplier = 1;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = f < 0 ? 0 : f > 1 ? 1 : f; }
  void SetSprite(std::string path) { sprite.path = std::move(path); }
  void SetTexture(std::shared_ptr<Texture2D> t) { texture = std::move(t); }
  // The picture's natural size in pixels (0 x 0 without one).
  Vec2 NaturalSize() const;
  // The border drawn in Sliced and Tiled modes.
  NineSlice BorderPixels() const;
  // Sizes the rectangle to the sprite's natural size.
  void SetNativeSize();

  // The polygon drawn in Filled mode, in the rectangle's 0..1 space
  // (counter-clockwise); empty when nothing shows.
  std::vector<Vec2> FillPolygon() const;
  // The rectangle (local space) a Simple image with preserveAspect draws into.
  Rect DrawRect(Vec2 spriteSize) const;

  void Draw(UIDrawContext& ctx) override;

 private:
  float fillAmount_ = 1;
};

// A text label: wrapped to its rectangle's width unless `wrap` is off.
class Label : public Graphic {
 public:
  std::string text;
  float fontSize = 48;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  float outlineWidth = 0;
  Color outlineColor = Color::Black();
  float lineSpacing = 1;

  Label() { raycastTarget = false; }
  void SetText(std::string t) { text = std::move(t); }
  const std::string& GetText() const { return text; }
  void Draw(UIDrawContext& ctx) override;
};

}  // namespace ui

template <> struct EnumNames<ui::TextAnchor> {
  static constexpr std::pair<const char*, int> values[] = {
      {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3}, {"MiddleCenter", 4},
      {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8}};
};
template <> struct EnumNames<ui::ImageType> {
  static constexpr std::pair<const char*, int> values[] = {{"Simple", 0}, {"Sliced", 1}, {"Filled", 2}, {"Tiled", 3}};
};
template <> struct EnumNames<ui::FillMethod> {
  static constexpr std::pair<const char*, int> values[] = {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}};
};

}  // namespace pt
