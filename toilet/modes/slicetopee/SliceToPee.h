#pragma once
// The SliceToPee play mode, character side: the finger digs the ground away
// while small characters walk on their own towards a goal flag. This header
// holds the shared enums, the character's animation driver, its two kinds of
// probes and the props that only steer it (direction triggers, ladders,
// teleports, wind, the water marker). The walker itself is PrisonMovement.h.
#include <string>

#include "engine/anim/SkeletonComponent.h"
#include "engine/content/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "toilet/manager/LevelConfig.h"
#include "toilet/modes/slicetopee/LevelHooks.h"

namespace pt::toilet::SliceToPee {

enum class eTypeMovement {
  Grounded = 0,
  Run = 1,
  Swim = 2,
  Flying = 3,
  Falling = 4,
  Climb = 5,
  Sliding = 6,
  Carry = 7,
  Rescue = 8,
  Win1 = 9,
  Win2 = 10,
  Lose = 11,
  Attack = 12,
};

enum class eDirection { None = 0, Right = 1, Left = 2, Up = 3, Down = 4 };

// The unit vector of a direction (zero for None).
Vec2 DirectionVector(eDirection d);

// Plays the character's skeleton by movement state. Requests equal to the
// last one change nothing, so the walker may ask every step.
class CharacterAnimator : public Component {
 public:
  eTypeMovement currentTypeMovement = eTypeMovement::Flying;
  bool currentFacing = false;  // the skeleton is mirrored
  Ref<SkeletonAnimation> skeletonAnimation;

  static constexpr const char* idleAnim = "Idle";
  static constexpr const char* runAnim = "Run";
  static constexpr const char* flyAnim = "Fly";
  static constexpr const char* fallAnim = "Falling";
  static constexpr const char* swimAnim = "Swimming";
  static constexpr const char* rescue = "Rescue";
  static constexpr const char* climbAnim = "Climb";
  static constexpr const char* carryAnim = "Carry";
  static constexpr const char* win1Anim = "Win 1";
  static constexpr const char* win2Anim = "Win 2";
  static constexpr const char* loseAnim = "Lose";
  static constexpr const char* attackAnim = "Attack";

  void Start() override;
  void ChangeState(eTypeMovement state);
  // Empties track 1 at once (the carried bomb's pose over the walk).
  void CancelMixAnimation();
  void SetFacingDirection(bool right, bool isForce);

  // The skeleton among the object's descendants, found on first use.
  SkeletonAnimation* skeleton();

 private:
  // Plays `name`; when the skeleton has no such animation yet (logged once
  // per name) track 0 plays "Idle" and track 1 nothing, so a skeleton
  // without every pose still plays.
  void Play(int track, const char* name, bool loop);
  std::vector<std::string> missingLogged_;
};

// A ray ahead of the character that finds other characters (and breaks a
// breakable box it meets). All probes of this kind share one length.
class RaycastChecker : public Component {
 public:
  SliceToPee::eDirection eDirection = SliceToPee::eDirection::Right;
  float offsetX = 0.01f;  // start of the ray along the probe's own x axis
  bool debug = false;
  static constexpr float kRayLength = 0.1f;  // how far ahead the ray looks

  void Awake() override;
  bool IsObstacled();
  void Flip(bool left);

  // The probes' shared length (half the character's width), per App.
  static float& length(App& app);
};

// A circle cast ahead of the character that finds ground and walls.
class CircleCastChecker : public Component {
 public:
  SliceToPee::eDirection eDirection = SliceToPee::eDirection::Right;
  bool debug = false;

  bool IsObstacled();
  void Flip(bool left);

  static float& radius(App& app);
  static float& length(App& app);
};

// A direction trigger: a character entering it walks Left or Right from then on.
class TriggerMovement : public Component, public ITriggerEnter {
 public:
  SliceToPee::eDirection eDirection = SliceToPee::eDirection::Right;
  void OnTriggerEnterWithPlayer(PrisonMovement& player) override;
};

// A ladder: a character entering it climbs to `finishPositionY` (world y).
class Ladder : public Component {
 public:
  float finishPositionY = 0;
};

// A teleport: moves a character to its exit, a little beyond it on the side
// the exit faces (its local x scale).
class Teleport : public Component {
 public:
  Ref<Transform> outTf;
  void Activation(Transform& target);
};

// A wind area: each physics step a character stays in it, it gets `force` as
// an impulse.
class WindZone : public Component {
 public:
  Vec2 force;
  void Activation(PrisonMovement& characterMovement);
};

// Marks a body of water of the mode (the water itself is a WaterVolume2D).
class Water : public Component {};

}  // namespace pt::toilet::SliceToPee

namespace pt {
template <> struct EnumNames<toilet::SliceToPee::eTypeMovement> {
  static constexpr std::pair<const char*, int> values[] = {
      {"Grounded", 0}, {"Run", 1},     {"Swim", 2},     {"Flying", 3}, {"Falling", 4}, {"Climb", 5},  {"Sliding", 6},
      {"Carry", 7},    {"Rescue", 8},  {"Win1", 9},     {"Win2", 10},  {"Lose", 11},   {"Attack", 12}};
};
template <> struct EnumNames<toilet::SliceToPee::eDirection> {
  static constexpr std::pair<const char*, int> values[] = {{"None", 0}, {"Right", 1}, {"Left", 2}, {"Up", 3}, {"Down", 4}};
};
}  // namespace pt
