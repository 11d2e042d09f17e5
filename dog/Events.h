#pragma once
// The dog game's gameplay events (names without a suffix). Code names an
// event only through these constants; kAll is what the game registers as its
// known bus events, against which names in data are checked.
#include "core/events/GameEventBus.h"
#include "engine/object/App.h"

namespace pt::dog::events {

inline constexpr EventName EndDraw{"EndDraw"};
inline constexpr EventName CountDown{"CountDown"};
inline constexpr EventName StopCountDown{"StopCountDown"};
inline constexpr EventName EndGame{"EndGame"};  // bool: true = the dogs survived
inline constexpr EventName ChangeSkin{"ChangeSkin"};
inline constexpr EventName SpendCoin{"SpendCoin"};
inline constexpr EventName ChangeMusic{"ChangeMusic"};  // bool: the new music switch

inline constexpr EventName kAll[] = {EndDraw, CountDown, StopCountDown, EndGame, ChangeSkin, SpendCoin, ChangeMusic};

}  // namespace pt::dog::events

namespace pt::dog {

// The gameplay event bus the dog game's events travel on.
inline GameEventBus& Bus(App& app) { return app.GetService<GameEventBus>(); }

}  // namespace pt::dog
