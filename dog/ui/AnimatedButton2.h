#pragma once
// The dog game's button feel (core/ui/ButtonFeel.h): it shrinks to 0.9 while
// held and a click plays "Button" through the dog game's sound manager.
#include "core/ui/ButtonFeel.h"

namespace pt::dog {

class AnimatedButton2 : public ButtonFeel {
 protected:
  void ClickSound() override;
};

}  // namespace pt::dog
