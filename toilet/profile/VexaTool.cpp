/*
 * Keeps level marks, offer counters and coin changes in the preference store. Level and counter
 * writes go through Store, which saves at once, and coin changes go through UserConfig and are
 * then saved and announced. A VexaTool holds nothing but the App reference, so short-lived
 * instances share the same data.
 */
#include "toilet/profile/VexaTool.h"

#include <string>

#include "engine/object/App.h"
#include "engine/prefs/PlayerPrefs.h"
#include "toilet/profile/CoinEvents.h"
#include "toilet/profile/LevelNumbers.h"
#include "toilet/profile/PrefKeys.h"
#include "toilet/profile/UserConfig.h"

namespace pt::toilet {

VexaToolState& VexaTool::state() { return app_.GetService<VexaToolState>(); }

void VexaTool::Store(PrefKey key, int value) {
  auto& p = app_.GetService<PlayerPrefs>();
  p.SetInt(key, value);
  p.Save();
}

// The profile owns the coins; this is the flushed, announced way to change them.
int VexaTool::GetCoin() const { return UserConfig::Instance(app_).Coin(); }

void VexaTool::AddCoin(int value) {
  // Listeners are told last, so one that reads the balance gets the new one: 70 coins with -20
  // added reads as 50.
  UserConfig::Instance(app_).SetCoin(GetCoin() + value);
  app_.GetService<PlayerPrefs>().Save();
  NotifyCoinsChanged(app_);
}

void VexaTool::SetBestLevel(int lv) { Store(prefs::BestLevel, ClampToListedLevel(lv)); }

// Winning the last level asks for the one after it: what is stored stays the last.
void VexaTool::SetMaxLevel(int lv) {
  // Clamped before the comparison, so the stored maximum only grows and stays a listed level.
  lv = ClampToListedLevel(lv);
  if (lv > GetMaxLevel()) Store(prefs::MaxLevel, lv);
}

int VexaTool::GetMaxLevel() const { return app_.GetService<PlayerPrefs>().GetInt(prefs::MaxLevel, 1); }

// Marks and counters of a level outside the list would name no level: they are not stored.
void VexaTool::SetUnlockLevel(int lv) {
  if (IsListedLevel(lv)) Store(prefs::UnlockLevel(lv), 1);
}

bool VexaTool::IsUnlockLevel(int lv) const {
  // Level 1 is open without a stored mark.
  return lv == 1 || app_.GetService<PlayerPrefs>().GetInt(prefs::UnlockLevel(lv), 0) == 1;
}

void VexaTool::SetSkipLevel(int lv) {
  if (!IsListedLevel(lv)) return;
  // Skipping a level also opens it; SetNoSkipLevel clears only the skip mark, so the level stays
  // open.
  SetUnlockLevel(lv);
  Store(prefs::Skip(lv), 1);
}

void VexaTool::SetNoSkipLevel(int lv) {
  if (IsListedLevel(lv)) Store(prefs::Skip(lv), 0);
}
bool VexaTool::IsSkipLevel(int lv) const { return app_.GetService<PlayerPrefs>().GetInt(prefs::Skip(lv), 0) == 1; }
int VexaTool::GetChangeSkinPanelLevel() const { return app_.GetService<PlayerPrefs>().GetInt(prefs::ChangeSkinPanelLevel, 0); }

bool VexaTool::CanShowChangeSkinPanel() {
  // Asking also counts. From a stored 0, three calls store 1, 2 and 3 and return false; the fourth
  // finds 3, resets to 0 and returns true.
  int n = GetChangeSkinPanelLevel();
  if (n >= 3) {
    Store(prefs::ChangeSkinPanelLevel, 0);
    return true;
  }
  Store(prefs::ChangeSkinPanelLevel, n + 1);
  return false;
}

bool VexaTool::SetSignSelected(std::string_view channel) {
  // Channels outside these three never touch the counter: "_233" gets true at once and the others
  // false.
  if (channel != "XiaoMi" && channel != "Huawei" && channel != "HuaweiTest") return channel == "_233";
  int n = app_.GetService<PlayerPrefs>().GetInt(prefs::SetSignSelected, 0);
  // Stored values 0, 1 and 2 return false and move up by one; once 3 is stored the answer stays
  // true and nothing more is written.
  if (n > 2) return true;
  Store(prefs::SetSignSelected, n + 1);
  return false;
}

void VexaTool::AddLevelFail(int lv) {
  if (IsListedLevel(lv)) Store(prefs::LevelFail(lv), GetLevelFail(lv) + 1);
}
int VexaTool::GetLevelFail(int lv) const { return app_.GetService<PlayerPrefs>().GetInt(prefs::LevelFail(lv), 0); }

}  // namespace pt::toilet
