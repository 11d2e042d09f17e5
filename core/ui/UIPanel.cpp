/*
 * Gives panels their common show, hide and layout steps, which popups extend.
 */
#include "core/ui/UIPanel.h"

namespace pt {

void UIPanel::Show() {
  gameObject()->SetActive(true);
  transform()->SetAsLastSibling();
}

// Derived hides test destroyRequested() after this call and skip their closing motion.
void UIPanel::Hide() {
  if (!canCache) app().Destroy(gameObject());
}

void UIPanel::Start() {
  if (!rect) rect = Ref<RectTransform>(dynamic_cast<RectTransform*>(transform()));
  if (!rect) return;
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
}

}  // namespace pt
