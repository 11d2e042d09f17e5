#pragma once
// MessageManager: the man game's own message bus, keyed by Event, one
// listener slot per value. Listeners run synchronously in the order they
// subscribed. Every listener belongs to an owner: Unsubscribe(event, owner)
// removes all of that owner's listeners of the event, and a listener whose
// owner is a destroyed engine object is dropped instead of being called, so
// a screen that forgot to unsubscribe cannot be called after its death.
//
//   MessageManager::Instance(app).Subscribe(Event::COIN_UPDATE, this, [this](const MessageArgs&) { Refresh(); });
#include <functional>
#include <memory>
#include <vector>

#include "core/events/ClientEvent.h"
#include "engine/object/Ref.h"
#include "man/Events.h"

namespace pt {
class App;
}

namespace pt::man {

// The data of a message (STARS_UPDATE carries the section index as an int).
using MessageArgs = ClientEventParams;
using MessageListener = std::function<void(const MessageArgs&)>;

class MessageManager {
 public:
  static MessageManager& Instance(App& app);

  // `owner` names the listener for Unsubscribe; an engine object as owner also
  // ends the listener with the object. Subscribing twice calls twice.
  void Subscribe(Event e, const Object* owner, MessageListener listener);
  void Subscribe(Event e, const void* owner, MessageListener listener);
  void Unsubscribe(Event e, const void* owner);
  // Removes every listener of `owner` in every slot.
  void UnsubscribeAll(const void* owner);
  void Publish(Event e, const MessageArgs& args = NoArgs());
  void Publish(Event e, int arg) { Publish(e, MessageArgs{arg}); }

  std::size_t ListenerCount(Event e) const;

 private:
  static const MessageArgs& NoArgs();
  struct Entry {
    const void* owner = nullptr;
    std::shared_ptr<Liveness> life;
    std::shared_ptr<MessageListener> listener;
    bool Dead() const { return life && !life->alive; }
  };
  std::vector<Entry> _msgMap[kEventCount];
};

}  // namespace pt::man
