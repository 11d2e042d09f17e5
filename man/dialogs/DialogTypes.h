#pragma once
// The man game's dialog types (the index into the controller's template
// table) and the five ways a dialog can be shown while another is in front.
#include <utility>

namespace pt::man {

enum class DialogType {
  shop = 0,
  Loading = 1,
  win = 2,
  lose = 3,
  pause = 4,
  starUnlockTip = 5,
  setting = 6,
  videoLoading = 7,
  noInternet = 8,
  dailyReward = 9,
  lottery = 10,
  manUnlock = 11,
  charactor = 12,
  collectStar = 13,
  levelUnlockTip = 14,
  hintGuide = 15,
  hintDes = 16,
  limitedSkin = 17,
  lotteryTripple = 18,
  adBreaker = 19,
};
inline constexpr int kDialogTypeCount = 20;

enum class DialogShow {
  DONT_SHOW_IF_OTHERS_SHOWING = 0,
  REPLACE_CURRENT = 1,
  STACK = 2,
  SHOW_PREVIOUS = 3,
  OVER_CURRENT = 4,
};

// Each type's template, "Dialogs/Man/<name>"; empty for a type that has none
// (yet: the character dialogs and the hint dialogs belong to their own parts).
const char* DialogTemplatePath(DialogType type);
const char* DialogTypeName(DialogType type);

}  // namespace pt::man

namespace pt {
template <class E> struct EnumNames;
template <> struct EnumNames<man::DialogType> {
  static constexpr std::pair<const char*, int> values[] = {
      {"shop", 0},          {"Loading", 1},      {"win", 2},          {"lose", 3},
      {"pause", 4},         {"starUnlockTip", 5}, {"setting", 6},     {"videoLoading", 7},
      {"noInternet", 8},    {"dailyReward", 9},  {"lottery", 10},     {"manUnlock", 11},
      {"charactor", 12},    {"collectStar", 13}, {"levelUnlockTip", 14}, {"hintGuide", 15},
      {"hintDes", 16},      {"limitedSkin", 17}, {"lotteryTripple", 18}, {"adBreaker", 19}};
};
template <> struct EnumNames<man::DialogShow> {
  static constexpr std::pair<const char*, int> values[] = {{"DONT_SHOW_IF_OTHERS_SHOWING", 0},
                                                           {"REPLACE_CURRENT", 1},
                                                           {"STACK", 2},
                                                           {"SHOW_PREVIOUS", 3},
                                                           {"OVER_CURRENT", 4}};
};
}  // namespace pt
