#pragma once
// The client event bus: typed events delivered synchronously to registered
// listeners, newest first. Reached through GlobalObject<EventManager>::Instance(app).
//
// The bus holds plain pointers and does not own its listeners: a listener
// unregisters every type it registered before it is destroyed.
#include <unordered_map>
#include <vector>

#include "core/events/ClientEvent.h"

namespace pt {

class App;

class EventManager {
 public:
  void Init(App& app);
  // Forgets every listener (GlobalObjectManager::Release).
  void Release();

  void RegisterClientEventListener(ClientEventType type, IClientEventListener* listener);
  void UnRegisterClientEventListener(ClientEventType type, IClientEventListener* listener);
  // Delivers to every listener of `type`, from the most recently registered
  // back to the first. Handlers may register, unregister and dispatch; a
  // nested dispatch is delivered completely before this one goes on.
  void DispatchClientEvent(ClientEventType type, const ClientEventParams& params = EmptyParams());

  // The one empty payload that every dispatch without data passes.
  static const ClientEventParams& EmptyParams();

  std::size_t ListenerCount(ClientEventType type) const;
  bool IsRegistered(ClientEventType type, const IClientEventListener* listener) const;

 private:
  App* app_ = nullptr;
  std::unordered_map<ClientEventType, std::vector<IClientEventListener*>> _clientEventListener;
};

}  // namespace pt
