#pragma once
// The dog game's player profile: read from the preference store each time the
// dog game's loading scene starts (Init), every change written through to the
// store at once. It also answers the rules of star progression that the menus
// and the level flow apply: which levels and chapters are open, and where Next
// and Skip may go.
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dog/profile/Chapters.h"
#include "dog/profile/CustomLevel.h"
#include "engine/prefs/PlayerPrefs.h"

namespace pt {
class App;
class Random;

namespace dog {

// What recording a win did (RecordWin).
struct WinRecord {
  int oldScore = 0;        // stars stored before
  int newScore = 0;        // stars of this win
  bool isNewLevel = false; // first win of the level: the win menu pays 5 coins, else 1
  bool recorded = false;   // false for a custom level: nothing is stored
};

// Where going on from a level may lead (NextLevel, CanSkip, SkipLevel).
enum class eGoOn {
  Load,              // load level `level`
  MoreLevelsComing,  // beyond the last level: the notice that more are being prepared
  ChapterLocked,     // show the chapter list and the unlock offer for `chapter`
  NotNumbered,       // a custom level: skipping has no numbered level to go to
};
struct GoOnAnswer {
  eGoOn what = eGoOn::Load;
  int level = 0;
  int chapter = 0;
};

// The two rewarded offers of a locked chapter; both unlock it the same way.
enum class eChapterOffer { Jump, Unlock };

class UserConfig2 {
 public:
  // The single profile of this App (created empty on first use).
  static UserConfig2& Instance(App& app);

  void Init();

  int CurLevel() const { return curLevel; }
  // Raises BestLevel when v is higher. The pointer may stand at kMaxLevel + 1
  // after the last level is won; the best level stays a numbered level.
  void SetCurLevel(int v);
  int BestLevel() const { return bestLevel; }
  void SetBestLevel(int v);
  int Coin() const { return coin; }
  void SetCoin(int v);
  int SkinUsing() const { return skinUsing; }
  void SetSkinUsing(int v);
  int BeeUsing() const { return beeUsing; }
  void SetBeeUsing(int v);
  bool Rate() const { return rate; }
  void SetRate(bool v);
  bool HasAds() const { return hasAds; }
  void SetHasAds(bool v);
  int DailyLogin() const { return dailyLogin; }
  void SetDailyLogin(int v);
  int TotalSpend() const { return totalSpend; }
  void SetTotalSpend(int v);
  int TotalEarn() const { return totalEarn; }
  void SetTotalEarn(int v);
  bool Sound() const { return sound; }
  void SetSound(bool v);
  bool Music() const { return music; }
  void SetMusic(bool v);
  bool Vibrate() const { return vibrate; }
  void SetVibrate(bool v);
  // Straight through to the store.
  int RetendDay() const;
  void SetRetendDay(int v);
  int DayPlayed() const;
  void SetDayPlayed(int v);

  // Stars.
  int GetScoreLevel(int level) const;
  // Stored clamped to 0..3; a number outside the numbered levels names no level and is not stored.
  void SetScoreLevel(int level, int score);
  // Stars of the ten levels before `level` (level - 10 to level - 1).
  int Get10Scores(int level) const;
  int TotalStar() const { return totalStar; }
  bool GetWhetherIsUnlocked(int chapter) const;
  void SetWhetherIsUnlocked(int chapter);

  // A win of level curLevel with `score` stars: keeps the better score, then
  // moves curLevel to the next level. Nothing is stored for a custom level.
  WinRecord RecordWin(int score);
  // The add-more-stars reward: level curLevel - 1 gets 3 stars.
  void RaiseLastWonToThreeStars();

  // Levels and chapters.
  // Up to the best level, in an open chapter: a jump over chapters leaves the
  // levels of the chapters jumped over locked.
  bool IsLevelOpen(int level) const {
    return IsNumberedLevel(level) && level <= bestLevel && IsChapterOpen(ChapterOf(level));
  }
  // Chapter 0 always; another with 27 stars in the chapter before it or a paid unlock.
  bool IsChapterOpen(int chapter) const;
  eChapterOffer ChapterOfferFor(int chapter) const;
  // The reward of either chapter offer: the unlock flag, and the chapter's first
  // level becomes playable.
  void UnlockChapter(int chapter);
  // Next after a win (curLevel already points at the next level). A refusal sets
  // `playingToGetEnoughStar`; an allowed Next with it set returns to the best level.
  GoOnAnswer NextLevel(bool& playingToGetEnoughStar);
  // Before the skip's video: whether a skip from the lost level curLevel can go anywhere.
  GoOnAnswer CanSkip() const;
  // The skip's reward: curLevel moves past the lost level, then the rule of Next.
  GoOnAnswer SkipLevel(bool& playingToGetEnoughStar);

  // Skins.
  const std::vector<int>& SkinOwned() const { return skinOwned; }
  bool HasSkin(int id) const;
  // Grants a skin once; the whole list is stored.
  void UnlockSkin(int id);
  bool CanBuySkin() const;
  bool CanBuySkin(int id) const;
  // The dog skins of the price table the player does not own, in id order.
  std::vector<int> TrySkinChoices() const;
  bool CanShowTrySkin() const { return !TrySkinChoices().empty(); }
  // One of TrySkinChoices at random; none when every skin is owned.
  std::optional<int> PickTrySkin(Random& random) const;

  // Daily bonus.
  bool CanShowDailyBonus() const;
  // Records a claim made at `when`: the local midnight of that day, stored as UTC.
  void SetLastTimeOpen(std::time_t when);
  // "2027-01-03T16:00:00Z": ISO 8601 in UTC, the same text on every device and language.
  static std::string FormatUtc(std::time_t t);
  static bool ParseUtc(const std::string& text, std::time_t& out);
  static std::time_t StartOfLocalDay(std::time_t t);

  // Custom levels (the files are read and written by the editor).
  const CustomLevelRef& CustomLevel() const { return customLevel; }
  void SetCustomLevel(CustomLevelRef level) { customLevel = std::move(level); }
  const std::vector<CustomLevelRef>& CustomLevels() const { return customLevels; }
  std::vector<CustomLevelRef>& CustomLevels() { return customLevels; }
  // Replaces the list with the levels read from the custom-level folder, in that order.
  void LoadLevelEditor(std::vector<CustomLevelRef> levels);
  // Newest save first.
  void SortCustomLevelsInfos();
  bool CheckMapUploaded(std::string_view key) const;

  int amountPlay = 0;     // in-level HUD showings in this run
  std::string mapName;    // display name of the custom level being edited or played
  bool isEditting = false;

  // The local wall clock (tests set their own).
  std::function<std::time_t()> now = [] { return std::time(nullptr); };

 private:
  PlayerPrefs& prefs() const;
  void StoreInt(PrefKey key, int v);
  void StoreBool(PrefKey key, bool v) { StoreInt(key, v ? 1 : 0); }
  void LoadSkinOwned();
  GoOnAnswer GoOnTo(int level) const;

  App* app_ = nullptr;
  int curLevel = 0;
  CustomLevelRef customLevel;
  std::vector<CustomLevelRef> customLevels;
  int bestLevel = 0, coin = 0;
  bool rate = false, music = false, sound = false, vibrate = false, hasAds = false;
  int skinUsing = 0, beeUsing = 0, dailyLogin = 0, totalSpend = 0, totalEarn = 0;
  std::vector<int> skinOwned;
  int totalStar = 0;
};

}  // namespace dog
}  // namespace pt
