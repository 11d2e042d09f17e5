#pragma once
// RemoteConfig: the man game's tunable numbers (free hints, the hint hand,
// the lottery mode, the collect-star limit, the promoted man, the time-gold
// box). Read once per run from the cache file "data/remote.data" in the
// player's data folder; every field the file lacks or spells wrongly keeps its
// default (a wrong one is logged with the file and the field), and numbers
// that would break the game are brought into range.
//
// One per App: RemoteConfig::Instance(app).
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pt {
class App;
}

namespace pt::man {

// Where the man game keeps its downloaded files, below the player's data folder.
struct PathHelper {
  static std::filesystem::path CACHE_ROOT_DIRECTORY(const App& app);
  static std::filesystem::path CACHE_DATA_DIRECTORY(const App& app);
  static std::filesystem::path CACHE_REMOTE_CONFIG_FILE(const App& app);
  static std::filesystem::path CACHE_BANNER_REMOTE_CONFIG_FILE(const App& app);
  static std::filesystem::path CACHE_SALE_REMOTE_CONFIG_FILE(const App& app);
};

struct RemoteConfigData {
  float interstitial_pause_interval = 60;
  int interstitial_level_interval = 3;
  int interstitial_level_show = 10;
  int banner_level_show = 5;
  float interstitial_time_interval = 120;
  int hint_free_level = 10;
  int hint_hand_level_max = 15;
  std::string promote_man_id = "18";
  std::vector<int> promote_man_level = {12, 25, 45};
  int fiveStarRateLevel = 6;
  int collectStarShowCount = 5;
  int freePrize_status = 1;
  int timeGold_total = 24000;
  // Fills of the time-gold box per day: one fill lasts 86400 / this seconds,
  // at least one 10 s tick, so it stays within [1, 8640].
  int timeGold_count = 12;
  std::vector<int> interstitial_level_interval_new = {5, 5, 4, 3, 3, 3, 3};

  static constexpr int kMaxTimeGoldCount = 8640;
};

// Reads the record from a parsed file; `file` names it in the problems told.
RemoteConfigData ParseRemoteConfig(const nlohmann::json& doc, const std::string& file,
                                   std::vector<std::string>& problems);
// Reads the file; a missing one gives the defaults without a word, a broken
// one the defaults and a problem.
RemoteConfigData ReadRemoteConfig(const std::filesystem::path& file, std::vector<std::string>& problems);

class RemoteConfig {
 public:
  // The record, read on first use.
  static const RemoteConfigData& Instance(App& app);

  void Init(App& app);
  void Release() {}
  const RemoteConfigData& data() const { return data_; }

 private:
  RemoteConfigData data_;
};

}  // namespace pt::man
