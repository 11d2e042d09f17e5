#pragma once
// The distribution channel the app was built for, and the scene component
// that carries it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Fields.h"
#include "engine/object/Component.h"

namespace pt {

enum class ChannelType { XiaoMi = 0, Oppo = 1, Vivo = 2, TikTaok = 3, _233 = 4, Ios = 5, Huawei = 6, HuaweiTest = 7, NoAd = 8 };

template <> struct EnumNames<ChannelType> {
  static constexpr std::pair<const char*, int> values[] = {{"XiaoMi", 0}, {"Oppo", 1},   {"Vivo", 2},
                                                           {"TikTaok", 3}, {"_233", 4},  {"Ios", 5},
                                                           {"Huawei", 6},  {"HuaweiTest", 7}, {"NoAd", 8}};
};

// "XiaoMi" -> XiaoMi; nothing for a name that is not a channel.
std::optional<ChannelType> ChannelFromName(std::string_view name);
std::string_view ChannelName(ChannelType c);
// "XiaoMi, Oppo, ..." for error messages.
std::string ChannelNameList();

class GameSetting : public Component {
 public:
  ChannelType appChannelType = ChannelType::XiaoMi;

  // The live GameSetting; when there is none, logs "GameSetting is nothing"
  // and creates one that carries the channel chosen for this run.
  static GameSetting& Instance(App& app);

  void Awake() override;

  bool IsXiaoMi() const { return appChannelType == ChannelType::XiaoMi; }
  bool IsOppo() const { return appChannelType == ChannelType::Oppo; }
  bool IsVivo() const { return appChannelType == ChannelType::Vivo; }
  bool IsTiTaok() const { return appChannelType == ChannelType::TikTaok; }
  bool Is_233() const { return appChannelType == ChannelType::_233; }
  bool IsIos() const { return appChannelType == ChannelType::Ios; }
  bool IsHuawei() const { return appChannelType == ChannelType::Huawei; }
  bool IsHuaweiTest() const { return appChannelType == ChannelType::HuaweiTest; }
  bool IsNoAd() const { return appChannelType == ChannelType::NoAd; }
};

// Puts the run's GameSetting in place, carrying the channel of --channel or
// platform.json (NoAd when neither names one), and keeps it across scene
// loads. The game calls it once the channel is settled and before the first
// scene, in the place of the start scene that carries one on the phones; an
// App that never calls it still gets one from Instance, with its error.
GameSetting& PlaceGameSetting(App& app);

}  // namespace pt
