/*
 * Forwards achievement progress to the iOS plug-in and turns the plug-in's text answers into saved
 * state, log lines and callbacks. Instance creates the caller and the receiver as two persistent
 * objects and remembers both in PlatformServices. Login answers update the Logo preference and run
 * the login callbacks; video answers go on to the reward callback of SDKManager's interface.
 */
#include "platform/IOSSDKManager.h"

#include <fmt/format.h>

#include "engine/object/App.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/Platform.h"
#include "platform/SDKManager.h"

namespace pt {

IOSSDKManager& IOSSDKManager::Instance(App& app) {
  auto& services = app.GetService<PlatformServices>();
  if (!services.ios) {
    GameObject* go = app.CreateGameObject("IOSSDKManager");
    app.DontDestroyOnLoad(go);
    services.ios = Ref<IOSSDKManager>(go->AddComponent<IOSSDKManager>());
  }
  if (!services.iosCallback) {
    GameObject* go = app.CreateGameObject("OSEvent");
    app.DontDestroyOnLoad(go);
    services.iosCallback = Ref<IosVexaCallBack>(go->AddComponent<IosVexaCallBack>());
  }
  return *services.ios;
}

void IOSSDKManager::Awake() {
  auto& services = app().GetService<PlatformServices>();
  // While Instance adds the first manager services.ios is still empty, since it is assigned only
  // after AddComponent returns. A later duplicate goes together with its whole object.
  if (services.ios && services.ios.get() != this) app().Destroy(gameObject());
}

void IOSSDKManager::SetAchievementProgress(const std::string& achievementId, float progress) {
  // Id and progress travel as one argument split by a space: "a1" and 50.5 give "a1 50.5".
  Call("SetAchievementProgress", fmt::format("{} {}", achievementId, progress));
}

// Set to 100 while the player is logged in through the iOS plug-in, 0 after.
constexpr PrefKey kLogoKey{"Logo"};

void IosVexaCallBack::LogoInCallBack(const std::string& msg) {
  auto* prefs = app().TryService<PlayerPrefs>();
  // Only "200" counts as success; other text, even empty, leaves Logo as it was. Logo is saved
  // before OnLoginSuccessful runs, so a handler already reads 100.
  if (msg == "200") {
    app().log().Info("回调登录成功");
    if (prefs) prefs->SetInt(kLogoKey, 100), prefs->Save();
    if (OnLoginSuccessful) OnLoginSuccessful();
  } else {
    app().log().Info("回调登录失败");
    if (OnLoginFailed) OnLoginFailed();
  }
}

void IosVexaCallBack::LogoOutCallBack(const std::string&) {
  if (auto* prefs = app().TryService<PlayerPrefs>()) prefs->SetInt(kLogoKey, 0), prefs->Save();
  app().log().Info("回调登出");
}

void IosVexaCallBack::ShowVideoCallBack(const std::string& msg) {
  // Granting on every callback would pay for a video the player closed early.
  SDKInterface::Invoke(SDKManager::Interface(app()).OnRewardVideo, msg == "0" ? "0" : "1");
  app().log().Info("播放激励视频回调");
}

void IosVexaCallBack::GameCenterCallBack(const std::string& msg) { app().log().Info("{}", msg == "0" ? "失败" : "成功"); }

}  // namespace pt
