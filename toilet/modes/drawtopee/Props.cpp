/*
 * Handles the level's goals and floor switches. While a stroke is drawn, each free goal that suits
 * the character pulses its outline, and the end of the stroke puts it out; Match then reserves a
 * goal for good. A switch works once and opens its door.
 */
#include "engine/object/App.h"
#include "engine/tween/Tweens.h"
#include "toilet/modes/drawtopee/DrawToPee.h"
#include "toilet/modes/drawtopee/Vibration.h"
#include "toilet/Events.h"

namespace pt::toilet {

namespace {
constexpr int kMatchVibrationMs = 80;
constexpr float kOutlineLowAlpha = 0.2f;
constexpr float kOutlinePulse = 0.25f;
}  // namespace

void Toilet::Start() {
  if (outline && !outlineSpr) outlineSpr = Ref<SpriteRenderer>(outline->GetComponent<SpriteRenderer>());
  auto& bus = app().GetService<GameEventBus>();
  bus.StartListening(events::StartDraw, this, &Toilet::OnStartDraw);
  bus.StartListening(events::EndDraw, this, &Toilet::OnEndDraw);
}

bool Toilet::Match(toilet::eTypeCharacter kind) {
  if (matched) return false;
  // The two enums are compared by number, so their matching values must stay equal.
  if (eTypeToilet != toilet::eTypeSex::Both && static_cast<int>(eTypeToilet) != static_cast<int>(kind)) return false;
  // Reached only after both checks, so a refused character causes no vibration.
  Vibration::Vibrate(app(), kMatchVibrationMs);
  matched = true;
  return true;
}

void Toilet::OnStartDraw() {
  if (matched) return;
  int kind = app().GetService<GameEventBus>().GetDataInt(events::StartDraw);
  if (eTypeToilet != toilet::eTypeSex::Both && static_cast<int>(eTypeToilet) != kind) return;
  hint = true;
  if (outline) outline->SetActive(true);
  if (!outlineSpr) return;
  // Starting low gives the endless fade its range, 0.2 to 1 and back, whatever alpha the last
  // pulse stopped at.
  outlineSpr->color.a = kOutlineLowAlpha;
  app().GetService<Tweens>().Fade(outlineSpr.get(), 1.0f, kOutlinePulse).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void Toilet::OnEndDraw() {
  // Only goals that lit up for this stroke have anything to undo.
  if (!hint) return;
  hint = false;
  if (outlineSpr) app().GetService<Tweens>().Kill(outlineSpr.get());
  if (outline) outline->SetActive(false);
}

void SwitchDoor::OnTriggerEnter2D(Collider2D* other) {
  if (activation || !other || !other->CompareTag("Player")) return;
  activation = true;
  if (switchTF) switchTF->SetLocalPosition({0, 0.06f, 0});
  if (!door) return;
  // The way is free at once, while the door still takes 0.2 s to slide.
  if (auto* c = door->GetComponent<Collider2D>()) c->SetEnabled(false);
  app().GetService<Tweens>().LocalMove(door->transform(), doorTargetPos, 0.2f).SetEase(Ease::Linear);
}

}  // namespace pt::toilet
