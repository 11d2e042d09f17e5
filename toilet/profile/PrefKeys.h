#pragma once
// The toilet game's keys in the preference store. Code names a key only
// through these constants; kAll and kPrefixes are what the game registers as
// its known preference keys, against which keys in data are checked.
#include "core/persist/SharedPrefKeys.h"
#include "engine/prefs/PlayerPrefs.h"

namespace pt::toilet::prefs {

// The profile (UserConfig), write-through on every change.
inline constexpr PrefKey IsFirstPlay = sharedprefs::IsFirstPlay;
inline constexpr PrefKey BestLevel{"bestLevel2"};
inline constexpr PrefKey Coin{"coin2"};
inline constexpr PrefKey SkinUsing{"skinUsing2"};
inline constexpr PrefKey SkinOwned{"skinOwned2"};
inline constexpr PrefKey DailyLogin{"dailyLogin2"};
inline constexpr PrefKey TotalSpend{"totalSpend2"};
inline constexpr PrefKey TotalEarn{"totalEarn2"};
inline constexpr PrefKey Rate{"rate2"};
inline constexpr PrefKey Music{"music2"};
inline constexpr PrefKey Sound{"sound2"};
inline constexpr PrefKey Vibrate{"vibrate2"};
inline constexpr PrefKey HasAds = sharedprefs::HasAds;
inline constexpr PrefKey RetendDay{"retendDay2"};
inline constexpr PrefKey DayPlayed{"dayPlayed2"};
inline constexpr PrefKey LastTimeOpen{"lastTimeOpen2"};
// The level and panel counters of VexaTool.
inline constexpr PrefKey MaxLevel{"MaxLevel"};
inline constexpr PrefKey ChangeSkinPanelLevel{"ChangSkinPanelLevel"};
inline constexpr PrefKey SetSignSelected{"SetSignSelected"};
// Start-up and the remote level list.
inline constexpr PrefKey IsCreateFolder = sharedprefs::IsCreateFolder;
inline constexpr PrefKey IsFirstOpen{"IsFirstOpen"};
inline constexpr PrefKey LevelDatas{"LevelDatas"};

// Per level: prefix + level number.
inline constexpr PrefKeyPrefix UnlockLevel{"UnlockLevel"};
inline constexpr PrefKeyPrefix Skip{"Skip"};
inline constexpr PrefKeyPrefix LevelFail{"level_fail_"};

inline constexpr PrefKey kAll[] = {IsFirstPlay, BestLevel,  Coin,      SkinUsing, SkinOwned,    DailyLogin,
                                   TotalSpend,  TotalEarn,  Rate,      Music,     Sound,        Vibrate,
                                   HasAds,      RetendDay,  DayPlayed, LastTimeOpen, MaxLevel,  ChangeSkinPanelLevel,
                                   SetSignSelected, IsCreateFolder, IsFirstOpen, LevelDatas};
inline constexpr PrefKeyPrefix kPrefixes[] = {UnlockLevel, Skip, LevelFail};

}  // namespace pt::toilet::prefs
