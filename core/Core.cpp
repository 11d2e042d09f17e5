/*
 * Equips an App with the shared runtime: a gameplay event bus, the pool components, the
 * persistence markers and two panel effects, whose fields and Play methods are bound by name in
 * the component registry.
 */
#include "core/Core.h"

#include "core/ui/UIEffects.h"
#include "engine/content/Content.h"
#include "engine/object/App.h"

namespace pt {

void InstallCore(App& app) {
  // An existing bus is kept, so a repeated call does not lose its listeners.
  if (!app.TryService<GameEventBus>()) app.AddService<GameEventBus>(app);
  RegisterObjectPools(app);
  RegisterPersistMarkers(app);
  // The panels' effects are the same in every game: registered once here.
  auto& reg = app.GetService<ComponentRegistry>();
  reg.Register<ConfettiRain>("ConfettiRain")
      .Field("playOnEnable", &ConfettiRain::playOnEnable)
      .Field("seconds", &ConfettiRain::seconds)
      .Field("minSpeed", &ConfettiRain::minSpeed)
      .Field("maxSpeed", &ConfettiRain::maxSpeed)
      .Field("sway", &ConfettiRain::sway)
      .Field("spin", &ConfettiRain::spin)
      .Method("Play", &ConfettiRain::Play);
  reg.Register<SparkleBurst>("SparkleBurst")
      .Field("playOnEnable", &SparkleBurst::playOnEnable)
      .Field("seconds", &SparkleBurst::seconds)
      .Field("distance", &SparkleBurst::distance)
      .Method("Play", &SparkleBurst::Play);
}

}  // namespace pt
