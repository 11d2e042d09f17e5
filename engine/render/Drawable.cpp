#include "engine/render/Drawable.h"

#include "engine/object/App.h"
#include "engine/render/Renderer.h"

namespace pt {

void Drawable::OnEnable() {
  if (auto* r = app().TryService<Renderer>()) r->Add(this);
}

void Drawable::OnDisable() {
  if (auto* r = app().TryService<Renderer>()) r->Remove(this);
}

}  // namespace pt
