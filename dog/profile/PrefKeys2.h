#pragma once
// The dog game's keys in the preference store. Code names a key only through
// these constants; kAll and kPrefixes are what the game registers as its known
// preference keys. The dog game's coins, skins and settings have keys of their
// own; only the keys in core/persist/SharedPrefKeys.h are shared with the
// toilet game, on purpose.
#include "core/persist/SharedPrefKeys.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/VexaToolDog.h"

namespace pt::dog::prefs {

// The profile (UserConfig2), write-through on every change.
inline constexpr PrefKey BestLevel{"bestLevel"};
inline constexpr PrefKey Coin{"coin"};
inline constexpr PrefKey SkinUsing{"skinUsing"};
inline constexpr PrefKey BeeUsing{"beeUsing"};
inline constexpr PrefKey SkinOwned{"skinOwned"};
inline constexpr PrefKey DailyLogin{"dailyLogin"};
inline constexpr PrefKey LastTimeOpen{"lastTimeOpen"};
inline constexpr PrefKey TotalSpend{"totalSpend"};
inline constexpr PrefKey TotalEarn{"totalEarn"};
inline constexpr PrefKey Rate{"rate"};
inline constexpr PrefKey Music{"music"};
inline constexpr PrefKey Sound{"sound"};
inline constexpr PrefKey Vibrate{"vibrate"};
inline constexpr PrefKey RetendDay{"retendDay"};
inline constexpr PrefKey DayPlayed{"dayPlayed"};
// The dog game's own first-run marker: "IsFirstPlay" is spent by the toilet
// game, which always starts first, so it cannot tell the dog game's first run.
inline constexpr PrefKey DogFirstPlay{"DogFirstPlay"};
// A stored skin list that could not be read, kept as it was before the
// profile wrote a new one.
inline constexpr PrefKey SkinOwnedDamaged{"skinOwnedDamaged"};
// Shared with the toilet game.
inline constexpr PrefKey HasAds = sharedprefs::HasAds;
inline constexpr PrefKey IsCreateFolder = sharedprefs::IsCreateFolder;
// Wins of this run, counted by the platform's analytics helper.
inline constexpr PrefKey DogPassCount = VexaToolDog::kDogPassCount;

// Per numbered level: stars earned (0 to 3).
inline constexpr PrefKeyPrefix ScoreLevel{"score_lv_"};
// Per chapter: 1 when a rewarded offer unlocked it.
inline constexpr PrefKeyPrefix HighestLevel{"highestLevel"};

inline constexpr PrefKey kAll[] = {BestLevel,  Coin,      SkinUsing,    BeeUsing,         SkinOwned,
                                   DailyLogin, LastTimeOpen, TotalSpend, TotalEarn,       Rate,
                                   Music,      Sound,     Vibrate,      RetendDay,        DayPlayed,
                                   DogFirstPlay, SkinOwnedDamaged, HasAds, IsCreateFolder, DogPassCount};
inline constexpr PrefKeyPrefix kPrefixes[] = {ScoreLevel, HighestLevel};

}  // namespace pt::dog::prefs
