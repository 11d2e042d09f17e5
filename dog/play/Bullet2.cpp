/*
 * Launches a pooled projectile at a target and ends it on its first trigger contact; activation,
 * set by Init and cleared on contact, limits each launch to one burst.
 */
#include "dog/play/Bullet2.h"

#include <cmath>

#include "core/pool/ObjectPool.h"
#include "dog/manager/GameManager2.h"
#include "dog/play/BeeChase2.h"
#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace pt::dog {

void Bullet2::Init(Transform* target) {
  activation = true;
  if (!target) return;
  Vec2 v = (target->position().xy() - transform()->position().xy()).Normalized() * speed;
  if (auto* rb = GetComponent<Rigidbody2D>()) {
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    rb->SetSimulated(true);
    rb->SetVelocity(v);
  }
  // The angle is unsigned, 0 to 180. At speed 5, a dog straight below gives v = (0, -5) and a =
  // 90, so z becomes -180, or 90 when mirrored.
  float a = chase::AngleDegrees(v, Vec2{1, 0});
  Vec3 e = transform()->localEulerAngles();
  e.z = transform()->localScale().x > 0 ? -90 - a : a;
  transform()->SetLocalEulerAngles(e);
}

void Bullet2::OnTriggerEnter2D(Collider2D*) {
  if (!activation) return;
  activation = false;
  if (auto* gm = GameManager2::Find(app())) {
    if (GameObject* fx = gm->CreateFromPath(kBurstEffect)) {
      fx->transform()->SetPosition(transform()->position());
      for (auto* ps : fx->GetComponentsInChildren<ParticleSystem>(true)) ps->Play();
    }
  }
  ObjectPool2::Recycle(gameObject());
}

}  // namespace pt::dog
