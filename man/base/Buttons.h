#pragma once
// Small reusable scripts on the man game's interface buttons.
#include "engine/content/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace pt::man {

// On its first frame hooks the Button on its object to OnClick().
class ButtonBase : public Component {
 public:
  void Start() override;
  void OnDestroy() override;
  virtual void OnClick() {}

 private:
  Ref<ui::Button> button_;
  int listener_ = -1;
};

// Plays `button` on every tap.
class ButtonSound : public ButtonBase {
 public:
  void OnClick() override;
};

// A two-state button: `img` shows `on` or `off`.
class ButtonToggle : public ButtonBase {
 public:
  SpriteRef on, off;
  bool isOn = true;
  Ref<ui::Image> img;

  void OnClick() override { Toggle(); }
  void Toggle();
  void SetOn(bool value);  // shows the state without calling onToggle
  virtual void onToggle() {}
};

// The music switch: starts from the stored setting, stores 1/0 and plays or stops the music.
class ButtonToggleBgMusic : public ButtonToggle {
 public:
  void Start() override;
  void onToggle() override;
};

// The sound switch: starts from the stored setting and stores 1/0.
class ButtonToggleSound : public ButtonToggle {
 public:
  void Start() override;
  void onToggle() override;
};

// Keeps its object across scene loads.
class DontDestroy : public Component {
 public:
  void Awake() override;
};

}  // namespace pt::man
