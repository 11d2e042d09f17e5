/*
 * Delivers named events synchronously to callbacks and keeps the last data and sender of each name
 * for listeners to read back. Emits store their value in the name's slot first and then go through
 * Deliver, which runs the callbacks in the order they registered. The stored value outlasts the
 * delivery, and a plain Emit leaves it as it was. Stopping a listener flags its entry before
 * dropping it, because a delivery under way may still hold that entry.
 */
#include "core/events/GameEventBus.h"

#include <algorithm>
#include <charconv>

#include "engine/object/App.h"

namespace pt {

nlohmann::json GameEventDataToJson(const GameEventData& d) {
  return std::visit(
      [](const auto& v) -> nlohmann::json {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) return nullptr;
        else return v;
      },
      d);
}

namespace {

const GameEventData& NoData() {
  // Static, so the getters can return a reference even for a name that has no slot.
  static const GameEventData none;
  return none;
}

// Succeeds only when the whole text is a number that fits: "12" parses, while "12a", "" and an
// overflowing value fail.
bool ParseInt(std::string_view s, int& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

// True between the request to destroy the owner, or the game object its component sits on, and the
// actual destruction. Without an owner both casts give null and the result is false.
bool GameEventBus::Listener::Leaving() const {
  auto* c = dynamic_cast<const Component*>(owner.get());
  if (c) return c->destroyRequested() || (c->gameObject() && c->gameObject()->destroyRequested());
  auto* g = dynamic_cast<const GameObject*>(owner.get());
  return g && g->destroyRequested();
}

// Creates the slot on first use, so callers that must not add a name search events_ themselves.
GameEventBus::Event& GameEventBus::Slot(std::string_view name) {
  auto it = events_.find(name);
  if (it == events_.end()) it = events_.emplace(std::string(name), Event{}).first;
  return it->second;
}

// Releases only the list's share of an entry; a round being delivered keeps its own until it ends.
void GameEventBus::DropDead(Event& e) {
  auto& l = e.listeners;
  l.erase(std::remove_if(l.begin(), l.end(), [](auto& p) { return !p->Live(); }), l.end());
}

GameListenerId GameEventBus::StartListening(EventName event, const Object* owner,
                                            std::function<void()> callback, std::string callbackId) {
  std::string_view name = event.str();
  // An empty callback is refused with id 0, before a slot is made.
  if (!callback) return 0;
  Event& e = Slot(name);
  // Levels listen when they are created and never stop: clearing out the
  // callbacks of destroyed levels here keeps a list from growing level by level.
  DropDead(e);
  auto l = std::make_shared<Listener>();
  l->id = nextId_++;
  l->owned = owner != nullptr;
  l->owner = Ref<const Object>(owner);
  l->callback = std::move(callback);
  l->callbackId = std::move(callbackId);
  e.listeners.push_back(l);
  return l->id;
}

// Attaches the key after StartListening has returned the id, so that StopListeningByKey can find
// the entry without it.
void GameEventBus::SetMethodKey(std::string_view name, GameListenerId id, MethodKey key) {
  for (auto& l : Slot(name).listeners)
    if (l->id == id) l->key = std::move(key);
}

void GameEventBus::StopListeningByKey(std::string_view name, const MethodKey& key) {
  auto it = events_.find(name);
  if (it == events_.end()) return;
  for (auto& l : it->second.listeners)
    if (!l->removed && l->key == key) {
      l->removed = true;
      // One registration per call: if the same key was registered twice, the earlier goes and the
      // later stays.
      break;
    }
  DropDead(it->second);
}

void GameEventBus::StopListening(EventName event, GameListenerId id) {
  std::string_view name = event.str();
  auto it = events_.find(name);
  if (it == events_.end()) return;
  for (auto& l : it->second.listeners)
    if (l->id == id) l->removed = true;
  DropDead(it->second);
}

void GameEventBus::Deliver(std::string_view name, const char* op, const GameEventData* data,
                           const GameEventData* sender) {
  auto it = events_.find(name);
  // Traced before the early return below, so an emit that nobody hears is still recorded, with 0
  // listeners.
  if (app_.trace().enabled()) {
    nlohmann::json fields = {{"op", op}, {"name", name}};
    if (data) fields["data"] = GameEventDataToJson(*data);
    if (sender) fields["sender"] = GameEventDataToJson(*sender);
    std::size_t live = 0;
    if (it != events_.end())
      for (auto& l : it->second.listeners) live += l->Live() ? 1 : 0;
    fields["listeners"] = live;
    app_.trace().Write("bus", fields);
  }
  if (it == events_.end()) return;
  // A copy of the list: callbacks may start or stop listening (on this name
  // too) or emit again while this delivery is under way. Entries are shared,
  // so a callback stopped by an earlier one in this round does not run.
  std::vector<std::shared_ptr<Listener>> round = it->second.listeners;
  bool sawDead = false;
  for (auto& l : round) {
    if (!l->Live()) {
      sawDead = true;
      continue;
    }
    // Skipped but not counted as dead: the entry stays listed until its owner is really gone.
    if (l->owned && l->Leaving()) continue;
    l->callback();
  }
  // `it` stays valid: map nodes are never erased.
  if (sawDead) DropDead(it->second);
}

void GameEventBus::Emit(EventName event) {
  std::string_view name = event.str();
  Deliver(name, "emit", nullptr, nullptr);
}

void GameEventBus::Emit(EventName event, GameEventData sender) {
  std::string_view name = event.str();
  Slot(name).sender = sender;
  Deliver(name, "emit", nullptr, &sender);
}

// Stores the data and delivers at once when delay is zero or negative; otherwise a sequence does
// both after the wait.
void GameEventBus::EmitWithData(EventName event, GameEventData data, float delay) {
  std::string_view name = event.str();
  if (delay > 0) {
    // Stored when delivered, so listeners read the data of the emit that calls them.
    auto later = [](GameEventBus* bus, std::string n, GameEventData d, float s) -> Seq {
      // The name and data are coroutine parameters, held in its frame, because the caller's string
      // view may be gone when the wait ends. The second call passes delay 0 and so delivers
      // directly.
      co_await Wait(s);
      bus->EmitWithData(EventName{n}, std::move(d), 0);
    };
    app_.sequences().Start(later(this, std::string(name), std::move(data), delay));
    return;
  }
  Event& e = Slot(name);
  e.data = data;
  Deliver(name, "emit", &data, nullptr);
}

// Stores the group without calling any listener; it is there for whoever reads the data next.
void GameEventBus::SetDataGroup(EventName event, std::vector<int> group) {
  std::string_view name = event.str();
  Event& e = Slot(name);
  e.data = std::move(group);
  if (app_.trace().enabled())
    app_.trace().Write("bus", {{"op", "set_data_group"}, {"name", name}, {"data", GameEventDataToJson(e.data)}});
}

// The reference is to the slot itself, so a later emit with data on this name changes what it
// shows.
const GameEventData& GameEventBus::GetData(EventName event) const {
  std::string_view name = event.str();
  auto it = events_.find(name);
  return it == events_.end() ? NoData() : it->second.data;
}

const GameEventData& GameEventBus::GetSender(EventName event) const {
  std::string_view name = event.str();
  auto it = events_.find(name);
  return it == events_.end() ? NoData() : it->second.sender;
}

// Text counts as a number first: "2" is true and "0" false. Otherwise only "true" and "True" are
// true; a group or no data gives false.
bool GameEventBus::GetDataBool(EventName event) const {
  const GameEventData& d = GetData(event);
  if (auto* b = std::get_if<bool>(&d)) return *b;
  if (auto* i = std::get_if<int>(&d)) return *i != 0;
  if (auto* s = std::get_if<std::string>(&d)) {
    int v = 0;
    if (ParseInt(*s, v)) return v != 0;
    return *s == "true" || *s == "True";
  }
  return false;
}

// Text that is not wholly a number, such as "12a", gives 0, as do a group and no data.
int GameEventBus::GetDataInt(EventName event) const {
  const GameEventData& d = GetData(event);
  if (auto* i = std::get_if<int>(&d)) return *i;
  if (auto* b = std::get_if<bool>(&d)) return *b ? 1 : 0;
  if (auto* s = std::get_if<std::string>(&d)) {
    int v = 0;
    return ParseInt(*s, v) ? v : 0;
  }
  return 0;
}

// A group or no data gives an empty string.
std::string GameEventBus::GetDataString(EventName event) const {
  const GameEventData& d = GetData(event);
  if (auto* s = std::get_if<std::string>(&d)) return *s;
  if (auto* b = std::get_if<bool>(&d)) return *b ? "true" : "false";
  if (auto* i = std::get_if<int>(&d)) return std::to_string(*i);
  return {};
}

// Only a stored group is returned; a single int 5 gives an empty list, not a list holding 5.
std::vector<int> GameEventBus::GetDataGroup(EventName event) const {
  const GameEventData& d = GetData(event);
  if (auto* g = std::get_if<std::vector<int>>(&d)) return *g;
  return {};
}

std::size_t GameEventBus::ListenerCount(EventName event) const {
  std::string_view name = event.str();
  auto it = events_.find(name);
  if (it == events_.end()) return 0;
  return std::count_if(it->second.listeners.begin(), it->second.listeners.end(), [](auto& l) { return l->Live(); });
}

// Also counts dead entries not yet dropped, so it can exceed ListenerCount.
std::size_t GameEventBus::StoredListenerCount(EventName event) const {
  std::string_view name = event.str();
  auto it = events_.find(name);
  return it == events_.end() ? 0 : it->second.listeners.size();
}

}  // namespace pt
