/*
 * Draws a world label by converting its font size, wrap width and outline to target pixels,
 * keeping the line layout between frames and handing it to the renderer with a style.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"

namespace pt {

void TextMesh::Draw(Renderer& r, const WorldView& view) {
  if (text.empty() || color.a <= 0) return;
  // Only the vertical scale counts, and its absolute value keeps the size positive on a mirrored
  // object.
  float scale = std::fabs(transform()->lossyScale().y);
  float sizePx = fontSize * scale * view.unitsToPixels;
  if (sizePx < 1) return;
  float widthPx = maxWidth > 0 ? maxWidth * scale * view.unitsToPixels : 0;
  // Layout only when something it depends on changed; labels rarely do.
  if (layoutText_ != text || layoutSize_ != sizePx || layoutWidth_ != widthPx || layoutSpacing_ != lineSpacing) {
    layout_ = r.text().Layout(text, sizePx, widthPx, lineSpacing);
    layoutText_ = text;
    layoutSize_ = sizePx;
    layoutWidth_ = widthPx;
    layoutSpacing_ = lineSpacing;
  }
  Vec2 anchor = view.worldToTarget.Apply(transform()->position().xy());
  anchor.y = r.targetHeight() - anchor.y;  // screen orientation, y up
  float k = alignment == TextAlign::Left ? 0 : alignment == TextAlign::Center ? 0.5f : 1.0f;
  float h = layout_.size.y;
  // y points up here, so a middle anchor at 100 with height 40 puts the top at 120.
  float top = verticalAlignment == TextVAlign::Top ? anchor.y : verticalAlignment == TextVAlign::Middle ? anchor.y + h / 2 : anchor.y + h;
  TextStyle style;
  style.size = sizePx;
  style.color = color;
  style.align = alignment;
  style.outline = outlineWidth * scale * view.unitsToPixels;
  style.outlineColor = outlineColor;
  style.lineSpacing = lineSpacing;
  // Moves from the anchor to the box's left edge: centred at 300 with width 200 gives 200.
  r.DrawTextBlock(layout_, style, anchor.x - widthPx * k, top, widthPx, view.rasterScale);
}

}  // namespace pt
