#include "core/events/EventManager.h"

#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/object/App.h"

namespace pt {

std::string ClientEventTypeName(ClientEventType type) {
  for (auto& [name, value] : EnumNames<ClientEventType>::values)
    if (value == static_cast<int>(type)) return name;
  return std::to_string(static_cast<int>(type));
}

nlohmann::json ClientEventParamsToJson(const ClientEventParams& params) {
  nlohmann::json out = nlohmann::json::array();
  for (auto& p : params) std::visit([&](const auto& v) { out.push_back(v); }, p);
  return out;
}

std::string IClientEventListener::ListenerText() const {
  const char* raw = typeid(*this).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
  std::string text = status == 0 && demangled ? demangled.get() : raw;
  if (auto* c = dynamic_cast<const Component*>(this); c && c->gameObject()) text = c->name() + " (" + text + ")";
  return text;
}

void EventManager::Init(App& app) {
  app_ = &app;
  _clientEventListener.clear();
}

// Lists are emptied but entries stay, so a Release from inside a handler
// leaves the list being walked valid.
void EventManager::Release() {
  for (auto& [type, list] : _clientEventListener) list.clear();
}

const ClientEventParams& EventManager::EmptyParams() {
  static const ClientEventParams empty;
  return empty;
}

std::size_t EventManager::DropDead(ClientEventType type, std::vector<Entry>& list) {
  std::size_t before = list.size();
  std::erase_if(list, [](const Entry& e) { return e.Dead(); });
  std::size_t dropped = before - list.size();
  if (dropped && app_)
    app_->log().Warn("{} listener(s) of Client Event({}) were destroyed without unregistering and were dropped",
                     dropped, ClientEventTypeName(type));
  return dropped;
}

void EventManager::RegisterClientEventListener(ClientEventType type, IClientEventListener* listener) {
  if (!listener) return;
  Entry entry{listener, nullptr};
  if (auto* object = dynamic_cast<const Object*>(listener)) entry.life = object->liveness();
  auto it = _clientEventListener.find(type);
  if (it == _clientEventListener.end()) {
    _clientEventListener.emplace(type, std::vector<Entry>{std::move(entry)});
    return;
  }
  auto& list = it->second;
  // A dead listener's address may be reused by a new one: clear the dead
  // first so the newcomer is not taken for a duplicate.
  DropDead(type, list);
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (list[i].listener == listener) {
      if (app_)
        app_->log().Info("The listener({}) has been registered for Client Event({}).", listener->ListenerText(),
                         ClientEventTypeName(type));
      return;
    }
  }
  list.push_back(std::move(entry));
}

void EventManager::UnRegisterClientEventListener(ClientEventType type, IClientEventListener* listener) {
  auto it = _clientEventListener.find(type);
  if (it == _clientEventListener.end()) return;
  auto& list = it->second;
  auto pos = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.listener == listener && !e.Dead(); });
  if (pos != list.end()) list.erase(pos);
}

void EventManager::DispatchClientEvent(ClientEventType type, const ClientEventParams& params) {
  if (app_ && app_->trace().enabled())
    app_->trace().Write("client_event", {{"type", ClientEventTypeName(type)},
                                         {"value", static_cast<int>(type)},
                                         {"params", ClientEventParamsToJson(params)}});
  auto it = _clientEventListener.find(type);
  if (it == _clientEventListener.end()) return;
  // Entries are never removed, so `list` stays valid while handlers register
  // for other types (the map may rehash, but its nodes do not move).
  auto& list = it->second;
  // The list is read afresh at every step. Listeners already called are
  // remembered, so a handler that removes an earlier listener cannot make the
  // index land on one that was already served; an index past the end (a
  // handler removed several) continues from the new last element.
  std::vector<const IClientEventListener*> delivered;
  bool sawDead = false;
  for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(list.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<std::ptrdiff_t>(list.size())) {
      i = static_cast<std::ptrdiff_t>(list.size());
      continue;
    }
    const Entry& e = list[static_cast<std::size_t>(i)];
    if (e.Dead()) {
      sawDead = true;
      continue;
    }
    IClientEventListener* listener = e.listener;
    if (std::find(delivered.begin(), delivered.end(), listener) != delivered.end()) continue;
    delivered.push_back(listener);
    listener->OnClientEventHandler(type, params);
  }
  // Dropping shifts later listeners down, which the delivered set absorbs.
  if (sawDead) DropDead(type, list);
}

std::size_t EventManager::ListenerCount(ClientEventType type) const {
  auto it = _clientEventListener.find(type);
  if (it == _clientEventListener.end()) return 0;
  return std::count_if(it->second.begin(), it->second.end(), [](const Entry& e) { return !e.Dead(); });
}

bool EventManager::IsRegistered(ClientEventType type, const IClientEventListener* listener) const {
  auto it = _clientEventListener.find(type);
  return it != _clientEventListener.end() &&
         std::any_of(it->second.begin(), it->second.end(),
                     [&](const Entry& e) { return e.listener == listener && !e.Dead(); });
}

}  // namespace pt
