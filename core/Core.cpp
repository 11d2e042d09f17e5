#include "core/Core.h"

#include "engine/object/App.h"

namespace pt {

// Sets up the shared services, keeping a gameplay event bus already present.
void InstallCore(App& app) {
  if (!app.TryService<GameEventBus>()) app.AddService<GameEventBus>(app);
  RegisterObjectPools(app);
  RegisterPersistMarkers(app);
}

}  // namespace pt
