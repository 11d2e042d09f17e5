#pragma once
// The platform module in an App: its settings, the back end chosen on first
// use, the phone-side simulator behind the Android bridge, and the install
// entry point.
#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Service.h"
#include "platform/AndroidBridge.h"
#include "platform/PlatformSettings.h"
#include "platform/SDKInterface.h"

namespace pt {

class App;
class PhoneSimulator;
class SDKManager;
class IOSSDKManager;
class IosVexaCallBack;
class AdsControl;
class ToastMgr;
class FirstIn;
class GameSetting;

class PlatformServices : public Service {
 public:
  explicit PlatformServices(PlatformSettings settings);
  ~PlatformServices() override;

  PlatformSettings settings;
  BridgeState bridgeState;

  // The back end, created on first use and kept for the whole run.
  SDKInterface& Backend(App& app);
  bool hasBackend() const { return backend_ != nullptr; }
  // The simulator behind the Android bridge; null on the NoAd and iOS channels
  // or before the back end exists.
  PhoneSimulator* phone() const { return phone_.get(); }
  // Whether the device has a network (carrier data or a local network).
  bool NetworkReachable() const { return settings.simulator.network; }

  Ref<SDKManager> facade;
  Ref<IOSSDKManager> ios;
  Ref<IosVexaCallBack> iosCallback;
  Ref<AdsControl> adsControl;
  Ref<FirstIn> firstIn;
  Ref<ToastMgr> toast;
  Ref<GameSetting> gameSetting;
  Ref<GameObject> phoneScreen;  // the placeholder panels of the simulator

  void OnUpdate(App& app) override;

 private:
  void DebugKeys(App& app);

  std::unique_ptr<SDKInterface> backend_;
  std::unique_ptr<PhoneSimulator> phone_;
};

// Adds PlatformServices (reading platform.json of the data folder) and
// registers the module's component types. Needs InstallContent first.
void InstallPlatform(App& app);

// --channel NAME: overrides the settings file. False with a reason for a name
// that is not a ChannelType, or once the back end exists.
bool SelectPlatformChannel(App& app, const std::string& name, std::string& error);

const PlatformSettings& PlatformSettingsOf(App& app);

}  // namespace pt
