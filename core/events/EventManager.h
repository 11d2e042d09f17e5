#pragma once
// The client event bus: typed events delivered synchronously to registered
// listeners, newest first. Reached through app.GetService<EventManager>().
//
// The bus does not own its listeners: a listener unregisters every type it
// registered before it is destroyed. A listener that is an engine object
// (a component) and forgets to is skipped and dropped, with a warning, instead
// of being called after its death.
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/events/ClientEvent.h"
#include "engine/object/Ref.h"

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
  struct Entry {
    IClientEventListener* listener = nullptr;
    std::shared_ptr<Liveness> life;  // set when the listener is an engine object
    bool Dead() const { return life && !life->alive; }
  };
  // Drops destroyed listeners; returns how many.
  std::size_t DropDead(ClientEventType type, std::vector<Entry>& list);

  App* app_ = nullptr;
  std::unordered_map<ClientEventType, std::vector<Entry>> _clientEventListener;
};

}  // namespace pt
