#pragma once
// Plain value types of the physics module: materials, body settings, contact
// data handed to the collision messages, query results.
#include <cstdint>
#include <limits>
#include <span>

#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace pt {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

// Surface response of a collider. Friction mixes as the geometric mean of both
// sides, bounciness takes the larger side.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.0f;
  bool operator==(const PhysicsMaterial2D&) const = default;
};

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// Any combination of the flags.
enum class RigidbodyConstraints2D : int {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class RigidbodyInterpolation2D { None = 0, Interpolate = 1, Extrapolate = 2 };

// Whether a body may fall asleep, and how it starts. A sleeping body is not
// simulated until something touches, pulls or moves it, and a pair of
// sleeping bodies (or a sleeping one on static ground) gets no Stay messages.
enum class RigidbodySleepMode2D {
  NeverSleep = 0,   // always awake: keeps sending Stay messages while it touches
  StartAwake = 1,   // awake when created, sleeps once it has rested for a while
  StartAsleep = 2,  // asleep when created (and when enabled again), until woken
};
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };
enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// One point of a contact, seen from the object receiving the message: the
// normal points from the other collider towards the receiver.
struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;
  float separation = 0;
  float normalImpulse = 0;
  float tangentImpulse = 0;
};

// What OnCollisionEnter2D/Stay2D/Exit2D receive. `collider`, `rigidbody` and
// `gameObject` are the other side; `otherCollider`/`otherRigidbody` the
// receiver's own. The contact span is valid during the call only.
class Collision2D {
 public:
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Rigidbody2D* otherRigidbody = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  // The other body's velocity minus the receiver's, taken when the contact began
  // (an impact speed), or at the step for Stay.
  Vec2 relativeVelocity;
  std::span<const ContactPoint2D> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint2D& GetContact(int i) const { return contacts[static_cast<std::size_t>(i)]; }
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Transform* transform = nullptr;
  Vec2 point;
  Vec2 normal;
  Vec2 centroid;  // circle casts: the circle's centre at the hit
  float distance = 0;
  float fraction = 0;  // of the cast's length
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace pt
