/*
 * Implements every slot of SDKInterface for iOS, so that the facade can call it without asking
 * which channel runs. Operations defined in the source file reach IOSSDKManager or the app; those
 * with an empty body here do nothing and call no result hook, so a callback set for them stays
 * silent.
 */
#pragma once
// The iOS back end: forwards to IOSSDKManager (which does nothing off iOS).
#include "platform/SDKInterface.h"

namespace pt {

class App;
class IOSSDKManager;

class SDKInterfaceIOS : public SDKInterface {
 public:
  explicit SDKInterfaceIOS(App& app) : app_(app) {}

  void Login() override;
  void Logout() override;
  void ShowBanner(const std::string& msg) override;
  void HideBanner() override;
  void ShowSplash() override {}
  void ShowInters() override;
  void ShowReward() override;
  void Exit() override;
  void queryGameData(const std::string&) override {}
  void Openforum() override {}
  bool getBigNativeFlag() override;
  bool getIntersFlag() override;
  bool getVideoFlag() override;
  void showBigNative() override;
  void hideBigNative() override;
  void checkBigNative() override {}
  void OpenMoreGame() override {}
  // Matches Exit, which does quit the app.
  bool isSupportExit() override { return true; }
  void UmCustomEvent(const std::string& eventName) override;
  bool getNativeIntersFlag() override { return true; }
  void showNativeInters() override {}
  void switchAccount() override {}
  void setVibrator(int) override {}
  void UmRegisterEvent(const std::string&) override {}
  void UmCustomEvents(const std::string&, const std::string&) override {}
  void setGameArchive(const std::string&, const std::string&) override {}
  void getGameArchive(const std::string&) override {}
  void ClearGameArchive(const std::string&) override {}
  // True lets the facade go on to ShowHiddenVideo, which is empty, so no answer follows.
  bool getHiddenVideoFlag() override { return true; }
  void ShowHiddenVideo() override {}
  void ShowFloatIcon(float, float) override {}
  void HideFloatIcon() override {}
  void CentermutualPush(int valueType) override;
  void getBlockedWords(const std::string&) override {}
  int requestChannelValue() override { return 0; }

 private:
  // Fetches the instance on each call instead of keeping a pointer to it.
  IOSSDKManager& Ios();
  App& app_;
};

}  // namespace pt
