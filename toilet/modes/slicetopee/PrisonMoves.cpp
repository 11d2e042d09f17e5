// The props that move the character: ladders, wind and water.
#include <cmath>

#include "engine/object/App.h"
#include "engine/tween/Tweens.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/modes/slicetopee/PrisonMovement.h"

namespace pt::toilet::SliceToPee {

// ---------------------------------------------------------------- ladders

void PrisonMovement::ClimpUp(Ladder& ladder) {
  // A second ladder touched during a climb must not start another tween.
  if (isClimpUp) return;
  // Has to come before the climbing sound starts: it stops the shared audio source and would
  // silence that loop.
  ExitSwimming();
  isClimpUp = true;
  characterAnimator().ChangeState(eTypeMovement::Climb);
  Vec3 p = transform()->position();
  // Steps back against the walking direction: a ladder at x 5 puts the character at 4.3 when it
  // walks right and at 5.7 when it walks left.
  Vec3 at{ladder.transform()->position().x - kLadderOffset * directionInput, p.y, 0};
  transform()->SetPosition(at);
  ClimbUp(ladder.finishPositionY);
  PlaySound("ClimbUp", true);
}

void PrisonMovement::ClimbUp(float finishPositionY) {
  if (rb) {
    // Frozen so that gravity and contacts do not work against the tween, which moves the transform
    // itself.
    rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    rb->SetVelocity({0, 0});
  }
  float y = transform()->position().y;
  // Three units take 0.6 s. The absolute value keeps the duration positive for a finish below the
  // start.
  float duration = std::abs(y - finishPositionY) * kClimbSecondsPerUnit;
  Ref<PrisonMovement> self(this);
  // The tween targets the character's transform: it ends with the character.
  app().GetService<Tweens>()
      .MoveY(transform(), finishPositionY, duration)
      .SetEase(Ease::Linear)
      .OnComplete([self] {
        if (!self) return;
        self->StopSound();
        self->isSwimming = false;
        if (self->rb) self->rb->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
        self->isClimpUp = false;
        self->Restore();
        self->characterAnimator().ChangeState(eTypeMovement::Grounded);
      });
}

// ---------------------------------------------------------------- wind

void PrisonMovement::AddForce(Vec2 force) {
  // Only the first push starts the flying state and its loop, while every push adds its impulse.
  // The flag also keeps PhysicsStep from overwriting the result.
  if (!isInWindZone) {
    characterAnimator().ChangeState(eTypeMovement::Flying);
    isInWindZone = true;
    PlaySound("StartFly", true);
  }
  if (rb) rb->AddForce(force, ForceMode2D::Impulse);
}

void PrisonMovement::ExitWindZone() {
  StopSound();
  SetDust(true);
  // No animation is chosen here; the next walking step picks one.
  isInWindZone = false;
}

// ---------------------------------------------------------------- water

void PrisonMovement::AllowSwimming() {
  // Called on every physics step spent in the water, so the splash and the loop must start only
  // once.
  if (isSwimming) return;
  if (auto* sm = SoundManager::Find(app())) sm->PlaySound("FallToWater");
  SetDust(false);
  isSwimming = true;
  PlaySound("Swimming", true);
}

void PrisonMovement::ExitSwimming() {
  SetDust(true);
  isSwimming = false;
  // Stops whatever loop the source is playing, not just the swimming one.
  StopSound();
}

}  // namespace pt::toilet::SliceToPee
