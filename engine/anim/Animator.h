#pragma once
// Animator: plays the states of a controller on its object's tree. Triggers
// and end-of-clip transitions move between states; clip events call a named
// method on the animator's object (through GameObject::SendMessage), once per
// pass over the clip. Advanced by the AnimationSystem after Update.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace pt {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

template <> struct EnumNames<AnimatorUpdateMode> {
  static constexpr std::pair<const char*, int> values[] = {{"Normal", 0}, {"UnscaledTime", 1}};
};

class Animator : public Component {
 public:
  AnimatorControllerRef controller;
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  // false: enabling the animator again starts over from the default state.
  bool keepStateOnDisable = false;

  // Switches to `state` at once, `normalizedTime` (0..1) into its clip; with
  // a negative time a state already playing goes on where it is and another
  // starts from its beginning. An unknown name logs once and changes nothing.
  void Play(std::string_view state, float normalizedTime = -1);
  // Set until a transition takes it (or ResetTrigger).
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool HasState(std::string_view state) const;

  const std::string& currentStateName() const;
  float currentClipLength() const;
  // Seconds into the current state, and that as a share of its clip (grows
  // past 1 on looping clips, as the usual engines report it).
  float stateTime() const { return static_cast<float>(time_); }
  float normalizedTime() const;
  bool hasController() const { return ctl_ != nullptr; }

  // Uses a controller directly (tests, generated controllers).
  void SetController(std::shared_ptr<const AnimatorController> c);
  // One step of `dt` seconds (scaled or not per updateMode; the system picks).
  void Advance(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Enter(int state, double time);
  void Bind();
  void ApplyPose();
  // Fires the events in (from, to] of the unwrapped state time; false when a
  // handler changed the state (the rest of this step no longer applies).
  bool FireEvents(double from, double to);
  bool TakeTransition();
  bool ConsumeTrigger(const std::string& name);

  std::shared_ptr<const AnimatorController> ctl_;
  int state_ = -1;
  double time_ = 0;
  std::uint64_t serial_ = 0;  // bumped on every state change
  std::vector<std::string> triggers_;
  std::vector<Ref<GameObject>> targets_;  // per curve of the current clip
  std::vector<std::string> loggedMissing_;
  bool justEntered_ = false;
};

}  // namespace pt
