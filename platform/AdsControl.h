#pragma once
// The man game's ad control: the hint button's rewarded video, with its
// origin broadcast to every listener when the video was watched. The man
// game's interstitials and banners go to the facade directly.
#include <functional>
#include <map>
#include <string>

#include "engine/object/Component.h"

namespace pt {

class App;

class AdsControl : public Component {
 public:
  using Listener = std::function<void(const std::string& from)>;

  std::string videoFrom;  // the origin of the video under way

  // The persistent instance, created on first use.
  static AdsControl& Instance(App& app);

  void Awake() override;
  void OnDestroy() override;

  bool GetRewardAvailable();
  bool showRewardVideo(const std::string& from);

  bool GetInterstitalAvailable() const { return false; }
  bool isInterstitialReady() const { return false; }
  void showAds() {}
  void ShowBanner() {}
  void HideBanner() {}
  void RequestBanner() {}
  void MakeNewInterstial() {}
  void ShowFB() {}
  void RateMyGame() {}

  // Notifications; only the completion is ever raised. Each returns an id for Remove.
  int AddOnRewardVideoComplete(Listener l) { return Add(onRewardVideoComplete_, std::move(l)); }
  void RemoveOnRewardVideoComplete(int id) { onRewardVideoComplete_.erase(id); }
  int AddOnInterstitialClosed(Listener l) { return Add(onInterstitialClosed_, std::move(l)); }
  int AddOnRewardVideoLoaded(Listener l) { return Add(onRewardVideoLoaded_, std::move(l)); }
  int AddOnRewardVideoClose(Listener l) { return Add(onRewardVideoClose_, std::move(l)); }

 private:
  int Add(std::map<int, Listener>& list, Listener l) {
    list[++nextId_] = std::move(l);
    return nextId_;
  }
  void RaiseRewardVideoComplete();

  std::map<int, Listener> onInterstitialClosed_, onRewardVideoLoaded_, onRewardVideoClose_, onRewardVideoComplete_;
  int nextId_ = 0;
};

}  // namespace pt
