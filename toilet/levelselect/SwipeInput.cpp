/*
 * Turns a drag into at most one swipe event per touch. Update moves a touch from NULL to TOUCH on
 * the press and to ADD once the drag is long enough, when Act sends SwipLeft or SwipRight. ADD
 * lasts until release, so a longer drag turns no second page.
 */
#include "toilet/levelselect/SwipeInput.h"

#include <cmath>

#include "core/events/EventManager.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"

namespace pt::toilet {

void tamexInputController::Start() {
  // Read once: a screen 1080 wide gives a threshold of 54.
  if (auto* input = app().TryService<Input>()) fingerActionSensitivity = input->screenWidth() * kSensitivityShare;
}

void tamexInputController::Update() {
  auto* input = app().TryService<Input>();
  if (!input) return;
  Vec2 p = input->mousePosition();
  if (input->GetMouseButtonDown(0) && fingerTouchState == FINGER_STATE_NULL) {
    fingerTouchState = FINGER_STATE_TOUCH;
    fingerBeginX = p.x;
    fingerBeginY = p.y;
  }
  if (fingerTouchState == FINGER_STATE_TOUCH) {
    fingerCurrentX = p.x;
    fingerCurrentY = p.y;
    fingerSegmentX = fingerCurrentX - fingerBeginX;
    fingerSegmentY = fingerCurrentY - fingerBeginY;
    if (std::hypot(fingerSegmentX, fingerSegmentY) > fingerActionSensitivity) {
      fingerTouchState = FINGER_STATE_ADD;
      Act();
    }
  }
  if (input->GetMouseButtonUp(0) || !input->GetMouseButton(0)) fingerTouchState = FINGER_STATE_NULL;
}

void tamexInputController::Act() {
  App& a = app();
  // The larger axis decides, and a tie counts as vertical, which is logged and turns no page.
  if (std::fabs(fingerSegmentX) > std::fabs(fingerSegmentY) && fingerSegmentX != 0) {
    a.GetService<EventManager>().DispatchClientEvent(fingerSegmentX > 0 ? ClientEventType::SwipRight
                                                                                   : ClientEventType::SwipLeft);
  } else {
    a.log().Info("{}", fingerSegmentY > 0 ? "up" : "down");
  }
}

}  // namespace pt::toilet
