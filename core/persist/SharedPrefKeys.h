#pragma once
// Preference keys that more than one game reads and writes, spelt once. Each
// game's table of keys names these through its own constants.
#include "engine/prefs/PlayerPrefs.h"

namespace pt::sharedprefs {

// Set by the toilet game's profile on its first start (the app always opens
// into the toilet game, so no other game can rely on seeing it at 0).
inline constexpr PrefKey IsFirstPlay{"IsFirstPlay"};
// Advertisements still on: switching them off in one game switches them off in all.
inline constexpr PrefKey HasAds{"hasAds"};
// The custom-level folder has been made and its preset levels copied.
inline constexpr PrefKey IsCreateFolder{"IsCreateFolder"};

}  // namespace pt::sharedprefs
