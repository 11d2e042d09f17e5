/*
 * Runs a boss through a wait, one shot and a chase. Move picks a dog once, fires at it and starts
 * Fly, whose delay clears stopped; until then FixedUpdate and Update do nothing. FixedUpdate then
 * aims again whenever flyTime reaches time, and a collision swaps the chase for a short flight
 * away. ResetData drops the target when she stops or dies.
 */
#include "dog/play/BeeQueen2.h"

#include <cmath>

#include "core/pool/ObjectPool.h"
#include "dog/play/BeeChase2.h"
#include "dog/play/Bullet2.h"
#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"

namespace pt::dog {

namespace {
}  // namespace

// Either reference may be set beforehand: rb and rigid2D fill in for each other, since Boss2 works
// with rigid2D and this class moves rb.
void BeeQueen2::TakeBody() {
  Boss2::TakeBody();
  if (!rb) rb = rigid2D;
  if (!rigid2D) rigid2D = rb;
}

void BeeQueen2::OnStart() {
  TakeBody();
  levelController = Ref<LevelController2>(GetComponentInParent<LevelController2>(true));
  isDie = false;
  stopped = true;
  flyTime = 0;
  isCollided = false;
  isLeft = transform()->localScale().x != 1;
  bounceBack = bounceForward = false;
}

void BeeQueen2::Move() {
  if (isDie) return;
  auto* level = levelController.get();
  targets = level ? level->target : std::vector<Ref<CharacterController2>>{};
  if (rb) {
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    rb->SetSimulated(true);
  }
  if (skeletonAnimation && skeletonAnimation->EnsureLoaded()) skeletonAnimation->SetAnimation(0, "Attack", false);
  targetTF = Ref<Transform>(chase::PickDog(app().random(), eTypeBeeFind::Closest, transform()->position().xy(), targets));
  if (!bullet.path.empty()) {
    Vec3 at = pointSpawnBullet ? pointSpawnBullet->position() : transform()->position();
    Transform* parent = level ? level->transform() : transform()->parent();
    if (GameObject* go = ObjectPool2::Spawn(app(), bullet, parent, at, 0)) {
      // Init takes its direction from the stinger's own position, so the position must be set
      // first.
      go->transform()->SetPosition(at);
      if (auto* b = go->GetComponent<Bullet2>()) b->Init(targetTF.get());
    }
  }
  StartSequence(Fly());
}

Seq BeeQueen2::Fly() {
  co_await Wait(kFlyDelay);
  if (isDie) co_return;
  // The level may have ended in the meantime: she stays where she is.
  if (auto* level = levelController.get(); level && level->isEnd) co_return;
  stopped = false;
  if (skeletonAnimation) skeletonAnimation->SetAnimation(0, "Fly", true);
}

void BeeQueen2::ResetData() {
  isCollided = false;
  bounceBack = bounceForward = false;
  flyTime = 0;
  time = 0.5f;
  targets.clear();
  targetTF = Ref<Transform>();
}

void BeeQueen2::StopMove() {
  stopped = true;
  chase::Halt(rb.get());
  ResetData();
}

void BeeQueen2::Death() {
  stopped = isDie = true;
  chase::Halt(rb.get());
  ResetData();
  PlaySound(kDieSound);
  PlayEffect(kDieEffect);
  // Ends a Fly still waiting, so it cannot clear stopped after the object has gone back to the
  // pool.
  StopAllSequences();
  ObjectPool2::Recycle(gameObject());
}

void BeeQueen2::CheckClosestDog() {
  if (!targetTF || !rb) return;
  app().GetService<Tweens>().Kill(rb.get());
  Vec2 me = transform()->position().xy();
  chase::Aim aim = chase::AimAt(app(), me, targetTF->position().xy());
  time = aim.time;
  rb->SetVelocity((aim.point - me).Normalized() * speed);
}

void BeeQueen2::FixedUpdate() {
  if (stopped || isDie || !targetTF) return;
  float dt = app().time().fixedDeltaTime();
  if (bounceBack) {
    flyTime += dt;
    if (flyTime >= time) {
      CheckClosestDog();
      flyTime = 0;
      bounceBack = false;
      bounceForward = true;
    }
  } else if (bounceForward) {
    flyTime += dt;
    if (flyTime > time) {
      CheckClosestDog();
      flyTime = 0;
    }
  } else {
    bounceForward = true;
    CheckClosestDog();
    flyTime = 0;
  }
}

void BeeQueen2::Update() {
  if (stopped || !targetTF) return;
  Vec2 d = targetTF->position().xy() - transform()->position().xy();
  float a = std::atan2(d.y, d.x) * kRad2Deg;
  // A mirrored picture faces the other way, so half a turn is added: a dog straight to the left
  // gives 180 + 180 = 360, the same heading as 0.
  if (transform()->localScale().x <= 0) a += 180;
  transform()->SetLocalEulerAngles(chase::TiltEuler(a));
}

void BeeQueen2::OnCollisionEnter2D(const Collision2D& c) {
  // This may call Death, which recycles the object, so isDie is tested before a new flight or
  // sequence starts.
  OnCollision(c.gameObject);
  isCollided = true;
  if (isDie) return;
  flyTime = 0;
  time = kBounceTime;
  bounceBack = true;
  bounceForward = false;
  if (targetTF) {
    Vec2 normal = c.contactCount() > 0 ? c.GetContact(0).normal : Vec2{0, 1};
    Vec2 me = transform()->position().xy();
    if (rb) rb->SetVelocity(chase::BounceAway(app().random(), normal, me, targetTF->position().xy(), speedBack, isLeft));
  }
  StartSequence(ClearCollided());
}

Seq BeeQueen2::ClearCollided() {
  co_await Wait(kBumpQuiet);
  isCollided = false;
}

}  // namespace pt::dog
