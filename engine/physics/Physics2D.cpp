#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/object/App.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/Internal.h"
#include "engine/physics/Joint2D.h"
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

// ---------------------------------------------------------------- layers

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) {
    app_.log().Error("IgnoreLayerCollision: layers must be 0..31, got {} and {}", a, b);
    return;
  }
  auto set = [&](int x, int y) {
    if (ignore) collisionMask_[static_cast<std::size_t>(x)] &= ~(1u << y);
    else collisionMask_[static_cast<std::size_t>(x)] |= 1u << y;
  };
  set(a, b);
  set(b, a);
  // Existing contacts between those layers must be filtered again.
  for (Collider2D* c : colliders_)
    if (c->layer_ == a || c->layer_ == b)
      for (b2Fixture* f : c->fixtures_) f->Refilter();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return ((collisionMask_[static_cast<std::size_t>(a)] >> b) & 1u) == 0;
}

LayerMask Physics2D::GetLayerCollisionMask(int layer) const {
  if (layer < 0 || layer >= 32) return LayerMask();
  return LayerMask(collisionMask_[static_cast<std::size_t>(layer)]);
}

void Physics2D::SetLayerCollisionMask(int layer, LayerMask mask) {
  if (layer < 0 || layer >= 32) return;
  for (int other = 0; other < 32; ++other) IgnoreLayerCollision(layer, other, !mask.Contains(other));
}

bool Physics2D::ShouldCollide(const Collider2D* a, const Collider2D* b) const {
  return (collisionMask_[static_cast<std::size_t>(a->layer_)] >> b->layer_) & 1u;
}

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
    const Transform* stop = c->host_ ? c->host_->transform() : nullptr;
    std::uint64_t v = ChainVersion(c->transform(), stop);
    if (v == c->syncedVersion_) continue;
    c->syncedVersion_ = v;
    if (FindHost(c) != c->host_ || !SameAffine(ObjectToBody(c), c->builtWith_)) {
      RebuildCollider(c);
    } else if (c->ownBody_) {
      Transform* t = c->transform();
      c->ownBody_->SetTransform(B(t->position().xy()), t->rotationZ() * kDeg2Rad);
    }
  }
  for (Rigidbody2D* rb : bodies_) {
    if (ChainVersion(rb->transform(), nullptr) != rb->syncedVersion_) TeleportBody(rb);
    b2Body* b = rb->body_;
    if (rb->moveTarget_) {
      rb->velocityBeforeMove_ = V(b->GetLinearVelocity());
      b->SetLinearVelocity(B((*rb->moveTarget_ - V(b->GetPosition())) / dt));
      b->SetAwake(true);
    }
    if (rb->rotateTarget_) {
      rb->angularVelocityBeforeMove_ = b->GetAngularVelocity();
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

void Physics2D::BreakJoints(float dt) {
  float invDt = 1.0f / dt;
  std::vector<Ref<Joint2D>> broken;
  for (Joint2D* j : joints_) {
    if (!j->joint_) continue;
    j->lastForce_ = V(j->joint_->GetReactionForce(invDt));
    j->lastTorque_ = j->joint_->GetReactionTorque(invDt);
    if (j->lastForce_.Length() > j->breakForce || std::fabs(j->lastTorque_) > j->breakTorque)
      broken.emplace_back(j);
  }
  for (auto& ref : broken) {
    Joint2D* j = ref.get();
    if (!j || !j->joint_) continue;
    world_->DestroyJoint(j->joint_);
    j->joint_ = nullptr;
    j->pending_ = false;
    GameObject* go = j->gameObject();
    for (auto& c : Snapshot(go)) {
      if (!ref) break;
      if (c) c->OnJointBreak2D(j);
    }
    if (ref) app_.Destroy(ref.get());
  }
}

// ---------------------------------------------------------------- bodies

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

// ---------------------------------------------------------------- joints

b2Body* Physics2D::groundBody() {
  if (!ground_) {
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
  }
  return ground_;
}

void Physics2D::AddJoint(Joint2D* j) {
  if (std::find(joints_.begin(), joints_.end(), j) == joints_.end()) joints_.push_back(j);
  j->pending_ = true;
}

void Physics2D::RemoveJoint(Joint2D* j) {
  if (j->joint_) world_->DestroyJoint(j->joint_);
  j->joint_ = nullptr;
  j->pending_ = false;
  joints_.erase(std::remove(joints_.begin(), joints_.end(), j), joints_.end());
}

void Physics2D::JointLost(b2Joint* joint) {
  Joint2D* j = JointOf(joint);
  if (!j) return;  // one of the bodies' own freezing joints
  j->joint_ = nullptr;
  j->pending_ = true;  // made again once both bodies exist
}

void Physics2D::CreatePendingJoints() {
  for (Joint2D* j : joints_) {
    if (!j->pending_ || j->joint_) continue;
    Rigidbody2D* own = j->attachedRigidbody();
    Rigidbody2D* other = j->connectedBody.get();
    if (!own && !j->warned_) {
      app_.log().Warn("joint on '{}' waits for a Rigidbody2D on its object", j->gameObject()->path());
      j->warned_ = true;
    }
    if (!own || !own->body_) continue;
    if (j->connectedWasSet_ && !other) continue;  // its partner is gone
    if (other && !other->body_) continue;
    if (other == own) {
      app_.log().Error("joint on '{}' is connected to its own body", j->gameObject()->path());
      j->pending_ = false;
      continue;
    }
    Joint2D::Bodies b;
    b.own = own->body_;
    b.connected = other ? other->body_ : groundBody();
    b.ownAnchor = j->transform()->TransformPoint(Vec3(j->anchor)).xy();
    // A joint made again for the same bodies (one was switched off and on,
    // a shape changed) keeps what it took the first time: the connected
    // anchor, the reference angle, an auto-configured distance.
    b.configure = !(j->configured_ && (other ? j->configuredWith_.get() == other : j->configuredToWorld_));
    j->configured_ = true;
    j->configuredWith_ = other;
    j->configuredToWorld_ = other == nullptr;
    if (j->autoConfigureConnectedAnchor && b.configure) {
      b.connectedAnchor = b.ownAnchor;
      j->connectedAnchor = other ? other->transform()->InverseTransformPoint(Vec3(b.ownAnchor)).xy() : b.ownAnchor;
    } else {
      b.connectedAnchor = other ? other->transform()->TransformPoint(Vec3(j->connectedAnchor)).xy() : j->connectedAnchor;
    }
    j->joint_ = j->Create(b);
    j->pending_ = false;
    j->connectedWasSet_ = other != nullptr;
    if (j->joint_) j->joint_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(j);
  }
}

// ---------------------------------------------------------------- queries

bool Physics2D::Accepts(const b2Fixture* f, LayerMask mask) const {
  const Collider2D* c = ColliderOf(f);
  if (!c || !mask.Contains(c->gameObject()->layer())) return false;
  return queriesHitTriggers || !c->isTrigger_;
}

namespace {

float RayLength(float distance) { return std::isfinite(distance) ? std::max(distance, 0.0f) : kFarAway; }

RaycastHit2D MakeHit(Collider2D* c, Vec2 point, Vec2 normal, float along, float distance) {
  RaycastHit2D h;
  h.collider = c;
  h.rigidbody = c->attachedRigidbody();
  h.transform = c->transform();
  h.point = point;
  h.normal = normal;
  h.distance = along;
  h.fraction = std::isfinite(distance) && distance > 0 ? along / distance : 0.0f;
  return h;
}

// Keeps the nearest hit per collider (a collider may have many fixtures), nearest first.
void SortAndMerge(std::vector<RaycastHit2D>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](auto& x, auto& y) { return x.distance < y.distance; });
  std::vector<RaycastHit2D> out;
  for (auto& h : hits)
    if (std::none_of(out.begin(), out.end(), [&](auto& o) { return o.collider == h.collider; })) out.push_back(h);
  hits = std::move(out);
}

}  // namespace

std::vector<RaycastHit2D> Physics2D::CastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                             LayerMask mask, bool nearestOnly) const {
  std::vector<RaycastHit2D> hits;
  Vec2 dir = direction.Normalized();
  if (dir.SqrLength() == 0) return hits;
  float length = RayLength(distance);
  Vec2 end = origin + dir * length;
  if (radius <= 0) {
    struct Callback : b2RayCastCallback {
      const Physics2D* self;
      LayerMask mask;
      bool nearestOnly;
      float length, distance;
      std::vector<RaycastHit2D>* hits;
      float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        if (!self->Accepts(f, mask)) return -1.0f;
        hits->push_back(MakeHit(ColliderOf(f), V(p), V(n), fraction * length, distance));
        return nearestOnly ? fraction : 1.0f;
      }
    } cb;
    cb.self = this;
    cb.mask = mask;
    cb.nearestOnly = nearestOnly;
    cb.length = length;
    cb.distance = distance;
    cb.hits = &hits;
    if (length > 0) world_->RayCast(&cb, B(origin), B(end));
    if (queriesStartInColliders)
      for (b2Fixture* f : QueryFixtures(*world_, AabbOfSweep(origin, origin, 0)))
        if (Accepts(f, mask) && f->TestPoint(B(origin)))
          hits.push_back(MakeHit(ColliderOf(f), origin, -dir, 0, distance));
  } else {
    for (b2Fixture* f : QueryFixtures(*world_, AabbOfSweep(origin, end, radius))) {
      if (!Accepts(f, mask)) continue;
      auto cast = CircleCastFixture(f, origin, radius, dir, length);
      if (!cast || (cast->along == 0 && !queriesStartInColliders)) continue;
      hits.push_back(MakeHit(ColliderOf(f), cast->point, cast->normal, cast->along, distance));
      hits.back().centroid = origin + dir * cast->along;
    }
  }
  SortAndMerge(hits);
  if (nearestOnly && hits.size() > 1) hits.resize(1);
  return hits;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
  auto hits = CastAll(origin, 0, direction, distance, mask, true);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
  return CastAll(origin, 0, direction, distance, mask, false);
}

RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) const {
  auto hits = CastAll(origin, std::max(radius, 1e-4f), direction, distance, mask, true);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   LayerMask mask) const {
  return CastAll(origin, std::max(radius, 1e-4f), direction, distance, mask, false);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, LayerMask mask) const {
  b2CircleShape circle;
  circle.m_p = B(center);
  circle.m_radius = std::max(radius, 0.0f);
  b2AABB box;
  box.lowerBound = B(center - Vec2{radius, radius});
  box.upperBound = B(center + Vec2{radius, radius});
  return OverlapShape(*world_, box, circle, [&](const b2Fixture* f) { return Accepts(f, mask); });
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, LayerMask mask) const {
  auto all = OverlapCircleAll(center, radius, mask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, LayerMask mask) const {
  b2AABB box;
  box.lowerBound = B(point);
  box.upperBound = B(point);
  std::vector<Collider2D*> out;
  for (b2Fixture* f : QueryFixtures(*world_, box)) {
    Collider2D* c = ColliderOf(f);
    if (Accepts(f, mask) && f->TestPoint(B(point)) && std::find(out.begin(), out.end(), c) == out.end())
      out.push_back(c);
  }
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask mask) const {
  auto all = OverlapPointAll(point, mask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask) const {
  b2PolygonShape boxShape;
  boxShape.SetAsBox(std::max(std::fabs(size.x) / 2, b2_linearSlop), std::max(std::fabs(size.y) / 2, b2_linearSlop),
                    B(center), angleDegrees * kDeg2Rad);
  boxShape.m_radius = 0;
  b2AABB box;
  boxShape.ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0)), 0);
  return OverlapShape(*world_, box, boxShape, [&](const b2Fixture* f) { return Accepts(f, mask); });
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask) const {
  auto all = OverlapBoxAll(center, size, angleDegrees, mask);
  return all.empty() ? nullptr : all.front();
}

}  // namespace pt
