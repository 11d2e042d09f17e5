/*
 * Plays the click sound; without a live sound manager the click is silent.
 */
#include "dog/ui/AnimatedButton2.h"

#include "dog/manager/SoundManager2.h"

namespace pt::dog {

void AnimatedButton2::ClickSound() {
  if (SoundManager2* s = SoundManager2::Find(app())) s->PlaySound("Button");
}

}  // namespace pt::dog
