/*
 * Brings a panel to the front when shown and fits it to its parent at start.
 */
#include "toilet/ui/UIMenu.h"

namespace pt::toilet {

void UIMenu::Show() {
  gameObject()->SetActive(true);
  transform()->SetAsLastSibling();
}

void UIMenu::Hide() {
  if (!canCache) app().Destroy(gameObject());
}

void UIMenu::Start() {
  if (!rect) rect = Ref<RectTransform>(dynamic_cast<RectTransform*>(transform()));
  if (!rect) return;
  // Anchors from 0 to 1 with zero offsets make the panel follow its parent's size.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
}

}  // namespace pt::toilet
