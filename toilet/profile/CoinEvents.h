#pragma once
namespace pt {
class App;
namespace toilet {
// Tells the coin counters that the stored coins changed (client event RefeshCoin).
void NotifyCoinsChanged(App& app);
}  // namespace toilet
}  // namespace pt
