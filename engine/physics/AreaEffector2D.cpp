/*
 * Keeps the effector registered with Physics2D while it is enabled, and applies its force and
 * damping before a physics step. Apply works in three passes: it collects the dynamic bodies
 * touching this object's colliders, pushes them, then damps their velocity. Collecting first means
 * a body met through several contacts is handled once.
 */
#include "engine/physics/AreaEffector2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/App.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Internal.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace pt {

using namespace physics_detail;

// OnEnable and OnDisable use world_ unchecked, so it has to be set here, before either runs.
void AreaEffector2D::Awake() { world_ = &app().GetService<Physics2D>(); }

void AreaEffector2D::OnEnable() { world_->AddEffector(this); }

void AreaEffector2D::OnDisable() { world_->RemoveEffector(this); }

Vec2 AreaEffector2D::forceDirection() const {
  // An angle of 90 on an object turned by 30 gives 120 degrees, or about (-0.5, 0.87); with
  // useGlobalAngle it stays (0, 1).
  float degrees = forceAngle + (useGlobalAngle ? 0.0f : transform()->rotationZ());
  float a = degrees * kDeg2Rad;
  return {std::cos(a), std::sin(a)};
}

void AreaEffector2D::Apply(float dt) {
  // Who is inside: the touching contacts of this object's colliders (for a
  // trigger, "touching" means overlapping), as of the last step.
  std::vector<Collider2D*> inside;
  std::vector<Rigidbody2D*> bodies;
  int myLayer = gameObject()->layer();
  for (Collider2D* own : GetComponents<Collider2D>()) {
    if (!own->isActiveAndEnabled()) continue;
    for (b2Fixture* f : own->fixtures()) {
      // Box2D keeps contacts per body, so this list also holds those of the body's other fixtures;
      // the test against f below drops them.
      for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
        b2Contact* contact = e->contact;
        if (!contact->IsTouching()) continue;
        b2Fixture* other;
        if (contact->GetFixtureA() == f) other = contact->GetFixtureB();
        else if (contact->GetFixtureB() == f) other = contact->GetFixtureA();
        else continue;
        Collider2D* c = ColliderOf(other);
        if (!c || c == own || c->isTrigger() || c->gameObject() == gameObject()) continue;
        Rigidbody2D* rb = c->attachedRigidbody();
        if (!rb || !rb->body() || rb->bodyType() != RigidbodyType2D::Dynamic) continue;
        if (rb == own->attachedRigidbody()) continue;  // a fan never blows itself along
        int layer = c->gameObject()->layer();
        bool allowed = useColliderMask ? colliderMask.Contains(layer)
                                       : world_->GetLayerCollisionMask(myLayer).Contains(layer);
        if (!allowed) continue;
        // One collider can touch several fixtures, and one body can own several colliders, so both
        // lists are kept free of duplicates.
        if (std::find(inside.begin(), inside.end(), c) == inside.end()) inside.push_back(c);
        if (std::find(bodies.begin(), bodies.end(), rb) == bodies.end()) bodies.push_back(rb);
      }
    }
  }
  if (inside.empty()) return;

  Vec2 dir = forceDirection();
  // Called once per push, so each body or collider gets its own random amount. Without variation
  // nothing is drawn, which leaves the App's random sequence unmoved.
  auto magnitude = [&] {
    return forceVariation != 0 ? forceMagnitude + app().random().Range(-forceVariation, forceVariation)
                               : forceMagnitude;
  };
  if (forceMagnitude != 0 || forceVariation != 0) {
    if (forceTarget == EffectorSelection2D::Rigidbody) {
      for (Rigidbody2D* rb : bodies) rb->body()->ApplyForceToCenter(B(dir * magnitude()), true);
    } else {
      // The force is applied per collider: a body with three colliders inside is pushed three
      // times.
      for (Collider2D* c : inside) {
        // The collider's centre: the mass centre of its fixtures, else its bounds'.
        b2Vec2 at(0, 0);
        float mass = 0;
        for (b2Fixture* f : c->fixtures()) {
          b2MassData md;
          f->GetMassData(&md);
          // Mass-weighted mean: masses 1 at x = 0 and 3 at x = 4 give 12 / 4 = 3. Fixtures without
          // mass leave the sum at zero, hence the fallback to the bounds.
          at += md.mass * f->GetBody()->GetWorldPoint(md.center);
          mass += md.mass;
        }
        Vec2 point = mass > 0 ? V((1.0f / mass) * at) : c->bounds().center();
        c->attachedRigidbody()->body()->ApplyForce(B(dir * magnitude()), B(point), true);
      }
    }
  }
  // Damping as Box2D applies it: v *= 1 / (1 + dt c).
  if (drag > 0 || angularDrag > 0) {
    for (Rigidbody2D* rb : bodies) {
      b2Body* b = rb->body();
      // With drag 1 and dt 0.02 the velocity is scaled by 1 / 1.02, about 0.98. The divisor stays
      // above 1, so damping cannot reverse the motion. Forces applied above only accumulate until
      // the step, so this does not damp them.
      if (drag > 0) b->SetLinearVelocity((1.0f / (1.0f + dt * drag)) * b->GetLinearVelocity());
      if (angularDrag > 0) b->SetAngularVelocity(b->GetAngularVelocity() / (1.0f + dt * angularDrag));
      // Box2D's velocity setters wake a body only for a nonzero velocity; this wakes one at rest
      // too.
      b->SetAwake(true);
    }
  }
}

}  // namespace pt
