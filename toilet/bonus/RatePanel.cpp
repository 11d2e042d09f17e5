#include "toilet/bonus/RatePanel.h"

#include "engine/tween/Tweens.h"
#include "toilet/profile/UserConfig.h"

namespace pt::toilet {

void RatePanel::Show() {
  UIMenu::Show();
  auto* tweens = app().TryService<Tweens>();
  if (bg) {
    bg->color = Color{0, 0, 0, 0};
    if (tweens) tweens->Fade(bg.get(), 0.85f, 0.25f).SetEase(Ease::Linear);
    else bg->SetAlpha(0.85f);
  }
  if (popup) {
    if (tweens) tweens->Kill(popup->transform());
    popup->transform()->SetLocalScale({0, 0, 1});
    if (tweens) tweens->Scale(popup->transform(), 1.0f, 0.5f).SetEase(Ease::OutBack);
    else popup->transform()->SetLocalScale({1, 1, 1});
  }
  PressedStarBtn(scoreRate);
}

void RatePanel::PressedStarBtn(int n) {
  scoreRate = n;
  for (int i = 0; i < static_cast<int>(stars.size()); ++i)
    if (auto& star = stars[static_cast<std::size_t>(i)]) star->SetActive(i < n);
}

void RatePanel::PressedRateBtn() {
  UserConfig::Instance(app()).SetRate(true);
  Hide();
}

void RatePanel::Hide() {
  UIMenu::Hide();
  if (destroyRequested()) return;
  Ref<RatePanel> self(this);
  auto done = [self] {
    if (self) self->gameObject()->SetActive(false);
  };
  auto* tweens = app().TryService<Tweens>();
  if (!tweens) return done();
  if (bg) tweens->Fade(bg.get(), 0.0f, 0.1f).SetEase(Ease::Linear);
  if (!popup) return done();
  tweens->Kill(popup->transform());
  tweens->Scale(popup->transform(), 0.0f, 0.25f).SetEase(Ease::InBack).OnComplete(done);
}

void RateStar::Pressed() {
  if (auto* panel = GetComponentInParent<RatePanel>(true)) panel->PressedStarBtn(score);
}

}  // namespace pt::toilet
