/*
 * Works out where a bee looks, aims, bounces and tilts. Look checks what lies between two points,
 * AimAt turns that view into a point and the time until the next aim, and PickDog chooses the
 * target at launch. The functions keep no state between calls; BounceAway reports its random side
 * through isLeft.
 */
#include "dog/play/BeeChase2.h"

#include <algorithm>
#include <cmath>

#include "dog/manager/GameManager2.h"
#include "dog/play/CharacterController2.h"
#include "dog/play/LevelController2.h"
#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace pt::dog::chase {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr const char* kTagPlayer = "Player";
}  // namespace

View Look(App& app, Vec2 from, Vec2 to) {
  View view;
  auto* gm = GameManager2::Find(app);
  Vec2 d = to - from;
  float length = d.Length();
  // Two equal points give no direction to cast along, so the default view is returned.
  if (!gm || length <= 0) return view;
  auto& physics = app.GetService<Physics2D>();
  Vec2 dir = d.Normalized();
  if (gm->layerBlockLine.value != 0)
    for (auto& hit : physics.RaycastAll(from, dir, length, gm->layerBlockLine))
      if (hit.collider && !hit.collider->CompareTag(kTagPlayer)) ++view.blockers;
  if (gm->layerLine.value != 0) view.line = static_cast<bool>(physics.Raycast(from, dir, length, gm->layerLine));
  return view;
}

Aim AimAt(App& app, Vec2 from, Vec2 dog) {
  View view = Look(app, from, dog);
  Aim aim{dog, kClearViewTime};
  if (view.Blocked()) {
    // Beside the dog: left of it, right of it, or straight at it after all.
    auto& random = app.random();
    aim.time = kBlockedViewTime;
    int r = random.Range(0, 3);
    // The drawn line has its own range of offsets, and it wins when another blocker is in the way
    // too.
    float u = view.line ? random.Range(kLineOffsetMin, kLineOffsetMax) : random.Range(kBlockOffsetMin, kBlockOffsetMax);
    if (r == 0) aim.point.x += u;
    else if (r == 1) aim.point.x -= u;
  }
  return aim;
}

Transform* PickDog(Random& random, eTypeBeeFind how, Vec2 from, const std::vector<Ref<CharacterController2>>& dogs) {
  std::vector<Transform*> live;
  for (auto& dog : dogs)
    if (dog) live.push_back(dog->transform());
  // A level without a dog: nothing to chase (and nothing to draw at random from).
  if (live.empty()) return nullptr;
  if (how == eTypeBeeFind::Random) return live[static_cast<std::size_t>(random.Range(0, static_cast<int>(live.size())))];
  Transform* best = nullptr;
  float bestDistance = 0;
  for (Transform* t : live) {
    float d = Vec2::Distance(from, t->position().xy());
    // The strict comparison keeps the earlier dog when two are equally near.
    if (!best || d < bestDistance) best = t, bestDistance = d;
  }
  return best;
}

float AngleDegrees(Vec2 a, Vec2 b) {
  float la = a.Length(), lb = b.Length();
  if (la <= 1e-6f || lb <= 1e-6f) return 0;
  // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN.
  float c = std::clamp(Vec2::Dot(a, b) / (la * lb), -1.0f, 1.0f);
  return std::acos(c) / kDegToRad;
}

Vec2 BounceAway(Random& random, Vec2 normal, Vec2 me, Vec2 dog, float speedBack, bool& isLeft) {
  float a = AngleDegrees(normal.Normalized(), Vec2{1, 0});
  int m = random.Range(0, 2);
  isLeft = random.Range(0, 2) == 0;
  float theta = (m == 0 ? kBounceDegrees : -kBounceDegrees - a) * kDegToRad;
  // Mirrors the angle and folds it into -90 to 90 degrees: 120 becomes 60.
  if (!isLeft) theta = std::atan(-std::tan(theta));
  // Theta is measured from the y axis, hence sine for x: 30 degrees at speed 3 gives about (1.5,
  // 2.6).
  Vec2 v{std::sin(theta) * speedBack, std::cos(theta) * speedBack};
  // Away from the dog on each axis (an axis level with the dog is left alone).
  if ((dog.x > me.x && v.x > 0) || (dog.x < me.x && v.x < 0)) v.x = -v.x;
  if ((dog.y > me.y && v.y > 0) || (dog.y < me.y && v.y < 0)) v.y = -v.y;
  return v;
}

// Brings the angle within half a turn, then replaces a steep tilt by a flip about y, so the bee
// does not hang upside down: 150 becomes a flip with z = 30.
Vec3 TiltEuler(float a) {
  if (a > 180 && a < 360) a -= 360;
  else if (a < -180 && a > -360) a += 360;
  if (a > 90 && a < 180) return {0, 180, 180 - a};
  if (a < -180 + 90 && a > -180) return {0, 180, -180 - a};
  return {0, 0, a};
}

void Halt(Rigidbody2D* rb) {
  if (!rb) return;
  rb->SetVelocity({0, 0});
  // A Static body is no longer moved by forces or bumps, so the bee stays where it stopped.
  rb->SetBodyType(RigidbodyType2D::Static);
}

}  // namespace pt::dog::chase
