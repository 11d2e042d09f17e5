/*
 * Turns back-end calls into calls on the one IOSSDKManager, converting its integer flags to bool
 * and filling in arguments it expects. Exit alone bypasses it and quits the app directly.
 */
#include "platform/SDKInterfaceIOS.h"

#include "engine/object/App.h"
#include "platform/IOSSDKManager.h"

namespace pt {

IOSSDKManager& SDKInterfaceIOS::Ios() { return IOSSDKManager::Instance(app_); }

void SDKInterfaceIOS::Login() { Ios().Login(); }
void SDKInterfaceIOS::Logout() { Ios().Logout(); }
void SDKInterfaceIOS::ShowBanner(const std::string&) { Ios().ShowBanner(); }
void SDKInterfaceIOS::HideBanner() { Ios().HideBanner(); }
void SDKInterfaceIOS::ShowInters() { Ios().ShowInters(); }
void SDKInterfaceIOS::ShowReward() { Ios().ShowReward(); }
void SDKInterfaceIOS::showBigNative() { Ios().ShowBigNative(); }
void SDKInterfaceIOS::hideBigNative() { Ios().HideBigNative(); }
// Only the value 1 counts as ready; any other integer reads as false.
bool SDKInterfaceIOS::getIntersFlag() { return Ios().GetIntersFlag() == 1; }
bool SDKInterfaceIOS::getVideoFlag() { return Ios().GetVideoFlag() == 1; }

bool SDKInterfaceIOS::getBigNativeFlag() {
  app_.log().Info("判断是否有原生贴片");
  return Ios().GetBigNativeFlag() == 1;
}

void SDKInterfaceIOS::Exit() {
  app_.log().Info("退出");
  app_.Quit();
}

// This call carries no parameters, so an empty JSON object is sent.
void SDKInterfaceIOS::UmCustomEvent(const std::string& eventName) { Ios().UmCustomEvent(eventName, "{}"); }

// The facade sends 1, 2 and 3 for these pushes; another value is ignored.
void SDKInterfaceIOS::CentermutualPush(int valueType) {
  switch (valueType) {
    case 1: Ios().GameCenterPush(); break;
    case 2: Ios().GameOverPush(); break;
    case 3: Ios().HidePush(); break;
    default: break;
  }
}

}  // namespace pt
