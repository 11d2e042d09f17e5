/*
 * Reads and writes the man game's saved state in PlayerPrefs, with the value a fresh save starts
 * from given as the default of the read. PrefManager's setters leave the write to disk to a later
 * Save, while VexaTool's setters save at once. VexaTool also counts progress towards shop packs
 * and pays their coins through Coins::updateCoin, which comes back to PrefManager for the balance.
 * Packs are numbered from 1; a number out of range reads as 0 or false and writes nothing.
 */
#include "man/base/PrefManager.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "core/events/EventManager.h"
#include "engine/object/App.h"
#include "engine/object/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "man/base/Coins.h"
#include "man/base/PrefKeys.h"
#include "man/base/Util.h"

namespace pt::man {

namespace {
// Section 1, level 23 gives "levelStar_1_23"; the second underscore keeps it apart from section
// 12, level 3.
std::string StarKey(int section, int level) {
  return std::string(prefs::kLevelStarStart) + std::to_string(section) + "_" + std::to_string(level);
}
}  // namespace

PrefManager& PrefManager::Instance(App& app) { return app.GetService<PrefManager>(); }

PlayerPrefs& PrefManager::store() const { return app_->GetService<PlayerPrefs>(); }

int PrefManager::getLevelPassed() const { return store().GetInt(prefs::LevelPassed, 0); }
void PrefManager::setLevelPassed(int v) { store().SetInt(prefs::LevelPassed, v); }
int PrefManager::getStar(int section, int level) const { return store().GetInt(PrefKey{StarKey(section, level)}, 0); }
void PrefManager::setStar(int section, int level, int stars) {
  store().SetInt(PrefKey{StarKey(section, level)}, stars);
}
int PrefManager::getUnlockLevel(int section) const { return store().GetInt(prefs::UnlockLevel(section), 0); }
void PrefManager::setUnlockLevel(int section, int level) { store().SetInt(prefs::UnlockLevel(section), level); }
// Music is on until a setting is stored. Only exactly 1 counts as on here, while isSoundEnable
// accepts any nonzero value.
bool PrefManager::isBgMusiceEnable() const { return store().GetInt(prefs::BgMusiceEnable, 1) == 1; }
void PrefManager::setBgMusiceEnable(int v) { store().SetInt(prefs::BgMusiceEnable, v); }
bool PrefManager::isSoundEnable() const { return store().GetInt(prefs::SoundEnable, 1) != 0; }
void PrefManager::setSoundEnable(int v) { store().SetInt(prefs::SoundEnable, v); }
int PrefManager::getHintCount() const { return store().GetInt(prefs::HintCount, 3); }
void PrefManager::setHintCount(int v) { store().SetInt(prefs::HintCount, v); }
int PrefManager::getCoin() const { return store().GetInt(prefs::Coin, 0); }
void PrefManager::setCoin(int v) { store().SetInt(prefs::Coin, v); }
int PrefManager::getLastDailyRewardClaim() const { return store().GetInt(prefs::LastDailyRewardClaim, 0); }
void PrefManager::setLastDailyRewardClaim(int day) { store().SetInt(prefs::LastDailyRewardClaim, day); }
int PrefManager::getDailyRewardClaimCount() const { return store().GetInt(prefs::DailyRewardClaimCount, 0); }
void PrefManager::setDailyRewardClaimCount(int v) { store().SetInt(prefs::DailyRewardClaimCount, v); }
std::string PrefManager::getManStyle() const { return store().GetString(prefs::ManStyle, "0"); }
void PrefManager::setManStyle(const std::string& id) { store().SetString(prefs::ManStyle, id); }

std::vector<std::string> PrefManager::getUnlockedMan() const {
  std::string text = store().GetString(prefs::UnlockedMans, "0");
  std::vector<std::string> ids;
  std::size_t start = 0;
  // "0.3.7" yields 0, 3 and 7: no dot follows the last id, so the end of the text stands in for
  // it, and start becomes 6, past the size of 5, which ends the loop. Empty pieces, as in "0..3",
  // are skipped.
  while (start <= text.size()) {
    std::size_t dot = text.find('.', start);
    if (dot == std::string::npos) dot = text.size();
    if (dot > start) ids.push_back(text.substr(start, dot - start));
    start = dot + 1;
  }
  return ids;
}

void PrefManager::unlockMan(const std::string& id) {
  auto ids = getUnlockedMan();
  for (auto& have : ids)
    if (have == id) return;
  // The default "0" is repeated here so that a first unlock of id 5 stores "0.5" and not just the
  // new id, which would lose id 0. An id must not contain a dot, or it would be read back as two.
  store().SetString(prefs::UnlockedMans, store().GetString(prefs::UnlockedMans, "0") + "." + id);
}

int PrefManager::getVideoWatchedCount() const { return store().GetInt(prefs::VideoWatchedCount, 0); }
void PrefManager::setVideoWatchedCount(int v) { store().SetInt(prefs::VideoWatchedCount, v); }
bool PrefManager::isHintUsed() const { return store().GetInt(prefs::HintUsed, 0) != 0; }
void PrefManager::setHintUsed() { store().SetInt(prefs::HintUsed, 1); }
bool PrefManager::isHintDesShowed() const { return store().GetInt(prefs::HintDesShowed, 0) != 0; }
void PrefManager::setHintDesShowed() { store().SetInt(prefs::HintDesShowed, 1); }
bool PrefManager::isLotteryUsed() const { return store().GetInt(prefs::LotteryUsed, 0) != 0; }
void PrefManager::setLotteryUsed() { store().SetInt(prefs::LotteryUsed, 1); }
bool PrefManager::isWinHandShowed() const { return store().GetInt(prefs::WinHandShowed, 0) != 0; }
void PrefManager::setWinHandShowed() { store().SetInt(prefs::WinHandShowed, 1); }
int PrefManager::getLotteryCount() const { return store().GetInt(prefs::LotteryCount, 0); }
void PrefManager::setLotteryCount(int v) { store().SetInt(prefs::LotteryCount, v); }

std::int64_t PrefManager::ReadInt64(std::string_view key) const {
  PrefKey k{key};
  // Older saves hold the seconds as a 32-bit integer; now they are decimal text.
  if (!store().HasKey(k)) return 0;
  std::string text = store().GetString(k, "");
  // An empty text under an existing key is taken for the older integer form.
  if (text.empty()) return store().GetInt(k, 0);
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The check on end rejects text with something after the digits, such as "12x"; a number too
  // large for 64 bits sets ec.
  if (ec != std::errc() || end != text.data() + text.size()) {
    app_->log().Warn("preference '{}': '{}' is not a whole number of seconds; read as 0", key, text);
    return 0;
  }
  return v;
}

std::int64_t PrefManager::getManPromoteBeginTime() const { return ReadInt64(prefs::ManPromoteBeginTime.str()); }
void PrefManager::setManPromoteBeginTime() {
  // 0 means not begun. Once a nonzero time is stored, later calls keep it.
  if (getManPromoteBeginTime() != 0) return;
  store().SetString(prefs::ManPromoteBeginTime, std::to_string(Util::GetCurrentTime(*app_)));
}
int PrefManager::getManPromoteShowCount() const { return store().GetInt(prefs::ManPromoteShowCount, 0); }
void PrefManager::setManPromoteShowCount(int v) { store().SetInt(prefs::ManPromoteShowCount, v); }
std::string PrefManager::getLocalizetion() const { return store().GetString(prefs::LocalizationLan, ""); }
void PrefManager::setLocalization(const std::string& lan) { store().SetString(prefs::LocalizationLan, lan); }
bool PrefManager::isPromoteManUnlocked() const { return store().GetInt(prefs::PromoteManUnlocked, 0) != 0; }
void PrefManager::setPromoteManUnlocked() { store().SetInt(prefs::PromoteManUnlocked, 1); }

int PrefManager::getCollectStarShowCount() const {
  auto today = Util::GetCurrentTimeInDays(*app_);
  // A count from another day reads as 0 without being erased; the next setCollectStarShowCount
  // overwrites it along with the day.
  if (std::to_string(today) != store().GetString(prefs::CollectStarShowDay, "")) return 0;
  return store().GetInt(prefs::CollectStarShowCount, 0);
}
void PrefManager::setCollectStarShowCount(int v) {
  store().SetString(prefs::CollectStarShowDay, std::to_string(Util::GetCurrentTimeInDays(*app_)));
  store().SetInt(prefs::CollectStarShowCount, v);
}

// Leaves out unchanged on failure. Outer blanks are dropped and a comma counts as a point, so "
// 12,5 " gives 12.5, while "1,234.5" becomes "1.234.5" and fails because characters remain after
// 1.234.
bool PrefManager::ParseSeconds(const std::string& text, double& out) {
  std::size_t b = text.find_first_not_of(" \t");
  std::size_t e = text.find_last_not_of(" \t");
  if (b == std::string::npos) return false;
  std::string t = text.substr(b, e - b + 1);
  for (char& c : t)
    if (c == ',') c = '.';
  double v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // from_chars also accepts "inf" and "nan", so finiteness needs its own check.
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Rounds to milliseconds: 12.3456 becomes "12.346", which ParseSeconds reads back.
std::string PrefManager::FormatSeconds(double seconds) { return fmt::format("{:.3f}", seconds); }

double PrefManager::getTimeGoldBeginTime() const {
  std::string text = store().GetString(prefs::TimeGoldBeginTime, "0");
  double v = 0;
  if (!ParseSeconds(text, v)) {
    app_->log().Warn("preference '{}': '{}' is not a number of seconds; read as 0", prefs::TimeGoldBeginTime.str(),
                        text);
    return 0;
  }
  return v;
}
void PrefManager::setTimeGoldBeginTime() {
  store().SetString(prefs::TimeGoldBeginTime, FormatSeconds(Util::GetCurrentTimeInDouble(*app_)));
}

// VexaTool.

bool VexaTool::IsNewUser(App& app) { return app.GetService<PlayerPrefs>().GetInt(prefs::IsNewUser, 0) != 0; }
void VexaTool::SetNewUser(App& app) {
  auto& p = app.GetService<PlayerPrefs>();
  p.SetInt(prefs::IsNewUser, 1);
  p.Save();
}
bool VexaTool::IsFirstTimeGoToGame(App& app) {
  return app.GetService<PlayerPrefs>().GetInt(prefs::FirstTimeGoToGame, 0) != 0;
}
void VexaTool::SetFirstTimeGoToGame(App& app) {
  auto& p = app.GetService<PlayerPrefs>();
  p.SetInt(prefs::FirstTimeGoToGame, 1);
  p.Save();
}
void VexaTool::AddVideoWatchedCount(App& app, int count) {
  auto& pm = PrefManager::Instance(app);
  pm.setVideoWatchedCount(pm.getVideoWatchedCount() + count);
  // The count is stored and saved before the event goes out, so a handler that reads it gets the
  // new one.
  app.GetService<PlayerPrefs>().Save();
  app.GetService<EventManager>().DispatchClientEvent(ClientEventType::Refesh);
}

int VexaTool::GetShopItem(App& app, int k) {
  // The keys are indexed by k - 1, so kPackCount must not exceed 4, the size of the key arrays.
  if (k < 1 || k > kPackCount) return 0;
  return app.GetService<PlayerPrefs>().GetInt(prefs::ShopItem[k - 1], 0);
}

// Moves pack k one step on and pays its coins when the step reaches the target. With a target of 3
// the stored count goes 0, 1, 2, then 3 with the flag set and the coins added. The next call finds
// 3, and since 4 is over the target the count wraps to 0, while the flag stays 1.
void VexaTool::SetShopItem(App& app, int k) {
  if (k < 1 || k > kPackCount) return;
  auto& p = app.GetService<PlayerPrefs>();
  int target = kPackVideos[k - 1];
  int n = GetShopItem(app, k);
  if (n == target - 1) {
    SetGetShopItem(app, k, 1);
    Coins::updateCoin(app, kPackCoins[k - 1], "shop");
    p.SetInt(prefs::ShopItem[k - 1], target);
  } else {
    p.SetInt(prefs::ShopItem[k - 1], n + 1 > target ? 0 : n + 1);
  }
  // updateCoin does not itself save, so this Save covers the new balance as well as the count.
  p.Save();
}

bool VexaTool::IsGetShopItem(App& app, int k) {
  if (k < 1 || k > kPackCount) return false;
  return app.GetService<PlayerPrefs>().GetInt(prefs::IsGetShopItem[k - 1], 0) != 0;
}

void VexaTool::SetGetShopItem(App& app, int k, int value) {
  if (k < 1 || k > kPackCount) return;
  auto& p = app.GetService<PlayerPrefs>();
  p.SetInt(prefs::IsGetShopItem[k - 1], value);
  p.Save();
}

}  // namespace pt::man
