#pragma once
// The dog game's numbered levels and their chapters: levels 1 to kMaxLevel,
// ten a chapter, up to three stars a level. A chapter after the first opens
// with kStarsToOpenChapter stars in the chapter before it, or when the player
// unlocked it through a rewarded offer.
#include <algorithm>

namespace pt::dog {

inline constexpr int kMaxLevel = 50;
inline constexpr int kLevelsPerChapter = 10;
inline constexpr int kChapterCount = kMaxLevel / kLevelsPerChapter;
inline constexpr int kMaxStarsPerLevel = 3;
inline constexpr int kStarsToOpenChapter = 27;

constexpr bool IsNumberedLevel(int lv) { return lv >= 1 && lv <= kMaxLevel; }
constexpr int ClampToNumberedLevel(int lv) { return std::clamp(lv, 1, kMaxLevel); }
// Chapter (0-based) of a numbered level.
constexpr int ChapterOf(int lv) { return (lv - 1) / kLevelsPerChapter; }
constexpr int FirstLevelOf(int chapter) { return chapter * kLevelsPerChapter + 1; }
constexpr bool StartsChapter(int lv) { return lv > 1 && (lv - 1) % kLevelsPerChapter == 0; }

// Stars for a won level: the ink drawn against the running sums of the three
// target lengths taken from the last backwards (t2, t2 + t1, t2 + t1 + t0);
// each sum the ink exceeds costs a star. Less ink, more stars.
constexpr int StarScore(float ink, float t0, float t1, float t2) {
  int over = 0;
  float sum = 0;
  for (float t : {t2, t1, t0}) {
    sum += t;
    if (ink > sum) ++over;
  }
  return kMaxStarsPerLevel - over;
}

}  // namespace pt::dog
