/*
 * Records in UserConfig that the player has rated the game.
 */
#include "toilet/bonus/RatePanel.h"

#include "toilet/profile/UserConfig.h"

namespace pt::toilet {

void RatePanel::StoreRated() { UserConfig::Instance(app()).SetRate(true); }

}  // namespace pt::toilet
