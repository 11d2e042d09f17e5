/*
 * Sends one client event without an amount, so call it after storing the coins.
 */
#include "toilet/profile/CoinEvents.h"

#include "core/events/EventManager.h"
#include "engine/object/App.h"

namespace pt::toilet {

void NotifyCoinsChanged(App& app) {
  app.GetService<EventManager>().DispatchClientEvent(ClientEventType::RefeshCoin);
}

}  // namespace pt::toilet
