#include "platform/AdsControl.h"

#include <vector>

#include "engine/object/App.h"
#include "platform/Platform.h"
#include "platform/SDKManager.h"

namespace pt {

AdsControl& AdsControl::Instance(App& app) {
  auto& services = app.GetService<PlatformServices>();
  if (!services.adsControl) {
    GameObject* go = app.CreateGameObject("AdsControl");
    go->AddComponent<AdsControl>();
  }
  return *services.adsControl;
}

void AdsControl::Awake() {
  auto& services = app().GetService<PlatformServices>();
  if (services.adsControl && services.adsControl.get() != this) {
    app().Destroy(gameObject());
    return;
  }
  services.adsControl = Ref<AdsControl>(this);
  app().DontDestroyOnLoad(gameObject());
}

void AdsControl::OnDestroy() {
  auto& services = app().GetService<PlatformServices>();
  if (services.adsControl.get() == this) services.adsControl = Ref<AdsControl>();
}

bool AdsControl::GetRewardAvailable() {
  // The desktop build has no separate advertising service of the engine: the
  // facade's video flag stands for it.
  return SDKManager::Instance(app()).IsVideoFlag();
}

bool AdsControl::showRewardVideo(const std::string& from) {
  if (!GetRewardAvailable()) return false;
  videoFrom = from;
  Ref<AdsControl> self(this);
  SDKManager::Instance(app()).ShowReward(
      [self] {
        if (!self) return;
        self->app().log().Info("++++++++++观看激励视频");
        self->RaiseRewardVideoComplete();
      },
      nullptr);
  return true;
}

void AdsControl::RaiseRewardVideoComplete() {
  // Copied first: a listener may remove itself (or another) while it runs.
  std::vector<Listener> listeners;
  for (auto& [id, l] : onRewardVideoComplete_) listeners.push_back(l);
  const std::string from = videoFrom;
  for (auto& l : listeners)
    if (l) l(from);
}

}  // namespace pt
