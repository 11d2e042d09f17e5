#pragma once
// The preference keys of the man game's language and remote settings.
#include "engine/prefs/PlayerPrefs.h"

namespace pt::man::langprefs {

// The chosen language id ("German"); empty until the player or the system chose.
inline constexpr PrefKey LocalizationLan{"Localization_lan"};

inline constexpr PrefKey kAll[] = {LocalizationLan};

}  // namespace pt::man::langprefs
