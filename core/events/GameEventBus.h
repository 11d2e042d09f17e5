#pragma once
// The gameplay event bus: string-keyed events ("EndGame5", "CountDown") with
// one stored data slot per name. Listeners are parameterless callbacks bound
// to an owner; a callback whose owner was destroyed never runs again and is
// dropped. Emitting is synchronous and re-entrant: a callback may emit, and the
// nested delivery completes before the outer one goes on.
//
//   bus.StartListening(events::CountDown, this, &IngameMenu::OnCountDown);
//   bus.EmitWithData(events::CountDown, 30);
//   ... inside OnCountDown: int seconds = bus.GetDataInt(events::CountDown);
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object/Names.h"
#include "engine/object/Ref.h"
#include "engine/object/Service.h"

namespace pt {

class App;

// What a data slot holds: nothing yet, a boolean, an integer, a string, or a
// data group of integers.
using GameEventData = std::variant<std::monostate, bool, int, std::string, std::vector<int>>;
nlohmann::json GameEventDataToJson(const GameEventData& d);

using GameListenerId = std::uint64_t;

// A gameplay event's name. Code names events through its game's table of
// constants (toilet/Events.h), so a misspelt name does not compile; a name
// that data supplies is checked against the same table by the content check
// (kBusEventNames) and passed as EventName{text}.
using EventName = NameConstant<kBusEventNames>;

class GameEventBus : public Service {
 public:
  explicit GameEventBus(App& app) : app_(app) {}

  // Adds `callback` to the event's list. With an owner, the callback runs only
  // while the owner lives. `callbackId` is kept for the trace only.
  GameListenerId StartListening(EventName name, const Object* owner, std::function<void()> callback,
                                std::string callbackId = "");
  template <class T>
  GameListenerId StartListening(EventName name, T* owner, void (T::*method)(), std::string callbackId = "") {
    GameListenerId id = StartListening(name, owner, [owner, method] { (owner->*method)(); }, std::move(callbackId));
    SetMethodKey(name.str(), id, MethodKey::Of(owner, method));
    return id;
  }
  // Removes the callback that `owner`/`method` (or the id) started.
  template <class T> void StopListening(EventName name, T* owner, void (T::*method)()) {
    StopListeningByKey(name.str(), MethodKey::Of(owner, method));
  }
  void StopListening(EventName name, GameListenerId id);

  // Runs every listening callback of `name` now, in the order they started
  // listening. Callbacks that start listening during the emit wait for the next one.
  void Emit(EventName name);
  // The sender is stored beside the data; no listener needs it.
  void Emit(EventName name, GameEventData sender);
  // Stores `data` in the slot of `name`, then emits. A positive delay emits (and
  // stores) that many seconds of game time later; 0 is synchronous.
  void EmitWithData(EventName name, GameEventData data, float delay = 0);
  // Stores a data group without emitting.
  void SetDataGroup(EventName name, std::vector<int> group);

  // The slot of `name` converted: numbers and "true"/"1" read as true, booleans
  // as 1 or 0, numeric strings as their value; anything else as the default.
  bool GetDataBool(EventName name) const;
  int GetDataInt(EventName name) const;
  std::string GetDataString(EventName name) const;
  // The stored group (empty when the slot holds no group).
  std::vector<int> GetDataGroup(EventName name) const;
  const GameEventData& GetData(EventName name) const;
  const GameEventData& GetSender(EventName name) const;

  // Callbacks of `name` whose owners still live.
  std::size_t ListenerCount(EventName name) const;
  // Entries kept, dead ones included until the next emit or listen drops them.
  std::size_t StoredListenerCount(EventName name) const;

 private:
  // Identifies an owner/method pair so StopListening can find it again.
  struct MethodKey {
    const void* owner = nullptr;
    std::type_index type = typeid(void);
    std::vector<unsigned char> bytes;
    template <class T> static MethodKey Of(T* owner, void (T::*method)()) {
      MethodKey k;
      k.owner = owner;
      k.type = typeid(method);
      k.bytes.resize(sizeof(method));
      std::memcpy(k.bytes.data(), &method, sizeof(method));
      return k;
    }
    bool operator==(const MethodKey& o) const { return owner == o.owner && type == o.type && bytes == o.bytes; }
  };
  struct Listener {
    GameListenerId id = 0;
    bool owned = false;
    Ref<const Object> owner;
    std::function<void()> callback;
    std::string callbackId;
    MethodKey key;
    bool removed = false;
    bool Live() const { return !removed && (!owned || owner); }
    // Alive but already asked to go (destruction happens at the end of the
    // frame): a level replaced in this frame no longer hears its events.
    bool Leaving() const;
  };
  struct Event {
    std::vector<std::shared_ptr<Listener>> listeners;
    GameEventData data;
    GameEventData sender;
  };

  void Deliver(std::string_view name, const char* op, const GameEventData* data, const GameEventData* sender);
  void SetMethodKey(std::string_view name, GameListenerId id, MethodKey key);
  void StopListeningByKey(std::string_view name, const MethodKey& key);
  Event& Slot(std::string_view name);
  static void DropDead(Event& e);

  App& app_;
  std::map<std::string, Event, std::less<>> events_;
  GameListenerId nextId_ = 1;
};

}  // namespace pt
