#pragma once
// PrefManager: the man game's progress in the preference store, one getter
// and one setter per key of man/base/PrefKeys.h. Writes are committed but not
// checkpointed (VexaTool saves at once). Flags are written as 1 and read as
// set when not zero; the music switch is on only when exactly 1.
//
//   PrefManager::Instance(app).setStar(section, level, 3);
#include <cstdint>
#include <string>
#include <vector>

namespace pt {
class App;
class PlayerPrefs;
}  // namespace pt

namespace pt::man {

class PrefManager {
 public:
  static PrefManager& Instance(App& app);
  void Init(App& app) { app_ = &app; }
  void Release() {}

  int getLevelPassed() const;
  void setLevelPassed(int v);
  int getStar(int section, int level) const;
  void setStar(int section, int level, int stars);
  int getUnlockLevel(int section) const;
  void setUnlockLevel(int section, int level);
  bool isBgMusiceEnable() const;
  void setBgMusiceEnable(int v);
  bool isSoundEnable() const;
  void setSoundEnable(int v);
  int getHintCount() const;
  void setHintCount(int v);
  int getCoin() const;
  void setCoin(int v);
  int getLastDailyRewardClaim() const;
  void setLastDailyRewardClaim(int day);
  int getDailyRewardClaimCount() const;
  void setDailyRewardClaimCount(int v);
  std::string getManStyle() const;
  void setManStyle(const std::string& id);
  std::vector<std::string> getUnlockedMan() const;
  void unlockMan(const std::string& id);
  int getVideoWatchedCount() const;
  void setVideoWatchedCount(int v);
  bool isHintUsed() const;
  void setHintUsed();
  bool isHintDesShowed() const;
  void setHintDesShowed();
  bool isLotteryUsed() const;
  void setLotteryUsed();
  bool isWinHandShowed() const;
  void setWinHandShowed();
  int getLotteryCount() const;
  void setLotteryCount(int v);
  // Seconds of Util::GetCurrentTime; written once (only while 0).
  std::int64_t getManPromoteBeginTime() const;
  void setManPromoteBeginTime();
  int getManPromoteShowCount() const;
  void setManPromoteShowCount(int v);
  std::string getLocalizetion() const;
  void setLocalization(const std::string& lan);
  bool isPromoteManUnlocked() const;
  void setPromoteManUnlocked();
  // Today's count (0 on a day with none shown yet).
  int getCollectStarShowCount() const;
  void setCollectStarShowCount(int v);
  // Seconds with fractions; 0 when absent or unreadable (logged).
  double getTimeGoldBeginTime() const;
  void setTimeGoldBeginTime();

  // Reads decimal seconds leniently: '.' or ',' as the decimal mark, spaces
  // around; false for anything else.
  static bool ParseSeconds(const std::string& text, double& out);
  static std::string FormatSeconds(double seconds);

 private:
  PlayerPrefs& store() const;
  std::int64_t ReadInt64(std::string_view key) const;
  App* app_ = nullptr;
};

// The man game's VexaTool: a few keys written and saved at once.
struct VexaTool {
  static constexpr int kPackCount = 4;
  // Videos needed and coins paid by the video coin packs 1 to 4.
  static constexpr int kPackVideos[kPackCount] = {2, 5, 8, 10};
  static constexpr int kPackCoins[kPackCount] = {900, 5000, 11000, 24000};

  static bool IsNewUser(App& app);
  static void SetNewUser(App& app);
  static bool IsFirstTimeGoToGame(App& app);
  static void SetFirstTimeGoToGame(App& app);
  // Counts videos towards the video-unlocked men, then dispatches client event Refesh.
  static void AddVideoWatchedCount(App& app, int count);
  // Pack k is 1 to 4: videos counted towards it, and whether it paid out.
  static int GetShopItem(App& app, int k);
  static void SetShopItem(App& app, int k);
  static bool IsGetShopItem(App& app, int k);
  static void SetGetShopItem(App& app, int k, int value);
};

}  // namespace pt::man
