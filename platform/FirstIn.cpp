/*
 * Keeps one FirstIn across scene loads and installs the bridge's login and initialisation
 * callbacks from Awake; a duplicate destroys its own object and returns before it touches the
 * callbacks or the login state.
 */
#include "platform/FirstIn.h"

#include "engine/object/App.h"
#include "platform/Platform.h"
#include "platform/SDKManager.h"

namespace pt {

void FirstIn::Awake() {
  auto& services = app().GetService<PlatformServices>();
  if (services.firstIn && services.firstIn.get() != this) {
    app().Destroy(gameObject());
    return;
  }
  services.firstIn = Ref<FirstIn>(this);
  app().DontDestroyOnLoad(gameObject());

  App& a = app();
  auto& bridge = SDKManager::Interface(a);
  // The callbacks capture the app, not this component, because OnDestroy leaves them installed on
  // the bridge.
  bridge.OnLoginSuccess = [&a] {
    a.log().Info("登录成功,进入游戏...");
    a.GetService<PlatformServices>().bridgeState.isLogin = true;
  };
  bridge.OnLoginFail = [&a] { a.log().Error("登录失败！"); };
  bridge.OnInitSDKSuccessful = [&a] { a.log().Info("初始化成功，登录游戏"); };
  bridge.OnInitSDKFail = [&a] { a.log().Error("SDK初始化失败！"); };

  auto& state = services.bridgeState;
  if (!state.isLogin && !state.isShowLogin) state.isShowLogin = true;
}

void FirstIn::OnDestroy() {
  auto& services = app().GetService<PlatformServices>();
  if (services.firstIn.get() == this) services.firstIn = Ref<FirstIn>();
}

}  // namespace pt
