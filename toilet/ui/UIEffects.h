#pragma once
// The panels' confetti and sparkles are shared by the games (core/ui/UIEffects.h).
#include "core/ui/UIEffects.h"

namespace pt::toilet {

using pt::ConfettiRain;
using pt::PlayEffect;
using pt::SparkleBurst;
using pt::UIEffect;

}  // namespace pt::toilet
