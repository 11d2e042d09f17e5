// The world itself: Box2D's hooks, and the fixed step with the syncing of
// Transforms and bodies around it. Its other jobs have files of their own:
// bodies and colliders (Physics2DBodies.cpp), joints (Physics2DJoints.cpp),
// the layer matrix (Physics2DLayers.cpp), queries (Physics2DQueries.cpp),
// contact messages (ContactEvents.cpp) and the debug view (Physics2DDebug.cpp).
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/object/App.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/Internal.h"
#include "engine/physics/Rigidbody2D.h"

namespace pt {

using namespace physics_detail;

// Box2D's hooks forward to the world; nothing else happens inside them, so
// game code never runs while Box2D is mid-step.
class Physics2D::Listener : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
 public:
  explicit Listener(Physics2D& w) : world_(w) {}
  void BeginContact(b2Contact* c) override { world_.contacts_->BeginContact(c); }
  void EndContact(b2Contact* c) override { world_.contacts_->EndContact(c); }
  void PostSolve(b2Contact* c, const b2ContactImpulse* impulse) override {
    world_.contacts_->PostSolve(c, impulse);
  }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    return !ca || !cb || world_.ShouldCollide(ca, cb);
  }
  void SayGoodbye(b2Joint* j) override { world_.JointLost(j); }
  void SayGoodbye(b2Fixture*) override {}

 private:
  Physics2D& world_;
};

Physics2D::Physics2D(App& app) : app_(app) {
  contacts_ = std::make_unique<ContactEvents>(stepCount_);
  world_ = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
  listener_ = std::make_unique<Listener>(*this);
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(listener_.get());
  world_->SetDestructionListener(listener_.get());
  collisionMask_.fill(0xFFFFFFFFu);
}

Physics2D::~Physics2D() {
  // Components outlive nothing here: the App destroys objects before services.
  world_->SetContactListener(nullptr);
  world_->SetDestructionListener(nullptr);
}

Vec2 Physics2D::gravity() const { return V(world_->GetGravity()); }
void Physics2D::SetGravity(Vec2 g) { world_->SetGravity(B(g)); }

// ---------------------------------------------------------------- steps

void Physics2D::OnFixedStep(App& app) { Simulate(app.time().fixedDeltaTime()); }

bool Physics2D::Locked(const char* what) const {
  if (!stepping_) return false;
  // Box2D's callbacks only take notes; nothing may change the world there.
  app_.log().Error("physics: {} while the world steps (refused)", what);
  return true;
}

void Physics2D::Simulate(float dt) {
  if (!(dt > 0) || Locked("a step")) return;
  SyncBeforeStep(dt);
  ApplyEffectors(dt);
  // Interpolated bodies are drawn from here to where the step takes them.
  for (Rigidbody2D* rb : bodies_)
    if (rb->interpolation_ != RigidbodyInterpolation2D::None) rb->KeepPreviousPose();
  ++stepCount_;  // the step's contacts are stamped with its number
  stepping_ = true;
  world_->Step(dt, velocityIterations, positionIterations);
  stepping_ = false;
  SyncAfterStep();
  BreakJoints(dt);
  contacts_->DeliverStep();
}

// Brings Box2D up to date with whatever game code changed since the last step. Pending joints are
// made first, then colliders are checked, then bodies are moved and their move targets turned into
// velocities.
void Physics2D::SyncBeforeStep(float dt) {
  CreatePendingJoints();
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    int layer = c->gameObject()->layer();
    if (layer != c->layer_) {
      c->layer_ = layer;
      for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
    // Colliders on their body's own object follow the body's checks below.
    if (c->host_ && c->host_->gameObject() == c->gameObject()) continue;
    // For a hosted collider the chain stops at the host's transform, so motion of the body itself
    // doesn't cause a rebuild. Without a host the whole chain counts.
    const Transform* stop = c->host_ ? c->host_->transform() : nullptr;
    std::uint64_t v = ChainVersion(c->transform(), stop);
    if (v == c->syncedVersion_) continue;
    c->syncedVersion_ = v;
    // Box2D shapes can't be scaled or moved within a body, so a new host or matrix means new
    // fixtures. For a collider with its own body, position and rotation cancel out of
    // ObjectToBody; a plain move then leaves the matrix alone and shifting the static body is
    // enough.
    if (FindHost(c) != c->host_ || !SameAffine(ObjectToBody(c), c->builtWith_)) {
      RebuildCollider(c);
    } else if (c->ownBody_) {
      Transform* t = c->transform();
      c->ownBody_->SetTransform(B(t->position().xy()), t->rotationZ() * kDeg2Rad);
    }
  }
  for (Rigidbody2D* rb : bodies_) {
    // A version that differs from the one stored after the last step means something other than
    // WritePose moved the object. This comes before the move target is handled, so the target is
    // measured from the new position.
    if (ChainVersion(rb->transform(), nullptr) != rb->syncedVersion_) TeleportBody(rb);
    b2Body* b = rb->body_;
    if (rb->moveTarget_) {
      rb->velocityBeforeMove_ = V(b->GetLinearVelocity());
      // The velocity that covers the remaining distance in one step: from x = 1 to 1.5 with dt
      // 0.02 it is 25. Moving this way, rather than by SetTransform, lets the body push and hit
      // things on its way. SyncAfterStep restores the saved velocity.
      b->SetLinearVelocity(B((*rb->moveTarget_ - V(b->GetPosition())) / dt));
      b->SetAwake(true);
    }
    if (rb->rotateTarget_) {
      rb->angularVelocityBeforeMove_ = b->GetAngularVelocity();
      // The target is in degrees and Box2D works in radians. The difference isn't wrapped, so a
      // target of 350 from angle 0 turns the long way round.
      b->SetAngularVelocity((*rb->rotateTarget_ * kDeg2Rad - b->GetAngle()) / dt);
      b->SetAwake(true);
    }
  }
}

void Physics2D::TeleportBody(Rigidbody2D* rb) {
  if (Locked("moving a body")) return;
  Transform* t = rb->transform();
  b2Body* b = rb->body_;
  Vec2 p = t->position().xy();
  float angle = t->rotationZ() * kDeg2Rad;
  if (!(V(b->GetPosition()) == p) || b->GetAngle() != angle) {
    b->SetTransform(B(p), angle);
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
  }
  rb->syncedVersion_ = ChainVersion(t, nullptr);
  // Something above it may have moved to another parent: the bodies above
  // decide the order their poses are written in after a step.
  rb->depth_ = BodyDepth(rb);
  rb->KeepPreviousPose();  // a teleport is drawn where it lands, not on the way
  // The object's scale may have changed the shapes.
  for (Collider2D* c : colliders_)
    if (c->host_ == rb && !SameAffine(ObjectToBody(c), c->builtWith_)) RebuildCollider(c);
  if (!rb->constraintJoints_.empty()) rb->RebuildConstraintJoints();
}

void Physics2D::SyncAfterStep() {
  std::vector<Rigidbody2D*> nested;
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (rb->moveTarget_) {
      b->SetLinearVelocity(B(rb->velocityBeforeMove_));
      rb->moveTarget_.reset();
    }
    if (rb->rotateTarget_) {
      b->SetAngularVelocity(rb->angularVelocityBeforeMove_);
      rb->rotateTarget_.reset();
    }
    if (!rb->constraintJoints_.empty()) HoldFrozenAxes(*rb);
    if (!b->IsEnabled()) continue;
    // A body inside a body is written even asleep or static: writing its
    // parent's pose moves its Transform, which must come back to its own.
    if (rb->depth_ > 0) nested.push_back(rb);
    else if (b->GetType() != b2_staticBody && b->IsAwake()) WritePose(*rb);
  }
  // Bodies inside bodies are written after their parents, outermost first.
  std::stable_sort(nested.begin(), nested.end(), [](auto* a, auto* b) { return a->depth_ < b->depth_; });
  for (Rigidbody2D* rb : nested) WritePose(*rb);
  for (Rigidbody2D* rb : bodies_) rb->syncedVersion_ = ChainVersion(rb->transform(), nullptr);
}

void Physics2D::WritePose(Rigidbody2D& rb) {
  SetWorldPose(*rb.transform(), V(rb.body_->GetPosition()), rb.body_->GetAngle() * kRad2Deg);
}

// The freezing joints are soft like every Box2D joint; the frozen coordinates
// are put back exactly after each step so they never drift.
void Physics2D::HoldFrozenAxes(Rigidbody2D& rb) {
  b2Body* b = rb.body_;
  if (b->GetType() != b2_dynamicBody) return;
  b2Vec2 p = b->GetPosition();
  b2Vec2 v = b->GetLinearVelocity();
  // SetTransform is called only if a frozen coordinate really drifted. The velocity on a frozen
  // axis is zeroed either way, so it can't build up from step to step.
  bool moved = false;
  if (HasFlag(rb.constraints_, RigidbodyConstraints2D::FreezePositionX)) {
    moved |= p.x != rb.frozenAt_.x;
    p.x = rb.frozenAt_.x;
    v.x = 0;
  }
  if (HasFlag(rb.constraints_, RigidbodyConstraints2D::FreezePositionY)) {
    moved |= p.y != rb.frozenAt_.y;
    p.y = rb.frozenAt_.y;
    v.y = 0;
  }
  if (moved) b->SetTransform(p, b->GetAngle());
  b->SetLinearVelocity(v);
}

// ---------------------------------------------------------------- effectors

void Physics2D::AddEffector(AreaEffector2D* e) {
  if (std::find(effectors_.begin(), effectors_.end(), e) == effectors_.end()) effectors_.push_back(e);
}

void Physics2D::RemoveEffector(AreaEffector2D* e) { std::erase(effectors_, e); }

void Physics2D::ApplyEffectors(float dt) {
  if (effectors_.empty()) return;
  auto effectors = effectors_;  // plain forces: nothing runs game code here
  for (AreaEffector2D* e : effectors) e->Apply(dt);
}

}  // namespace pt
