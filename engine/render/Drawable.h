#pragma once
// Drawable: the base of every component the world cameras draw (sprites,
// lines, world text, particles). It carries the sorting that decides what is
// drawn over what: sorting layer first, then order in layer, then depth
// (a larger z is farther away), then the order the drawables were enabled.
#include <cstdint>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Math.h"

struct SDL_Renderer;

namespace pt {

class Renderer;

// How one camera maps the world onto the target being drawn.
struct WorldView {
  Affine2 worldToTarget;     // world units -> target pixels, y down as SDL draws
  float unitsToPixels = 1;   // target pixels per world unit
  float rasterScale = 1;     // device pixels per target pixel
  Rect visible;              // the world rectangle the camera sees
  std::int64_t frame = 0;
};

class Drawable : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  ~Drawable() override;
  // Subclasses that override these must call them: they register the
  // drawable with the renderer.
  void OnEnable() override;
  void OnDisable() override;

  // Draws into the renderer's current target.
  virtual void Draw(Renderer& r, const WorldView& view) = 0;
  // A world rectangle that holds everything drawn, for culling; an empty one
  // (width < 0) means "always draw".
  virtual Rect WorldBounds() const { return {0, 0, -1, -1}; }

  // Set by the renderer while registered.
  std::uint64_t drawSequence = 0;
  int registryIndex = -1;
};

}  // namespace pt
