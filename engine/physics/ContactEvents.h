#pragma once
// ContactEvents: the contact half of the physics world, owned by Physics2D as
// Box2D's b2ContactManager is b2World's. It keeps the collider pairs that
// touch (fed by Box2D's begin, end and post-solve callbacks during a step,
// bookkeeping only), collects after the step the Enter, Stay and Exit
// messages of the pairs that began, ended or stay, in one batch, and
// delivers the batch to the components of both sides, where game code may
// change the world.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class b2Contact;
struct b2ContactImpulse;

namespace pt {

class Collider2D;
class GameObject;

class ContactEvents {
 public:
  // `step` is the world's step counter: contacts are stamped with it.
  explicit ContactEvents(const std::uint64_t& step);
  ~ContactEvents();
  ContactEvents(const ContactEvents&) = delete;
  ContactEvents& operator=(const ContactEvents&) = delete;

  // From Box2D's listener, inside the step.
  void BeginContact(b2Contact* contact);
  void EndContact(b2Contact* contact);
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse);

  // After a step: the messages of that step.
  void DeliverStep();
  // A collider leaving the world (its fixtures already gone): the exits of
  // its pairs, at once.
  void DeliverExitsOf(const Collider2D* c);

  // Pairs touching now (reported and not yet exited).
  std::size_t touchingPairs() const { return pairOrder_.size(); }
  // Whether a message is being delivered (game code is running).
  bool delivering() const { return delivering_ > 0; }

 private:
  struct Pair;
  struct Event;
  struct Batch;
  static std::uint64_t PairKey(const Collider2D* a, const Collider2D* b);
  void CollectEvents(Batch& batch);
  void CollectExitsOf(const Collider2D* c, Batch& batch);
  void AddEvent(Batch& batch, int kind, Pair& pair, bool withContacts);
  void Deliver(Batch& batch);
  void DeliverTo(GameObject* target, GameObject* alsoTarget, const Event& e, bool sideA, const Batch& batch);
  static bool Listens(Collider2D* c);

  const std::uint64_t& step_;
  int delivering_ = 0;
  std::unordered_map<std::uint64_t, std::unique_ptr<Pair>> pairs_;
  std::vector<Pair*> pairOrder_;  // touching pairs, in the order they began
  std::vector<Pair*> dirty_;      // pairs whose contacts changed since the last delivery
};

}  // namespace pt
