/*
 * Gives a boss its body, its contact checks and its default death. Both engine callbacks hand the
 * touched object to a virtual handler, which calls the virtual Death when the tag is a deadly
 * trap's, so a derived boss can replace either step.
 */
#include "dog/play/Boss2.h"

#include "dog/manager/GameManager2.h"
#include "dog/manager/SoundManager2.h"
#include "dog/play/CharacterController2.h"
#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"

namespace pt::dog {

void Boss2::TakeBody() {
  if (!rigid2D) rigid2D = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
  if (!skeletonAnimation) skeletonAnimation = Ref<SkeletonAnimation>(GetComponentInChildren<SkeletonAnimation>(true));
}

void Boss2::Death() {
  stopped = true;
  isDie = true;
  if (rigid2D) {
    rigid2D->SetVelocity({0, 0});
    rigid2D->SetBodyType(RigidbodyType2D::Static);
  }
  PlaySound(kDieSound);
  PlayEffect(kDieEffect);
  // Comes last, because PlayEffect still reads this object's position.
  app().Destroy(gameObject());
}

// A stopped boss ignores traps, so one still waiting to move survives touching one. isDie, set
// early in Death, keeps a second contact from killing it twice.
void Boss2::OnCollision(GameObject* other) {
  if (stopped || isDie || !other) return;
  if (other->CompareTag(CharacterController2::kTagTrapDestroy)) Death();
}

void Boss2::OnTriggerContact(GameObject* other) {
  if (stopped || isDie || !other) return;
  if (other->CompareTag(CharacterController2::kTagTrapDestroy) || other->CompareTag(CharacterController2::kTagTrapNoDestroy))
    Death();
}

void Boss2::OnCollisionEnter2D(const Collision2D& c) { OnCollision(c.gameObject); }

void Boss2::OnTriggerEnter2D(Collider2D* other) {
  if (other) OnTriggerContact(other->gameObject());
}

void Boss2::PlayEffect(const char* path) {
  auto* gm = GameManager2::Find(app());
  if (!gm) return;
  GameObject* fx = gm->CreateFromPath(path);
  if (!fx) return;
  fx->transform()->SetPosition(transform()->position());
  for (auto* ps : fx->GetComponentsInChildren<ParticleSystem>(true)) ps->Play();
}

void Boss2::PlaySound(const char* name) {
  if (auto* sm = SoundManager2::Find(app())) sm->PlaySound(name);
}

}  // namespace pt::dog
