#pragma once
// Small conversions between the engine's value types and SDL's, for Drawables
// that submit their own triangles through Renderer::Geometry.
#include <SDL.h>

#include "engine/object/Math.h"
#include "engine/render/DrawTypes.h"

namespace pt {

inline SDL_Color ToSdlColor(Color c) {
  auto q = [](float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

inline SDL_Vertex SdlVertex(Vec2 p, SDL_Color c, float u = 0, float v = 0) { return {{p.x, p.y}, c, {u, v}}; }
// A vertex at picture coordinates (u, v) of `image` (0..1, y down), mapped to
// the image's part of its texture (which may be a shared atlas page).
inline SDL_Vertex SdlVertex(Vec2 p, SDL_Color c, const Image& image, float u, float v) {
  Vec2 t = image.TexCoord(u, v);
  return {{p.x, p.y}, c, {t.x, t.y}};
}

// Appends a filled disc (a triangle fan as a list) to a vertex/index buffer.
inline void AppendDisc(std::vector<SDL_Vertex>& v, std::vector<int>& idx, Vec2 c, float r, SDL_Color col, int n) {
  int base = static_cast<int>(v.size());
  v.push_back(SdlVertex(c, col));
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    v.push_back(SdlVertex({c.x + std::cos(a) * r, c.y + std::sin(a) * r}, col));
    idx.insert(idx.end(), {base, base + 1 + i, base + 1 + (i + 1) % n});
  }
}

}  // namespace pt
