#pragma once
// The platform-services facade: every game reaches advertising, login, the
// cloud archive and analytics through it. It checks the network and the
// back end's flags, freezes game time while a rewarded video plays, routes the
// back end's answers to the caller's callbacks, and runs the global
// interstitial timer and the Back key every frame.
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "platform/SDKInterface.h"

namespace pt {

class App;

// The status callbacks of one show operation; any may be empty.
struct AdCallbacks {
  std::function<void()> onLoad, onLoadSucess, onLoadFailed, onAdShow, onAdShowSuccess, onAdShowFailed, onAdClicked,
      OnAdClosed, OnAdReward;
};

class SDKManager : public Component {
 public:
  using Action = std::function<void()>;

  static constexpr const char* kNoVideoToast = "暂时没有广告！";
  static constexpr const char* kNoNetworkToast = "请连接网络！";
  static constexpr float kGlobalArmSeconds = 30;
  static constexpr float kGlobalIntervalSeconds = 30;

  float pageTimer = 0;    // other screens read it and reset it (page-swipe debounce)
  float globalTimer = 0;  // since the last global interstitial attempt
  float tempTimer = 0;    // since the facade started
  bool CanShowGlobal = false;

  // The facade, created on first use on a persistent object "SDKManager".
  static SDKManager& Instance(App& app);
  // The active back end, created on first use and never changed.
  static SDKInterface& Interface(App& app);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Rewarded video.
  void ShowReward(Action success, Action fail, AdCallbacks callbacks = {});
  void ShowReward();
  void ShowHidenVideo(Action success, Action fail);
  void ShowHiddenVideo();

  // Other adverts.
  void ShowInters();
  void ShowInters(Action closesuccess, AdCallbacks callbacks = {});
  void ShowBanner(const std::string& msg, Action onAdClicked = {}, Action OnAdClosed = {});
  void HidenBanner();
  void HidenBigNative();
  void HidenFloatIcon();
  void ShowBigNative(AdCallbacks callbacks = {});
  void ShowBigNativeInters();
  void ShowFloatIcon(float x, float y, AdCallbacks callbacks = {});
  void ShowSplash(AdCallbacks callbacks = {});

  bool IsVideoFlag();
  bool IsInterFlag();
  bool IsBigNativeFlag();
  bool IsNativeIntersFlag();
  bool GetHiddenVideoFlag();

  // Account, cloud archive, remote data, blocked words.
  void Login();
  void LogOut();
  void SwitchAccount();
  void SetGameArchive(const std::string& id, const std::string& data, std::function<void(const std::string&)> callback);
  void GetGameArchive(const std::string& id, std::function<void(const std::string&)> callback);
  void ClearGameArchive(const std::string& id, std::function<void(const std::string&)> callback);
  void QueryGameData(const std::string& url, std::function<void(const std::string&)> callback);
  void GetBlockedWords(const std::string& str, std::function<void(bool reqSuccess, bool isContain)> callback);
  int RequestChannelValue();

  // Analytics and cross-promotion.
  void UmCustomeEvent(const std::string& eventName);
  void UmCustomeEvents(const std::string& eventName, const std::string& str);
  void OpenMoreGame();
  void CentermutualPush();
  void SelectmutualPush();
  void HiddenMutualPush();
  void Exit();

  // iOS only (the iOS test panel).
  void CloudUpload(const std::string& key, const std::string& value);
  std::string Cloudload(const std::string& key);
  void Rate(const std::string& appId);
  void UmCustomEventIOS(const std::string& eventName, const std::string& json);
  void GameCenter();
  void ShowAchievementUI();
  void SetAchievementProgress(const std::string& achievementId, float progress);

 private:
  SDKInterface& Backend() const;
  // The checks and the start of a rewarded video; false when none started.
  bool StartReward();
  bool NetworkReachable() const;
  void Toast(const char* text);
  bool ArchiveIdUsable(const std::string& id) const;
  void SetArchiveHook(std::function<void(const std::string&)> callback);
};

// A status hook for one show operation: reports of `adType` run the matching
// callback and write the log line "======<operation>==========<callback>=======".
SDKInterface::StatusHook MakeStatusHook(App& app, int adType, const char* operation, AdCallbacks callbacks);

}  // namespace pt
