/*
 * Flies one pooled bee from its launch until a trap kills it or the level stops it. FlyToTarget
 * sets up the flight; FixedUpdate then steps Chase, a state machine over start, bounceBack,
 * bounceForward and flyingFollowPath whose states share the flyTime clock, while Update only tilts
 * the bee. Collisions switch the state to a bounce, a crawl along the line, or death. The level
 * shares its bee list, its line colliders and the counter that alternates crawl directions.
 */
#include "dog/play/Bee2.h"

#include <cmath>

#include "dog/manager/GameManager2.h"
#include "dog/manager/SoundManager2.h"
#include "dog/play/BeeChase2.h"
#include "dog/profile/UserConfig2.h"
#include "core/pool/ObjectPool.h"
#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace pt::dog {

namespace {
}  // namespace

void Bee2::Awake() {
  if (!rb) rb = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
  if (!skeletonAnimation) skeletonAnimation = Ref<SkeletonAnimation>(GetComponentInChildren<SkeletonAnimation>(true));
}

void Bee2::FlyToTarget(LevelController2& level, Vec2 startVelocity, const std::vector<Ref<CharacterController2>>& dogs,
                       bool left, float launchTime, bool followPath, int id) {
  // Fills only references that are still empty, so it may run again on each launch, and a launch
  // does not depend on the engine having called Awake first.
  Awake();
  levelController = Ref<LevelController2>(&level);
  ID = id;
  eTypeBeeFind = level.eTypeBeeFind;
  eTypeLevel = level.eTypeLevel;
  level.bees.emplace_back(gameObject());
  targets = dogs;
  if (rb) {
    // Halt leaves a stopped body Static, so a bee reused from the pool must become Dynamic again
    // before it gets a velocity.
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    rb->SetSimulated(true);
    rb->SetVelocity(startVelocity);
  }
  targetTF = Ref<Transform>(chase::PickDog(app().random(), eTypeBeeFind, transform()->position().xy(), targets));
  start = true;
  isDie = isCollided = bounceBack = bounceForward = stopped = false;
  flyingFollowPath = false;
  pathFollows.clear();
  flyTime = 0;
  time = launchTime;
  countBounceBack = 0;
  isLeft = left;
  bool difficult = eTypeLevel == dog::eTypeLevel::Difficult;
  speed = difficult ? kSpeedDifficult : kSpeedEasy;
  // Easy levels never crawl, whatever the hive passes in.
  flyFollowPath = followPath && difficult;
  // The bee skin the player wears dresses every bee.
  if (skeletonAnimation && skeletonAnimation->EnsureLoaded()) {
    // The profile counts skins from 0, the skeleton from 1: index 0 wears "Skin1".
    skeletonAnimation->SetSkin("Skin" + std::to_string(UserConfig2::Instance(app()).BeeUsing() + 1));
    skeletonAnimation->SetSlotsToSetupPose();
    skeletonAnimation->SetAnimation(0, "Fly", true);
  }
}

// Leaves stopped and isDie alone, so StopMove and Death can set them first. Dropping the target
// also keeps FixedUpdate from chasing.
void Bee2::ResetData() {
  pathFollows.clear();
  flyingFollowPath = false;
  isCollided = false;
  countBounceBack = 0;
  bounceBack = bounceForward = flyFollowPath = false;
  flyTime = 0;
  time = 0.5f;
  targets.clear();
  targetTF = Ref<Transform>();
}

void Bee2::StopMove() {
  stopped = true;
  chase::Halt(rb.get());
  ResetData();
}

void Bee2::Death() {
  isDie = stopped = true;
  chase::Halt(rb.get());
  ResetData();
  if (auto* sm = SoundManager2::Find(app())) sm->PlaySound(kDieSound);
  if (auto* gm = GameManager2::Find(app())) {
    if (GameObject* fx = gm->CreateFromPath(kDieEffect)) {
      fx->transform()->SetPosition(transform()->position());
      for (auto* ps : fx->GetComponentsInChildren<ParticleSystem>(true)) ps->Play();
    }
  }
  if (auto* level = levelController.get()) {
    auto& list = level->bees;
    // This changes the level's list, so a loop over `bees` must not cause a Death while it holds
    // iterators into it.
    std::erase_if(list, [&](const Ref<GameObject>& b) { return b.get() == gameObject(); });
  }
  levelController = Ref<LevelController2>();
  // Stopped before recycling, so a ClearCollided still waiting cannot clear isCollided in the
  // bee's next flight.
  StopAllSequences();
  ObjectPool2::Recycle(gameObject());
}

void Bee2::CheckClosestDog() {
  if (!targetTF || !rb) return;
  app().GetService<Tweens>().Kill(rb.get());
  Vec2 me = transform()->position().xy();
  chase::Aim aim = chase::AimAt(app(), me, targetTF->position().xy());
  time = aim.time;
  rb->SetVelocity((aim.point - me).Normalized() * speed);
}

void Bee2::FixedUpdate() {
  if (stopped || !targetTF) return;
  Chase(app().time().fixedDeltaTime());
}

// A crawl comes before every other state. Otherwise flyTime runs up to `time`, and CheckClosestDog
// then aims and sets the next interval. After a blocked bump, for example, `time` is 0.5, so with
// steps of 0.02 s the bee aims again after about 25 steps and goes on in bounceForward, which
// repeats the aiming.
void Bee2::Chase(float dt) {
  if (flyingFollowPath && !pathFollows.empty()) {
    auto leave = [&] {
      flyingFollowPath = false;
      pathFollows.clear();
      CheckClosestDog();
      flyTime = 0;
      bounceForward = true;
      bounceBack = false;
    };
    auto idx = static_cast<std::size_t>(indexFollow);
    // A segment can vanish during the crawl; the bee then returns to the chase.
    if (idx >= pathFollows.size() || !pathFollows[idx].segment) return leave();
    Vec2 me = transform()->position().xy();
    Vec2 wp = WaypointPosition(pathFollows[idx]);
    float d = Vec2::Distance(me, wp);
    if (d >= kWaypointReached) {
      // At speed 4.5 and a step of 0.02 s the bee moves 0.09, or just the remaining distance if
      // that is shorter, so it does not overshoot the waypoint.
      float step = std::min(speed * dt, d);
      if (rb) {
        rb->SetVelocity({0, 0});
        rb->MovePosition(me + (wp - me).Normalized() * step);
      }
      // The clock restarts at each waypoint, so one more than about 4.5 units away runs out of
      // time even on a free path.
      flyTime += dt;
      if (flyTime >= kFollowStall) leave();  // stuck: back to the chase
    } else {
      flyTime = 0;
      if (++indexFollow >= static_cast<int>(pathFollows.size())) leave();
    }
    return;
  }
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
  } else if (!start) {
    CheckClosestDog();
    flyTime = 0;
    bounceForward = true;
  } else {
    flyTime += dt;
    // The next physics step takes the branch above and aims for the first time; flyTime is reset
    // there.
    if (flyTime >= time) start = false;
  }
}

void Bee2::Update() {
  if (stopped || !rb) return;
  float sx = transform()->localScale().x;
  float a = 0;
  if (start) {
    a = chase::AngleDegrees(rb->velocity(), Vec2{1, 0});
    if (sx > 0) a = 180 - a;
  } else {
    if (!targetTF) return;
    Vec2 d = targetTF->position().xy() - transform()->position().xy();
    a = std::atan2(d.y, d.x) * kRad2Deg;
    // Half a turn is added for a positive x scale. A dog at 30 degrees gives 210, which TiltEuler
    // turns into a half turn about y with z = -30.
    if (sx > 0) a += 180;
  }
  Vec3 e = chase::TiltEuler(a);
  transform()->SetLocalEulerAngles(e);
  tempAngles = e.z;
}

void Bee2::OnCollisionEnter2D(const Collision2D& c) {
  if (stopped || isDie || isCollided || flyingFollowPath || !c.gameObject) return;
  GameObject* other = c.gameObject;
  if (other->CompareTag(CharacterController2::kTagTrapDestroy)) return Death();
  // BounceBack does the counting, so the first bump always bounces and the second is the earliest
  // that can start a crawl. The list is built here just to see whether the line has a segment
  // left.
  if (flyFollowPath && countBounceBack > 0 && !LineWaypoints(true).empty()) {
    StartFollowingLine();
  } else {
    isCollided = true;
    Vec2 normal = c.contactCount() > 0 ? c.GetContact(0).normal : Vec2{0, 1};
    BounceBack(normal, other->CompareTag("Player"));
  }
  // Both branches above set isCollided, so both need it cleared again.
  StartSequence(ClearCollided());
}

// Unlike collisions, triggers also count during a crawl and in the quiet time after a bump, so a
// trap kills then too.
void Bee2::OnTriggerEnter2D(Collider2D* other) {
  if (stopped || isDie || !other) return;
  if (other->CompareTag(CharacterController2::kTagTrapDestroy) || other->CompareTag(CharacterController2::kTagTrapNoDestroy))
    Death();
}

Seq Bee2::ClearCollided() {
  co_await Wait(kBumpQuiet);
  isCollided = false;
}

void Bee2::StartFollowingLine() {
  auto* level = levelController.get();
  // One crawl per launch: only FlyToTarget sets this again.
  flyFollowPath = false;
  // Bee after bee, the way round the line alternates between its two ends.
  bool towardsFirst = !level || level->flagBeeFollowPath % 2 == 0;
  pathFollows = LineWaypoints(towardsFirst);
  flyingFollowPath = !pathFollows.empty();
  indexFollow = 0;
  flyTime = 0;
  if (level) level->flagBeeFollowPath += 1;
  start = false;
  isCollided = true;
}

void Bee2::BounceBack(Vec2 normal, bool isCharacter) {
  if (isDie) return;
  if (rb) app().GetService<Tweens>().Kill(rb.get());
  bounceForward = false;
  bounceBack = true;
  countBounceBack += 1;
  flyTime = 0;
  time = kBounceTime;
  start = false;
  if (!targetTF || !rb) return;
  Vec2 me = transform()->position().xy(), dog = targetTF->position().xy();
  // A dog is always bounced off, even with a clear view; otherwise the bee would push straight
  // back into it.
  if (chase::Look(app(), me, dog).Blocked() || isCharacter) {
    rb->SetVelocity(chase::BounceAway(app().random(), normal, me, dog, speedBack, isLeft));
  } else {
    rb->SetVelocity((dog - me).Normalized() * speed);
    time = kDirectBounceTime;
  }
}

// Starts at the segment nearest the bee and ends with a point 0.3 past the end segment's origin
// along its x axis, to lead the bee round the tip. With five segments and number 2 nearest, the
// path is 2, 1, 0 and the extra point, or 2, 3, 4 and the extra point. Without a line it is empty.
std::vector<Bee2::Waypoint> Bee2::LineWaypoints(bool towardsFirst) const {
  std::vector<Waypoint> out;
  auto* level = levelController.get();
  if (!level) return out;
  std::vector<Transform*> segs;
  for (auto& c : level->lineCols)
    if (c) segs.push_back(c->transform());
  if (segs.empty()) return out;
  Vec2 me = transform()->position().xy();
  std::size_t k = 0;
  float best = 0;
  for (std::size_t i = 0; i < segs.size(); ++i) {
    float d = Vec2::Distance(me, segs[i]->position().xy());
    if (i == 0 || d < best) k = i, best = d;
  }
  // The side of the line the bee is on.
  float up = Vec2::Distance(me, segs[k]->TransformPoint(Vec3{0, kLineSide, 0}).xy());
  float down = Vec2::Distance(me, segs[k]->TransformPoint(Vec3{0, -kLineSide, 0}).xy());
  // The smaller distance tells the bee's side, and every waypoint keeps to that side.
  float o = up > down ? -kLineSide : kLineSide;
  if (towardsFirst) {
    // Testing before the decrement lets the unsigned index reach 0 without wrapping round.
    for (std::size_t i = k + 1; i-- > 0;) out.push_back({Ref<Transform>(segs[i]), Vec2{0, o}});
    out.push_back({Ref<Transform>(segs.front()), Vec2{-kLineSide, o}});
  } else {
    for (std::size_t i = k; i < segs.size(); ++i) out.push_back({Ref<Transform>(segs[i]), Vec2{0, o}});
    out.push_back({Ref<Transform>(segs.back()), Vec2{kLineSide, o}});
  }
  return out;
}

Vec2 Bee2::WaypointPosition(const Waypoint& w) const {
  if (!w.segment) return transform()->position().xy();
  return w.segment->TransformPoint(Vec3{w.local, 0}).xy();
}

}  // namespace pt::dog
