#pragma once
// Horizontal swipes on the level select: a drag of the primary pointer longer
// than 5 % of the screen width turns the chapter page once per touch.
#include "engine/object/Component.h"
#include "engine/ui/Events.h"

namespace pt::toilet {

// Also a drag handler of the menu it sits on, so that a swipe which starts on
// a level button moves the page without clicking the button.
class tamexInputController : public Component, public IDragHandler {
 public:
  static constexpr int FINGER_STATE_NULL = 0;
  static constexpr int FINGER_STATE_TOUCH = 1;
  static constexpr int FINGER_STATE_ADD = 2;
  static constexpr float kSensitivityShare = 0.05f;

  float fingerActionSensitivity = 0;
  float fingerBeginX = 0, fingerBeginY = 0;
  float fingerCurrentX = 0, fingerCurrentY = 0;
  float fingerSegmentX = 0, fingerSegmentY = 0;
  int fingerTouchState = FINGER_STATE_NULL;

  void Start() override;
  void Update() override;
  void OnDisable() override { fingerTouchState = FINGER_STATE_NULL; }
  void OnDrag(PointerEventData&) override {}

 private:
  void Act();
};

}  // namespace pt::toilet
