#pragma once
// ScreenFade: the fade the games cover the screen with while they change what
// is under it. Its transition's animator has the states "FadeIn" (covering
// the screen) and "FadeOut"; the end marker of the fade-in calls EndFadeIn on
// the transition, which runs the remembered action. The toilet game's
// FadeMenu/TransitionUI and the dog game's FadeMenu2/TransitionUI2 are these
// under their own names in data.
#include <functional>

#include "engine/anim/Animator.h"

namespace pt {

class ScreenTransition : public Component {
 public:
  Ref<Animator> anim;
  std::function<void()> evt;
  // Called by the end marker of the "FadeIn" clip; runs the action once.
  void EndFadeIn();
};

class ScreenFade : public Component {
 public:
  static constexpr float kCoveredSeconds = 1.0f;   // from the start to the fade-out
  static constexpr float kFadeOutSeconds = 0.5f;   // from the fade-out to switching the layer off

  Ref<GameObject> blockObj;  // takes the touches while the fade runs
  Ref<ScreenTransition> transitionUI;
  Ref<GameObject> fadeMenu;  // the fade layer

  // The whole cycle: cover, run `event` once covered, 1 s after the start
  // uncover, switch the layer off 0.5 s later.
  void Fade(std::function<void()> event);
  void FadeIn(std::function<void()> event);
  void FadeOut();

 protected:
  // Switches the layer off until the first fade.
  void HideLayer();

 private:
  Seq FadeSequence(std::function<void()> event);
};

}  // namespace pt
