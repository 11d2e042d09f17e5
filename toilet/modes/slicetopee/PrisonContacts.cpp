// What the character meets (goal flags, direction triggers, ladders,
// teleports, waiters, poison, water, wind, prisoners and boxes), and the
// bombs, waiters and prisoners it deals with.
#include <cmath>

#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "engine/tween/Tweens.h"
#include "engine/water/WaterVolume2D.h"
#include "toilet/Events.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/modes/slicetopee/PrisonMovement.h"

namespace pt::toilet::SliceToPee {

namespace {
constexpr float kRescueEffectLifetime = 3.0f;

SoundManager* Sounds(App& app) { return SoundManager::Find(app); }

// A collider's component, on its own object or on the object of its body.
template <class T> T* OnObjectOrBody(const Collider2D* c) {
  if (!c) return nullptr;
  if (T* t = c->gameObject()->GetComponent<T>()) return t;
  Rigidbody2D* body = c->attachedRigidbody();
  return body ? body->gameObject()->GetComponent<T>() : nullptr;
}

Seq AfterRescue(Ref<PrisonMovement> self, Ref<PrisonMovement> prisoner) {
  // The rescuer owns this sequence, so self needs no null test, but the prisoner may be destroyed
  // during the wait. Either may also have left play, hence the inPlay tests.
  co_await Wait(PrisonMovement::kRescueSeconds);
  if (self->inPlay()) self->isAllowRun = true;
  if (prisoner && prisoner->inPlay()) prisoner->isAllowRun = true;
}

Seq PunchSound(App& app) {
  // Waits the same kPunchDelay that PunchWaiter hands to the waiter's Die, so the two coincide.
  co_await Wait(PrisonMovement::kPunchDelay);
  if (auto* sm = Sounds(app)) sm->PlaySound("Attack");
}
}  // namespace

// ---------------------------------------------------------------- contacts

void PrisonMovement::OnTriggerEnter2D(Collider2D* other) {
  // A prisoner sets off nothing here, not even poison.
  if (!other || isPrisoner() || !inPlay_) return;
  GameObject* o = other->gameObject();
  if (auto* goal = o->GetComponent<IGoalFlag>()) goal->InteractCharacter(*this);
  if (!inPlay_) return;  // the goal took it
  if (auto* trigger = o->GetComponent<ITriggerEnter>()) {
    trigger->OnTriggerEnterWithPlayer(*this);
    amountTriggerMovement += 1;
  }
  // These tests are not exclusive: one object may act as ladder, teleport and more in the same
  // contact.
  if (auto* ladder = o->GetComponent<Ladder>()) ClimpUp(*ladder);
  if (auto* teleport = o->GetComponent<Teleport>()) teleport->Activation(*transform());
  if (o->CompareTag("Waiter"))
    if (auto* waiter = OnObjectOrBody<IWaiter>(other)) PunchWaiter(*waiter);
  // Kept last, because Die takes the character out of play and requests its destruction.
  if (o->CompareTag("Poison")) Die();
}

void PrisonMovement::OnTriggerStay2D(Collider2D* other) {
  // A climbing character ignores water and wind. Otherwise the swimming loop would replace the
  // climbing loop on the one audio source, and wind would start its flying state in mid-climb.
  if (!other || isClimpUp || isPrisoner() || !inPlay_) return;
  GameObject* o = other->gameObject();
  if (o->GetComponent<WaterVolume2D>()) {
    // Uses the result of the latest CheckGround: a character that touches the bottom walks through
    // the water instead of swimming.
    if (isGrounded) ExitSwimming();
    else AllowSwimming();
  }
  if (auto* wind = o->GetComponent<WindZone>()) {
    SetDust(false);
    wind->Activation(*this);
  }
}

void PrisonMovement::OnTriggerExit2D(Collider2D* other) {
  // ExitWindZone also stops the sound and turns the dust on, so a zone that never blew the
  // character must not trigger it. There is no inPlay_ test, so the flag is cleared even after the
  // character has left play.
  if (other && other->gameObject()->GetComponent<WindZone>() && isInWindZone) ExitWindZone();
}

void PrisonMovement::OnCollisionEnter2D(const Collision2D& c) {
  if (!c.collider || !inPlay_) return;
  // Each of two touching characters may get this call; the conditions in SavePrison let only the
  // free one act. Contact with a character never reaches the box tests.
  if (PrisonMovement* other = Of(c.collider); other && other != this) {
    SavePrison(*other);
    return;
  }
  if (auto* box = OnObjectOrBody<IBoxBreak>(c.collider)) box->Break();
  else if (OnObjectOrBody<IBoxDamage>(c.collider)) Die();
}

void PrisonMovement::SetDust(bool on) {
  if (dustVFX) dustVFX->SetActive(on);
}

// ---------------------------------------------------------------- bombs

void PrisonMovement::CarryBomb() {
  // Makes PhysicsStep return after its ground check, so the velocity set below is not rewritten
  // each step. Speed 2 and direction -1 give (-2, 0).
  isCarrying = true;
  if (rb) rb->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
  SetVelocity({movementSpeed * directionInput, 0});
  characterAnimator().ChangeState(eTypeMovement::Carry);
  if (auto* sm = Sounds(app())) sm->PlaySound("CarryBomb");
}

void PrisonMovement::ExitBomb() {
  isCarrying = false;
  // Walking comes back only if the character is still in play, and the Run animation below follows
  // the same rule.
  Restore();
  if (rb) rb->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
  characterAnimator().CancelMixAnimation();
  if (inPlay_) characterAnimator().ChangeState(eTypeMovement::Run);
}

// ---------------------------------------------------------------- waiters

void PrisonMovement::PunchWaiter(IWaiter& waiter) {
  // Holds the character until the waiter's callback gives movement back.
  isAllowRun = false;
  characterAnimator().ChangeState(eTypeMovement::Attack);
  StartSequence(PunchSound(app()));
  Ref<PrisonMovement> self(this);
  waiter.Die(kPunchDelay, [self] {
    // The waiter holds this callback, so it can run after the character was destroyed or left
    // play.
    if (!self || !self->inPlay()) return;
    self->isAllowRun = true;
    self->characterAnimator().ChangeState(eTypeMovement::Run);
  });
}

// ---------------------------------------------------------------- rescue

void PrisonMovement::SavePrison(PrisonMovement& other) {
  // Only a free character frees a prisoner: two prisoners touching stay put.
  if (!isFree() || !other.isPrisoner() || other.isAllowRun || !other.inPlay()) return;
  App& a = app();
  if (other.helpVFX) other.helpVFX->SetActive(false);
  other.characterAnimator().ChangeState(eTypeMovement::Rescue);
  // Both characters stand still for kRescueSeconds (0.5 s), then AfterRescue lets each walk if it
  // is still in play.
  StartSequence(AfterRescue(Ref<PrisonMovement>(this), Ref<PrisonMovement>(&other)));
  if (auto* sm = Sounds(a)) sm->PlaySound("Rescue");
  if (GameManager::Instance(a).LoadAsset("VFX/VFX_Rescue"))
    if (GameObject* fx = Instantiate(a, "VFX/VFX_Rescue")) {
      Vec3 p = transform()->position();
      fx->transform()->SetPosition({p.x, p.y, 0});
      a.Destroy(fx, kRescueEffectLifetime);
    }
  // Ends the prisoner state: -2 becomes the rescuer's direction, so a further touch fails the
  // isPrisoner test above. The freed character still waits for AfterRescue before it moves.
  other.directionInput = directionInput;
  other.characterAnimator().SetFacingDirection(directionInput > 0, true);
  a.GetService<GameEventBus>().Emit(events::ResetTargetCamera);
  isAllowRun = false;
  characterAnimator().ChangeState(eTypeMovement::Rescue);
}

}  // namespace pt::toilet::SliceToPee
