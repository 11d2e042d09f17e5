/*
 * Copies content into the label on Show, so callers set it first, and on Hide fades out unless the
 * base already requested destruction.
 */
#include "dog/ui/NoticePanel2.h"

#include "core/ui/PanelMotions.h"

namespace pt::dog {

void NoticePanel2::Show() {
  UIMenu2::Show();
  if (contentTxt) contentTxt->SetText(content);
  BackdropFade(app(), bg.get());
  if (popup) PopIn(app(), popup->transform());
}

void NoticePanel2::Hide() {
  UIMenu2::Hide();
  if (destroyRequested()) return;
  ClosingFade(app(), bg.get());
  PopOut(app(), popup ? popup->transform() : nullptr, gameObject());
}

}  // namespace pt::dog
