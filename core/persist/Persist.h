#pragma once
// Markers that keep an object alive across scene loads. Each of the three
// games marks the objects it keeps: the toilet game's go away on client event
// DestroyItem1, the man game's on DestroyItem2, the dog game's on
// DestroyItem3, which the game being left dispatches a second after the next
// game's scene started loading. The plain markers keep their object for the
// whole run.
#include "core/events/EventManager.h"
#include "engine/object/Component.h"

namespace pt {

class App;

// Kept across scene loads until its game's DestroyItem event.
template <ClientEventType kEvent>
class DontDestroyUntil : public Component, public IClientEventListener {
 public:
  static constexpr ClientEventType kDestroyEvent = kEvent;
  void Awake() override;
  void OnDestroy() override;
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;

 private:
  bool registered_ = false;
};

using DontDestroy1 = DontDestroyUntil<ClientEventType::DestroyItem1>;  // toilet game
using DontDestroy2 = DontDestroyUntil<ClientEventType::DestroyItem2>;  // man game
using DontDestroy3 = DontDestroyUntil<ClientEventType::DestroyItem3>;  // dog game

// Kept across scene loads for the whole run; one class per game so each
// game's templates name their own.
template <int kGame>
class KeepAcrossLoads : public Component {
 public:
  void Awake() override;
};

using DontDestroyOnLoad = KeepAcrossLoads<1>;   // toilet game
using DontDestroyOnLoad2 = KeepAcrossLoads<3>;  // dog game
using DontDestroy = KeepAcrossLoads<2>;         // man game

// Registers the six markers with the component registry.
void RegisterPersistMarkers(App& app);

}  // namespace pt
