#include "toilet/modes/cuttopee/Slicing.h"

#include "engine/object/App.h"
#include "engine/terrain/Terrain.h"

namespace pt::toilet {

int SliceGround(App& app, Vec2 from, Vec2 to, float thickness, LayerMask layers) {
  auto* terrain = app.TryService<Terrain>();
  if (!terrain) return 0;
  return static_cast<int>(terrain->Slice(from, to, thickness, layers).cut.size());
}

}  // namespace pt::toilet
