#pragma once
// The screen fade the toilet game switches scenes behind. Its animator has the
// states "FadeIn" (covering the screen) and "FadeOut"; the end marker of the
// fade-in calls TransitionUI.EndFadeIn, which runs the remembered event.
#include <functional>

#include "engine/anim/Animator.h"
#include "toilet/manager/Singleton.h"

namespace pt::toilet {

class TransitionUI : public Component {
 public:
  Ref<Animator> anim;
  std::function<void()> evt;
  // Called by the end marker of the "FadeIn" clip.
  void EndFadeIn();
};

class FadeMenu : public Singleton<FadeMenu> {
 public:
  static constexpr const char* kClassName = "FadeMenu";
  Ref<GameObject> blockObj;
  Ref<TransitionUI> transitionUI;
  Ref<GameObject> fadeMenu;

  // The whole cycle: cover, run `event` once covered, wait 1 s, uncover, hide after 0.5 s.
  void Fade(std::function<void()> event);
  void FadeIn(std::function<void()> event);
  void FadeOut();

 protected:
  void OnAwake() override;

 private:
  Seq FadeSequence(std::function<void()> event);
};

}  // namespace pt::toilet
