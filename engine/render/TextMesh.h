#pragma once
// TextMesh: a text label in the world (UTF-8, Chinese included). `fontSize`
// is the em height in world units (times the Transform's scale); the object's
// position is the anchor: `alignment` puts the text's left edge, centre or
// right edge on it, `verticalAlignment` its top, middle or bottom. Text wider
// than maxWidth (world units, 0 = never) wraps. The label is not rotated.
#include <string>

#include "engine/render/DrawTypes.h"
#include "engine/render/Drawable.h"

namespace pt {

class TextMesh : public Drawable {
 public:
  std::string text;
  float fontSize = 0.5f;
  Color color = Color::White();
  TextAlign alignment = TextAlign::Center;
  TextVAlign verticalAlignment = TextVAlign::Middle;
  float maxWidth = 0;
  float lineSpacing = 1;
  float outlineWidth = 0;  // world units
  Color outlineColor = Color::Black();

  void Draw(Renderer& r, const WorldView& view) override;

 private:
  TextLayout layout_;
  std::string layoutText_;
  float layoutSize_ = -1, layoutWidth_ = -1, layoutSpacing_ = -1;
};

}  // namespace pt
