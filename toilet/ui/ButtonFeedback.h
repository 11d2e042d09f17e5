#pragma once
// What a finger feels on a plain panel button: it shrinks while held and
// clicks with the game's button sound. Sits beside a ui::Button, whose
// onClick stays the button's action.
#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/ui/Events.h"

namespace pt::toilet {

class ButtonFeedback : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  static constexpr float kPressedScale = 0.9f;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnDisable() override { Release(); }

  bool held() const { return held_; }

 private:
  bool Interactable() const;
  void Release();
  bool held_ = false;
  Vec3 restScale_, pressedScale_;
};

}  // namespace pt::toilet
