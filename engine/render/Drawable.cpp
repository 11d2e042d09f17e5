#include "engine/render/Drawable.h"

#include "engine/object/App.h"
#include "engine/render/Renderer.h"

namespace pt {

// A safety net: the renderer never keeps a drawable that is gone.
Drawable::~Drawable() {
  if (registryIndex >= 0 && gameObject())
    if (auto* r = app().TryService<Renderer>()) r->Remove(this);
}

void Drawable::OnEnable() {
  if (auto* r = app().TryService<Renderer>()) r->Add(this);
}

void Drawable::OnDisable() {
  if (auto* r = app().TryService<Renderer>()) r->Remove(this);
}

}  // namespace pt
