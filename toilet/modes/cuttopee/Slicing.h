#pragma once
// The cut of the ground, the one place the mode asks for slicing: the Cutter
// calls SliceGround and nothing else. The ground is the engine's destructible
// sprites (engine/terrain): a cut takes a band of the cut's thickness out of
// every sprite it crosses, and the islands that no anchor holds fall.
#include <vector>

#include "engine/object/Layers.h"
#include "engine/object/Math.h"

namespace pt {
class App;
class GameObject;
namespace toilet {

struct GroundCut {
  int sprites = 0;                  // sprites the band went through
  std::vector<GameObject*> pieces;  // the new falling pieces (valid this frame)
};

// Cuts every destructible sprite on `layers` that the segment crosses, with a
// band `thickness` world units wide.
GroundCut SliceGround(App& app, Vec2 from, Vec2 to, float thickness, LayerMask layers);

}  // namespace toilet
}  // namespace pt
