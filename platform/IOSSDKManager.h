#pragma once
// The iOS side of the platform layer: IOSSDKManager calls the native iOS
// plug-in, IosVexaCallBack receives its answers. Off iOS there is no plug-in:
// every operation does nothing, the flags answer 0 and Cloudload "".
#include <functional>
#include <string>

#include "engine/object/Component.h"

namespace pt {

class App;

// The native plug-in's entry points (present only in iOS builds; tests plug
// in a fake to see what would be called).
class IOSNativePlugin {
 public:
  virtual ~IOSNativePlugin() = default;
  virtual void Call(const std::string& operation, const std::string& argument) = 0;
  virtual int Flag(const std::string& name) = 0;
  virtual std::string Cloudload(const std::string& key) = 0;
};

class IOSSDKManager : public Component {
 public:
  // The persistent object "IOSSDKManager", created on first use together
  // with the callback receiver "OSEvent".
  static IOSSDKManager& Instance(App& app);

  IOSNativePlugin* plugin = nullptr;  // null off iOS

  void Awake() override;

  void Login() { Call("Login"); }
  void Logout() { Call("Logout"); }
  void ShowBanner() { Call("ShowBanner"); }
  void HideBanner() { Call("HideBanner"); }
  void ShowInters() { Call("ShowInters"); }
  void ShowReward() { Call("ShowReward"); }
  void ShowBigNative() { Call("ShowBigNative"); }
  void HideBigNative() { Call("HideBigNative"); }
  int GetIntersFlag() { return Flag("IntersFlag"); }
  int GetVideoFlag() { return Flag("VideoFlag"); }
  int GetBigNativeFlag() { return Flag("BigNativeFlag"); }
  void GameCenterPush() { Call("GameCenterPush"); }
  void GameOverPush() { Call("GameOverPush"); }
  void HidePush() { Call("HidePush"); }
  void CloudUpload(const std::string& key, const std::string& value) { Call("CloudUpload", key + "=" + value); }
  std::string Cloudload(const std::string& key) { return plugin ? plugin->Cloudload(key) : std::string(); }
  void Rate(const std::string& appId) { Call("Rate", appId); }
  void UmCustomEvent(const std::string& eventName, const std::string& json) { Call("UmCustomEvent", eventName + " " + json); }
  void GameCenter() { Call("GameCenter"); }
  void ShowAchievementUI() { Call("ShowAchievementUI"); }
  void SetAchievementProgress(const std::string& achievementId, float progress);

 private:
  void Call(const std::string& operation, const std::string& argument = {}) {
    if (plugin) plugin->Call(operation, argument);
  }
  int Flag(const std::string& name) { return plugin ? plugin->Flag(name) : 0; }
};

// Receives the iOS plug-in's answers (the persistent object "OSEvent").
class IosVexaCallBack : public Component {
 public:
  std::function<void()> OnLoginSuccessful, OnLoginFailed;

  void LogoInCallBack(const std::string& msg);
  void LogoOutCallBack(const std::string& msg);
  // "0" is a video closed before its end; anything else a watched one.
  void ShowVideoCallBack(const std::string& msg);
  void GameCenterCallBack(const std::string& msg);
  bool IsLogin() const { return true; }
};

}  // namespace pt
