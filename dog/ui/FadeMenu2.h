#pragma once
// The dog game's screen fade: the shared fade of core/ui/ScreenFade.h, one
// in the gameplay scene. Play, a level choice, Next, Skip and the scene loads
// happen behind it. It goes when the player leaves the dog game (DestroyItem3).
#include <functional>

#include "core/events/EventManager.h"
#include "core/ui/ScreenFade.h"

namespace pt::dog {

// The fade's picture and animator; "FadeIn"'s end marker calls EndFadeIn.
class TransitionUI2 : public ScreenTransition {};

class FadeMenu2 : public ScreenFade, public IClientEventListener {
 public:
  // Covers the screen and runs `action` once covered; without a fade in the
  // scene the action runs at once.
  static void Fade(App& app, std::function<void()> action);
  // The scene's live fade, if any.
  static FadeMenu2* Find(App& app);

  void Awake() override;
  void OnDestroy() override;
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;

 private:
  bool listening_ = false;
};

}  // namespace pt::dog
