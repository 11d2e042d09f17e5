/*
 * Holds the player's progress, coins, settings and owned skins in memory and copies changes to the
 * preference store. Instance must hand out the profile and Init must run before the cached values
 * mean anything. Stars per level and chapter unlocks are not cached but read from the store when
 * asked for, while totalStar is a running sum that has to be adjusted whenever a counted score
 * changes. After a win, RecordWin stores the stars and advances curLevel, and NextLevel then
 * decides whether that level may load.
 */
#include "dog/profile/UserConfig2.h"

#include <algorithm>
#include <cstdio>

#include "dog/profile/PrefKeys2.h"
#include "dog/profile/Skins2.h"
#include "engine/object/App.h"
#include "engine/object/Random.h"
#include "engine/prefs/PrefArray.h"

namespace pt::dog {

UserConfig2& UserConfig2::Instance(App& app) {
  auto& u = app.GetService<UserConfig2>();
  // The only place app_ is set: a profile obtained without Instance would have a null App behind
  // prefs().
  u.app_ = &app;
  return u;
}

PlayerPrefs& UserConfig2::prefs() const { return app_->GetService<PlayerPrefs>(); }

void UserConfig2::StoreInt(PrefKey key, int v) { prefs().SetInt(key, v); }

// A list that cannot be read starts the profile from no skins, but its text is
// kept under a key of its own first, so the next write of the list loses nothing.
void UserConfig2::LoadSkinOwned() {
  auto& p = prefs();
  skinOwned.clear();
  // A missing key is a plain empty list and logs nothing.
  if (!p.HasKey(prefs::SkinOwned)) return;
  std::string text = p.GetString(prefs::SkinOwned), error;
  if (DecodeIntArray(prefs::SkinOwned.str(), text, skinOwned, error)) return;
  app_->log().Error("{}: {} (kept as {})", p.databasePath().empty() ? PlayerPrefs::kFileName : p.databasePath(), error,
                    prefs::SkinOwnedDamaged.str());
  p.SetString(prefs::SkinOwnedDamaged, text);
  // Drops anything the decoder may have put in the list before it failed.
  skinOwned.clear();
}

void UserConfig2::Init() {
  auto& p = prefs();
  // The owned list first: a first run on an install that already has skins
  // (a restore, an older version) adds skin 0 to them instead of replacing them.
  LoadSkinOwned();
  if (p.GetInt(prefs::DogFirstPlay, 0) == 0) {
    p.SetInt(prefs::DogFirstPlay, 1);
    UnlockSkin(0);  // the skin in use by default is owned
  }
  int best = p.GetInt(prefs::BestLevel, 1);
  // Only the copy in memory is corrected here; the stored number stays until SetBestLevel next
  // writes.
  bestLevel = ClampToNumberedLevel(best);
  if (best != bestLevel)
    app_->log().Error("{}: {} {} is not a level (1 to {}); using {}", PlayerPrefs::kFileName, prefs::BestLevel.str(),
                      best, kMaxLevel, bestLevel);
  coin = p.GetInt(prefs::Coin, 5);
  skinUsing = p.GetInt(prefs::SkinUsing, 0);
  beeUsing = p.GetInt(prefs::BeeUsing, 0);
  dailyLogin = p.GetInt(prefs::DailyLogin, 0);
  totalSpend = p.GetInt(prefs::TotalSpend, 0);
  totalEarn = p.GetInt(prefs::TotalEarn, 0);
  rate = p.GetInt(prefs::Rate, 0) == 1;
  music = p.GetInt(prefs::Music, 1) == 1;
  sound = p.GetInt(prefs::Sound, 1) == 1;
  vibrate = p.GetInt(prefs::Vibrate, 1) == 1;
  hasAds = p.GetInt(prefs::HasAds, 1) == 1;
  // The current level is not stored, so each Init starts again at the best one.
  curLevel = bestLevel;
  // The total is derived rather than stored: with a best level of 3 and stars 3, 2 and 0 it comes
  // to 5.
  totalStar = 0;
  for (int n = 1; n <= bestLevel; ++n) totalStar += GetScoreLevel(n);
}

void UserConfig2::SetCurLevel(int v) {
  curLevel = v;
  // Comparing the clamped value matters at the end of the game: kMaxLevel + 1 clamps to kMaxLevel
  // and raises nothing. A lower v moves the current level but leaves the best one alone.
  if (ClampToNumberedLevel(v) > bestLevel) SetBestLevel(v);
}

// Writes whatever it is given after clamping, even a lower level; callers that mean only to raise
// the best level compare first.
void UserConfig2::SetBestLevel(int v) {
  bestLevel = ClampToNumberedLevel(v);
  StoreInt(prefs::BestLevel, bestLevel);
}

void UserConfig2::SetCoin(int v) { coin = v; StoreInt(prefs::Coin, v); }
void UserConfig2::SetSkinUsing(int v) { skinUsing = v; StoreInt(prefs::SkinUsing, v); }
void UserConfig2::SetBeeUsing(int v) { beeUsing = v; StoreInt(prefs::BeeUsing, v); }
void UserConfig2::SetRate(bool v) { rate = v; StoreBool(prefs::Rate, v); }
void UserConfig2::SetHasAds(bool v) { hasAds = v; StoreBool(prefs::HasAds, v); }
void UserConfig2::SetDailyLogin(int v) { dailyLogin = v; StoreInt(prefs::DailyLogin, v); }
void UserConfig2::SetTotalSpend(int v) { totalSpend = v; StoreInt(prefs::TotalSpend, v); }
void UserConfig2::SetTotalEarn(int v) { totalEarn = v; StoreInt(prefs::TotalEarn, v); }
void UserConfig2::SetSound(bool v) { sound = v; StoreBool(prefs::Sound, v); }
void UserConfig2::SetMusic(bool v) { music = v; StoreBool(prefs::Music, v); }
void UserConfig2::SetVibrate(bool v) { vibrate = v; StoreBool(prefs::Vibrate, v); }
int UserConfig2::RetendDay() const { return prefs().GetInt(prefs::RetendDay, 0); }
void UserConfig2::SetRetendDay(int v) { StoreInt(prefs::RetendDay, v); }
int UserConfig2::DayPlayed() const { return prefs().GetInt(prefs::DayPlayed, 0); }
void UserConfig2::SetDayPlayed(int v) { StoreInt(prefs::DayPlayed, v); }

// ---- stars and chapters ----

int UserConfig2::GetScoreLevel(int level) const {
  // Answering 0 here lets sums such as Get10Scores run over numbers that name no level.
  if (!IsNumberedLevel(level)) return 0;
  return std::clamp(prefs().GetInt(prefs::ScoreLevel(level), 0), 0, kMaxStarsPerLevel);
}

void UserConfig2::SetScoreLevel(int level, int score) {
  if (IsNumberedLevel(level)) StoreInt(prefs::ScoreLevel(level), std::clamp(score, 0, kMaxStarsPerLevel));
}

int UserConfig2::Get10Scores(int level) const {
  int sum = 0;
  // For level 21 this adds the stars of levels 11 to 20.
  for (int n = level - kLevelsPerChapter; n < level; ++n) sum += GetScoreLevel(n);
  return sum;
}

bool UserConfig2::GetWhetherIsUnlocked(int chapter) const {
  return prefs().GetInt(prefs::HighestLevel(chapter), 0) == 1;
}

void UserConfig2::SetWhetherIsUnlocked(int chapter) { StoreInt(prefs::HighestLevel(chapter), 1); }

WinRecord UserConfig2::RecordWin(int score) {
  WinRecord r;
  r.newScore = std::clamp(score, 0, kMaxStarsPerLevel);
  // A win that is not recorded still reports its clamped stars in newScore, and curLevel stays
  // where it is.
  if (customLevel || !IsNumberedLevel(curLevel)) return r;
  r.recorded = true;
  // Read before the write below, since both the total and isNewLevel depend on the earlier score.
  r.oldScore = GetScoreLevel(curLevel);
  if (r.newScore > r.oldScore) {
    // Only the gain is added: going from 1 star to 3 adds 2, and a worse replay changes nothing.
    totalStar += r.newScore - r.oldScore;
    SetScoreLevel(curLevel, r.newScore);
  }
  r.isNewLevel = r.oldScore == 0;
  // Also raises the best level when this win reaches further. After the last level curLevel is no
  // longer a numbered level, so another RecordWin would store nothing.
  SetCurLevel(curLevel + 1);
  return r;
}

void UserConfig2::RaiseLastWonToThreeStars() {
  // RecordWin has already moved curLevel on, so the level just won is one behind. This must run
  // before NextLevel or anything else moves curLevel again.
  int level = curLevel - 1;
  if (customLevel || !IsNumberedLevel(level)) return;
  int old = GetScoreLevel(level);
  if (old >= kMaxStarsPerLevel) return;
  // The total counts levels up to the best one, and the level just won is one of them.
  if (level <= bestLevel) totalStar += kMaxStarsPerLevel - old;
  SetScoreLevel(level, kMaxStarsPerLevel);
}

bool UserConfig2::IsChapterOpen(int chapter) const {
  // Chapter 0 has no chapter before it to earn stars in, and negative numbers name no chapter.
  if (chapter <= 0) return chapter == 0;
  if (chapter >= kChapterCount) return false;
  return Get10Scores(FirstLevelOf(chapter)) >= kStarsToOpenChapter || GetWhetherIsUnlocked(chapter);
}

eChapterOffer UserConfig2::ChapterOfferFor(int chapter) const {
  // For chapter 2 the limit is level 20: a best level of 19 gets Jump, and 20, the last level
  // before the chapter, gets Unlock.
  return bestLevel < chapter * kLevelsPerChapter ? eChapterOffer::Jump : eChapterOffer::Unlock;
}

void UserConfig2::UnlockChapter(int chapter) {
  if (chapter < 1 || chapter >= kChapterCount) return;
  SetWhetherIsUnlocked(chapter);
  // Only ever raises the best level, so a player already further on is not set back.
  if (bestLevel < FirstLevelOf(chapter)) SetBestLevel(FirstLevelOf(chapter));
}

GoOnAnswer UserConfig2::GoOnTo(int level) const {
  // Tested first because a number past the end has no chapter of its own; the answer names the
  // last chapter instead.
  if (level > kMaxLevel) return {eGoOn::MoreLevelsComing, level, ChapterOf(kMaxLevel)};
  int chapter = ChapterOf(level);
  // A paid unlock opens the chapter as its stars do.
  if (StartsChapter(level) && !IsChapterOpen(chapter)) return {eGoOn::ChapterLocked, level, chapter};
  return {eGoOn::Load, level, chapter};
}

GoOnAnswer UserConfig2::NextLevel(bool& playingToGetEnoughStar) {
  GoOnAnswer a = GoOnTo(curLevel);
  // The flag belongs to the caller and is never cleared here, so it still holds in later calls.
  if (a.what == eGoOn::ChapterLocked) playingToGetEnoughStar = true;
  if (a.what != eGoOn::Load) return a;
  if (playingToGetEnoughStar) {
    SetCurLevel(bestLevel);
    // The answer was built for the old curLevel, so level and chapter are rewritten to match the
    // new one.
    a.level = curLevel;
    a.chapter = ChapterOf(curLevel);
  }
  return a;
}

// Changes nothing and ignores chapter locks: a skip from level 10 to 11 gets Load here, and
// SkipLevel may still answer ChapterLocked.
GoOnAnswer UserConfig2::CanSkip() const {
  // A custom level has no numbered level after it.
  if (customLevel) return {eGoOn::NotNumbered, curLevel, 0};
  int next = curLevel + 1;
  if (next > kMaxLevel) return {eGoOn::MoreLevelsComing, next, ChapterOf(kMaxLevel)};
  return {eGoOn::Load, next, ChapterOf(next)};
}

GoOnAnswer UserConfig2::SkipLevel(bool& playingToGetEnoughStar) {
  GoOnAnswer a = CanSkip();
  if (a.what != eGoOn::Load) return a;
  // This stays in effect even if NextLevel then refuses, and it may raise the best level as a win
  // does.
  SetCurLevel(curLevel + 1);
  return NextLevel(playingToGetEnoughStar);
}

// ---- skins ----

bool UserConfig2::HasSkin(int id) const { return std::find(skinOwned.begin(), skinOwned.end(), id) != skinOwned.end(); }

void UserConfig2::UnlockSkin(int id) {
  // Keeps the list free of duplicates and avoids a needless write.
  if (HasSkin(id)) return;
  skinOwned.push_back(id);
  SetIntArray(prefs(), prefs::SkinOwned, skinOwned);
}

bool UserConfig2::CanBuySkin() const {
  auto& skins = GetSkinTable2(*app_).skins();
  for (int id = 0; id < static_cast<int>(skins.size()); ++id)
    if (CanBuySkin(id)) return true;
  return false;
}

bool UserConfig2::CanBuySkin(int id) const {
  auto& skins = GetSkinTable2(*app_).skins();
  // The range check has to come before the price lookup. Having exactly the price is enough, and
  // no coins are taken here.
  if (id < 0 || id >= static_cast<int>(skins.size()) || HasSkin(id)) return false;
  return skins[static_cast<std::size_t>(id)].price <= coin;
}

std::vector<int> UserConfig2::TrySkinChoices() const {
  std::vector<int> out;
  auto& skins = GetSkinTable2(*app_).skins();
  for (int id = 0; id < static_cast<int>(skins.size()); ++id)
    if (!HasSkin(id)) out.push_back(id);
  return out;
}

std::optional<int> UserConfig2::PickTrySkin(Random& random) const {
  auto choices = TrySkinChoices();
  // Nothing can be drawn from an empty list, so this comes before the random index.
  if (choices.empty()) return std::nullopt;
  return choices[static_cast<std::size_t>(random.Range(0, static_cast<int>(choices.size())))];
}

// ---- daily bonus ----

std::string UserConfig2::FormatUtc(std::time_t t) {
  std::tm tm{};
  gmtime_r(&t, &tm);
  // The text takes 20 characters and a terminator, so it fits.
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

bool UserConfig2::ParseUtc(const std::string& text, std::time_t& out) {
  std::tm tm{};
  char tail = 0;
  int n = 0;
  // Six fields must convert and %c must find nothing, as a trailing character would make the count
  // 7. A missing Z also gives 6 but leaves n at 0, which the next test catches.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                  &tm.tm_min, &tm.tm_sec, &n, &tail) != 6 ||
      n == 0 || static_cast<std::size_t>(n) != text.size())
    return false;
  if (tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 || tm.tm_min > 59 ||
      tm.tm_sec > 60)
    return false;
  // std::tm counts years from 1900 and months from 0, so 2027 becomes 127 and January 0; the range
  // test above works on the written month.
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  // timegm reads the fields as UTC, where mktime would shift them by the local zone. It returns -1
  // on failure.
  out = timegm(&tm);
  return out != static_cast<std::time_t>(-1);
}

std::time_t UserConfig2::StartOfLocalDay(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
  // Lets mktime work out whether daylight saving applies at midnight; the flag taken from t could
  // be wrong on the day the clocks change.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

void UserConfig2::SetLastTimeOpen(std::time_t when) {
  // In a zone 8 hours ahead of UTC, local midnight is stored as 16:00 of the day before.
  prefs().SetString(prefs::LastTimeOpen, FormatUtc(StartOfLocalDay(when)));
}

bool UserConfig2::CanShowDailyBonus() const {
  // With a count of 0 the bonus shows at once, whatever time is stored. Counts 1 to 6 wait for a
  // new day, and above 6 there are no more.
  if (dailyLogin == 0) return true;
  if (dailyLogin > 6) return false;
  std::time_t current = now();
  // No claim stored reads as a claim now: the next reward tomorrow.
  if (!prefs().HasKey(prefs::LastTimeOpen)) return false;
  std::string text = prefs().GetString(prefs::LastTimeOpen);
  std::time_t last;
  if (!ParseUtc(text, last)) {
    // A text no version writes any more (the culture's date format of older
    // saves): the player keeps the reward rather than waiting for a day that never comes.
    app_->log().Warn("{}: {} \"{}\" is not a UTC date-time (2027-01-03T16:00:00Z); the daily reward may be claimed",
                     PlayerPrefs::kFileName, prefs::LastTimeOpen.str(), text);
    return true;
  }
  // Whole calendar days between the claim's midnight and today's (rounded, so
  // a daylight-saving shift of an hour does not cost a day).
  double days = std::difftime(StartOfLocalDay(current), last) / 86400.0;
  // A 23-hour day gives 82800 / 86400, about 0.958, which just meets this limit; a second claim on
  // the same day gives 0.
  return days >= 1.0 - 1.0 / 24.0;
}

// ---- custom levels ----

void UserConfig2::LoadLevelEditor(std::vector<CustomLevelRef> levels) { customLevels = std::move(levels); }

void UserConfig2::SortCustomLevelsInfos() {
  // Empty references count as the clock's epoch, so they sort behind real saves, and levels with
  // equal times keep their order.
  std::stable_sort(customLevels.begin(), customLevels.end(), [](const CustomLevelRef& a, const CustomLevelRef& b) {
    auto ta = a ? a->Time : std::chrono::system_clock::time_point{};
    auto tb = b ? b->Time : std::chrono::system_clock::time_point{};
    return ta > tb;
  });
}

// The given key is itself the preference key; whether it exists is what counts, not its value.
bool UserConfig2::CheckMapUploaded(std::string_view key) const { return prefs().HasKey(PrefKey{key}); }

}  // namespace pt::dog
