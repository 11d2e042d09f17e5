#pragma once
// The vocabulary of the client event bus: the event types, their payloads and
// the listener interface.
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Fields.h"

namespace pt {

// Stored as a 32-bit integer; the values are fixed because saved state and
// platform messages may carry them as numbers.
enum class ClientEventType : std::int32_t {
  HiddenIcon = 0,
  OpenIcon = 1,
  OpenSettingPanel = 2,
  OpenRewardVideo = 3,
  OpenInters = 4,
  OpenBigNative = 5,
  OpenBanner = 6,
  HiddenBanner = 7,
  SelectNoVideo = 8,
  SelectVideo = 9,
  HidenBigNative = 10,
  ShowPagePanel = 11,
  ShowTimer = 12,
  Timer_GameFailed = 13,
  Changepage = 14,
  EnterLevel = 15,
  CloseLevelMenu = 16,
  ShowTipPanel = 17,
  SwipLeft = 18,
  SwipRight = 19,
  RefeshCoin = 20,
  Refesh = 21,
  DestroyItem1 = 22,
  DestroyItem2 = 23,
  DestroyItem3 = 24,
};
inline constexpr int kClientEventTypeCount = 25;

template <> struct EnumNames<ClientEventType> {
  static constexpr std::pair<const char*, int> values[] = {
      {"HiddenIcon", 0},      {"OpenIcon", 1},         {"OpenSettingPanel", 2}, {"OpenRewardVideo", 3},
      {"OpenInters", 4},      {"OpenBigNative", 5},    {"OpenBanner", 6},       {"HiddenBanner", 7},
      {"SelectNoVideo", 8},   {"SelectVideo", 9},      {"HidenBigNative", 10},  {"ShowPagePanel", 11},
      {"ShowTimer", 12},      {"Timer_GameFailed", 13}, {"Changepage", 14},     {"EnterLevel", 15},
      {"CloseLevelMenu", 16}, {"ShowTipPanel", 17},    {"SwipLeft", 18},        {"SwipRight", 19},
      {"RefeshCoin", 20},     {"Refesh", 21},          {"DestroyItem1", 22},    {"DestroyItem2", 23},
      {"DestroyItem3", 24}};
};

// The name of a type ("ShowTimer"); the number for a value outside the table.
std::string ClientEventTypeName(ClientEventType type);

// One payload element. The games send ints (page, level, page index) and the
// icon event two floats; listeners read them by position.
using ClientEventParam = std::variant<std::int32_t, float, bool, std::string>;
using ClientEventParams = std::vector<ClientEventParam>;

// Reads element `index` as `T`. The payload layout of every event is fixed, so
// a wrong read is a programming fault: it asserts in debug builds and yields
// T{} otherwise rather than crashing a player's game.
template <class T> T ParamAt(const ClientEventParams& params, std::size_t index) {
  assert(index < params.size() && std::holds_alternative<T>(params[index]));
  if (index >= params.size()) return T{};
  if (const T* v = std::get_if<T>(&params[index])) return *v;
  return T{};
}

nlohmann::json ClientEventParamsToJson(const ClientEventParams& params);

class IClientEventListener {
 public:
  virtual ~IClientEventListener() = default;
  virtual void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) = 0;
  // How the listener appears in log lines.
  virtual std::string ListenerText() const;
};

}  // namespace pt
