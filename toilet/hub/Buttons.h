#pragma once
// The hub's panels whose close button appears only a moment after they open
// (so a player who taps where the previous panel's button was does not close
// the new one by accident). The button feel itself is toilet/ui/AnimatedButton.
#include "core/seq/TimedSequenceHelper.h"
#include "toilet/ui/AnimatedButton.h"

namespace pt::toilet {

// Hides `ObjBtnClose` each time the panel opens and shows it again 3 s later
// in real time, so a paused game (time scale 0) still gets its close button.
class DelayedCloseButton : public Component {
 public:
  static constexpr float kCloseDelay = 3.0f;

  Ref<GameObject> ObjBtnClose;

  void OnEnable() override;
  void OnDisable() override;

 private:
  SequenceHandle pending_ = 0;
};

class MyBtns1 : public DelayedCloseButton {};
class MyBtns3 : public DelayedCloseButton {};

}  // namespace pt::toilet
