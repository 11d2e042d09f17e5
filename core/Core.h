#pragma once
// The shared runtime services of the three games: the client event bus (a
// plain per-App object), the gameplay event bus (a service), object pools and
// delayed actions; all reached by app.GetService<T>().
#include "core/events/EventManager.h"
#include "core/events/GameEventBus.h"
#include "engine/object/App.h"
#include "core/persist/Persist.h"
#include "core/pool/ObjectPool.h"
#include "core/seq/TimedSequenceGroup.h"
#include "core/seq/TimedSequenceHelper.h"

namespace pt {

class App;

// Adds the gameplay event bus and registers the pool components and the
// persistence markers and the panels' shared effects (needs InstallContent first). The client bus and the
// delay helper are created on first use.
void InstallCore(App& app);

}  // namespace pt
