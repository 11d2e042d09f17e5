#pragma once
// The Android bridge: requests go to the phone side as (int type, string
// payload), flags are read through named boolean and integer methods, and
// answers come back as JSON text {"type": int, "msg": string}. Every request,
// flag query and answer is written to the trace (kind "platform").
#include <string>
#include <string_view>

#include "platform/SDKInterface.h"

namespace pt {

class App;

// Request types of the bridge.
namespace bridge {
inline constexpr int kLogin = 1, kShowInters = 3, kShowBanner = 4, kShowReward = 5, kExit = 8, kShowSplash = 11,
                     kQueryGameData = 12, kOpenForum = 13, kHideBanner = 14, kHideBigNative = 16,
                     kCheckBigNative = 17, kOpenMoreGame = 18, kShowBigNative = 19, kCustomEvent = 20,
                     kSwitchAccount = 22, kLogout = 23, kRegisterEvent = 24, kSetGameArchive = 25,
                     kGetGameArchive = 26, kShowNativeInters = 27, kVibrate = 28, kBlockedWords = 30,
                     kClearGameArchive = 31, kShowHiddenVideo = 32, kShowFloatIcon = 34, kHideFloatIcon = 35,
                     kMutualPush = 37;
// Answer types.
inline constexpr int kInitSuccess = 0, kInitFail = 1, kLoginSuccess = 2, kLoginFail = 3, kVideoOrIntersCode = 7,
                     kResource = 8, kLoginOut = 9, kSwitchAccountDone = 10, kGameArchive = 12, kBlockedWordsResult = 13,
                     kAdStatus = 14;
}  // namespace bridge

// The current activity of the phone side, as the bridge reaches it.
class PhoneActivity {
 public:
  virtual ~PhoneActivity() = default;
  virtual void ReceiveMessage(int type, const std::string& payload) = 0;
  virtual bool CallBoolMethod(std::string_view name) = 0;
  virtual int CallIntMethod(std::string_view name) = 0;
};

// What the bridge remembers about the player between answers.
struct BridgeState {
  bool isLogin = false;
  bool isShowLogin = false;
};

class SDKInterfaceAndroid : public SDKInterface {
 public:
  SDKInterfaceAndroid(App& app, PhoneActivity& phone) : app_(app), phone_(phone) {}

  void Login() override { Send(bridge::kLogin); }
  void Logout() override { Send(bridge::kLogout); }
  void ShowBanner(const std::string& msg) override { Send(bridge::kShowBanner, msg); }
  void HideBanner() override { Send(bridge::kHideBanner); }
  void ShowSplash() override { Send(bridge::kShowSplash); }
  void ShowInters() override { Send(bridge::kShowInters); }
  void ShowReward() override { Send(bridge::kShowReward); }
  void Exit() override { Send(bridge::kExit); }
  void queryGameData(const std::string& url) override { Send(bridge::kQueryGameData, url); }
  void Openforum() override { Send(bridge::kOpenForum); }
  bool getBigNativeFlag() override { return Flag("getBigNativeFlag"); }
  bool getIntersFlag() override { return Flag("getIntersFlag"); }
  bool getVideoFlag() override { return Flag("getVideoFlag"); }
  void showBigNative() override { Send(bridge::kShowBigNative); }
  void hideBigNative() override { Send(bridge::kHideBigNative); }
  void checkBigNative() override { Send(bridge::kCheckBigNative); }
  void OpenMoreGame() override { Send(bridge::kOpenMoreGame); }
  bool isSupportExit() override { return Flag("isSupportExit"); }
  void UmCustomEvent(const std::string& eventName) override { Send(bridge::kCustomEvent, eventName); }
  bool getNativeIntersFlag() override { return Flag("getNativeIntersFlag"); }
  void showNativeInters() override { Send(bridge::kShowNativeInters); }
  void switchAccount() override { Send(bridge::kSwitchAccount); }
  void setVibrator(int vibratorTime) override { Send(bridge::kVibrate, std::to_string(vibratorTime)); }
  void UmRegisterEvent(const std::string& eventName) override { Send(bridge::kRegisterEvent, eventName); }
  void UmCustomEvents(const std::string& eventName, const std::string& str) override {
    Send(bridge::kCustomEvent, eventName + " " + str);
  }
  void setGameArchive(const std::string& id, const std::string& data) override {
    Send(bridge::kSetGameArchive, id + "_" + data);
  }
  void getGameArchive(const std::string& id) override { Send(bridge::kGetGameArchive, id); }
  void ClearGameArchive(const std::string& id) override { Send(bridge::kClearGameArchive, id); }
  bool getHiddenVideoFlag() override { return Flag("getHiddenVideoFlag"); }
  void ShowHiddenVideo() override { Send(bridge::kShowHiddenVideo); }
  void ShowFloatIcon(float posx, float posy) override;
  void HideFloatIcon() override { Send(bridge::kHideFloatIcon); }
  void CentermutualPush(int valueType) override { Send(bridge::kMutualPush, std::to_string(valueType)); }
  void getBlockedWords(const std::string& words) override { Send(bridge::kBlockedWords, words); }
  int requestChannelValue() override;

 private:
  void Send(int type, const std::string& payload = {});
  bool Flag(std::string_view method);

  App& app_;
  PhoneActivity& phone_;
};

// The bridge's callback receiver: acts on one answer from the phone side.
// Malformed answers are logged and dropped.
void ReceiveBridgeAnswer(App& app, SDKInterface& target, BridgeState& state, std::string_view text);

}  // namespace pt
