#include "toilet/manager/NoticePanel.h"

#include "engine/tween/Tweens.h"
namespace pt::toilet {

void NoticePanel::Show() {
  gameObject()->SetActive(true);
  transform()->SetAsLastSibling();
  if (contentTxt) contentTxt->SetText(content);
  auto* tweens = app().TryService<Tweens>();
  // A closing motion still running would deactivate the panel just opened.
  if (tweens) {
    if (bg) tweens->Kill(bg.get());
    if (popup) tweens->Kill(popup->transform());
  }
  if (bg) {
    bg->color = Color{0, 0, 0, 0};
    if (tweens) tweens->Fade(bg.get(), 0.85f, 0.25f).SetEase(Ease::Linear);
    else bg->SetAlpha(0.85f);
  }
  if (popup) {
    popup->transform()->SetLocalScale({0, 0, 1});
    if (tweens) tweens->Scale(popup->transform(), 1.0f, 0.5f).SetEase(Ease::OutBack);
    else popup->transform()->SetLocalScale({1, 1, 1});
  }
}

void NoticePanel::Hide() {
  auto* tweens = app().TryService<Tweens>();
  if (!tweens || !popup || !gameObject()->activeInHierarchy()) {
    gameObject()->SetActive(false);
    return;
  }
  if (bg) {
    tweens->Kill(bg.get());
    tweens->Fade(bg.get(), 0.0f, 0.1f).SetEase(Ease::Linear);
  }
  tweens->Kill(popup->transform());
  Ref<GameObject> self(gameObject());
  tweens->Scale(popup->transform(), 0.0f, 0.25f).SetEase(Ease::InBack).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

}  // namespace pt::toilet
