#pragma once
// The toilet game's button feel: the button shrinks a little while a finger
// holds it and plays the button sound on a click. One component for every
// button of the game, in two set-ups:
// - on its own, it is the button: its `onClick` is the action (the hub's and
//   the level select's buttons);
// - beside a ui::Button (the panels' buttons), that Button keeps the action
//   and decides whether the button can be pressed; listed before the Button,
//   the sound comes before an action that may close the panel.
#include "engine/ui/Controls.h"
#include "engine/ui/UIEvent.h"

namespace pt::toilet {

class AnimatedButton : public ui::Selectable, public IPointerClickHandler {
 public:
  static constexpr float kPressedScale = 0.9f;

  // `interactable` comes from Selectable (canvas groups above count too).
  UIEvent m_OnClick;
  Ref<Transform> tf;  // what shrinks while held; the button itself when unset
  bool isCLicked = false;  // held by the primary pointer

  UIEvent& onClick() { return m_OnClick; }
  bool held() const { return isCLicked; }
  // Interactable itself and, beside a ui::Button, that Button is too.
  bool CanPress() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  // A button hidden while held would come back shrunk: give the scale back.
  void OnDisable() override;
  // The click as a finger would make it, whenever the button is active.
  void Press();

 private:
  Transform* Target() const;
  void Click();
  void Release();
  Vec3 restScale_, pressedScale_;
};

}  // namespace pt::toilet
