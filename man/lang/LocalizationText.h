#pragma once
// LocalizationText / LocalizationImage: a label or picture of a man-game
// layout that shows its key in the current language, and again whenever the
// language changes (the settings dialog's language button).
#include "engine/object/App.h"
#include "man/lang/LocalizationManager.h"

namespace pt::man {

class LocalizationText : public Component {
 public:
  TextKeyRef key;

  void Awake() override;
  void OnDestroy() override;
  // Sets the label's text from the current language.
  void Refresh();

 private:
  int listener_ = 0;
};

class LocalizationImage : public Component {
 public:
  TextKeyRef key;

  void Awake() override;
  void OnDestroy() override;
  // Sets the picture of the current language and sizes the image to it.
  void Refresh();

 private:
  int listener_ = 0;
};

}  // namespace pt::man
