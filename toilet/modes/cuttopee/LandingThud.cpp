#include <cmath>

#include "engine/object/App.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/modes/cuttopee/CutToPee.h"

namespace pt::toilet {

LandingThud* LandingThud::AddTo(GameObject* go) {
  if (!go) return nullptr;
  if (auto* own = go->GetComponent<LandingThud>()) return own;
  return go->AddComponent<LandingThud>();
}

void LandingThud::Awake() { Remember(); }

void LandingThud::FixedUpdate() { Remember(); }

void LandingThud::Remember() {
  auto* rb = GetComponent<Rigidbody2D>();
  if (!rb) return;
  velocity_ = rb->velocity();
  angularVelocity_ = rb->angularVelocity();
  centre_ = rb->worldCenterOfMass();
}

void LandingThud::OnCollisionEnter2D(const Collision2D& c) {
  // `otherRigidbody` is this side's own body: only a body that falls lands.
  if (!c.otherRigidbody || c.otherRigidbody->bodyType() != RigidbodyType2D::Dynamic) return;
  // Where and along what the two met. A contact that began and ended within
  // one step has no points: the bodies met along their relative motion.
  Vec2 point = centre_, normal = c.relativeVelocity.Normalized();
  if (c.contactCount() > 0) {
    point = c.GetContact(0).point;
    normal = c.GetContact(0).normal;  // from the other body towards this one
  }
  // How fast this body's touching point was moving into the other one.
  Vec2 r = point - centre_;
  float omega = angularVelocity_ * kDeg2Rad;
  Vec2 pointVelocity = velocity_ + Vec2{-r.y, r.x} * omega;
  float speed = -Vec2::Dot(pointVelocity, normal);
  if (speed < minSpeed) return;
  float now = app().time().time();
  if (now - lastThud_ < quietSeconds) return;
  lastThud_ = now;
  ++thuds;
  app().trace().Write("cuttopee.thud", {{"body", gameObject()->name()}, {"speed", speed}});
  if (auto* sm = SoundManager::Find(app())) sm->PlaySound(kClip);
}

}  // namespace pt::toilet
