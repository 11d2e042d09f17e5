#pragma once
// Moving between the three games. The toilet game's scenes go by build index;
// the other two games are entered through their first scene. The game being
// left dispatches its DestroyItem event a moment after the next game's scene
// started loading, so its persistent objects stay on screen until the fade
// has covered it.
#include <functional>

#include "core/events/ClientEvent.h"
#include "engine/object/Component.h"
#include "toilet/manager/LevelConfig.h"

namespace pt {
class App;

namespace toilet {

inline constexpr int kLoadingScene = 0;
inline constexpr int kHubScene = 1;
inline constexpr int kManGameScene = 5;
inline constexpr int kDogGameScene = 197;
// The play scene of a mode: always the mode value plus 2.
inline constexpr int PlayScene(eMode m) { return static_cast<int>(m) + 2; }

// Seconds between the next game's scene load and the DestroyItem event.
inline constexpr float kDestroyItemDelay = 1.0f;

enum class OtherGame { Man = 0, Dog = 1 };

// Leaves the toilet game: reports the switch, fades, loads the other game's
// scene and, once covered, runs `hideMenu` and schedules DestroyItem1.
// `fromResult` tells the analytics whether a win or lose menu asked.
void SwitchToOtherGame(App& app, OtherGame game, bool fromResult, std::function<void()> hideMenu = {});

// Dispatches `event` (empty payload) `delay` seconds of game time from now, on
// the persistent runner, so a scene change in between does not stop it.
void DispatchLater(App& app, ClientEventType event, float delay);

// Stands in for the entry of a game that is not in this build yet: its one
// button goes back to the toilet game as that game's own menus do.
class OtherGamePlaceholder : public Component {
 public:
  OtherGame game = OtherGame::Dog;
  float delay = kDestroyItemDelay;
  // Dispatches the game's DestroyItem event `delay` s later and loads scene 0 at once.
  void BackToToilet();
};

}  // namespace toilet
}  // namespace pt

template <> struct pt::EnumNames<pt::toilet::OtherGame> {
  static constexpr std::pair<const char*, int> values[] = {{"Man", 0}, {"Dog", 1}};
};
