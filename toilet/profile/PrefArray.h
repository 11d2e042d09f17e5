#pragma once
// The toilet game stores its skin list with the shared integer-array format.
#include "engine/prefs/PrefArray.h"
