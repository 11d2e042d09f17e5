#pragma once
// The cut of the ground, the one place the mode asks for slicing: the Cutter
// calls SliceGround and nothing else, so the ground's implementation can be
// exchanged without touching the mode.
//
// Pieces are CutPlank objects: a box collider with a sliced or tiled sprite
// (planks, support posts, ropes, shelves). A cut that crosses a plank's middle
// line splits it across its long axis, leaving a gap of the cut's thickness;
// a piece that holds an anchored end stays fixed to the world, every other
// piece falls as a dynamic body with the velocity its points had.
#include "engine/object/Component.h"
#include "engine/object/Layers.h"
#include "engine/object/Math.h"

namespace pt {
class App;
namespace toilet {

// A cuttable piece of ground. Its long axis is the longer side of its
// BoxCollider2D; "start" is that axis' negative end (left or bottom).
class CutPlank : public Component {
 public:
  bool anchoredStart = false;  // the start end is fixed to the world
  bool anchoredEnd = false;    // the far end is fixed to the world
  float minPiece = 0.05f;      // shorter pieces are cut away entirely
};

// Cuts every piece on `layers` that the segment crosses, with a gap of
// `thickness` world units. Returns the number of pieces cut.
int SliceGround(App& app, Vec2 from, Vec2 to, float thickness, LayerMask layers);

}  // namespace toilet
}  // namespace pt
