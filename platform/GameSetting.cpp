#include "platform/GameSetting.h"

#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "platform/Platform.h"

namespace pt {

std::optional<ChannelType> ChannelFromName(std::string_view name) {
  for (auto& [n, v] : EnumNames<ChannelType>::values)
    if (name == n) return static_cast<ChannelType>(v);
  return std::nullopt;
}

std::string_view ChannelName(ChannelType c) {
  for (auto& [n, v] : EnumNames<ChannelType>::values)
    if (v == static_cast<int>(c)) return n;
  return "?";
}

std::string ChannelNameList() {
  std::string out;
  for (auto& [n, v] : EnumNames<ChannelType>::values) out += (out.empty() ? "" : ", ") + std::string(n);
  return out;
}

GameSetting& GameSetting::Instance(App& app) {
  // Asked every frame by the facade: the last one found is remembered.
  auto& services = app.GetService<PlatformServices>();
  if (services.gameSetting) return *services.gameSetting;
  if (auto* found = app.FindObjectOfType<GameSetting>(true)) return *(services.gameSetting = Ref<GameSetting>(found));
  app.log().Error("GameSetting is nothing");
  return PlaceGameSetting(app);
}

GameSetting& PlaceGameSetting(App& app) {
  auto& services = app.GetService<PlatformServices>();
  if (services.gameSetting) return *services.gameSetting;
  GameObject* go = app.CreateGameObject("GameSetting");
  // Kept across scene loads so the run's channel is decided once (the
  // desktop build has no start scene that carries it).
  app.DontDestroyOnLoad(go);
  auto* setting = go->AddComponent<GameSetting>();
  setting->appChannelType = PlatformSettingsOf(app).channel;
  services.gameSetting = Ref<GameSetting>(setting);
  return *setting;
}

void GameSetting::Awake() {
  // A second GameSetting removes only itself, not the object it sits on.
  for (auto* other : app().FindObjectsOfType<GameSetting>(true))
    if (other != this) {
      app().Destroy(this);
      return;
    }
  // The command line or the settings file decide the channel of a run over
  // what a scene says.
  if (PlatformSettingsOf(app()).channelChosen) appChannelType = PlatformSettingsOf(app()).channel;
}

}  // namespace pt
