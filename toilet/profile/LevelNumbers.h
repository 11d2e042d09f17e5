#pragma once
// The level numbers of the toilet game's level list: 1 to kLevelCount. The
// progress pointer may stand one past the last level after it is won (the
// menus answer that with the notice that more levels are coming), but no
// number the profile stores ever leaves the list.
#include <algorithm>

namespace pt::toilet {

inline constexpr int kLevelCount = 53;

constexpr bool IsListedLevel(int lv) { return lv >= 1 && lv <= kLevelCount; }
constexpr int ClampToListedLevel(int lv) { return std::clamp(lv, 1, kLevelCount); }

}  // namespace pt::toilet
