#pragma once
// The toilet game's gameplay events (every name ends in "5"). Code names an
// event only through these constants; kAll is what the game registers as its
// known bus events, against which names in data are checked.
#include "core/events/GameEventBus.h"

namespace pt::toilet::events {

inline constexpr EventName LoadLevel{"LoadLevel5"};
inline constexpr EventName StartDraw{"StartDraw5"};
inline constexpr EventName EndDraw{"EndDraw5"};
inline constexpr EventName GetToilet{"GetToilet5"};
inline constexpr EventName CountDown{"CountDown5"};
inline constexpr EventName StopCountDown{"StopCountDown5"};
inline constexpr EventName EndGame{"EndGame5"};
inline constexpr EventName RecycleLevel{"RecycleLevel5"};
inline constexpr EventName ChangeSkin{"ChangeSkin5"};
inline constexpr EventName SpendCoin{"SpendCoin5"};
inline constexpr EventName ChangeMusic{"ChangeMusic5"};
inline constexpr EventName ResetTargetCamera{"resetTargetCamera5"};

inline constexpr EventName kAll[] = {LoadLevel,     StartDraw,    EndDraw,    GetToilet, CountDown,   StopCountDown,
                                     EndGame,       RecycleLevel, ChangeSkin, SpendCoin, ChangeMusic, ResetTargetCamera};

}  // namespace pt::toilet::events
