/*
 * Hands a cut to the engine's Terrain service and reduces the result to a sprite count and the
 * pieces' game objects.
 */
#include "toilet/modes/cuttopee/Slicing.h"

#include "engine/object/App.h"
#include "engine/terrain/DestructibleSprite.h"
#include "engine/terrain/Terrain.h"

namespace pt::toilet {

GroundCut SliceGround(App& app, Vec2 from, Vec2 to, float thickness, LayerMask layers) {
  GroundCut out;
  auto* terrain = app.TryService<Terrain>();
  // Without a Terrain service the result is empty: no sprites, no pieces.
  if (!terrain) return out;
  SliceResult slice = terrain->Slice(from, to, thickness, layers);
  out.sprites = static_cast<int>(slice.cut.size());
  for (DestructibleSprite* piece : slice.pieces) out.pieces.push_back(piece->gameObject());
  return out;
}

}  // namespace pt::toilet
