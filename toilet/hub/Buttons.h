#pragma once
// The toilet game's pressable button, which shrinks a little while a finger
// holds it and plays the button sound on a click, and the panels whose close
// button appears only a moment after they open (so a player who taps where
// the previous panel's button was does not close the new one by accident).
#include "core/seq/TimedSequenceHelper.h"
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
};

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
