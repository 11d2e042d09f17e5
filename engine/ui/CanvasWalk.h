#pragma once
// Walking a canvas's tree the way it is drawn: the canvas groups' alpha and
// raycast blocking, and the masks, that apply to each graphic. Shared by hit
// testing and drawing so both see the same tree; not part of the module's
// interface.
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace pt::ui_detail {

struct WalkState {
  float alpha = 1;
  bool blocksRaycasts = true;
  std::vector<const RectTransform*> masks;
};

// Canvas groups and masks above a nested canvas that sorts on its own.
WalkState StateAbove(const Canvas* canvas);

// The scale factor of the root canvas above (or of) `canvas`.
float RootScale(const Canvas* canvas);

// object with the state that applies to its graphics.
template <class OnGraphic, class OnMask>
void Walk(Transform* t, const Canvas* canvas, WalkState& s, OnGraphic onGraphic, OnMask onMask) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  if (auto* c = go->GetComponent<Canvas>(); c && c != canvas && c->isActiveAndEnabled() && c->overrideSorting) return;
  float savedAlpha = s.alpha;
  bool savedBlocks = s.blocksRaycasts;
  if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
    s.alpha = (g->ignoreParentGroups ? 1 : s.alpha) * g->alphaValue;
    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
  }
  auto* mask = go->GetComponent<ui::Mask>();
  bool masking = mask && mask->enabled() && dynamic_cast<RectTransform*>(t);
  for (auto& c : go->components())
    if (auto* gr = dynamic_cast<Graphic*>(c.get()); gr && gr->enabled() && !gr->destroyRequested())
      onGraphic(gr, s, masking && !mask->showMaskGraphic);
  if (masking) {
    s.masks.push_back(static_cast<RectTransform*>(t));
    onMask(static_cast<RectTransform*>(t), true);
  }
  for (Transform* c : t->children()) Walk(c, canvas, s, onGraphic, onMask);
  if (masking) {
    s.masks.pop_back();
    onMask(static_cast<RectTransform*>(t), false);
  }
  s.alpha = savedAlpha;
  s.blocksRaycasts = savedBlocks;
}

}  // namespace pt::ui_detail
