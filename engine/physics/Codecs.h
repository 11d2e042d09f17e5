/*
 * Ties the physics types to their form in template JSON: EnumNames tables pair the text of an enum
 * value with its number, and FieldCodec specialisations declare how structured values are read.
 * The C++ type of a field selects the specialisation, so this header must be included before code
 * that reads such a field; otherwise the primary template would be picked.
 */
#pragma once
// How the physics value types read from templates.
#include <optional>

#include "engine/content/Fields.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/Types.h"
#include "engine/physics/WheelJoint2D.h"

namespace pt {

// The numbers are plain ints that the compiler does not check against the enum, so a value added
// or renumbered there must be changed here by hand. The same holds for the tables below.
template <> struct EnumNames<RigidbodyType2D> {
  static constexpr std::pair<const char*, int> values[] = {{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}};
};
template <> struct EnumNames<CollisionDetectionMode2D> {
  static constexpr std::pair<const char*, int> values[] = {{"Discrete", 0}, {"Continuous", 1}};
};
template <> struct EnumNames<CapsuleDirection2D> {
  static constexpr std::pair<const char*, int> values[] = {{"Vertical", 0}, {"Horizontal", 1}};
};
template <> struct EnumNames<ForceMode2D> {
  static constexpr std::pair<const char*, int> values[] = {{"Force", 0}, {"Impulse", 1}};
};
template <> struct EnumNames<RigidbodyInterpolation2D> {
  static constexpr std::pair<const char*, int> values[] = {{"None", 0}, {"Interpolate", 1}, {"Extrapolate", 2}};
};
template <> struct EnumNames<RigidbodySleepMode2D> {
  static constexpr std::pair<const char*, int> values[] = {{"NeverSleep", 0}, {"StartAwake", 1}, {"StartAsleep", 2}};
};
// Must match the values written out in AreaEffector2D.h: Rigidbody 0, Collider 1.
template <> struct EnumNames<EffectorSelection2D> {
  static constexpr std::pair<const char*, int> values[] = {{"Rigidbody", 0}, {"Collider", 1}};
};
// These are bits, not a sequence: FreezePosition is 1 | 2 = 3 and FreezeAll is 1 | 2 | 4 = 7.
// FreezePositionX with FreezeRotation is 5, which has no name of its own and needs the list or
// integer form.
template <> struct EnumNames<RigidbodyConstraints2D> {
  static constexpr std::pair<const char*, int> values[] = {
      {"None", 0},           {"FreezePositionX", 1}, {"FreezePositionY", 2},
      {"FreezePosition", 3}, {"FreezeRotation", 4},  {"FreezeAll", 7}};
};

// A flag name, a list of flag names, or the flags as an integer.
template <> struct FieldCodec<RigidbodyConstraints2D> {
  static constexpr const char* kind = "constraint flags";
  static bool Read(const json& j, RigidbodyConstraints2D& out, FieldContext& ctx);
};

// {"friction": 0.4, "bounciness": 0}; null for none.
template <> struct FieldCodec<std::optional<PhysicsMaterial2D>> {
  static constexpr const char* kind = "physics material";
  // An empty optional differs from a material whose friction and bounciness are both 0, so null
  // and zeros are not interchangeable.
  static bool Read(const json& j, std::optional<PhysicsMaterial2D>& out, FieldContext& ctx);
};

// {"min": -30, "max": 30} in degrees.
template <> struct FieldCodec<JointAngleLimits2D> {
  static constexpr const char* kind = "angle limits";
  static bool Read(const json& j, JointAngleLimits2D& out, FieldContext& ctx);
};

// {"min": 0, "max": 2} in metres.
template <> struct FieldCodec<JointTranslationLimits2D> {
  // Shares its JSON keys with the angle limits above; only the field's type tells metres from
  // degrees.
  static constexpr const char* kind = "translation limits";
  static bool Read(const json& j, JointTranslationLimits2D& out, FieldContext& ctx);
};

// {"dampingRatio": 0.7, "frequency": 2, "angle": 90}.
template <> struct FieldCodec<JointSuspension2D> {
  static constexpr const char* kind = "suspension";
  static bool Read(const json& j, JointSuspension2D& out, FieldContext& ctx);
};

// {"motorSpeed": 90, "maxMotorTorque": 1000}.
template <> struct FieldCodec<JointMotor2D> {
  static constexpr const char* kind = "joint motor";
  static bool Read(const json& j, JointMotor2D& out, FieldContext& ctx);
};

}  // namespace pt
