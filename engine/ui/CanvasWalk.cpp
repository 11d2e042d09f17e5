/*
 * Climbs from a canvas through its parents to find what applies to it from above: the alpha,
 * raycast blocking and masks that Walk would have carried down, and the root's scale factor.
 */
#include "engine/ui/CanvasWalk.h"

namespace pt::ui_detail {

WalkState StateAbove(const Canvas* canvas) {
  WalkState s;
  std::vector<const Transform*> chain;
  for (const Transform* t = canvas->transform()->parent(); t; t = t->parent()) chain.push_back(t);
  // Outermost first, because ignoreParentGroups drops the alpha gathered so far: 0.5 then 0.8
  // gives 0.4, or 0.8 when the inner group ignores its parents.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const GameObject* go = (*it)->gameObject();
    if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
      s.alpha = (g->ignoreParentGroups ? 1 : s.alpha) * g->alphaValue;
      s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    }
    if (auto* m = go->GetComponent<ui::Mask>(); m && m->enabled())
      if (auto* rt = dynamic_cast<const RectTransform*>(*it)) s.masks.push_back(rt);
  }
  return s;
}

float RootScale(const Canvas* canvas) {
  const Canvas* root = canvas;
  for (const Transform* t = canvas->transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return root->scaleFactor();
}


}  // namespace pt::ui_detail
