#pragma once
// The man game's keys in the preference store. Code names a key only through
// these constants; kAll and kPrefixes are what the game registers as its known
// preference keys. The man game shares no key with the other two games: its
// coins are "ManCoin", since the dog game already keeps its balance in "coin".
#include "engine/prefs/PlayerPrefs.h"

namespace pt::man::prefs {

// PrefManager: written without forcing the store to disk.
inline constexpr PrefKey LevelPassed{"LevelPassed"};
inline constexpr PrefKey BgMusiceEnable{"BgMusiceEnable"};
inline constexpr PrefKey SoundEnable{"SoundEnable"};
inline constexpr PrefKey HintCount{"HintCount"};
inline constexpr PrefKey Coin{"ManCoin"};
inline constexpr PrefKey LastDailyRewardClaim{"LastDailyRewardClaim"};
inline constexpr PrefKey DailyRewardClaimCount{"DailyRewardClaimCount"};
inline constexpr PrefKey ManStyle{"manStyle"};
inline constexpr PrefKey UnlockedMans{"unlockedMans"};
inline constexpr PrefKey VideoWatchedCount{"VideoWatchedCount"};
inline constexpr PrefKey HintUsed{"HintUsed"};
inline constexpr PrefKey HintDesShowed{"HintDesShowed"};
inline constexpr PrefKey LotteryUsed{"LotteryUsed"};
inline constexpr PrefKey WinHandShowed{"WinHandShowed"};
inline constexpr PrefKey LotteryCount{"LotteryCount"};
// Whole seconds of Util's local clock, as decimal text (64-bit, past 2038).
inline constexpr PrefKey ManPromoteBeginTime{"ManPromoteBeginTime"};
inline constexpr PrefKey ManPromoteShowCount{"ManPromoteShowCount"};
inline constexpr PrefKey LocalizationLan{"Localization_lan"};
inline constexpr PrefKey PromoteManUnlocked{"PromoteManUnlocked"};
// Collect-star dialogs shown on one day: the day number and that day's count
// (one pair of keys, not one key per day).
inline constexpr PrefKey CollectStarShowDay{"CollectStarShowDay"};
inline constexpr PrefKey CollectStarShowCount{"CollectStarShowCount"};
// Seconds with fractions as text written with '.' whatever the device's locale.
inline constexpr PrefKey TimeGoldBeginTime{"TimeGoldBeginTime"};
// VexaTool: written and saved at once.
inline constexpr PrefKey IsNewUser{"IsNewUser"};
inline constexpr PrefKey FirstTimeGoToGame{"FirstTimeGoToGame"};
inline constexpr PrefKey ShopItem[4] = {PrefKey{"ShopItem1"}, PrefKey{"ShopItem2"}, PrefKey{"ShopItem3"},
                                        PrefKey{"ShopItem4"}};
inline constexpr PrefKey IsGetShopItem[4] = {PrefKey{"IsGetShopItem1"}, PrefKey{"IsGetShopItem2"},
                                             PrefKey{"IsGetShopItem3"}, PrefKey{"IsGetShopItem4"}};

// Per section: "unlockLevel_" + section. Per level: "levelStar_" + section + "_" + level.
inline constexpr PrefKeyPrefix UnlockLevel{"unlockLevel_"};
inline constexpr std::string_view kLevelStarStart = "levelStar_";

inline constexpr PrefKey kAll[] = {LevelPassed,       BgMusiceEnable,     SoundEnable,          HintCount,
                                   Coin,              LastDailyRewardClaim, DailyRewardClaimCount, ManStyle,
                                   UnlockedMans,      VideoWatchedCount,  HintUsed,             HintDesShowed,
                                   LotteryUsed,       WinHandShowed,      LotteryCount,         ManPromoteBeginTime,
                                   ManPromoteShowCount, LocalizationLan,  PromoteManUnlocked,   CollectStarShowDay,
                                   CollectStarShowCount, TimeGoldBeginTime, IsNewUser,          FirstTimeGoToGame,
                                   ShopItem[0],       ShopItem[1],        ShopItem[2],          ShopItem[3],
                                   IsGetShopItem[0],  IsGetShopItem[1],   IsGetShopItem[2],     IsGetShopItem[3]};
inline constexpr PrefKeyPrefix kPrefixes[] = {UnlockLevel};

}  // namespace pt::man::prefs
