#pragma once
// The back-end interface of the platform-services facade. The facade sets a
// hook before each operation it starts, so only the latest caller hears the
// answer; a hook that is not set is skipped.
#include <functional>
#include <string>

#include "platform/AdParams.h"

namespace pt {

class SDKInterface {
 public:
  using CodeHook = std::function<void(const std::string&)>;
  using StatusHook = std::function<void(const AdParams&)>;
  using Notice = std::function<void()>;

  virtual ~SDKInterface() = default;

  // Slot order as the phone-side SDKs define it.
  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual void ShowBanner(const std::string& msg) = 0;
  virtual void HideBanner() = 0;
  virtual void ShowSplash() = 0;
  virtual void ShowInters() = 0;
  virtual void ShowReward() = 0;
  virtual void Exit() = 0;
  virtual void queryGameData(const std::string& url) = 0;
  virtual void Openforum() = 0;
  virtual bool getBigNativeFlag() = 0;
  virtual bool getIntersFlag() = 0;
  virtual bool getVideoFlag() = 0;
  virtual void showBigNative() = 0;
  virtual void hideBigNative() = 0;
  virtual void checkBigNative() = 0;
  virtual void OpenMoreGame() = 0;
  virtual bool isSupportExit() = 0;
  virtual void UmCustomEvent(const std::string& eventName) = 0;
  virtual bool getNativeIntersFlag() = 0;
  virtual void showNativeInters() = 0;
  virtual void switchAccount() = 0;
  virtual void setVibrator(int vibratorTime) = 0;
  virtual void UmRegisterEvent(const std::string& eventName) = 0;
  virtual void UmCustomEvents(const std::string& eventName, const std::string& str) = 0;
  virtual void setGameArchive(const std::string& id, const std::string& data) = 0;
  virtual void getGameArchive(const std::string& id) = 0;
  virtual void ClearGameArchive(const std::string& id) = 0;
  virtual bool getHiddenVideoFlag() = 0;
  virtual void ShowHiddenVideo() = 0;
  virtual void ShowFloatIcon(float posx, float posy) = 0;
  virtual void HideFloatIcon() = 0;
  virtual void CentermutualPush(int valueType) = 0;
  virtual void getBlockedWords(const std::string& words) = 0;
  virtual int requestChannelValue() = 0;

  // Result hooks.
  CodeHook OnRewardVideo;   // "1" watched, "0" closed early
  CodeHook OnIntersClose;   // "106" when a shown interstitial closed
  StatusHook OnVideoResult, OnSplashResult, OnBannerResult, OnIntersResult, OnNativeResult, OnFloatIconResult;
  CodeHook OnResourceResult;
  CodeHook OnGameArchiveResult;
  std::function<void(bool reqSuccess, bool isContain)> OnBlockedWordsResult;
  Notice OnInitSDKSuccessful, OnInitSDKFail, OnLoginSuccess, OnLoginFail, OnLoginOut, OnSwitchAccount;

  // The hook for a status report of the given ad type; null for an unknown type.
  StatusHook* StatusHookFor(int adType);

  static void Invoke(const Notice& n) {
    if (n) n();
  }
  static void Invoke(const CodeHook& h, const std::string& s) {
    if (h) h(s);
  }
};

}  // namespace pt
