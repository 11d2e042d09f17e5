#pragma once
// The toilet game's button feel (core/ui/ButtonFeel.h) with its click sound
// "Button" played through the toilet game's sound manager. One component for
// every button of the game: on its own (the hub's and the level select's
// buttons) or beside a ui::Button (the panels' buttons).
#include "core/ui/ButtonFeel.h"

namespace pt::toilet {

class AnimatedButton : public ButtonFeel {
 protected:
  void ClickSound() override;
};

}  // namespace pt::toilet
