#pragma once
// The preference key of the dog game's frame (the profile's own keys are in
// dog/profile/PrefKeys2.h).
#include "engine/prefs/PlayerPrefs.h"

namespace pt::dog::prefs {

// The preset custom levels already given to this player, as their names
// joined by commas ("1,2,3,4"). A preset is given once: copied into the
// custom-level folder on the first start that finds it not given yet, so a
// preset added by an update arrives, and one the player deleted stays deleted.
// The shared "IsCreateFolder" cannot say this: the toilet game's start-up sets
// it before the dog game ever ran.
inline constexpr PrefKey PresetsGiven{"CustomPresetsGiven"};

inline constexpr PrefKey kFrameKeys[] = {PresetsGiven};

}  // namespace pt::dog::prefs
