#pragma once
// How a picture covers a rectangle of any size, for blocks, planks and bars
// of any length drawn from one sprite:
//   Simple  the whole picture stretched over the rectangle;
//   Sliced  nine slices: the corners keep their size, the edges stretch
//           along their length, the centre stretches both ways;
//   Tiled   corners and edges as in Sliced, the centre repeated at its own
//           size (the last column and row cut short). Without borders the
//           whole picture is the centre, so it is simply repeated.
// When the rectangle is smaller than two borders, both borders shrink
// together so that they meet.
#include <vector>

#include "engine/render/DrawTypes.h"

namespace pt {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// One piece to draw: where (the rectangle's units) and which part of the
// picture (0..1, origin bottom left, y up).
struct SliceQuad {
  Rect rect;
  Rect uv;
  // A repeated tile of the centre: drawn with its picture coordinates
  // pulled in by half a texel, so filtering does not smear the border into
  // the seams between tiles.
  bool tile = false;
};

// The picture coordinates to draw a piece with from a picture of
// `w` x `h` texels (tiles pulled in by half a texel on each side).
Rect SampledUV(const SliceQuad& q, int w, int h);

struct SliceInput {
  Rect rect;              // where the picture goes
  Vec2 pixels;            // the picture's natural size in pixels
  NineSlice border;       // in the picture's pixels
  float unitsPerPixel = 1;  // rectangle units of one picture pixel (corners, tile size)
  SpriteDrawMode mode = SpriteDrawMode::Simple;
  // Tiled: at most this many pieces; a smaller rectangle-to-tile ratio
  // would need more, so the tiles grow until they fit.
  int maxQuads = 4096;
};

// The pieces, bottom row first, left to right. Nothing for an empty
// rectangle or picture.
std::vector<SliceQuad> SliceLayout(const SliceInput& in);

}  // namespace pt
