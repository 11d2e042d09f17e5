#pragma once
// Plain value types of the drawing API shared by the renderer, the world
// drawables and the interface module: pictures, vertices, text styles.
#include <string>
#include <vector>

#include "engine/object/Math.h"

struct SDL_Texture;

namespace pt {

// A picture on the render device, ready to draw. Owned by the renderer's
// caches; valid for the current frame only (do not keep it across frames).
struct Image {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // in device pixels
  // The picture's part of the texture, in texture coordinates (0..1, y down):
  // all of it, or the picture's place on a shared atlas page. Code that
  // submits its own triangles maps the picture's 0..1 coordinates through
  // TexCoord(); the Renderer's drawing calls do so themselves.
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  Vec2 TexCoord(float u, float v) const { return {u0 + (u1 - u0) * u, v0 + (v1 - v0) * v}; }
  explicit operator bool() const { return texture != nullptr; }
};

// One vertex of a screen-space triangle list; uv in 0..1 of the image.
struct Vertex {
  Vec2 position;
  Color color = Color::White();
  Vec2 uv;
};

// Fixed borders of a nine-slice picture, in the picture's natural pixels.
struct NineSlice {
  float left = 0, bottom = 0, right = 0, top = 0;
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 32;  // font size (em height) in screen pixels
  Color color = Color::White();
  TextAlign align = TextAlign::Left;
  TextVAlign vAlign = TextVAlign::Top;
  float outline = 0;  // outline thickness in screen pixels (0 = none)
  Color outlineColor = Color::Black();
  float lineSpacing = 1;  // multiplies the font's line height
};

// Text broken into lines, measured in screen pixels.
struct TextLayout {
  struct Line {
    std::string text;
    float width = 0;
  };
  std::vector<Line> lines;
  float lineHeight = 0;
  Vec2 size;  // widest line x (lines x lineHeight)
};

}  // namespace pt
