#include "toilet/profile/CoinEvents.h"

#include "core/events/EventManager.h"
#include "core/global/GlobalObject.h"

namespace pt::toilet {

void NotifyCoinsChanged(App& app) {
  GlobalObject<EventManager>::Instance(app).DispatchClientEvent(ClientEventType::RefeshCoin);
}

}  // namespace pt::toilet
