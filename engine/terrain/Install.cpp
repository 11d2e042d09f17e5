/*
 * Adds the Terrain service to the App and binds template keys to members of DestructibleSprite,
 * two of them inherited from Drawable.
 */
#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "engine/physics/Codecs.h"
#include "engine/render/Codecs.h"
#include "engine/terrain/DestructibleSprite.h"
#include "engine/terrain/Terrain.h"

namespace pt {

void InstallTerrain(App& app) {
  app.AddService<Terrain>();
  auto& reg = app.GetService<ComponentRegistry>();
  // Each string is the key a template uses, so changing one breaks the templates that hold it,
  // while the C++ member can be renamed freely. `texture` has no key here: it is a run-time
  // picture, set from code.
  reg.Register<DestructibleSprite>("DestructibleSprite")
      .Field("sortingLayerName", &Drawable::sortingLayerName)
      .Field("sortingOrder", &Drawable::sortingOrder)
      .Field("sprite", &DestructibleSprite::sprite)
      .Field("color", &DestructibleSprite::color)
      .Field("pixelsPerUnit", &DestructibleSprite::pixelsPerUnit)
      .Field("pivot", &DestructibleSprite::pivot)
      .Field("pictureRect", &DestructibleSprite::pictureRect)
      .Field("outline", &DestructibleSprite::outline)
      .Field("alphaThreshold", &DestructibleSprite::alphaThreshold)
      .Field("bodyType", &DestructibleSprite::bodyType)
      .Field("anchored", &DestructibleSprite::anchored)
      .Field("anchors", &DestructibleSprite::anchors)
      .Field("chunkSize", &DestructibleSprite::chunkSize)
      .Field("density", &DestructibleSprite::density)
      .Field("minPieceArea", &DestructibleSprite::minPieceArea)
      .Field("sharedMaterial", &DestructibleSprite::sharedMaterial);
}

}  // namespace pt
