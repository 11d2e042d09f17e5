/*
 * Slides the switches by tweening their anchored y, or sets the end position directly when there
 * is no tween service. Switches, open heights and durations are matched by index: switch 1 opens
 * to y -254 in 0.3 s.
 */
#include "core/ui/SettingsTray.h"

#include "engine/tween/Tweens.h"

namespace pt {

void SettingsTray::Move(App& app, bool open, GameObject* board, const Switches& switches) {
  auto* tweens = app.TryService<Tweens>();
  if (board) board->SetActive(open);
  for (std::size_t i = 0; i < switches.size(); ++i) {
    RectTransform* b = switches[i];
    if (!b) continue;
    // A move still running from the last press must not finish (and hide
    // the switch) after this one.
    if (tweens) tweens->Kill(b);
    float y = open ? kOpenY[i] : kClosedY;
    // An opening switch has to be active before it moves; a closing one stays active until its
    // tween ends, so the slide can be seen.
    if (open) b->gameObject()->SetActive(true);
    if (!tweens) {
      b->SetAnchoredPosition({b->anchoredPosition().x, y});
      if (!open) b->gameObject()->SetActive(false);
      continue;
    }
    auto& t = tweens->AnchorPosY(b, y, kSeconds[i]).SetEase(open ? Ease::OutBack : Ease::InBack);
    if (!open) {
      Ref<GameObject> go(b->gameObject());
      t.OnComplete([go] {
        if (go) go->SetActive(false);
      });
    }
  }
}

void SettingsTray::CloseAtOnce(App& app, GameObject* board, const Switches& switches) {
  auto* tweens = app.TryService<Tweens>();
  if (board) board->SetActive(false);
  for (RectTransform* b : switches) {
    if (!b) continue;
    // A slide still running would move the switch away from (0, 0) again.
    if (tweens) tweens->Kill(b);
    b->SetAnchoredPosition({0, 0});
    b->gameObject()->SetActive(false);
  }
}

}  // namespace pt
