/*
 * Turns a cached JSON file into a record of settings in which every field has a usable value. Init
 * reads the file through ReadRemoteConfig, which hands the parsed document to ParseRemoteConfig,
 * where a Reader overwrites defaults field by field. Nothing here stops on bad input: each step
 * adds a line to a shared list of problems, and Init logs that list at the end.
 */
#include "man/lang/RemoteConfig.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/object/App.h"

namespace pt::man {

std::filesystem::path PathHelper::CACHE_ROOT_DIRECTORY(const App& app) {
  return std::filesystem::path(app.persistentDataPath());
}
std::filesystem::path PathHelper::CACHE_DATA_DIRECTORY(const App& app) { return CACHE_ROOT_DIRECTORY(app) / "data"; }
std::filesystem::path PathHelper::CACHE_REMOTE_CONFIG_FILE(const App& app) {
  return CACHE_DATA_DIRECTORY(app) / "remote.data";
}
std::filesystem::path PathHelper::CACHE_BANNER_REMOTE_CONFIG_FILE(const App& app) {
  return CACHE_DATA_DIRECTORY(app) / "banner_remote.data";
}
std::filesystem::path PathHelper::CACHE_SALE_REMOTE_CONFIG_FILE(const App& app) {
  return CACHE_DATA_DIRECTORY(app) / "sale_remote.data";
}

namespace {

// Holds references only, so the document, the file name and the problem list must outlive it.
struct Reader {
  const nlohmann::json& doc;
  const std::string& file;
  std::vector<std::string>& problems;

  const nlohmann::json* Field(const char* name) const {
    auto it = doc.find(name);
    // An explicit null counts as a missing field: the default stays and no problem is told.
    return it == doc.end() || it->is_null() ? nullptr : &*it;
  }
  void Bad(const char* name, const char* wanted, const nlohmann::json& got) {
    // The offending value is cut to 40 characters, so a large object cannot flood the log.
    problems.push_back(fmt::format("{}: field \"{}\": expected {}, got {} (the default is kept)", file, name, wanted,
                                   got.dump().substr(0, 40)));
  }
  // Takes 12, 12.0 and "12" alike. 12.5 is refused, and so is 3000000000, which is an integer but
  // does not fit the int range tested first.
  void Read(const char* name, int& out) {
    if (auto* j = Field(name)) {
      // Numbers written as text ("12") are what some configuration consoles send.
      if (j->is_number_integer() && j->get<long long>() >= INT32_MIN && j->get<long long>() <= INT32_MAX)
        out = j->get<int>();
      else if (j->is_number_float() && j->get<double>() == static_cast<double>(static_cast<int>(j->get<double>())))
        out = static_cast<int>(j->get<double>());
      else if (j->is_string() && ParseInt(j->get<std::string>(), out)) {
      } else
        Bad(name, "a whole number", *j);
    }
  }
  void Read(const char* name, float& out) {
    if (auto* j = Field(name)) {
      if (j->is_number()) out = j->get<float>();
      else Bad(name, "a number", *j);
    }
  }
  void Read(const char* name, std::string& out) {
    if (auto* j = Field(name)) {
      if (j->is_string()) out = j->get<std::string>();
      else if (j->is_number_integer()) out = std::to_string(j->get<long long>());
      else Bad(name, "a text", *j);
    }
  }
  void Read(const char* name, std::vector<int>& out) {
    if (auto* j = Field(name)) {
      // Gathered in a separate list so that one bad element leaves the default whole: [12, "x"]
      // keeps all the default entries. An empty list is valid and replaces the default.
      std::vector<int> v;
      bool ok = j->is_array();
      if (ok)
        for (auto& e : *j) {
          if (!e.is_number_integer()) {
            ok = false;
            break;
          }
          v.push_back(e.get<int>());
        }
      if (ok) out = std::move(v);
      else Bad(name, "a list of whole numbers", *j);
    }
  }
  static bool ParseInt(const std::string& s, int& out) {
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    int v = 0;
    // The whole string has to be used up: "12" passes, "12a" and "12 " do not. out is written only
    // on success, which is what lets Bad say that the default is kept.
    if (!(in >> v) || !in.eof()) return false;
    out = v;
    return true;
  }
  template <class T> void Clamp(const char* name, T& v, T lo, T hi) {
    // A value inside the range returns here without a problem; both ends belong to the range.
    if (v >= lo && v <= hi) return;
    T was = v;
    v = std::clamp(v, lo, hi);
    problems.push_back(fmt::format("{}: field \"{}\": {} is outside [{}, {}]; {} is used", file, name, was, lo, hi, v));
  }
};

}  // namespace

RemoteConfigData ParseRemoteConfig(const nlohmann::json& doc, const std::string& file,
                                   std::vector<std::string>& problems) {
  // Starts with the defaults of the struct, so a field that is absent or refused needs no further
  // handling.
  RemoteConfigData d;
  if (!doc.is_object()) {
    problems.push_back(fmt::format("{}: expected a JSON object; every field keeps its default", file));
    return d;
  }
  Reader r{doc, file, problems};
  r.Read("interstitial_pause_interval", d.interstitial_pause_interval);
  r.Read("interstitial_level_interval", d.interstitial_level_interval);
  r.Read("interstitial_level_show", d.interstitial_level_show);
  r.Read("banner_level_show", d.banner_level_show);
  r.Read("interstitial_time_interval", d.interstitial_time_interval);
  r.Read("hint_free_level", d.hint_free_level);
  r.Read("hint_hand_level_max", d.hint_hand_level_max);
  r.Read("promote_man_id", d.promote_man_id);
  r.Read("promote_man_level", d.promote_man_level);
  r.Read("fiveStarRateLevel", d.fiveStarRateLevel);
  r.Read("collectStarShowCount", d.collectStarShowCount);
  r.Read("freePrize_status", d.freePrize_status);
  r.Read("timeGold_total", d.timeGold_total);
  r.Read("timeGold_count", d.timeGold_count);
  r.Read("interstitial_level_interval_new", d.interstitial_level_interval_new);
  // The ranges are applied after all reading, so they hold for whatever form a number was written
  // in. A timeGold_count of 0 becomes 1, which keeps it usable as a divisor.
  r.Clamp("timeGold_count", d.timeGold_count, 1, RemoteConfigData::kMaxTimeGoldCount);
  r.Clamp("timeGold_total", d.timeGold_total, 0, 10'000'000);
  r.Clamp("freePrize_status", d.freePrize_status, 0, 1);
  r.Clamp("collectStarShowCount", d.collectStarShowCount, 0, 1000);
  return d;
}

RemoteConfigData ReadRemoteConfig(const std::filesystem::path& file, std::vector<std::string>& problems) {
  std::error_code ec;
  // The error_code overload does not throw, so a missing file or folder simply gives the defaults.
  if (!std::filesystem::is_regular_file(file, ec)) return {};
  std::ifstream in(file, std::ios::binary);
  std::string name = file.string();
  // A cache file is a few hundred bytes; anything huge is not ours.
  constexpr std::uintmax_t kMaxBytes = 1 << 20;
  // If the size cannot be found, file_size returns the largest uintmax_t value, which also lands
  // in this branch.
  if (!in || std::filesystem::file_size(file, ec) > kMaxBytes) {
    problems.push_back(fmt::format("{}: cannot be read or larger than 1 MiB; every field keeps its default", name));
    return {};
  }
  std::stringstream buf;
  buf << in.rdbuf();
  // With exceptions turned off, broken JSON comes back as a discarded value, tested next.
  nlohmann::json doc = nlohmann::json::parse(buf.str(), nullptr, false);
  if (doc.is_discarded()) {
    problems.push_back(fmt::format("{}: not valid JSON; every field keeps its default", name));
    return {};
  }
  return ParseRemoteConfig(doc, name, problems);
}

// Returns a reference into the service, so it must not be kept longer than the App's service
// lives.
const RemoteConfigData& RemoteConfig::Instance(App& app) { return app.GetService<RemoteConfig>().data(); }

void RemoteConfig::Init(App& app) {
  std::vector<std::string> problems;
  data_ = ReadRemoteConfig(PathHelper::CACHE_REMOTE_CONFIG_FILE(app), problems);
  // The reading functions know no App; they collect their problems and the logging happens here.
  for (auto& p : problems) app.log().Warn("RemoteConfig: {}", p);
}

}  // namespace pt::man
