/*
 * Without adverts a requested reward is answered at once as watched.
 */
#include "platform/SDKInterfaceNoAd.h"

#include "engine/object/App.h"

namespace pt {

void SDKInterfaceNoAd::ShowReward() {
  Invoke(OnRewardVideo, "1");
}

}  // namespace pt
