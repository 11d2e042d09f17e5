/*
 * Sends RefeshCoin without an amount; listeners such as EconomyMenu read the stored coins again.
 */
#include "toilet/manager/CoinEvents.h"

#include "core/events/EventManager.h"
#include "core/global/GlobalObject.h"

namespace pt::toilet {

void NotifyCoinsChanged(App& app) {
  GlobalObject<EventManager>::Instance(app).DispatchClientEvent(ClientEventType::RefeshCoin);
}

}  // namespace pt::toilet
