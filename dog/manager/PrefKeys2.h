#pragma once
// The preference keys the dog game's frame reads and writes.
#include "engine/prefs/PlayerPrefs.h"

namespace pt::dog::prefs {

// The preset custom levels already given to this player, as their names
// joined by commas ("1,2,3,4"). A preset is given once: copied into the
// custom-level folder on the first start that finds it not given yet, so a
// preset added by an update arrives, and one the player deleted stays deleted.
// The toilet game's "IsCreateFolder" cannot say this: its start-up sets it
// before the dog game ever ran.
inline constexpr PrefKey PresetsGiven{"CustomPresetsGiven"};
// Read through the profile seam until the dog profile owns them.
inline constexpr PrefKey BestLevel{"bestLevel"};
inline constexpr PrefKey Music{"music"};
inline constexpr PrefKey Sound{"sound"};

inline constexpr PrefKey kAll[] = {PresetsGiven, BestLevel, Music, Sound};

}  // namespace pt::dog::prefs
