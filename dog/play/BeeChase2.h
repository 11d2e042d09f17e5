#pragma once
// The chase shared by the bees and the queen: how a flyer looks at its dog
// (through the drawn line and the forbidden areas), where it aims, how it
// flies away from a bump, and how its picture leans into the flight.
#include <vector>

#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace pt {
class App;
class Random;
class Rigidbody2D;
class Transform;
}  // namespace pt

namespace pt::dog {

class CharacterController2;
enum class eTypeBeeFind;

namespace chase {

inline constexpr float kClearViewTime = 3.0f;    // a clear view: the next aim in 3 s
inline constexpr float kBlockedViewTime = 0.5f;  // a blocked one: aim again soon, beside the dog
inline constexpr float kLineOffsetMin = 0.5f, kLineOffsetMax = 2.0f;
inline constexpr float kBlockOffsetMin = 0.5f, kBlockOffsetMax = 1.0f;
inline constexpr float kBounceDegrees = 10.0f;

// What stands between a flyer and its dog.
struct View {
  int blockers = 0;   // forbidden-area colliders (not the dog itself) in the way
  bool line = false;  // the drawn line is in the way
  bool Blocked() const { return line || blockers > 0; }
};
View Look(App& app, Vec2 from, Vec2 to);

// An aim: where to fly, and how long until the next aim.
struct Aim {
  Vec2 point;
  float time = kClearViewTime;
};
Aim AimAt(App& app, Vec2 from, Vec2 dog);

// The dog a flyer chases: the nearest (the first of equally near ones) or one
// at random; none when the level has no live dog object.
Transform* PickDog(Random& random, eTypeBeeFind how, Vec2 from, const std::vector<Ref<CharacterController2>>& dogs);

// The velocity away from a bump whose contact normal is `normal`; `isLeft`
// gets a new random side. Each component is turned away from the dog.
Vec2 BounceAway(Random& random, Vec2 normal, Vec2 me, Vec2 dog, float speedBack, bool& isLeft);

// The unsigned angle in degrees between two directions (0..180).
float AngleDegrees(Vec2 a, Vec2 b);
// The picture's rotation for a heading of `a` degrees: mirrored about the
// vertical axis when it heads leftwards, so it never flies upside down.
Vec3 TiltEuler(float a);

// Stops a flyer where it is: no velocity, and a static body until it flies again.
void Halt(Rigidbody2D* rb);

}  // namespace chase
}  // namespace pt::dog
