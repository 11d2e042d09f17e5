#include "toilet/manager/LoadingManager.h"

#include <filesystem>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "toilet/manager/GameSwitch.h"
#include "toilet/manager/RemoteConfig.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/PrefKeys.h"

namespace pt::toilet {

void LoadingManager::Start() {
  App& a = app();
  a.time().SetTimeScale(1);
  a.log().SetEnabled(false);
  a.targetFrameRate = 60;
  PrepareCustomLevelFolder();
  if (loadingObj) loadingObj->SetActive(false);
  if (vfx) vfx->SetActive(true);
  UserConfig::Instance(a).Init();
  StartSequence(StartUp());
}

void LoadingManager::PrepareCustomLevelFolder() {
  auto& prefs = app().GetService<PlayerPrefs>();
  if (prefs.GetInt(prefs::IsCreateFolder, 0) != 0) return;
  IsCreateFolder = true;
  const std::string& data = app().persistentDataPath();
  if (!data.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(data + kCustomLevelFolder, ec);
    // Errors go out even with the log switched off; the flag is still stored
    // so the attempt is not repeated on every start, as on the phone.
    if (ec) app().log().Error("cannot create the folder '{}{}': {}", data, kCustomLevelFolder, ec.message());
  }
  prefs.SetInt(prefs::IsCreateFolder, 1);
}

void LoadingManager::PressedRetryBtn() {
  if (noticePanel) noticePanel->Hide();
  if (vfx) vfx->SetActive(true);
  StartSequence(StartUp());
}

Seq LoadingManager::StartUp() {
  co_await Wait(kStartAnimationSeconds);
  if (HasTurnOffInternet()) {
    if (vfx) vfx->SetActive(false);
    if (noticePanel) {
      noticePanel->content = kNoInternetText;
      noticePanel->Show();
    }
  } else {
    if (loadingObj) loadingObj->SetActive(true);
    if (vfx) vfx->SetActive(false);
    auto& prefs = app().GetService<PlayerPrefs>();
    if (prefs.GetInt(prefs::IsFirstOpen, 0) == 0) prefs.SetInt(prefs::IsFirstOpen, 1);
    StartSequence(LoadHub(kHubScene));
  }
  // The list must be read before the hub can show: its menus read it at once.
  RemoteConfig::Instance(app()).LoadLevelData();
}

Seq LoadingManager::LoadHub(int scene) {
  auto op = app().scenes().LoadSceneAsync(scene);
  op->allowSceneActivation = false;
  bool filling = false;
  while (!op->isDone()) {
    // The bar fills once the load only waits for activation; the hub shows when it is full.
    if (op->progress() == 0.9f && !filling) {
      filling = true;
      auto allow = [op] { op->allowSceneActivation = true; };
      auto& tweens = app().GetService<Tweens>();
      if (loadingImg)
        tweens.FillAmount(loadingImg.get(), 1.0f, kBarFillSeconds).SetEase(Ease::Linear).SetUpdate(true).OnComplete(allow);
      else
        tweens.DelayedCall(kBarFillSeconds, allow, true);
    }
    co_await NextFrame();
  }
}

void Splash::Start() { StartSequence(Run()); }

Seq Splash::Run() {
  co_await Wait(kDelay);
  app().scenes().LoadScene("Splash");
}

}  // namespace pt::toilet
