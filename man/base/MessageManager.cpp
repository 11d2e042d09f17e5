/*
 * Delivers the man game's messages to their listeners at once, inside Publish. Subscribe appends
 * an entry to the event's slot, Publish walks a copy of that slot, and entries leave through
 * Unsubscribe, UnsubscribeAll or, once their owner is dead, the next Publish of that event. Event
 * values outside 0 to kEventCount - 1 and empty listeners are ignored.
 */
#include "man/base/MessageManager.h"

#include <algorithm>

#include "engine/object/App.h"

namespace pt::man {

MessageManager& MessageManager::Instance(App& app) { return app.GetService<MessageManager>(); }

const MessageArgs& MessageManager::NoArgs() {
  static const MessageArgs kNone;
  return kNone;
}

void MessageManager::Subscribe(Event e, const Object* owner, MessageListener listener) {
  int i = static_cast<int>(e);
  if (i < 0 || i >= kEventCount || !listener) return;
  _msgMap[i].push_back({owner, owner ? owner->liveness() : nullptr,
                        std::make_shared<MessageListener>(std::move(listener))});
}

void MessageManager::Subscribe(Event e, const void* owner, MessageListener listener) {
  int i = static_cast<int>(e);
  if (i < 0 || i >= kEventCount || !listener) return;
  // With no liveness the entry never counts as dead, so such an owner must unsubscribe before it
  // goes away.
  _msgMap[i].push_back({owner, nullptr, std::make_shared<MessageListener>(std::move(listener))});
}

void MessageManager::Unsubscribe(Event e, const void* owner) {
  int i = static_cast<int>(e);
  if (i < 0 || i >= kEventCount) return;
  // Owners are compared by address, so the pointer given here must equal the one given to
  // Subscribe.
  std::erase_if(_msgMap[i], [owner](const Entry& en) { return en.owner == owner; });
}

void MessageManager::UnsubscribeAll(const void* owner) {
  for (auto& slot : _msgMap) std::erase_if(slot, [owner](const Entry& en) { return en.owner == owner; });
}

void MessageManager::Publish(Event e, const MessageArgs& args) {
  int i = static_cast<int>(e);
  if (i < 0 || i >= kEventCount) return;
  std::erase_if(_msgMap[i], [](const Entry& en) { return en.Dead(); });
  // A listener may subscribe or unsubscribe while it runs: deliver to the
  // listeners of the moment, each while it is still subscribed and alive.
  std::vector<Entry> snapshot = _msgMap[i];
  for (auto& en : snapshot) {
    if (en.Dead()) continue;
    // The shared pointer identifies one subscription, even when an owner has several, and the
    // snapshot's copy of it keeps a function alive while it unsubscribes itself.
    bool still = std::any_of(_msgMap[i].begin(), _msgMap[i].end(),
                             [&](const Entry& cur) { return cur.listener == en.listener; });
    if (still) (*en.listener)(args);
  }
}

std::size_t MessageManager::ListenerCount(Event e) const {
  int i = static_cast<int>(e);
  if (i < 0 || i >= kEventCount) return 0;
  return static_cast<std::size_t>(
      std::count_if(_msgMap[i].begin(), _msgMap[i].end(), [](const Entry& en) { return !en.Dead(); }));
}

}  // namespace pt::man
