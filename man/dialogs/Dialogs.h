#pragma once
// The man game's dialogs around a level: win, fail, pause, settings, the
// lottery wheel and its triple offer, the daily reward, collect star, the
// tips, the shop, the plain notices and the try-again countdown.
#include "engine/content/Content.h"
#include "man/dialogs/Dialog.h"

namespace pt::man {

void RegisterDialogs(App& app, ComponentRegistry& reg);

}  // namespace pt::man
