/*
 * Connects taps on interface buttons to their actions: a tap sound, or a two-state switch for
 * music or sound. ButtonBase::Start subscribes OnClick to the Button on the same object and
 * OnDestroy removes that listener. A toggle's tap goes through Toggle, which flips the state,
 * redraws and then calls onToggle, where the two switches store it.
 */
#include "man/base/Buttons.h"

#include "engine/object/App.h"
#include "man/base/PrefManager.h"
#include "man/base/SoundManager.h"

namespace pt::man {

void ButtonBase::Start() {
  if (auto* b = gameObject()->GetComponent<ui::Button>()) {
    button_ = Ref<ui::Button>(b);
    listener_ = b->onClick.AddListener([this] { OnClick(); });
  }
}

void ButtonBase::OnDestroy() {
  if (auto* b = button_.get()) b->onClick.RemoveListener(listener_);
}

void ButtonSound::OnClick() { SoundManager::Instance(app()).playSound(Sound::button); }

void ButtonToggle::SetOn(bool value) {
  isOn = value;
  if (img) img->SetSprite(isOn ? on.path : off.path);
}

void ButtonToggle::Toggle() {
  SetOn(!isOn);
  onToggle();
}

void ButtonToggleBgMusic::Start() {
  ButtonToggle::Start();
  // SetOn rather than Toggle: showing the stored setting must not write it back or start the
  // music.
  SetOn(PrefManager::Instance(app()).isBgMusiceEnable());
}

void ButtonToggleBgMusic::onToggle() {
  PrefManager::Instance(app()).setBgMusiceEnable(isOn ? 1 : 0);
  auto& sound = SoundManager::Instance(app());
  if (isOn)
    sound.playBg();
  else
    sound.stopBg();
}

void ButtonToggleSound::Start() {
  ButtonToggle::Start();
  SetOn(PrefManager::Instance(app()).isSoundEnable());
}

void ButtonToggleSound::onToggle() { PrefManager::Instance(app()).setSoundEnable(isOn ? 1 : 0); }

void DontDestroy::Awake() { app().DontDestroyOnLoad(gameObject()); }

}  // namespace pt::man
