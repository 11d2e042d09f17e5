#pragma once
// Terrain: the App's list of destructible sprites and the two things the
// games do to them, across every sprite on the given layers.
//
//   auto& terrain = app.GetService<Terrain>();
//   // Cut mode, on release of a swipe:
//   SliceResult cut = terrain.Slice(startPos, endPos, slideThickness, slideLM);
//   // Dig mode, every frame the finger is down:
//   terrain.Erase(fingerWorld, brushRadius, layerGround);
#include <functional>
#include <utility>
#include <vector>

#include "engine/object/Layers.h"
#include "engine/object/Math.h"
#include "engine/object/Service.h"

namespace pt {

class App;
class DestructibleSprite;
class PolygonSet;

struct SliceResult {
  std::vector<DestructibleSprite*> cut;     // sprites the band went through
  std::vector<DestructibleSprite*> pieces;  // new falling pieces (valid this frame)
};

class Terrain : public Service {
 public:
  // Cuts a band `thickness` wide along the segment (world units) out of
  // every enabled destructible sprite on `layers` that it crosses; see
  // DestructibleSprite for what becomes of the islands.
  SliceResult Slice(Vec2 from, Vec2 to, float thickness = 0.1f, LayerMask layers = LayerMask::Everything());
  // Digs a disc out of every destructible sprite on `layers`; returns how
  // many changed.
  int Erase(Vec2 center, float radius, LayerMask layers = LayerMask::Everything());
  // Digs any region (world units).
  int EraseShape(const PolygonSet& worldShape, LayerMask layers = LayerMask::Everything());

  // Enabled sprites, in the order they were enabled.
  const std::vector<DestructibleSprite*>& sprites() const { return sprites_; }
  void Add(DestructibleSprite* s);
  void Remove(DestructibleSprite* s);

  // Told each time the collision shape of a sprite changes (a chunk built,
  // rebuilt or removed by a cut, a dig, SetShape, a sprite enabled or
  // disabled), with a world rectangle that holds the change. Path-finding
  // grids listen so that they look again only where the ground changed.
  // Called from inside the change: a listener notes the rectangle and looks
  // at the world later. Returns an id for RemoveChangeListener.
  using ChangeListener = std::function<void(const Rect& worldRect)>;
  int AddChangeListener(ChangeListener f);
  void RemoveChangeListener(int id);
  void NotifyChanged(const Rect& worldRect);

 private:
  std::vector<DestructibleSprite*> OnLayers(LayerMask layers) const;
  std::vector<DestructibleSprite*> sprites_;
  std::vector<std::pair<int, ChangeListener>> changeListeners_;
  int nextChangeListener_ = 1;
};

// Adds the Terrain service and registers DestructibleSprite (needs
// InstallContent, InstallRender and InstallPhysics first).
void InstallTerrain(App& app);

}  // namespace pt
