#include "toilet/profile/VexaTool.h"

#include <string>

#include "engine/object/App.h"
#include "engine/prefs/PlayerPrefs.h"
#include "toilet/profile/CoinEvents.h"
#include "toilet/profile/PrefKeys.h"

namespace pt::toilet {

VexaToolState& VexaTool::state() { return app_.Global<VexaToolState>(); }

void VexaTool::Store(PrefKey key, int value) {
  auto& p = app_.GetService<PlayerPrefs>();
  p.SetInt(key, value);
  p.Save();
}

int VexaTool::GetCoin() const { return app_.GetService<PlayerPrefs>().GetInt(prefs::Coin, 0); }

void VexaTool::AddCoin(int value) {
  Store(prefs::Coin, GetCoin() + value);
  NotifyCoinsChanged(app_);
}

void VexaTool::SetBestLevel(int lv) { Store(prefs::BestLevel, lv); }

void VexaTool::SetMaxLevel(int lv) {
  if (lv > GetMaxLevel()) Store(prefs::MaxLevel, lv);
}

int VexaTool::GetMaxLevel() const { return app_.GetService<PlayerPrefs>().GetInt(prefs::MaxLevel, 1); }
void VexaTool::SetUnlockLevel(int lv) { Store(prefs::UnlockLevel(lv), 1); }

bool VexaTool::IsUnlockLevel(int lv) const {
  return lv == 1 || app_.GetService<PlayerPrefs>().GetInt(prefs::UnlockLevel(lv), 0) == 1;
}

void VexaTool::SetSkipLevel(int lv) {
  SetUnlockLevel(lv);
  Store(prefs::Skip(lv), 1);
}

void VexaTool::SetNoSkipLevel(int lv) { Store(prefs::Skip(lv), 0); }
bool VexaTool::IsSkipLevel(int lv) const { return app_.GetService<PlayerPrefs>().GetInt(prefs::Skip(lv), 0) == 1; }
int VexaTool::GetChangeSkinPanelLevel() const { return app_.GetService<PlayerPrefs>().GetInt(prefs::ChangeSkinPanelLevel, 0); }

bool VexaTool::CanShowChangeSkinPanel() {
  int n = GetChangeSkinPanelLevel();
  if (n >= 3) {
    Store(prefs::ChangeSkinPanelLevel, 0);
    return true;
  }
  Store(prefs::ChangeSkinPanelLevel, n + 1);
  return false;
}

bool VexaTool::SetSignSelected(std::string_view channel) {
  if (channel != "XiaoMi" && channel != "Huawei" && channel != "HuaweiTest") return channel == "_233";
  int n = app_.GetService<PlayerPrefs>().GetInt(prefs::SetSignSelected, 0);
  if (n > 2) return true;
  Store(prefs::SetSignSelected, n + 1);
  return false;
}

void VexaTool::AddLevelFail(int lv) { Store(prefs::LevelFail(lv), GetLevelFail(lv) + 1); }
int VexaTool::GetLevelFail(int lv) const { return app_.GetService<PlayerPrefs>().GetInt(prefs::LevelFail(lv), 0); }

}  // namespace pt::toilet
