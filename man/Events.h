#pragma once
// The man game's messages: MessageManager keys them by this enumeration (one
// listener slot each). Their names are registered as known bus events, so a
// name in data is checked against the same list.
#include "core/events/GameEventBus.h"

namespace pt::man {

enum class Event : int {
  STARS_UPDATE = 0,             // int: the section index whose stars changed
  COIN_UPDATE = 1,              // none: the man game's balance changed
  HINT_UPDATE = 2,              // none: the hint stock changed
  MAN_CHANGE = 3,               // none: the man worn or the unlocked men changed
  NEW_LEVEL_PASSED = 4,         // none: a level was passed for the first time
  MAN_PROMOTE_COIN_UNLOCK = 5,  // none: the promoted man was bought with coins
  MAX = 6,
};
inline constexpr int kEventCount = static_cast<int>(Event::MAX);

namespace events {
inline constexpr EventName STARS_UPDATE{"STARS_UPDATE"};
inline constexpr EventName COIN_UPDATE{"COIN_UPDATE"};
inline constexpr EventName HINT_UPDATE{"HINT_UPDATE"};
inline constexpr EventName MAN_CHANGE{"MAN_CHANGE"};
inline constexpr EventName NEW_LEVEL_PASSED{"NEW_LEVEL_PASSED"};
inline constexpr EventName MAN_PROMOTE_COIN_UNLOCK{"MAN_PROMOTE_COIN_UNLOCK"};
// In the order of Event's values.
inline constexpr EventName kAll[] = {STARS_UPDATE,     COIN_UPDATE, HINT_UPDATE, MAN_CHANGE, NEW_LEVEL_PASSED,
                                     MAN_PROMOTE_COIN_UNLOCK};
}  // namespace events

inline std::string_view EventText(Event e) {
  int i = static_cast<int>(e);
  return i >= 0 && i < kEventCount ? events::kAll[i].str() : std::string_view("?");
}

}  // namespace pt::man
