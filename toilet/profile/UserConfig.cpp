/*
 * Keeps the player's profile in memory on top of the preference store. Init fills the cached
 * fields and the setters change field and store together, while coins, RetendDay and DayPlayed
 * have no cached copy and are read from the store on each call. The skin questions compare the
 * owned ids with the table's first tab, where an id is an index. Instance has to come first,
 * because it supplies the App pointer that store access depends on.
 */
#include "toilet/profile/UserConfig.h"

#include <algorithm>
#include <cstdio>

#include "engine/object/App.h"
#include "engine/prefs/PlayerPrefs.h"
#include "toilet/profile/LevelNumbers.h"
#include "toilet/profile/PrefArray.h"
#include "toilet/profile/Skins.h"
#include "toilet/profile/PrefKeys.h"

namespace pt::toilet {

UserConfig& UserConfig::Instance(App& app) {
  auto& u = app.GetService<UserConfig>();
  // The profile starts with a null app_, and prefs() dereferences it.
  u.app_ = &app;
  return u;
}

PlayerPrefs& UserConfig::prefs() const { return app_->GetService<PlayerPrefs>(); }

// Sets the value without calling Save; VexaTool::Store is the route that also saves.
void UserConfig::StoreInt(PrefKey key, int v) { prefs().SetInt(key, v); }

void UserConfig::Init() {
  auto& p = prefs();
  if (p.GetInt(prefs::IsFirstPlay, 0) == 0) {
    p.SetInt(prefs::IsFirstPlay, 1);
    // The first start owns skin 0; read what is stored first so a damaged
    // list is not made worse.
    skinOwned_ = GetIntArray(p, app_->log(), prefs::SkinOwned);
    UnlockSkin(0);
  }
  // With nothing stored, the player starts at level 1 with music, sound, vibration and ads on. A
  // stored flag counts as on only when it is exactly 1.
  bestLevel_ = p.GetInt(prefs::BestLevel, 1);
  skinUsing_ = p.GetInt(prefs::SkinUsing, 0);
  dailyLogin_ = p.GetInt(prefs::DailyLogin, 0);
  totalSpend_ = p.GetInt(prefs::TotalSpend, 0);
  totalEarn_ = p.GetInt(prefs::TotalEarn, 0);
  rate_ = p.GetInt(prefs::Rate, 0) == 1;
  music_ = p.GetInt(prefs::Music, 1) == 1;
  sound_ = p.GetInt(prefs::Sound, 1) == 1;
  vibrate_ = p.GetInt(prefs::Vibrate, 1) == 1;
  hasAds_ = p.GetInt(prefs::HasAds, 1) == 1;
  curLevel_ = bestLevel_;
  skinOwned_ = GetIntArray(p, app_->log(), prefs::SkinOwned);
  app_->log().Info("拥有的皮肤的数量：{}", skinOwned_.size());
}

void UserConfig::SetCurLevel(int v) {
  // The current level takes v unclamped and may go down: with a best level of 5, SetCurLevel(3)
  // makes 3 current, keeps 5 as the best and writes nothing.
  curLevel_ = v;
  // The pointer may stand past the last level once it is won; the best level stays a level.
  int best = ClampToListedLevel(v);
  if (bestLevel_ < best) {
    bestLevel_ = best;
    StoreInt(prefs::BestLevel, best);
  }
}

int UserConfig::Coin() const { return prefs().GetInt(prefs::Coin, 0); }
void UserConfig::SetCoin(int v) { StoreInt(prefs::Coin, v); }
void UserConfig::SetSkinUsing(int v) { skinUsing_ = v; StoreInt(prefs::SkinUsing, v); }
void UserConfig::SetRate(bool v) { rate_ = v; StoreBool(prefs::Rate, v); }
void UserConfig::SetMusic(bool v) { music_ = v; StoreBool(prefs::Music, v); }
void UserConfig::SetSound(bool v) { sound_ = v; StoreBool(prefs::Sound, v); }
void UserConfig::SetVibrate(bool v) { vibrate_ = v; StoreBool(prefs::Vibrate, v); }
void UserConfig::SetHasAds(bool v) { hasAds_ = v; StoreBool(prefs::HasAds, v); }
void UserConfig::SetDailyLogin(int v) { dailyLogin_ = v; StoreInt(prefs::DailyLogin, v); }
void UserConfig::SetTotalSpend(int v) { totalSpend_ = v; StoreInt(prefs::TotalSpend, v); }
void UserConfig::SetTotalEarn(int v) { totalEarn_ = v; StoreInt(prefs::TotalEarn, v); }
int UserConfig::RetendDay() const { return prefs().GetInt(prefs::RetendDay, 0); }
void UserConfig::SetRetendDay(int v) { StoreInt(prefs::RetendDay, v); }
int UserConfig::DayPlayed() const { return prefs().GetInt(prefs::DayPlayed, 0); }
void UserConfig::SetDayPlayed(int v) { StoreInt(prefs::DayPlayed, v); }

bool UserConfig::HasSkin(int id) const {
  return std::find(skinOwned_.begin(), skinOwned_.end(), id) != skinOwned_.end();
}

void UserConfig::UnlockSkin(int id) {
  if (HasSkin(id)) return;
  // The whole list is written back, so skinOwned_ must already hold the stored ids: {0, 2} with 5
  // unlocked is stored as {0, 2, 5}.
  skinOwned_.push_back(id);
  SetIntArray(prefs(), prefs::SkinOwned, skinOwned_);
}

std::string UserConfig::FormatDateTime(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  // A four-digit year gives 19 characters plus the terminator, which fits in 32.
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

bool UserConfig::ParseDateTime(const std::string& text, std::time_t& out) {
  std::tm tm{};
  // Catches trailing text: one extra character after the seconds makes sscanf return 7 instead of
  // 6, and the text is refused.
  char tail = 0;
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour, &tm.tm_min,
                  &tm.tm_sec, &tail) != 6)
    return false;
  if (tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 || tm.tm_min > 59 ||
      tm.tm_sec > 60)
    return false;
  // The tm structure counts years from 1900 and months from 0, so 2026-12 becomes 126 and 11. The
  // range check above relies on running before this shift.
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  // Minus one lets mktime work out whether daylight saving applies on that date.
  tm.tm_isdst = -1;
  out = std::mktime(&tm);
  return out != static_cast<std::time_t>(-1);
}

std::time_t UserConfig::StartOfDay(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
  // Midnight can fall on the other side of a clock change from t, so the flag copied from t must
  // not be kept.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

bool UserConfig::CanShowDailyBonus() const {
  // Zero claims gives the bonus at once, 1 to 6 wait for a new calendar day, and from 7 on there
  // is none.
  if (dailyLogin_ == 0) return true;
  if (dailyLogin_ > 6) return false;
  std::time_t current = now();
  std::string text = prefs().GetString(prefs::LastTimeOpen, FormatDateTime(current));
  std::time_t last;
  // A damaged date reads as "now", as a missing one does: no bonus until tomorrow.
  if (!ParseDateTime(text, last)) last = current;
  // Whole calendar days between the claim's midnight and today's midnight
  // (rounded, so a daylight-saving shift of an hour does not cost a day).
  double days = std::difftime(StartOfDay(current), StartOfDay(last)) / 86400.0;
  // Compares midnights, not elapsed hours: a claim at 23:50 allows the next at 00:10. A 23-hour
  // day gives 82800 / 86400 = 23/24, which just meets the limit; the same day gives 0.
  return days >= 1.0 - 1.0 / 24.0;
}

bool UserConfig::CanShowTrySkin() const {
  auto& skins = GetSkinTable(*app_).skins();
  // One unowned index is enough; an empty table gives false.
  for (int id = 0; id < static_cast<int>(skins.size()); ++id)
    if (!HasSkin(id)) return true;
  return false;
}

bool UserConfig::CanBuyAllSkin() const {
  // A skin priced 0 passes with a balance of 0, so an unowned video skin also makes this true.
  auto& skins = GetSkinTable(*app_).skins();
  for (int id = 0; id < static_cast<int>(skins.size()); ++id)
    if (!HasSkin(id) && skins[static_cast<std::size_t>(id)].price <= Coin()) return true;
  return false;
}

bool UserConfig::CanBuySkin(int id) const {
  if (HasSkin(id)) return false;
  auto& skins = GetSkinTable(*app_).skins();
  // A stored id outside the table cannot be bought (the table may have shrunk).
  if (id < 0 || id >= static_cast<int>(skins.size())) return false;
  return Coin() >= skins[static_cast<std::size_t>(id)].price;
}

}  // namespace pt::toilet
