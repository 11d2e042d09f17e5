/*
 * Cuts a rectangle and its picture into matching pieces, so that borders keep their size while the
 * middle stretches or repeats. SliceLayout places four grid lines per axis, once in rectangle
 * units and once as picture coordinates, and pairs up the cells between them. In Tiled mode the
 * centre cell is divided further by Tiles, and only those pieces carry the flag that makes
 * SampledUV pull their coordinates in. Nothing is kept between calls.
 */
#include "engine/render/SpriteSlicing.h"

#include <algorithm>
#include <cmath>

namespace pt {

namespace {

// Cuts [0, length) into pieces of `tile` (the last one shorter): starts and lengths.
void Tiles(float length, float tile, std::vector<float>& starts, std::vector<float>& sizes) {
  starts.clear(), sizes.clear();
  // A sliver left by rounding (under a thousandth of a tile) is not worth a piece.
  for (float at = 0; at < length - tile * 1e-3f; at += tile) {
    starts.push_back(at);
    sizes.push_back(std::min(tile, length - at));
  }
}

}  // namespace

Rect SampledUV(const SliceQuad& q, int w, int h) {
  if (!q.tile || w <= 0 || h <= 0) return q.uv;
  Rect uv = q.uv;
  // The inset is capped at a quarter of the piece, so at least half of it stays. In a 64 texel
  // picture a one texel piece is pulled in by 1/256 per side, not 1/128.
  float hx = std::min(0.5f / static_cast<float>(w), uv.width / 4), hy = std::min(0.5f / static_cast<float>(h), uv.height / 4);
  return {uv.x + hx, uv.y + hy, uv.width - 2 * hx, uv.height - 2 * hy};
}

std::vector<SliceQuad> SliceLayout(const SliceInput& in) {
  std::vector<SliceQuad> out;
  const Rect& r = in.rect;
  if (r.width <= 0 || r.height <= 0 || in.pixels.x <= 0 || in.pixels.y <= 0) return out;
  if (in.mode == SpriteDrawMode::Simple) {
    out.push_back({r, {0, 0, 1, 1}});
    return out;
  }
  // Borders as parts of the picture, never more than all of it.
  NineSlice b = in.border;
  auto clampPair = [](float& lo, float& hi, float size) {
    lo = std::max(0.0f, lo), hi = std::max(0.0f, hi);
    // One factor for both sides keeps their ratio: 30 and 50 on a 40 pixel picture become 15 and
    // 25.
    if (lo + hi > size) {
      float k = size / (lo + hi);
      lo *= k, hi *= k;
    }
  };
  clampPair(b.left, b.right, in.pixels.x);
  clampPair(b.bottom, b.top, in.pixels.y);
  float upp = in.unitsPerPixel > 0 ? in.unitsPerPixel : 1;
  float l = b.left * upp, rr = b.right * upp, bt = b.bottom * upp, t = b.top * upp;
  // Only the drawn borders shrink here; the picture coordinates below keep the full border, so
  // corners are squashed, not cropped.
  float kx = l + rr > r.width ? r.width / (l + rr) : 1;
  float ky = bt + t > r.height ? r.height / (bt + t) : 1;
  l *= kx, rr *= kx, bt *= ky, t *= ky;
  float xs[4] = {r.x, r.x + l, r.x + r.width - rr, r.x + r.width};
  float ys[4] = {r.y, r.y + bt, r.y + r.height - t, r.y + r.height};
  float us[4] = {0, b.left / in.pixels.x, 1 - b.right / in.pixels.x, 1};
  float vs[4] = {0, b.bottom / in.pixels.y, 1 - b.top / in.pixels.y, 1};

  // The centre's own size, in rectangle units, for tiling.
  float tileW = (in.pixels.x - b.left - b.right) * upp, tileH = (in.pixels.y - b.bottom - b.top) * upp;
  float centreW = xs[2] - xs[1], centreH = ys[2] - ys[1];
  bool tiled = in.mode == SpriteDrawMode::Tiled && tileW > 0 && tileH > 0 && centreW > 0 && centreH > 0;
  std::vector<float> colStart, colSize, rowStart, rowSize;
  if (tiled) {
    // Edge pieces and corners take up to 8 of the pieces allowed.
    double budget = std::max(1, in.maxQuads - 8);
    double need = std::ceil(centreW / tileW) * std::ceil(centreH / tileH);
    if (need > budget) {
      // Rounding up to whole tiles can still exceed the budget, hence the loop. With 100 x 100
      // tiles and a budget of 4088, growing by 1.566 gives 64 x 64 = 4096, and one more step gives
      // 59 x 59.
      float grow = static_cast<float>(std::sqrt(need / budget)) * 1.001f;
      tileW *= grow, tileH *= grow;
      while (std::ceil(centreW / tileW) * std::ceil(centreH / tileH) > budget) tileW *= 1.1f, tileH *= 1.1f;
    }
    Tiles(centreW, tileW, colStart, colSize);
    Tiles(centreH, tileH, rowStart, rowSize);
  }
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Drops cells without area, such as those of a missing border.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      Rect uv{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
      if (!(tiled && i == 1 && j == 1)) {
        out.push_back({{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, uv});
        continue;
      }
      for (std::size_t row = 0; row < rowStart.size(); ++row)
        for (std::size_t col = 0; col < colStart.size(); ++col) {
          // A tile cut short shows the same fraction of the picture, from its bottom left, so its
          // scale matches its neighbours.
          float fw = colSize[col] / tileW, fh = rowSize[row] / tileH;
          out.push_back({{xs[1] + colStart[col], ys[1] + rowStart[row], colSize[col], rowSize[row]},
                         {uv.x, uv.y, uv.width * fw, uv.height * fh},
                         true});
        }
    }
  return out;
}

}  // namespace pt
