/*
 * Decides which advert back end a run uses and connects it to the app. InstallPlatform reads the
 * settings, adds PlatformServices and registers the components; SelectPlatformChannel may then
 * change the channel until the first call of Backend fixes it. On channels other than NoAd and
 * Ios, requests go to an in-process PhoneSimulator, whose answers return through
 * ReceiveBridgeAnswer and whose adverts become client events. OnUpdate drives that simulator every
 * frame.
 */
#include "platform/Platform.h"

#include <filesystem>

#include "core/events/EventManager.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Json.h"
#include "engine/content/Registry.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "platform/AdsControl.h"
#include "platform/FirstIn.h"
#include "platform/GameSetting.h"
#include "platform/IOSSDKManager.h"
#include "platform/Panels.h"
#include "platform/PhoneSimulator.h"
#include "platform/SDKInterfaceIOS.h"
#include "platform/SDKInterfaceNoAd.h"
#include "platform/SDKManager.h"
#include "platform/ToastMgr.h"

namespace pt {

PlatformServices::PlatformServices(PlatformSettings s) : settings(std::move(s)) {}
PlatformServices::~PlatformServices() = default;

// Built on first use and then kept, so a later change of GameSetting's channel has no effect on
// it.
SDKInterface& PlatformServices::Backend(App& app) {
  if (backend_) return *backend_;
  auto& setting = GameSetting::Instance(app);
  if (setting.IsNoAd()) {
    backend_ = std::make_unique<SDKInterfaceNoAd>(app);
  } else if (setting.IsIos()) {
    // A desktop run has no iOS plug-in; the back end is complete but inert.
    backend_ = std::make_unique<SDKInterfaceIOS>(app);
  } else {
    // The callbacks outlive this call, so they capture the App pointer by value and look the
    // services up when they run. The simulator must not answer from its constructor: backend_ is
    // still empty then, and Backend would start building again.
    App* a = &app;
    phone_ = std::make_unique<PhoneSimulator>(
        app, setting.appChannelType, settings.simulator,
        [a](const std::string& text) {
          auto& services = a->GetService<PlatformServices>();
          ReceiveBridgeAnswer(*a, services.Backend(*a), services.bridgeState, text);
        },
        [a](ClientEventType type, const ClientEventParams& params) {
          // The panels have to exist and listen before the event goes out, or nothing would draw
          // the advert.
          EnsurePlaceholderPanels(*a);
          a->GetService<EventManager>().DispatchClientEvent(type, params);
        });
    // Keeps to this order because the back end is handed the simulator by reference.
    backend_ = std::make_unique<SDKInterfaceAndroid>(app, *phone_);
  }
  app.log().Info("platform: channel {}, back end {}", ChannelName(setting.appChannelType),
                 setting.IsNoAd() ? "no adverts" : setting.IsIos() ? "iOS" : "Android bridge (phone simulator)");
  return *backend_;
}

void PlatformServices::OnUpdate(App& app) {
  // There is no simulator until Backend has run on a simulated channel. Unscaled time keeps the
  // video countdown going while game time is stopped.
  if (phone_) phone_->Tick(app.time().unscaledDeltaTime());
  if (app.headless()) DebugKeys(app);
}

// Headless runs can ask for adverts from an input script: F9 a rewarded video,
// F10 an interstitial, F11 a banner. The outcome is logged.
void PlatformServices::DebugKeys(App& app) {
  auto* input = app.TryService<Input>();
  if (!input) return;
  App* a = &app;
  if (input->GetKeyDown(KeyCode::F9)) {
    app.log().Info("platform debug: rewarded video requested");
    SDKManager::Instance(app).ShowReward([a] { a->log().Info("platform debug: reward granted"); },
                                         [a] { a->log().Info("platform debug: reward not granted"); });
  }
  if (input->GetKeyDown(KeyCode::F10)) {
    app.log().Info("platform debug: interstitial requested");
    SDKManager::Instance(app).ShowInters([a] { a->log().Info("platform debug: interstitial closed"); });
  }
  if (input->GetKeyDown(KeyCode::F11)) {
    app.log().Info("platform debug: banner requested");
    SDKManager::Instance(app).ShowBanner("debug");
  }
}

// Refers to the live settings, so a channel selected later shows through.
const PlatformSettings& PlatformSettingsOf(App& app) { return app.GetService<PlatformServices>().settings; }

bool SelectPlatformChannel(App& app, const std::string& name, std::string& error) {
  auto channel = ChannelFromName(name);
  // The comma operator fills `error` and then returns false: "Foo" gives "unknown channel 'Foo'
  // (one of XiaoMi, Oppo, ...)".
  if (!channel) return error = "unknown channel '" + name + "' (one of " + ChannelNameList() + ")", false;
  auto& services = app.GetService<PlatformServices>();
  // Refused once a back end exists, since it was made for the earlier channel and is not rebuilt.
  if (services.hasBackend()) return error = "the platform back end is already running", false;
  services.settings.channel = *channel;
  services.settings.channelChosen = true;
  // channelChosen covers settings that wake later, through GameSetting::Awake; those already in
  // place, inactive ones included, are changed here.
  for (auto* setting : app.FindObjectsOfType<GameSetting>(true)) setting->appChannelType = *channel;
  return true;
}

// Needs ComponentRegistry and ContentCheckers to be in the app already. Without a data folder the
// default settings apply; errors from the settings file are logged and start-up goes on.
void InstallPlatform(App& app) {
  PlatformSettings settings;
  if (!app.persistentDataPath().empty()) {
    std::vector<std::string> errors;
    auto path = (std::filesystem::path(app.persistentDataPath()) / PlatformSettings::kFileName).string();
    ReadPlatformSettings(path, settings, errors);
    for (auto& e : errors) app.log().Error("{}", e);
  }
  app.AddService<PlatformServices>(std::move(settings));

  auto& reg = app.GetService<ComponentRegistry>();
  reg.Register<GameSetting>("GameSetting").Field("appChannelType", &GameSetting::appChannelType);
  reg.Register<SDKManager>("SDKManager")
      .Field("pageTimer", &SDKManager::pageTimer)
      .Field("globalTimer", &SDKManager::globalTimer)
      .Field("tempTimer", &SDKManager::tempTimer)
      .Field("CanShowGlobal", &SDKManager::CanShowGlobal);
  reg.Register<AdsControl>("AdsControl");
  reg.Register<FirstIn>("FirstIn");
  reg.Register<IOSSDKManager>("IOSSDKManager");
  reg.Register<IosVexaCallBack>("IosVexaCallBack");
  RegisterToast(app);
  RegisterPanels(app);

  // The simulator's remote game data: one object, a text or JSON value per url.
  app.GetService<ContentCheckers>().Add(
      "Platform/", ".json", [](App&, const std::string& file, const std::string&, std::vector<ContentError>& errors) {
        json data;
        std::string error;
        // A file that can't be read reports only that error; one holding [1, 2] reads well but
        // fails the object check.
        if (!ReadJsonFile(file, data, error)) errors.push_back({file, "", error});
        else if (!data.is_object()) errors.push_back({file, "", "expected an object of url: value"});
      });
}

}  // namespace pt
