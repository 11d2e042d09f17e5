#pragma once
// The toilet game's progress helpers: level unlock and skip marks, the best
// and max level, coins, the offer counters, and the try-level state of this run.
// Every write is flushed to the store at once.
#include <string_view>

#include "engine/prefs/PlayerPrefs.h"

namespace pt {
class App;

namespace toilet {

// Transient state of one run (never stored).
struct VexaToolState {
  int LastLevel = 1;
  int unlockLevelCount = 0;
  int TryLevel = 1;
  bool IsTryLevel = false;
  bool IsTryLevelEndGame = false;
  int DailyRate = 1;
};

class VexaTool {
 public:
  explicit VexaTool(App& app) : app_(app) {}
  VexaToolState& state();

  int GetCoin() const;
  // Adds (or with a negative value spends) coins, then tells listeners through
  // the client event RefeshCoin. Callers check the balance first.
  void AddCoin(int value);
  void SetBestLevel(int lv);
  void SetMaxLevel(int lv);
  int GetMaxLevel() const;
  void SetUnlockLevel(int lv);
  bool IsUnlockLevel(int lv) const;
  void SetSkipLevel(int lv);
  void SetNoSkipLevel(int lv);
  bool IsSkipLevel(int lv) const;
  int GetChangeSkinPanelLevel() const;
  // True on every fourth call in the life of the installation.
  bool CanShowChangeSkinPanel();
  // On the channels with a sign-in toggle, true from the fourth call on.
  bool SetSignSelected(std::string_view channel);
  // "level_fail_" + n, only ever raised.
  void AddLevelFail(int lv);
  int GetLevelFail(int lv) const;

 private:
  void Store(PrefKey key, int value);
  App& app_;
};

}  // namespace toilet
}  // namespace pt
