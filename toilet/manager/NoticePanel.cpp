/*
 * Opens and closes the notice with the shared popup motions; Show copies `content` into the label,
 * so callers set it first.
 */
#include "toilet/manager/NoticePanel.h"

#include "core/ui/PanelMotions.h"

namespace pt::toilet {

void NoticePanel::Show() {
  gameObject()->SetActive(true);
  transform()->SetAsLastSibling();
  if (contentTxt) contentTxt->SetText(content);
  App& a = app();
  BackdropFade(a, bg.get());
  if (popup) PopIn(a, popup->transform());
}

void NoticePanel::Hide() {
  App& a = app();
  // With no popup to animate, the panel is switched off at once.
  if (!popup) {
    gameObject()->SetActive(false);
    return;
  }
  ClosingFade(a, bg.get());
  PopOut(a, popup->transform(), gameObject());
}

}  // namespace pt::toilet
