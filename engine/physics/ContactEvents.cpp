/*
 * Turns Box2D's contact callbacks into Enter, Stay and Exit messages for pairs of colliders.
 * During a step BeginContact, EndContact and PostSolve only update the Pair records and mark
 * changed pairs dirty. Afterwards DeliverStep first collects the events and contact points into a
 * Batch, then calls the components, so game code does not run while the pair tables are being
 * walked. DeliverExitsOf does the same for one collider that leaves the world, and it relies on
 * EndContact having marked that collider's pairs dirty first.
 */
#include "engine/physics/ContactEvents.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Internal.h"
#include "engine/physics/Rigidbody2D.h"

namespace pt {

using namespace physics_detail;

// One record per two colliders, however many fixtures or contacts they share. The raw pointers
// serve for comparing and for access while the pair lives; the Refs tell whether a collider still
// exists.
struct ContactEvents::Pair {
  Ref<Collider2D> a, b;  // a has the lower id
  Collider2D* rawA = nullptr;
  Collider2D* rawB = nullptr;
  std::uint64_t key = 0;
  int touching = 0;  // touching Box2D contacts between the two
  bool trigger = false;
  bool reported = false;  // Enter delivered and Exit not yet
  bool dirty = false;
  std::uint64_t enteredAtStep = ~0ull;
  Vec2 impactVelocity;  // b's velocity minus a's when they met
  // The impulses of the step a contact was last solved in (Box2D keeps none
  // for a contact first solved by its time-of-impact pass).
  struct Record {
    b2Contact* contact;
    std::uint64_t step = 0;
    float normal[b2_maxManifoldPoints] = {};
    float tangent[b2_maxManifoldPoints] = {};
  };
  std::vector<Record> contacts;
  // Index of this pair in pairOrder_, meaningful only while reported is true.
  int orderSlot = -1;
};

namespace {
enum EventKind { kEnter, kStay, kExit };
}  // namespace

struct ContactEvents::Event {
  EventKind kind;
  bool trigger;
  Ref<Collider2D> a, b;
  Vec2 relative;  // b's velocity minus a's
  std::size_t first = 0, count = 0;  // points: `count` seen from a, then `count` seen from b
};

struct ContactEvents::Batch {
  std::vector<Event> events;
  std::vector<ContactPoint2D> points;
};

// The smaller id takes the high 32 bits, so ids 7 and 3 give 3 << 32 | 7 in either order.
std::uint64_t ContactEvents::PairKey(const Collider2D* a, const Collider2D* b) {
  std::uint64_t x = a->id_, y = b->id_;
  return x < y ? (x << 32 | y) : (y << 32 | x);
}

void ContactEvents::BeginContact(b2Contact* contact) {
  Collider2D* ca = ColliderOf(contact->GetFixtureA());
  Collider2D* cb = ColliderOf(contact->GetFixtureB());
  if (!ca || !cb || ca == cb) return;
  auto& slot = pairs_[PairKey(ca, cb)];
  if (!slot) {
    slot = std::make_unique<Pair>();
    if (cb->id_ < ca->id_) std::swap(ca, cb);
    slot->a = ca;
    slot->b = cb;
    slot->rawA = ca;
    slot->rawB = cb;
    slot->key = PairKey(ca, cb);
  }
  Pair& p = *slot;
  // Compound shapes make several contacts: a box against the three shapes of a capsule can count
  // to 3, yet only the step from 0 marks a meeting.
  if (p.touching++ == 0) {
    p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Taken here because the solver can change the velocities before the events are collected. A
    // pair still reported has parted and met again since the last collection; it gets no new Enter
    // and keeps its old value.
    if (!p.reported) p.impactVelocity = VelocityOf(p.rawB) - VelocityOf(p.rawA);
  }
  if (!contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor()) p.contacts.push_back({contact});
  if (!p.dirty) {
    p.dirty = true;
    dirty_.push_back(&p);
  }
}

void ContactEvents::EndContact(b2Contact* contact) {
  Collider2D* ca = ColliderOf(contact->GetFixtureA());
  Collider2D* cb = ColliderOf(contact->GetFixtureB());
  if (!ca || !cb || ca == cb) return;
  auto it = pairs_.find(PairKey(ca, cb));
  if (it == pairs_.end()) return;
  Pair& p = *it->second;
  if (p.touching > 0) --p.touching;
  std::erase_if(p.contacts, [contact](const Pair::Record& r) { return r.contact == contact; });
  // The pair stays in the map, even at zero, until a collect step can send its Exit.
  if (!p.dirty) {
    p.dirty = true;
    dirty_.push_back(&p);
  }
}

void ContactEvents::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  Collider2D* ca = ColliderOf(contact->GetFixtureA());
  Collider2D* cb = ColliderOf(contact->GetFixtureB());
  if (!ca || !cb || (!Listens(ca) && !Listens(cb))) return;
  auto it = pairs_.find(PairKey(ca, cb));
  if (it == pairs_.end()) return;
  for (Pair::Record& r : it->second->contacts) {
    if (r.contact != contact) continue;
    // The first solve in a step clears the old impulses and later time-of-impact passes add to
    // them: 2 and then 0.5 give 2.5.
    if (r.step != step_) {
      r.step = step_;
      std::fill(std::begin(r.normal), std::end(r.normal), 0.0f);
      std::fill(std::begin(r.tangent), std::end(r.tangent), 0.0f);
    }
    for (int32 i = 0; i < impulse->count && i < b2_maxManifoldPoints; ++i) {
      r.normal[i] += impulse->normalImpulses[i];
      r.tangent[i] += impulse->tangentImpulses[i];
    }
  }
}

bool ContactEvents::Listens(Collider2D* c) {
  GameObject* own = c->gameObject();
  GameObject* host = c->host_ ? c->host_->gameObject() : nullptr;
  // The cached answer is renewed when this stamp changes. Three components on the own object and
  // two on the host give 3 + (2 << 16) = 131075.
  std::size_t stamp = own->components().size() + (host && host != own ? host->components().size() << 16 : 0);
  if (stamp != c->listenerCheckedAt_) {
    c->listenerCheckedAt_ = stamp;
    c->listens_ = HasMessageTargets(own) || (host && host != own && HasMessageTargets(host));
  }
  return c->listens_;
}

void ContactEvents::AddEvent(Batch& batch, int kind, Pair& p, bool withContacts) {
  if (!p.a || !p.b) return;
  if (!Listens(p.rawA) && !Listens(p.rawB)) return;
  Event e{static_cast<EventKind>(kind), p.trigger, p.a, p.b, {}, batch.points.size(), 0};
  e.relative = kind == kEnter ? p.impactVelocity : VelocityOf(p.rawB) - VelocityOf(p.rawA);
  if (withContacts && !p.trigger) {
    std::vector<ContactPoint2D> fromB;
    for (const Pair::Record& r : p.contacts) {
      b2Contact* contact = r.contact;
      if (!contact->IsTouching()) continue;
      b2WorldManifold wm;
      contact->GetWorldManifold(&wm);
      const b2Manifold* m = contact->GetManifold();
      // Box2D's normal points from fixture A to B; a's view points from b to a.
      bool aIsFixtureA = ColliderOf(contact->GetFixtureA()) == p.rawA;
      Vec2 n = aIsFixtureA ? -V(wm.normal) : V(wm.normal);
      for (int i = 0; i < m->pointCount; ++i) {
        bool solved = r.step == step_;
        ContactPoint2D cp{V(wm.points[i]), n, wm.separations[i],
                          solved ? r.normal[i] : m->points[i].normalImpulse,
                          solved ? r.tangent[i] : m->points[i].tangentImpulse};
        batch.points.push_back(cp);
        cp.normal = -n;
        fromB.push_back(cp);
      }
    }
    // Both views have the same length. With first = 4 and two contact points, a's view is points 4
    // and 5, and b's, with flipped normals, is 6 and 7.
    e.count = fromB.size();
    batch.points.insert(batch.points.end(), fromB.begin(), fromB.end());
  }
  batch.events.push_back(std::move(e));
}

void ContactEvents::CollectEvents(Batch& batch) {
  auto dirty = std::move(dirty_);
  dirty_.clear();
  for (Pair* p : dirty) {
    // A pair that parted and met again matches no branch below: it stays reported and is treated
    // as a Stay in the second loop.
    p->dirty = false;
    bool now = p->touching > 0;
    if (!p->reported && now) {
      p->reported = true;
      p->enteredAtStep = step_;
      p->orderSlot = static_cast<int>(pairOrder_.size());
      pairOrder_.push_back(p);
      AddEvent(batch, kEnter, *p, true);
    } else if (p->reported && !now) {
      AddEvent(batch, kExit, *p, false);
      p->reported = false;
      // Removal in constant time: the last pair moves into the gap and learns its new slot. Taking
      // P from [P, Q, R] leaves [R, Q], with R at 0.
      auto idx = static_cast<std::size_t>(p->orderSlot);
      pairOrder_[idx] = pairOrder_.back();
      pairOrder_[idx]->orderSlot = p->orderSlot;
      pairOrder_.pop_back();
    } else if (!p->reported && !now) {
      // Met and parted within one step.
      AddEvent(batch, kEnter, *p, false);
      AddEvent(batch, kExit, *p, false);
    }
    // This frees the Pair. Events already in the batch hold their own Refs and values, so they
    // outlive it.
    if (!now) pairs_.erase(p->key);
  }
  for (Pair* p : pairOrder_) {
    if (p->enteredAtStep == step_) continue;
    if (!IsAwake(p->rawA) && !IsAwake(p->rawB)) continue;
    AddEvent(batch, kStay, *p, true);
  }
}

void ContactEvents::CollectExitsOf(const Collider2D* c, Batch& batch) {
  std::vector<Pair*> mine;
  for (Pair* p : dirty_)
    if (p->rawA == c || p->rawB == c) mine.push_back(p);
  // Must precede the erase below, or dirty_ would keep pointers to freed pairs.
  std::erase_if(dirty_, [c](Pair* p) { return p->rawA == c || p->rawB == c; });
  for (Pair* p : mine) {
    p->dirty = false;
    if (p->reported) {
      AddEvent(batch, kExit, *p, false);
      auto idx = static_cast<std::size_t>(p->orderSlot);
      pairOrder_[idx] = pairOrder_.back();
      pairOrder_[idx]->orderSlot = p->orderSlot;
      pairOrder_.pop_back();
    }
    pairs_.erase(p->key);
  }
}

void ContactEvents::Deliver(Batch& batch) {
  // A counter, not a flag, because a handler may switch off a collider and so start a nested
  // delivery.
  ++delivering_;
  for (const Event& e : batch.events) {
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    if (!a || !b) continue;
    // A collider switched off by an earlier message gets nothing but its exit.
    if (e.kind != kExit && (a->slot_ < 0 || b->slot_ < 0)) continue;
    GameObject* hostA = a->host_ ? a->host_->gameObject() : nullptr;
    DeliverTo(a->gameObject(), hostA, e, true, batch);
    // The handlers of a's side may have destroyed either collider.
    if (!e.a || !e.b) continue;
    GameObject* hostB = b->host_ ? b->host_->gameObject() : nullptr;
    DeliverTo(b->gameObject(), hostB, e, false, batch);
  }
  --delivering_;
}

void ContactEvents::DeliverTo(GameObject* target, GameObject* alsoTarget, const Event& e, bool sideA,
                              const Batch& batch) {
  Collider2D* self = sideA ? e.a.get() : e.b.get();
  Collider2D* other = sideA ? e.b.get() : e.a.get();
  Collision2D col;
  col.collider = other;
  col.otherCollider = self;
  col.rigidbody = other->host_;
  col.otherRigidbody = self->host_;
  col.gameObject = other->gameObject();
  col.transform = other->transform();
  col.relativeVelocity = sideA ? e.relative : -e.relative;
  // The span points into the batch, so it is valid only until the delivery ends; a handler that
  // wants to keep the points must copy them.
  col.contacts = std::span<const ContactPoint2D>(batch.points.data() + e.first + (sideA ? 0 : e.count), e.count);
  auto targets = Snapshot(target);
  // A collider on the body's own object has the same target twice and must not hear the message
  // twice.
  if (alsoTarget && alsoTarget != target)
    for (auto& c : Snapshot(alsoTarget)) targets.push_back(c);
  for (auto& ref : targets) {
    if (!e.a || !e.b) return;
    Component* c = ref.get();
    // What is being destroyed (asked for this frame, or by an earlier
    // message) hears nothing more, not even its exits.
    if (!c || c->destroyRequested() || c->gameObject()->destroyRequested()) continue;
    if (e.trigger) {
      if (e.kind == kEnter) c->OnTriggerEnter2D(other);
      else if (e.kind == kStay) c->OnTriggerStay2D(other);
      else c->OnTriggerExit2D(other);
    } else {
      if (e.kind == kEnter) c->OnCollisionEnter2D(col);
      else if (e.kind == kStay) c->OnCollisionStay2D(col);
      else c->OnCollisionExit2D(col);
    }
  }
}

ContactEvents::ContactEvents(const std::uint64_t& step) : step_(step) {}

ContactEvents::~ContactEvents() = default;

void ContactEvents::DeliverStep() {
  Batch batch;
  CollectEvents(batch);
  Deliver(batch);
}

void ContactEvents::DeliverExitsOf(const Collider2D* c) {
  Batch batch;
  CollectExitsOf(c, batch);
  Deliver(batch);
}

}  // namespace pt
