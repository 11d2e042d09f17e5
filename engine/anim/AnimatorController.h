#pragma once
// Animator controllers (content/Animators/*.json): named states, each playing
// a clip that animates objects of the animator's tree (position, anchored
// position, scale, rotation, alpha, active) and calls methods at given times;
// triggers and end-of-clip transitions between states. See
// docs/content-format.md.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/tween/Ease.h"

namespace pt {

inline constexpr ResourceKind kAnimatorResource{"animator controller", {".json", "", ""}};
using AnimatorControllerRef = ResourceRef<kAnimatorResource>;

enum class AnimProperty { Position, AnchoredPosition, SizeDelta, Scale, Rotation, Alpha, Active };

struct AnimKey {
  float time = 0;
  float value[3] = {0, 0, 0};
  // How the segment that starts at this key is shaped; `step` holds the value.
  Ease ease = Ease::Linear;
  bool step = false;
};

struct AnimCurve {
  std::string path;  // object below the animator ("" = its own object)
  AnimProperty property = AnimProperty::Position;
  int components = 1;  // values per key
  std::vector<AnimKey> keys;  // sorted by time
  // The value at `t` (held before the first key and after the last).
  void Evaluate(float t, float out[3]) const;
};

struct AnimClipEvent {
  float time = 0;
  std::string function;  // a method registered with the component registry
};

struct AnimClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<AnimCurve> curves;
  std::vector<AnimClipEvent> events;  // sorted by time
};

struct AnimTransition {
  std::string trigger;   // "" = taken when a non-looping clip has ended
  std::string to;
  int toState = -1;
};

struct AnimState {
  std::string name;
  int clip = -1;  // -1: an empty state (holds the pose)
  float speed = 1;
  std::vector<AnimTransition> transitions;
};

struct AnimatorController {
  std::string resourcePath;
  std::vector<AnimClip> clips;
  std::vector<AnimState> states;
  std::vector<AnimTransition> anyState;  // triggers that work from every state
  std::vector<std::string> triggers;
  int defaultState = 0;

  int FindState(std::string_view name) const;
  const AnimClip* ClipOf(int state) const;
};

// Reads a controller; faults are appended to `errors` (file, JSON path,
// reason). The result is usable even when faults were found.
AnimatorController ParseAnimatorController(const json& doc, const std::string& file, std::vector<ContentError>& errors);

template <> struct EnumNames<AnimProperty> {
  static constexpr std::pair<const char*, int> values[] = {
      {"position", 0}, {"anchoredPosition", 1}, {"sizeDelta", 2}, {"scale", 3},
      {"rotation", 4}, {"alpha", 5},            {"active", 6},
  };
};

}  // namespace pt
