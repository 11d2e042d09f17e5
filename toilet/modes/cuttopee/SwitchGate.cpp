#include "engine/object/App.h"
#include "engine/tween/Tweens.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/modes/cuttopee/CutToPee.h"

namespace pt::toilet::CutToPee {

void SwitchGate::Start() {
  if (!spriteRenderer) spriteRenderer = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
}

void SwitchGate::OnTriggerEnter2D(Collider2D* other) {
  // Triggers (the character's feet, start areas) and the character's own
  // body never press it; fixed ground makes no contact with a static trigger.
  if (pressed || !other || other->isTrigger() || other->GetComponentInParent<Player>()) return;
  pressed = true;
  app().trace().Write("cuttopee.switch", {{"switch", gameObject()->name()}, {"by", other->gameObject()->name()}});
  if (spriteRenderer && !pressedSprite.empty()) spriteRenderer->sprite = pressedSprite;
  if (auto* sm = SoundManager::Find(app())) sm->PlaySound("Button");
  if (!gate) return;
  for (Collider2D* c : gate->GetComponents<Collider2D>()) c->SetEnabled(false);
  Transform* t = gate->transform();
  app().GetService<Tweens>().LocalMove(t, t->localPosition() + gateOffset, duration).SetEase(Ease::InQuad);
}

}  // namespace pt::toilet::CutToPee
