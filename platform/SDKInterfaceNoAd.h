/*
 * Lets game code run unchanged when there are no adverts: the flag getters steer the facade away
 * from interstitials and native adverts and towards ShowReward, the one operation with a body. The
 * remaining operations are empty and call no hook, so a caller waiting for a login, archive or
 * data answer gets none.
 */
#pragma once
// The back end of builds without advertising: every rewarded video is granted
// at once, nothing else is shown. Hidden videos never complete.
#include "platform/SDKInterface.h"

namespace pt {

class App;

class SDKInterfaceNoAd : public SDKInterface {
 public:
  explicit SDKInterfaceNoAd(App& app) : app_(app) {}

  void Login() override {}
  void Logout() override {}
  void ShowBanner(const std::string&) override {}
  void HideBanner() override {}
  void ShowSplash() override {}
  void ShowInters() override {}
  void ShowReward() override;
  void Exit() override {}
  void queryGameData(const std::string&) override {}
  void Openforum() override {}
  bool getBigNativeFlag() override { return false; }
  // False stops the facade's ShowInters before it reaches the empty one here, so the close
  // callback does not run.
  bool getIntersFlag() override { return false; }
  // Has to be true, or StartReward would show the no-video toast and grant nothing.
  bool getVideoFlag() override { return true; }
  void showBigNative() override {}
  void hideBigNative() override {}
  void checkBigNative() override {}
  void OpenMoreGame() override {}
  bool isSupportExit() override { return true; }
  void UmCustomEvent(const std::string&) override {}
  bool getNativeIntersFlag() override { return false; }
  void showNativeInters() override {}
  void switchAccount() override {}
  void setVibrator(int) override {}
  void UmRegisterEvent(const std::string&) override {}
  void UmCustomEvents(const std::string&, const std::string&) override {}
  void setGameArchive(const std::string&, const std::string&) override {}
  void getGameArchive(const std::string&) override {}
  void ClearGameArchive(const std::string&) override {}
  bool getHiddenVideoFlag() override { return true; }
  void ShowHiddenVideo() override {}
  void ShowFloatIcon(float, float) override {}
  void HideFloatIcon() override {}
  void CentermutualPush(int) override {}
  void getBlockedWords(const std::string&) override {}
  int requestChannelValue() override { return 0; }

 private:
  // Needed only by ShowReward, to reset the time scale.
  App& app_;
};

}  // namespace pt
