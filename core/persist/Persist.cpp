/*
 * Keeps marked objects alive across scene loads by passing them to DontDestroyOnLoad in Awake. The
 * event-bound kind also listens on EventManager and destroys its object when its event arrives.
 */
#include "core/persist/Persist.h"

#include "engine/content/Content.h"
#include "engine/object/App.h"

namespace pt {

template <ClientEventType kEvent> void DontDestroyUntil<kEvent>::Awake() {
  app().DontDestroyOnLoad(gameObject());
  app().GetService<EventManager>().RegisterClientEventListener(kEvent, this);
  // Stays false if Awake never ran, so OnDestroy then has nothing to unregister.
  registered_ = true;
}

template <ClientEventType kEvent> void DontDestroyUntil<kEvent>::OnDestroy() {
  // The bus outlives the objects; during teardown it may already be gone.
  if (!registered_ || !app().TryService<EventManager>()) return;
  app().GetService<EventManager>().UnRegisterClientEventListener(kEvent, this);
  registered_ = false;
}

template <ClientEventType kEvent>
void DontDestroyUntil<kEvent>::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
  // Destruction waits for the end of the frame, so OnDestroy unregisters after this handler has
  // returned.
  if (type == kEvent) app().Destroy(gameObject());
}

template <int kGame> void KeepAcrossLoads<kGame>::Awake() { app().DontDestroyOnLoad(gameObject()); }

// The template bodies live in this .cpp, so a marker for another event or game needs its own
// instantiation here or it fails to link.
template class DontDestroyUntil<ClientEventType::DestroyItem1>;
template class DontDestroyUntil<ClientEventType::DestroyItem2>;
template class DontDestroyUntil<ClientEventType::DestroyItem3>;
template class KeepAcrossLoads<1>;
template class KeepAcrossLoads<2>;
template class KeepAcrossLoads<3>;

void RegisterPersistMarkers(App& app) {
  auto& reg = app.GetService<ComponentRegistry>();
  reg.Register<DontDestroy1>("DontDestroy1");
  reg.Register<DontDestroy2>("DontDestroy2");
  reg.Register<DontDestroy3>("DontDestroy3");
  reg.Register<DontDestroyOnLoad>("DontDestroyOnLoad");
  reg.Register<DontDestroyOnLoad2>("DontDestroyOnLoad2");
  reg.Register<DontDestroy>("DontDestroy");
}

}  // namespace pt
