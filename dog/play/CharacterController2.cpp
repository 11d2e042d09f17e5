/*
 * Drives a dog from idle through scared to won or dead. Active starts the body and the bee
 * watching, and Update then refreshes the eyes' target at intervals. Both contact callbacks meet
 * in OnContact, which picks a death by tag; isDie lets one loss sequence start per dog, while
 * endGame, set through the event bus, keeps that sequence from reporting a loss once the level has
 * ended. A reported loss emits EndGame, shows the badge and, after a delay, opens the lose menu.
 */
#include "dog/play/CharacterController2.h"

#include "dog/Events.h"
#include "dog/manager/GameManager2.h"
#include "dog/manager/SoundManager2.h"
#include "dog/play/LevelController2.h"
#include "dog/play/LevelMenus2.h"
#include "dog/profile/Skins2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/profile/Vibration2.h"
#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"

namespace pt::dog {

void CharacterController2::Start() {
  auto& bus = app().GetService<GameEventBus>();
  bus.StartListening(events::ChangeSkin, this, &CharacterController2::ChangeSkin);
  bus.StartListening(events::EndGame, this, &CharacterController2::EndGame);
  if (!rb2D) rb2D = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
  if (!skeletonAnimation) skeletonAnimation = Ref<SkeletonAnimation>(GetComponentInChildren<SkeletonAnimation>(true));
  ShowEyes(false);
  SetState(dog::eTypeState::Idle, animIdleKey, true);
  SetSkinCharacter();
}

void CharacterController2::SetSkinCharacter() {
  if (!skeletonAnimation || !skeletonAnimation->EnsureLoaded()) return;
  skeletonAnimation->SetSkin(SkinName(UserConfig2::Instance(app()).SkinUsing()));
  // Resetting the slots drops attachments left from the previous skin, and Step(0) applies the new
  // pose without advancing the animation.
  skeletonAnimation->SetSlotsToSetupPose();
  skeletonAnimation->Step(0);
}

void CharacterController2::ChangeSkin() {
  auto group = app().GetService<GameEventBus>().GetDataGroup(events::ChangeSkin);
  if (!group.empty() && group.front() == static_cast<int>(dog::eTabSkin::Skin)) SetSkinCharacter();
}

void CharacterController2::Active() {
  if (rb2D) {
    rb2D->SetBodyType(RigidbodyType2D::Dynamic);
    rb2D->SetSimulated(true);
    rb2D->WakeUp();
  }
  SetState(dog::eTypeState::Scared, animScaredKey, true);
  scared = true;
  stopped = false;
  time = 0;
  ShowEyes(true);
  if (eyes)
    if (Transform* bee = FindClosestBee()) eyes->SetTarget(bee);
}

void CharacterController2::Win() {
  stopped = true;
  ShowEyes(false);
  SetState(dog::eTypeState::Win, animWinKey, true);
}

Transform* CharacterController2::FindClosestBee() const {
  auto* level = GetComponentInParent<LevelController2>(true);
  if (!level) return nullptr;
  Vec2 me = transform()->position().xy();
  Transform* best = nullptr;
  float bestDistance = 0;
  for (auto& bee : level->bees) {
    if (!bee || !bee->activeInHierarchy()) continue;
    float d = Vec2::Distance(me, bee->transform()->position().xy());
    // Testing best first lets the opening bee win against the initial bestDistance of 0; the
    // strict < keeps the earlier of two equals, so distances 3, 2, 2 give the second bee.
    if (!best || d < bestDistance) best = bee->transform(), bestDistance = d;
  }
  return best;
}

void CharacterController2::Update() {
  if (stopped) return;
  time += app().time().deltaTime();
  if (time < timeResetTarget) return;
  time = 0;
  if (!eyes) return;
  if (Transform* bee = FindClosestBee()) {
    eyes->SetTarget(bee);
  } else {
    // No bee left: the pupils stay where they last pointed.
    eyes->target = Ref<Transform>();
    // SetTarget clears this flag, so a bee found on a later look sets the pupils moving again.
    eyes->stopped = true;
  }
}

void CharacterController2::OnCollisionEnter2D(const Collision2D& c) { OnContact(c.gameObject, true); }

void CharacterController2::OnTriggerEnter2D(Collider2D* other) {
  if (other) OnContact(other->gameObject(), false);
}

// Bees and bosses hurt only through solid collisions, traps through triggers as well. The bee and
// boss sounds play even on a dog already dead, but HitByBee runs only while isDie is false.
void CharacterController2::OnContact(GameObject* other, bool collision) {
  if (!other) return;
  if (collision && other->CompareTag(kTagBee)) {
    PlaySound("BeeAtk");
    if (!isDie) HitByBee();
  } else if (collision && other->CompareTag(kTagBoss)) {
    PlaySound("DogExplosion");
    if (!isDie) HitByBee();
  } else if (other->CompareTag(kTagTrapDestroy)) {
    TrapDestroy();
  } else if (other->CompareTag(kTagTrapNoDestroy)) {
    TrapNoDestroy();
  }
}

void CharacterController2::HitByBee() {
  Vibration2::Vibrate(app(), kHitVibrationMs);
  ShowEyes(false);
  eTypeState = dog::eTypeState::Hurted;
  if (skeletonAnimation) {
    // The death loop queues behind the hurt one, while eTypeState follows its own timer:
    // DeathAnimation sets Death after 0.5 s.
    skeletonAnimation->SetAnimation(0, animHurtedKey, true);
    skeletonAnimation->AddAnimation(0, animDeathKey, true, 0);
  }
  isDie = true;
  StartSequence(BeeDeath());
  StartSequence(DeathAnimation());
}

// explosion and isDie are checked apart: a dog already killed by a bee can still blow up, with its
// effect and sound, but starts no second loss.
void CharacterController2::TrapDestroy() {
  if (!explosion) {
    explosion = true;
    ShowEyes(false);
    eTypeState = dog::eTypeState::Death;
    PlaySound("DogExplosion");
    if (auto* gm = GameManager2::Find(app())) {
      if (GameObject* fx = gm->CreateFromPath(kDieEffect)) {
        fx->transform()->SetPosition(transform()->position());
        for (auto* ps : fx->GetComponentsInChildren<ParticleSystem>(true)) ps->Play();
      }
    }
    if (skeletonAnimation) skeletonAnimation->SetEnabled(false);
  }
  if (isDie) return;
  isDie = true;
  StartSequence(TrapDeath());
}

void CharacterController2::TrapNoDestroy() {
  if (isDie) return;
  PlaySound("Dead");
  ShowEyes(false);
  eTypeState = dog::eTypeState::Death;
  isDie = true;
  StartSequence(TrapDeath());
}

Seq CharacterController2::DeathAnimation() {
  co_await Wait(kDeathDelay);
  eTypeState = dog::eTypeState::Death;
  PlaySound("Dead");
}

Seq CharacterController2::BeeDeath() {
  // The level has already ended (won, or another dog's loss): nothing more.
  if (endGame) co_return;
  App& a = app();
  auto& bus = a.GetService<GameEventBus>();
  // The dogs listen to EndGame too, this one included, so a dog hit afterwards finds endGame set
  // and leaves without a second badge or menu.
  bus.EmitWithData(events::EndGame, false);
  bus.Emit(events::StopCountDown);
  menus::EndGameBadge(a, false);
  co_await Wait(kLoseMenuDelay);
  menus::ShowLoseMenu(a);
  a.log().Info("重玩");
}

// The vibration comes even when the level has ended; the rest needs a level still in play. Unlike
// BeeDeath, this sequence stops the bees itself.
Seq CharacterController2::TrapDeath() {
  App& a = app();
  Vibration2::Vibrate(a, kHitVibrationMs);
  if (endGame) co_return;
  auto& bus = a.GetService<GameEventBus>();
  bus.Emit(events::StopCountDown);
  bus.EmitWithData(events::EndGame, false);
  if (auto* level = GetComponentInParent<LevelController2>(true)) level->StopBees();
  menus::EndGameBadge(a, false);
  co_await Wait(kLoseMenuDelay);
  menus::ShowLoseMenu(a);
  a.log().Info("重玩");
}

void CharacterController2::SetState(dog::eTypeState s, const char* animation, bool loop) {
  eTypeState = s;
  if (skeletonAnimation) skeletonAnimation->SetAnimation(0, animation, loop);
}

void CharacterController2::ShowEyes(bool on) {
  if (eyes && eyes->gameObject()->activeSelf() != on) eyes->gameObject()->SetActive(on);
}

void CharacterController2::PlaySound(const char* name) {
  if (auto* sm = SoundManager2::Find(app())) sm->PlaySound(name);
}

}  // namespace pt::dog
