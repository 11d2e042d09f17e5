// Bodies and colliders entering and leaving the world: the Box2D body of a
// Rigidbody2D, the fixtures a collider builds on the nearest body above it
// (or on a static body of its own), and keeping both right when the
// hierarchy above them changes.
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/object/App.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/Internal.h"
#include "engine/physics/Rigidbody2D.h"

namespace pt {

using namespace physics_detail;

void Physics2D::AddBody(Rigidbody2D* rb) {
  if (Locked("adding a body")) return;
  Transform* t = rb->transform();
  b2BodyDef def;
  def.position = B(t->position().xy());
  def.angle = t->rotationZ() * kDeg2Rad;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(rb);
  rb->body_ = world_->CreateBody(&def);
  rb->slot_ = static_cast<int>(bodies_.size());
  bodies_.push_back(rb);
  rb->depth_ = BodyDepth(rb);
  rb->ApplySettings();
  rb->KeepPreviousPose();
  rb->syncedVersion_ = ChainVersion(t, nullptr);
  RehostCollidersUnder(rb);
  rb->ApplyMass();
  // Last: setting the type and the mass above wakes the body.
  if (rb->sleepMode_ == RigidbodySleepMode2D::StartAsleep && rb->bodyType_ != RigidbodyType2D::Static)
    rb->body_->SetAwake(false);
}

void Physics2D::RemoveBody(Rigidbody2D* rb) {
  if (!rb->body_) return;
  if (Locked("removing a body")) return;
  std::vector<Collider2D*> hosted;
  for (Collider2D* c : colliders_)
    if (c->host_ == rb) hosted.push_back(c);
  for (Collider2D* c : hosted) DestroyFixtures(c);
  rb->velocity_ = V(rb->body_->GetLinearVelocity());
  rb->angularVelocity_ = rb->body_->GetAngularVelocity() * kRad2Deg;
  rb->constraintJoints_.clear();  // destroyed with the body
  b2Body* body = rb->body_;
  rb->body_ = nullptr;
  world_->DestroyBody(body);  // its joints go through JointLost
  auto idx = static_cast<std::size_t>(rb->slot_);
  bodies_[idx] = bodies_.back();
  bodies_[idx]->slot_ = rb->slot_;
  bodies_.pop_back();
  rb->slot_ = -1;
  // The colliders fall back to the next body above, or stand alone; those
  // about to be switched off themselves (the object is going) wait for that.
  for (Collider2D* c : hosted) {
    c->host_ = nullptr;
    if (c->isActiveAndEnabled()) BuildFixtures(c);
  }
}

void Physics2D::BodyParentChanged(Rigidbody2D* rb) {
  // The body stays, with its velocities, contacts and joints (a ragdoll limb
  // or an editor item moved between parents): only what depends on the
  // hierarchy is brought up to date, and a pose the move changed is taken.
  for (Rigidbody2D* inner : rb->GetComponentsInChildren<Rigidbody2D>())
    if (inner->body_) inner->depth_ = BodyDepth(inner);
  RehostCollidersUnder(rb);
  TeleportBody(rb);
}

int Physics2D::BodyDepth(const Rigidbody2D* rb) {
  int depth = 0;
  for (Transform* p = rb->transform()->parent(); p; p = p->parent())
    if (auto* above = p->gameObject()->GetComponent<Rigidbody2D>(); above && above->isActiveAndEnabled()) ++depth;
  return depth;
}

void Physics2D::ColliderParentChanged(Collider2D* c) {
  if (c->slot_ < 0) return;
  // Rebuilt only when its body or its shape in that body changed, so that a
  // body moved between parents keeps its contacts.
  if (FindHost(c) != c->host_ || !SameAffine(ObjectToBody(c), c->builtWith_)) {
    RebuildCollider(c);
  } else if (c->ownBody_) {
    Transform* t = c->transform();
    c->ownBody_->SetTransform(B(t->position().xy()), t->rotationZ() * kDeg2Rad);
  }
  c->syncedVersion_ = ChainVersion(c->transform(), c->host_ ? c->host_->transform() : nullptr);
}

void Physics2D::RehostCollidersUnder(Rigidbody2D* rb) {
  for (Collider2D* c : rb->GetComponentsInChildren<Collider2D>())
    if (c->world_ == this && c->slot_ >= 0 && FindHost(c) != c->host_) RebuildCollider(c);
}

void Physics2D::RefreshMass(Rigidbody2D* rb) {
  if (rb && rb->body_) rb->ApplyMass();
}

// ---------------------------------------------------------------- colliders

Rigidbody2D* Physics2D::FindHost(const Collider2D* c) const {
  for (const Transform* t = c->transform(); t; t = t->parent()) {
    auto* rb = t->gameObject()->GetComponent<Rigidbody2D>();
    if (rb && rb->body_) return rb;
  }
  return nullptr;
}

Affine2 Physics2D::ObjectToBody(const Collider2D* c) const {
  const Transform* bodyT = c->host_ ? c->host_->transform() : c->transform();
  Affine2 bodyPose = Affine2::TRS(bodyT->position().xy(), bodyT->rotationZ(), {1, 1});
  return bodyPose.Inverse() * c->transform()->localToWorldMatrix();
}

void Physics2D::AttachCollider(Collider2D* c) {
  if (Locked("adding a collider")) return;
  c->id_ = nextColliderId_++;
  c->slot_ = static_cast<int>(colliders_.size());
  colliders_.push_back(c);
  c->layer_ = c->gameObject()->layer();
  BuildFixtures(c);
}

void Physics2D::DetachCollider(Collider2D* c, bool sendExits) {
  if (c->slot_ < 0) return;
  if (Locked("removing a collider")) return;
  Rigidbody2D* host = c->host_;
  DestroyFixtures(c);
  auto idx = static_cast<std::size_t>(c->slot_);
  colliders_[idx] = colliders_.back();
  colliders_[idx]->slot_ = c->slot_;
  colliders_.pop_back();
  c->slot_ = -1;
  c->host_ = nullptr;
  RefreshMass(host);
  if (sendExits && !app_.shuttingDown()) {
    contacts_->DeliverExitsOf(c);
  }
}

void Physics2D::RebuildCollider(Collider2D* c) {
  if (Locked("rebuilding a collider")) return;
  Rigidbody2D* oldHost = c->host_;
  DestroyFixtures(c);
  c->host_ = nullptr;
  BuildFixtures(c);
  if (oldHost != c->host_) RefreshMass(oldHost);
}

void Physics2D::BuildFixtures(Collider2D* c) {
  c->host_ = FindHost(c);
  Transform* t = c->transform();
  b2Body* body;
  if (c->host_) {
    body = c->host_->body_;
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = B(t->position().xy());
    def.angle = t->rotationZ() * kDeg2Rad;
    c->ownBody_ = world_->CreateBody(&def);
    body = c->ownBody_;
  }
  c->builtWith_ = ObjectToBody(c);
  c->syncedVersion_ = ChainVersion(t, c->host_ ? c->host_->transform() : nullptr);
  Collider2D::ShapeSink sink;
  c->BuildShapes(c->builtWith_, sink);
  PhysicsMaterial2D m = c->effectiveMaterial();
  b2FixtureDef def;
  def.density = c->density_;
  def.friction = m.friction;
  def.restitution = m.bounciness;
  def.isSensor = c->isTrigger_;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(c);
  auto add = [&](const b2Shape& shape) {
    def.shape = &shape;
    c->fixtures_.push_back(body->CreateFixture(&def));
  };
  for (auto& poly : sink.polygons) {
    b2PolygonShape shape;
    if (!MakePolygon(poly.points, shape)) continue;
    shape.m_radius = std::max(poly.radius, b2_polygonRadius);
    add(shape);
  }
  for (auto& circle : sink.circles) {
    b2CircleShape shape;
    shape.m_p = B(circle.center);
    shape.m_radius = std::max(circle.radius, b2_linearSlop);
    add(shape);
  }
  for (auto& seg : sink.segments) {
    if ((seg.b - seg.a).Length() < b2_linearSlop) continue;
    b2EdgeShape shape;
    shape.SetTwoSided(B(seg.a), B(seg.b));
    shape.m_radius = std::max(seg.radius, b2_polygonRadius);
    add(shape);
  }
  c->attachedEmpty_ = c->fixtures_.empty();
  if (c->host_) c->host_->ApplyMass();
}

void Physics2D::DestroyFixtures(Collider2D* c) {
  if (c->ownBody_) {
    world_->DestroyBody(c->ownBody_);
    c->ownBody_ = nullptr;
  } else if (c->host_ && c->host_->body_) {
    for (b2Fixture* f : c->fixtures_) c->host_->body_->DestroyFixture(f);
  }
  c->fixtures_.clear();
  c->attachedEmpty_ = false;
}

void Physics2D::ApplyMaterial(Collider2D* c) {
  PhysicsMaterial2D m = c->effectiveMaterial();
  for (b2Fixture* f : c->fixtures_) {
    f->SetFriction(m.friction);
    f->SetRestitution(m.bounciness);
  }
  // Touching contacts keep their mixed values unless told.
  if (c->fixtures_.empty()) return;
  for (b2ContactEdge* e = c->fixtures_.front()->GetBody()->GetContactList(); e; e = e->next) {
    e->contact->ResetFriction();
    e->contact->ResetRestitution();
  }
}

}  // namespace pt
