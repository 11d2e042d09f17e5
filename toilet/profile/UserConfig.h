#pragma once
// The toilet game's player profile: loaded once per visit of the loading
// scene, every change written through to the preference store at once.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"

namespace pt {
class App;

namespace toilet {

class UserConfig {
 public:
  // The single profile of this App (created on first use).
  static UserConfig& Instance(App& app);

  void Init();

  int CurLevel() const { return curLevel_; }
  // Raises BestLevel when v is higher; never lowers it. Stores no key of its own.
  void SetCurLevel(int v);
  int BestLevel() const { return bestLevel_; }
  // The coins belong to the profile alone: VexaTool's GetCoin and AddCoin go
  // through these. Read from the store on every call, so the balance is never
  // a stale copy (another game or a restore may write the store between two
  // visits of the loading scene).
  int Coin() const;
  void SetCoin(int v);
  int SkinUsing() const { return skinUsing_; }
  void SetSkinUsing(int v);
  bool Rate() const { return rate_; }
  void SetRate(bool v);
  bool Music() const { return music_; }
  void SetMusic(bool v);
  bool Sound() const { return sound_; }
  void SetSound(bool v);
  bool Vibrate() const { return vibrate_; }
  void SetVibrate(bool v);
  bool HasAds() const { return hasAds_; }
  void SetHasAds(bool v);
  int DailyLogin() const { return dailyLogin_; }
  void SetDailyLogin(int v);
  int TotalSpend() const { return totalSpend_; }
  void SetTotalSpend(int v);
  int TotalEarn() const { return totalEarn_; }
  void SetTotalEarn(int v);
  int RetendDay() const;
  void SetRetendDay(int v);
  int DayPlayed() const;
  void SetDayPlayed(int v);

  const std::vector<int>& SkinOwned() const { return skinOwned_; }
  bool HasSkin(int id) const;
  void UnlockSkin(int id);
  bool CanShowDailyBonus() const;
  bool CanShowTrySkin() const;
  bool CanBuyAllSkin() const;
  bool CanBuySkin(int id) const;

  int amountPlay = 0;  // in-level menu showings in this run

  // The local wall clock (tests set their own).
  std::function<std::time_t()> now = [] { return std::time(nullptr); };

  // The text form of date-times in the store ("2026-12-24 00:00:00", local time).
  static std::string FormatDateTime(std::time_t t);
  static bool ParseDateTime(const std::string& text, std::time_t& out);
  static std::time_t StartOfDay(std::time_t t);

 private:
  PlayerPrefs& prefs() const;
  void StoreInt(PrefKey key, int v);
  void StoreBool(PrefKey key, bool v) { StoreInt(key, v ? 1 : 0); }

  App* app_ = nullptr;
  int curLevel_ = 1, bestLevel_ = 1;
  bool rate_ = false, music_ = true, sound_ = true, vibrate_ = true, hasAds_ = true;
  int skinUsing_ = 0, dailyLogin_ = 0, totalSpend_ = 0, totalEarn_ = 0;
  std::vector<int> skinOwned_;
};

}  // namespace toilet
}  // namespace pt
