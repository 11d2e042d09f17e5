#pragma once
// The first touch on the screen as the games' panel registries report it to
// their play modes (which ignore presses on the interface): whether it lies
// over the interface, has just begun or just ended, and where it is (z 0).
// False, or the origin, while no finger touches the screen.
#include "engine/object/App.h"

namespace pt::touch {

bool IsOverUI(App& app);
bool Began(App& app);
bool Ended(App& app);
Vec3 Position(App& app);

}  // namespace pt::touch
