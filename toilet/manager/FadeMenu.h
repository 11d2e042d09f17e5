#pragma once
// The screen fade the toilet game switches scenes behind: the shared fade of
// core/ui/ScreenFade.h, one per App, kept across scene loads.
#include <functional>

#include "core/ui/ScreenFade.h"
#include "toilet/manager/Singleton.h"

namespace pt::toilet {

class TransitionUI : public ScreenTransition {};

class FadeMenu : public Singleton<FadeMenu, ScreenFade> {
 public:
  static constexpr const char* kClassName = "FadeMenu";

 protected:
  void OnAwake() override { HideLayer(); }
};

}  // namespace pt::toilet
