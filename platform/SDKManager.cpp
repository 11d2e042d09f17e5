/*
 * Turns a game's advert, login, archive and analytics calls into calls on the one back end that
 * PlatformServices holds. An operation that takes callbacks stores its hook on the back end before
 * it makes the request, because the answer may arrive before the request returns. The hook stays
 * until a later operation of the same kind replaces it, so whatever the callbacks capture must
 * live that long. A started rewarded video also takes a GamePause request through AdvertPause, and
 * the hook set by ShowReward gives it back. Update drives the global interstitial and the Back
 * key.
 */
#include "platform/SDKManager.h"

#include <memory>
#include <optional>

#include "core/GamePause.h"
#include "engine/content/Json.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "platform/GameSetting.h"
#include "platform/IOSSDKManager.h"
#include "platform/Platform.h"
#include "platform/ToastMgr.h"
#include "platform/VexaToolDog.h"

namespace pt {

namespace {

// Ties a status code to a member of AdCallbacks through a pointer to member, so one loop can serve
// every show operation. The name is only used for the log line.
struct StatusRoute {
  int status;
  std::function<void()> AdCallbacks::*callback;
  const char* name;
};
// A status that has no row here is dropped by MakeStatusHook without a callback or a log line, so
// a new status needs a row as well as a member in AdCallbacks.
constexpr StatusRoute kRoutes[] = {
    {AdParams::AD_LOAD, &AdCallbacks::onLoad, "onLoad"},
    {AdParams::AD_LOAD_S, &AdCallbacks::onLoadSucess, "onLoadSucess"},
    {AdParams::AD_LOAD_F, &AdCallbacks::onLoadFailed, "onLoadFailed"},
    {AdParams::AD_SHOW, &AdCallbacks::onAdShow, "onAdShow"},
    {AdParams::AD_SHOW_S, &AdCallbacks::onAdShowSuccess, "onAdShowSuccess"},
    {AdParams::AD_SHOW_F, &AdCallbacks::onAdShowFailed, "onAdShowFailed"},
    {AdParams::AD_CLICK, &AdCallbacks::onAdClicked, "onAdClicked"},
    {AdParams::AD_CLOSE, &AdCallbacks::OnAdClosed, "OnAdClosed"},
    {AdParams::AD_REWARD, &AdCallbacks::OnAdReward, "OnAdReward"},
};

std::string StatusLogLine(const char* operation, const char* callback) {
  return fmt::format("======{}=========={}=======", operation, callback);
}

// A rewarded video holds game time still as one of the GamePause requests, so
// a dialog opened or closed while it plays neither starts nor keeps the game
// frozen wrongly; the video's answer gives its request back (a game paused
// under a dialog stays paused).
struct AdvertPause {
  // True from the freeze until the first answer, so that Let is called only for a request that was
  // really made.
  bool held = false;
};

// The address of the AdvertPause service identifies the request, so EndAdvertPause has to pass the
// same object to Let.
void FreezeForAdvert(App& app) {
  auto& pause = app.GetService<AdvertPause>();
  pause.held = true;
  app.GetService<GamePause>().Hold(&pause);
}

// Only the first answer after the video opened ends the pause; later answers on
// the same channel (an interstitial closing) leave the time scale alone.
void EndAdvertPause(App& app) {
  auto& pause = app.GetService<AdvertPause>();
  // Also the way out when nothing was frozen, as with a reward answered on the NoAd channel.
  if (!pause.held) return;
  pause.held = false;
  app.GetService<GamePause>().Let(&pause);
}

}  // namespace

// The hook keeps the operation pointer, not a copy of the text, so pass a string literal or
// something else that outlives the hook. The callbacks are moved into the hook and live as long as
// it does.
SDKInterface::StatusHook MakeStatusHook(App& app, int adType, const char* operation, AdCallbacks callbacks) {
  return [&app, adType, operation, callbacks = std::move(callbacks)](const AdParams& p) {
    if (p.adType != adType) return;
    for (auto& route : kRoutes)
      if (route.status == p.adStatus) {
        // An empty callback is skipped but the status is still logged, after the callback has run.
        if (auto& cb = callbacks.*route.callback) cb();
        app.log().Info("{}", StatusLogLine(operation, route.name));
        return;
      }
  };
}

// ---- creation -------------------------------------------------------------

SDKManager& SDKManager::Instance(App& app) {
  auto& services = app.GetService<PlatformServices>();
  if (services.facade) return *services.facade;
  GameObject* go = app.CreateGameObject("SDKManager");
  app.DontDestroyOnLoad(go);
  auto* facade = go->AddComponent<SDKManager>();
  // Registered here as well as in Awake, so the next call finds this facade whichever of the two
  // runs first.
  services.facade = Ref<SDKManager>(facade);
  return *facade;
}

SDKInterface& SDKManager::Interface(App& app) { return app.GetService<PlatformServices>().Backend(app); }

SDKInterface& SDKManager::Backend() const { return Interface(app()); }

bool SDKManager::NetworkReachable() const { return app().GetService<PlatformServices>().NetworkReachable(); }

void SDKManager::Awake() {
  auto& services = app().GetService<PlatformServices>();
  // One facade per run: a second one removes its own object.
  if (services.facade && services.facade.get() != this) {
    // The duplicate must leave without storing itself in services.facade: OnDestroy compares
    // against that reference, and a registered duplicate would quit the app when it is destroyed.
    app().Destroy(gameObject());
    return;
  }
  services.facade = Ref<SDKManager>(this);
}

void SDKManager::Start() {
  // Win counts therefore cover one run, counted from the start of the facade.
  VexaToolDog::ResetPassCounters(app());
  globalTimer = 0;
  CanShowGlobal = false;
}

// The registered facade is meant to last for the whole run, so destroying it ends the app.
void SDKManager::OnDestroy() {
  auto& services = app().GetService<PlatformServices>();
  if (services.facade.get() != this) return;  // a refused duplicate
  app().Quit();
}

void SDKManager::Update() {
  const float dt = app().time().deltaTime();
  tempTimer += dt;
  globalTimer += dt;
  // Arming restarts globalTimer, so the interval is counted from that moment: armed just after 30
  // s, first attempt just after 60 s, the next just after 90 s.
  if (tempTimer > kGlobalArmSeconds && !CanShowGlobal) {
    globalTimer = 0;
    CanShowGlobal = true;
  } else if (globalTimer > kGlobalIntervalSeconds && CanShowGlobal) {
    // The timer restarts even if the back end had no interstitial ready, so a missed attempt waits
    // a full interval instead of being repeated every frame.
    ShowInters();
    globalTimer = 0;
  }
  pageTimer += dt;
  // The hardware Back key exists only on the phone channels (the Android bridge).
  auto& setting = GameSetting::Instance(app());
  // Leaves Update early on these channels, so per-frame work that they need has to stand above
  // this line.
  if (setting.IsNoAd() || setting.IsIos()) return;
  if (auto* input = app().TryService<Input>(); input && input->GetKeyDown(KeyCode::Escape)) Exit();
}

void SDKManager::Toast(const char* text) {
  app().log().Info("{}", text);
  ToastMgr::Instance(app()).Show(text, nullptr);
}

// ---- rewarded video ---------------------------------------------------------

void SDKManager::ShowReward(Action success, Action fail, AdCallbacks callbacks) {
  // Both hooks are in place before StartReward because the back end may answer inside its
  // ShowReward. On the NoAd channel "1" comes back during that call: no pause is held, armed turns
  // false and success runs before StartReward returns.
  auto& backend = Backend();
  backend.OnVideoResult = MakeStatusHook(app(), AdParams::AD_TYPE_VIDEO, "ShowReward", std::move(callbacks));
  // One finished video pays once: a repeated answer finds the callbacks spent.
  auto armed = std::make_shared<bool>(true);
  App& a = app();
  backend.OnRewardVideo = [&a, armed, success = std::move(success), fail = std::move(fail)](const std::string& code) {
    // Done before the code is checked, so an unexpected code also gives time back while armed
    // stays true for a later "1" or "0". It also means the pause request is released before
    // success or fail runs.
    EndAdvertPause(a);
    // The flag is cleared before the callback, so an answer that arrives while success is running
    // cannot pay a second time. It is shared because the code after StartReward clears it too.
    if (!*armed || (code != "1" && code != "0")) return;
    *armed = false;
    if (code == "1") {
      if (success) success();
    } else if (fail) {
      fail();
    }
  };
  // Nothing may run for a video that never started, even if a stray answer comes.
  if (!StartReward()) *armed = false;
}

void SDKManager::ShowReward() { StartReward(); }

bool SDKManager::StartReward() {
  auto& backend = Backend();
  // The network is checked first, so a player who is offline is told to connect even if no video
  // is ready either. The comma shows the toast and then yields false.
  if (!NetworkReachable()) return Toast(kNoNetworkToast), false;
  if (!backend.getVideoFlag()) return Toast(kNoVideoToast), false;
  // Frozen before the back end runs, so an answer that arrives at once (and
  // restores time) is not undone afterwards. Without adverts nothing is shown
  // and time is left as it is.
  if (!GameSetting::Instance(app()).IsNoAd()) FreezeForAdvert(app());
  backend.ShowReward();
  return true;
}

// A hidden video takes no pause request, so this hook has none to give back. The armed flag works
// as in ShowReward: the first "1" or "0" spends both callbacks.
void SDKManager::ShowHidenVideo(Action success, Action fail) {
  auto armed = std::make_shared<bool>(true);
  Backend().OnRewardVideo = [armed, success = std::move(success), fail = std::move(fail)](const std::string& code) {
    if (!*armed || (code != "1" && code != "0")) return;
    *armed = false;
    if (code == "1") {
      if (success) success();
    } else if (fail) {
      fail();
    }
  };
  ShowHiddenVideo();
}

void SDKManager::ShowHiddenVideo() {
  auto& backend = Backend();
  // Unlike StartReward, a failed check here shows no toast.
  if (NetworkReachable() && backend.getHiddenVideoFlag()) backend.ShowHiddenVideo();
}

// ---- other adverts ----------------------------------------------------------

void SDKManager::ShowInters() {
  auto& backend = Backend();
  if (backend.getIntersFlag()) backend.ShowInters();
}

// Status reports and the closing code arrive through separate hooks, and closesuccess runs only
// for code "106". If the back end's flag is down nothing is shown, so a caller must not make its
// progress depend on closesuccess alone.
void SDKManager::ShowInters(Action closesuccess, AdCallbacks callbacks) {
  auto& backend = Backend();
  backend.OnIntersResult = MakeStatusHook(app(), AdParams::AD_TYPE_INTERSTITIAL, "ShowInters", std::move(callbacks));
  backend.OnIntersClose = [closesuccess = std::move(closesuccess)](const std::string& code) {
    if (code == "106" && closesuccess) closesuccess();
  };
  ShowInters();
}

void SDKManager::ShowBanner(const std::string& msg, Action onAdClicked, Action OnAdClosed) {
  auto& backend = Backend();
  App& a = app();
  // Only closing and clicking are of interest here; other banner statuses pass without a callback
  // or a log line.
  backend.OnBannerResult = [&a, onAdClicked = std::move(onAdClicked), OnAdClosed = std::move(OnAdClosed)](const AdParams& p) {
    if (p.adType != AdParams::AD_TYPE_BANNER) return;
    if (p.adStatus == AdParams::AD_CLOSE) {
      if (OnAdClosed) OnAdClosed();
      a.log().Info("{}", StatusLogLine("ShowBanner", "OnAdClosed"));
    } else if (p.adStatus == AdParams::AD_CLICK) {
      if (onAdClicked) onAdClicked();
      a.log().Info("{}", StatusLogLine("ShowBanner", "onAdClicked"));
    }
  };
  // The hook is already replaced at this point, but on this channel no banner is requested and
  // nothing on screen is hidden.
  if (GameSetting::Instance(app()).IsHuaweiTest()) return;
  // Banner and big native advert replace each other, so both are hidden before either is shown.
  HidenBanner();
  HidenBigNative();
  backend.ShowBanner(msg);
}

void SDKManager::HidenBanner() { Backend().HideBanner(); }
void SDKManager::HidenBigNative() { Backend().hideBigNative(); }
void SDKManager::HidenFloatIcon() { Backend().HideFloatIcon(); }

void SDKManager::ShowBigNative(AdCallbacks callbacks) {
  auto& backend = Backend();
  backend.OnNativeResult = MakeStatusHook(app(), AdParams::AD_TYPE_NATIVE, "ShowBigNative", std::move(callbacks));
  // Checked before anything is hidden, so a banner on screen stays when no big native advert is
  // ready to take its place.
  if (GameSetting::Instance(app()).IsHuaweiTest() || !backend.getBigNativeFlag()) return;
  HidenBigNative();
  HidenBanner();
  backend.showBigNative();
}

void SDKManager::ShowBigNativeInters() {
  auto& backend = Backend();
  if (backend.getNativeIntersFlag()) backend.showNativeInters();
}

void SDKManager::ShowFloatIcon(float x, float y, AdCallbacks callbacks) {
  auto& backend = Backend();
  backend.OnFloatIconResult = MakeStatusHook(app(), AdParams::AD_TYPE_FLOAT_ICON, "ShowFloatIcon", std::move(callbacks));
  backend.ShowFloatIcon(x, y);
}

void SDKManager::ShowSplash(AdCallbacks callbacks) {
  auto& backend = Backend();
  backend.OnSplashResult = MakeStatusHook(app(), AdParams::AD_TYPE_SPLASH, "ShowSplash", std::move(callbacks));
  backend.ShowSplash();
}

bool SDKManager::IsVideoFlag() { return Backend().getVideoFlag(); }
bool SDKManager::IsInterFlag() { return Backend().getIntersFlag(); }
bool SDKManager::IsBigNativeFlag() { return Backend().getBigNativeFlag(); }
bool SDKManager::IsNativeIntersFlag() { return Backend().getNativeIntersFlag(); }
bool SDKManager::GetHiddenVideoFlag() { return Backend().getHiddenVideoFlag(); }

// ---- account, archive, data -------------------------------------------------

void SDKManager::Login() {
  // The flag is only read here. Two calls made before it turns true both reach the back end.
  if (app().GetService<PlatformServices>().bridgeState.isLogin) {
    app().log().Info("玩家已经登录");
    return;
  }
  Backend().Login();
}

void SDKManager::LogOut() {
  if (app().GetService<PlatformServices>().bridgeState.isLogin) Backend().Logout();
}

void SDKManager::SwitchAccount() { Backend().switchAccount(); }

bool SDKManager::ArchiveIdUsable(const std::string& id) const {
  // The set request is id + "_" + data, so an id with "_" would be split in
  // the wrong place and the archive stored under another id.
  if (id.find('_') == std::string::npos) return true;
  app().log().Error("platform: archive id '{}' contains '_'; request not sent", id);
  return false;
}

// One hook serves set, get and clear. If a second request starts before the first is answered,
// both answers go to the second callback.
void SDKManager::SetArchiveHook(std::function<void(const std::string&)> callback) {
  App& a = app();
  Backend().OnGameArchiveResult = [&a, callback = std::move(callback)](const std::string& msg) {
    json answer;
    std::string error;
    // When the text parses but lacks the member, error is still empty and the log shows the raw
    // answer instead.
    if (!ParseJson(msg, answer, error, JsonLimits{16u << 20, 16}) || !answer.is_object() ||
        !answer.contains("gameArchive")) {
      // Not passed on: an empty archive would read as "nothing stored".
      a.log().Warn("platform: archive answer without member \"gameArchive\" dropped: {}", error.empty() ? msg : error);
      return;
    }
    const json& v = answer["gameArchive"];
    // A string is passed on without its quotes, null becomes an empty text, and other values are
    // written back as JSON: {"gameArchive":{"a":1}} gives {"a":1}.
    std::string text = v.is_string() ? v.get<std::string>() : (v.is_null() ? std::string() : v.dump());
    if (callback) callback(text);
  };
}

void SDKManager::SetGameArchive(const std::string& id, const std::string& data, std::function<void(const std::string&)> callback) {
  // Tested before the hook is replaced, so a refused id leaves the previous caller's hook in place
  // and this callback is not run.
  if (!ArchiveIdUsable(id)) return;
  SetArchiveHook(std::move(callback));
  Backend().setGameArchive(id, data);
}

void SDKManager::GetGameArchive(const std::string& id, std::function<void(const std::string&)> callback) {
  if (!ArchiveIdUsable(id)) return;
  SetArchiveHook(std::move(callback));
  Backend().getGameArchive(id);
}

void SDKManager::ClearGameArchive(const std::string& id, std::function<void(const std::string&)> callback) {
  if (!ArchiveIdUsable(id)) return;
  SetArchiveHook(std::move(callback));
  Backend().ClearGameArchive(id);
}

void SDKManager::QueryGameData(const std::string& url, std::function<void(const std::string&)> callback) {
  // The answer is handed over as received, without parsing; the caller has to cope with malformed
  // text.
  Backend().OnResourceResult = [callback = std::move(callback)](const std::string& msg) {
    if (callback) callback(msg);
  };
  Backend().queryGameData(url);
}

void SDKManager::GetBlockedWords(const std::string& str, std::function<void(bool, bool)> callback) {
  Backend().OnBlockedWordsResult = [callback = std::move(callback)](bool reqSuccess, bool isContain) {
    if (callback) callback(reqSuccess, isContain);
  };
  // An empty text is sent as the word "default", so the back end is not given an empty request.
  Backend().getBlockedWords(str.empty() ? "default" : str);
}

int SDKManager::RequestChannelValue() { return Backend().requestChannelValue(); }

// ---- analytics, cross-promotion, exit ---------------------------------------

void SDKManager::UmCustomeEvent(const std::string& eventName) { Backend().UmCustomEvent(eventName); }
void SDKManager::UmCustomeEvents(const std::string& eventName, const std::string& str) { Backend().UmCustomEvents(eventName, str); }
void SDKManager::OpenMoreGame() { Backend().OpenMoreGame(); }
// The three push calls share one back-end slot and differ only in the value type, 1 to 3.
void SDKManager::CentermutualPush() { Backend().CentermutualPush(1); }
void SDKManager::SelectmutualPush() { Backend().CentermutualPush(2); }
void SDKManager::HiddenMutualPush() { Backend().CentermutualPush(3); }
void SDKManager::Exit() { Backend().Exit(); }

// From here on the calls go to IOSSDKManager instead of Backend(), without a channel check in this
// class.
void SDKManager::CloudUpload(const std::string& key, const std::string& value) { IOSSDKManager::Instance(app()).CloudUpload(key, value); }
std::string SDKManager::Cloudload(const std::string& key) { return IOSSDKManager::Instance(app()).Cloudload(key); }
void SDKManager::Rate(const std::string& appId) { IOSSDKManager::Instance(app()).Rate(appId); }
void SDKManager::UmCustomEventIOS(const std::string& eventName, const std::string& json) {
  IOSSDKManager::Instance(app()).UmCustomEvent(eventName, json);
}
void SDKManager::GameCenter() { IOSSDKManager::Instance(app()).GameCenter(); }
void SDKManager::ShowAchievementUI() { IOSSDKManager::Instance(app()).ShowAchievementUI(); }
void SDKManager::SetAchievementProgress(const std::string& achievementId, float progress) {
  IOSSDKManager::Instance(app()).SetAchievementProgress(achievementId, progress);
}

}  // namespace pt
