/*
 * Plays the "Button" sound on a click; without a SoundManager nothing happens.
 */
#include "toilet/ui/AnimatedButton.h"

#include "engine/object/App.h"
#include "toilet/manager/SoundManager.h"

namespace pt::toilet {

void AnimatedButton::ClickSound() {
  if (SoundManager* s = SoundManager::Find(app())) s->PlaySound("Button");
}

}  // namespace pt::toilet
