#pragma once
// ButtonFeel: how a menu button of every game feels under the finger. The
// button shrinks a little while the primary pointer holds it and plays its
// game's click sound on a click. Each game names the sound's route by
// overriding ClickSound (the toilet game's AnimatedButton, the dog game's
// AnimatedButton2). Two set-ups:
// - on its own, it is the button: its `onClick` is the action;
// - beside a ui::Button, that Button keeps the action and decides whether the
//   button can be pressed; listed before the Button, the sound comes before
//   an action that may close the panel.
#include "engine/ui/Controls.h"
#include "engine/ui/UIEvent.h"

namespace pt {

class ButtonFeel : public ui::Selectable, public IPointerClickHandler {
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

 protected:
  // Plays the game's button sound, when the game's sound manager exists.
  virtual void ClickSound() = 0;

 private:
  Transform* Target() const;
  void Click();
  void Release();
  Vec3 restScale_, pressedScale_;
};

}  // namespace pt
