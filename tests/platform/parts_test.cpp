// The smaller parts: channel predicates, the iOS back end and its callback
// receiver, the man game's ad control, the start-up hook, tabs and toggles.
#include "tests/platform/PlatformFixture.h"

#include "core/events/EventManager.h"
#include "engine/object/App.h"
#include "engine/ui/Controls.h"
#include "platform/AdsControl.h"
#include "platform/FirstIn.h"
#include "platform/GameSetting.h"
#include "platform/IOSSDKManager.h"
#include "platform/Panels.h"

namespace pt::test {
namespace {

// Checks the pieces around the facade one at a time, each on its own PlatformFixture: the channel
// setting, the iOS back end with a recording plug-in, the man game's ad control, the start-up
// component, tabs, toggles and simulator panels. Many of these are single instances reached
// through Instance, so several tests add a second one and run a frame to see what is removed.
// Others talk over the EventManager, whose listeners are raw pointers that must be taken off
// before they die. Answers come through f.Answer on phone channels and through the receiver on the
// "OSEvent" object on iOS.
TEST(GameSettingTest, EachPredicateMatchesExactlyItsChannel) {
  PlatformFixture f(ChannelType::NoAd);
  // No setting has been placed here, so this first access reports the error that is counted once
  // further down.
  auto& s = GameSetting::Instance(*f.app);
  using Pred = bool (GameSetting::*)() const;
  const std::vector<std::pair<ChannelType, Pred>> table{
      {ChannelType::XiaoMi, &GameSetting::IsXiaoMi},   {ChannelType::Oppo, &GameSetting::IsOppo},
      {ChannelType::Vivo, &GameSetting::IsVivo},       {ChannelType::TikTaok, &GameSetting::IsTiTaok},
      {ChannelType::_233, &GameSetting::Is_233},       {ChannelType::Ios, &GameSetting::IsIos},
      {ChannelType::Huawei, &GameSetting::IsHuawei},   {ChannelType::HuaweiTest, &GameSetting::IsHuaweiTest},
      {ChannelType::NoAd, &GameSetting::IsNoAd}};
  // Nine channels against nine predicates make 81 checks. A predicate that also accepted a related
  // channel, such as Huawei for HuaweiTest, would fail off the diagonal.
  for (auto& [channel, _] : table) {
    s.appChannelType = channel;
    // Turning a channel into its name and back must give the same channel. The result is
    // dereferenced unchecked, so a name that cannot be read back breaks the test at this line.
    EXPECT_EQ(static_cast<int>(channel), static_cast<int>(*ChannelFromName(ChannelName(channel))));
    for (auto& [other, pred] : table) EXPECT_EQ((s.*pred)(), other == channel) << ChannelName(channel) << " " << ChannelName(other);
  }
  EXPECT_EQ(f.LogCount("GameSetting is nothing"), 1);
  // A second one removes only its component.
  GameObject* extra = f.app->CreateGameObject("Other");
  extra->AddComponent<GameSetting>();
  f.Frames(1);
  // The surplus component goes but its object stays, since that object may carry other things. The
  // ad control and the facade differ: their duplicates take the whole object with them.
  EXPECT_FALSE(extra->destroyRequested());
  EXPECT_EQ(extra->GetComponent<GameSetting>(), nullptr);
}

// The game places the run's GameSetting before its first scene: the facade
// then finds it without an error, on the channel of the run. The first test
// above is the App that never places one, which still gets the error.
TEST(GameSettingTest, APlacedSettingIsFoundWithoutAnError) {
  for (ChannelType channel : {ChannelType::NoAd, ChannelType::XiaoMi, ChannelType::Ios}) {
    PlatformFixture f(channel);
    GameSetting& placed = PlaceGameSetting(*f.app);
    // Placing is repeatable: the second call hands back the first setting, and the count of one
    // below confirms that no spare was left behind.
    EXPECT_EQ(&PlaceGameSetting(*f.app), &placed) << "placed once";
    f.sdk();  // the facade asks for the channel every frame
    f.Frames(2);
    EXPECT_EQ(&GameSetting::Instance(*f.app), &placed);
    EXPECT_EQ(placed.appChannelType, channel) << ChannelName(channel);
    EXPECT_EQ(f.app->FindObjectsOfType<GameSetting>(true).size(), 1u);
    EXPECT_EQ(f.LogCount("GameSetting is nothing"), 0) << ChannelName(channel);
  }
}

// Stands in for the native iOS side. Call records an operation as "op", or "op(arg)" when there is
// an argument. Flag and Cloudload just answer and leave no trace in calls. Every flag except
// "VideoFlag" reads 0.
struct FakePlugin : IOSNativePlugin {
  std::vector<std::string> calls;
  int videoFlag = 1;
  void Call(const std::string& op, const std::string& arg) override { calls.push_back(arg.empty() ? op : op + "(" + arg + ")"); }
  int Flag(const std::string& name) override { return name == "VideoFlag" ? videoFlag : 0; }
  std::string Cloudload(const std::string& key) override { return "cloud:" + key; }
};

TEST(IosBackEnd, DoesNothingWithoutThePluginAndForwardsWithIt) {
  PlatformFixture f(ChannelType::Ios);
  auto& sdk = f.sdk();
  int success = 0;
  // With no plug-in the request ends quietly. The null failure callback must not be run either.
  sdk.ShowReward([&] { ++success; }, nullptr);  // no plug-in: no video flag
  f.Frames(1);
  EXPECT_EQ(success, 0);
  EXPECT_EQ(sdk.Cloudload("k"), "");
  EXPECT_TRUE(sdk.GetHiddenVideoFlag());
  EXPECT_TRUE(sdk.IsNativeIntersFlag());
  // Both objects exist once the facade has been used on this channel. The tests find the callback
  // receiver by the name "OSEvent", so renaming that object breaks them.
  EXPECT_NE(f.app->Find("IOSSDKManager"), nullptr);
  EXPECT_NE(f.app->Find("OSEvent"), nullptr);

  FakePlugin plugin;
  IOSSDKManager::Instance(*f.app).plugin = &plugin;
  sdk.ShowReward([&] { ++success; }, nullptr);
  sdk.CentermutualPush();
  sdk.SelectmutualPush();
  sdk.HiddenMutualPush();
  sdk.UmCustomeEvent("e");
  sdk.CloudUpload("k", "v");
  EXPECT_EQ(sdk.Cloudload("k"), "cloud:k");
  EXPECT_FALSE(sdk.IsBigNativeFlag());
  EXPECT_EQ(f.LogCount("判断是否有原生贴片"), 1);
  // The plug-in's operation names differ from the facade's: CentermutualPush arrives as
  // GameCenterPush, SelectmutualPush as GameOverPush and HiddenMutualPush as HidePush. The single
  // ShowReward also shows that the call made before the plug-in was set was not kept and sent
  // later.
  EXPECT_EQ(plugin.calls, (std::vector<std::string>{"ShowReward", "GameCenterPush", "GameOverPush", "HidePush",
                                                    "UmCustomEvent(e {})", "CloudUpload(k=v)"}));
  EXPECT_FLOAT_EQ(f.app->time().timeScale(), 0.0f);
  auto* receiver = f.app->Find("OSEvent")->GetComponent<IosVexaCallBack>();
  // "ok" counts as a watched video: it pays and gives back the time scale of 1 that held before
  // the freeze.
  receiver->ShowVideoCallBack("ok");
  EXPECT_EQ(success, 1);
  EXPECT_FLOAT_EQ(f.app->time().timeScale(), 1.0f);
  sdk.Exit();
  EXPECT_TRUE(f.app->quitRequested());
  EXPECT_EQ(f.LogCount("退出"), 1);
  // The plug-in is a local declared after the fixture, so it is destroyed first. Without this
  // reset the back end would hold a dangling pointer while the app is torn down.
  IOSSDKManager::Instance(*f.app).plugin = nullptr;
}

TEST(IosBackEnd, CallbackReceiverStoresTheLoginAndRefusesAnEarlyClosedVideo) {
  PlatformFixture f(ChannelType::Ios);
  // Called for its side effect: the "OSEvent" object and its receiver are there afterwards.
  IOSSDKManager::Instance(*f.app);
  auto* receiver = f.app->Find("OSEvent")->GetComponent<IosVexaCallBack>();
  int ok = 0, failed = 0;
  receiver->OnLoginSuccessful = [&] { ++ok; };
  receiver->OnLoginFailed = [&] { ++failed; };
  auto& prefs = f.app->GetService<PlayerPrefs>();
  // The login answer is a code in text form: "500" runs the failure hook, "200" runs the success
  // hook and stores 100 under "Logo".
  receiver->LogoInCallBack("500");
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(f.LogCount("回调登录失败"), 1);
  receiver->LogoInCallBack("200");
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(prefs.GetInt(PrefKey{"Logo"}), 100);
  receiver->LogoOutCallBack("");
  // The default of -1 tells a stored 0 from a missing key, so the logout must write the value and
  // not just delete it.
  EXPECT_EQ(prefs.GetInt(PrefKey{"Logo"}, -1), 0);
  EXPECT_TRUE(receiver->IsLogin());

  FakePlugin plugin;
  IOSSDKManager::Instance(*f.app).plugin = &plugin;
  int success = 0, fail = 0;
  f.sdk().ShowReward([&] { ++success; }, [&] { ++fail; });
  // "0" is the early close: the failure callback runs and nothing is paid.
  receiver->ShowVideoCallBack("0");
  EXPECT_EQ(success, 0) << "a video closed early is not paid";
  EXPECT_EQ(fail, 1);
  IOSSDKManager::Instance(*f.app).plugin = nullptr;
  receiver->GameCenterCallBack("0");
  receiver->GameCenterCallBack("1");
  EXPECT_EQ(f.LogCount("失败"), 1);
  EXPECT_EQ(f.LogCount("成功"), 1);
}

TEST(AdsControlTest, HintVideoBroadcastsItsOriginToEveryListener) {
  PlatformFixture f(ChannelType::NoAd);
  auto& ads = AdsControl::Instance(*f.app);
  std::vector<std::string> heard;
  // The returned number is the handle for removal. The second listener's handle is dropped because
  // that listener stays to the end.
  int a = ads.AddOnRewardVideoComplete([&](const std::string& from) { heard.push_back("a:" + from); });
  ads.AddOnRewardVideoComplete([&](const std::string& from) { heard.push_back("b:" + from); });
  // On the NoAd channel the reward comes inside the call, so both listeners have heard the origin
  // before it returns true.
  EXPECT_TRUE(ads.showRewardVideo("hint"));
  EXPECT_EQ(heard, (std::vector<std::string>{"a:hint", "b:hint"}));
  EXPECT_EQ(f.LogCount("++++++++++观看激励视频"), 1);
  ads.RemoveOnRewardVideoComplete(a);
  heard.clear();
  ads.showRewardVideo("coins");
  // Removing the first listener must leave the second in place, and the new origin "coins" shows
  // that the text belongs to the call and is not remembered from "hint".
  EXPECT_EQ(heard, std::vector<std::string>{"b:coins"});
  EXPECT_FALSE(ads.GetInterstitalAvailable());

  // A second instance removes itself.
  GameObject* dup = f.app->CreateGameObject("AdsControl2");
  dup->AddComponent<AdsControl>();
  f.Frames(1);
  // The duplicate's whole object is gone after one frame, and Instance still returns the first
  // control.
  EXPECT_EQ(f.app->Find("AdsControl2"), nullptr);
  EXPECT_EQ(&AdsControl::Instance(*f.app), &ads);
}

TEST(AdsControlTest, NoVideoMeansFalseAndNoCall) {
  SimulatorOptions sim;
  sim.videoReady = false;
  PlatformFixture f(ChannelType::XiaoMi, sim);
  // The false result is how the caller learns that no reward will follow. No request may go to the
  // phone in that case.
  EXPECT_FALSE(AdsControl::Instance(*f.app).showRewardVideo("hint"));
  EXPECT_TRUE(f.Requests(bridge::kShowReward).empty());
}

TEST(FirstInTest, InstallsTheStartUpCallbacksOnceAndMarksTheLoginShown) {
  PlatformFixture f(ChannelType::XiaoMi);
  f.app->CreateGameObject("FirstIn")->AddComponent<FirstIn>();
  f.app->CreateGameObject("FirstIn2")->AddComponent<FirstIn>();
  // Already true before a frame has run, so adding the component is enough to mark the login as
  // shown.
  EXPECT_TRUE(f.services().bridgeState.isShowLogin);
  f.Frames(1);  // the simulator's init answer
  EXPECT_EQ(f.app->Find("FirstIn2"), nullptr);
  // One line despite two FirstIn components: the duplicate must not install the start-up callbacks
  // a second time.
  EXPECT_EQ(f.LogCount("初始化成功，登录游戏"), 1);
  f.Answer(bridge::kLoginFail, "");
  f.Answer(bridge::kInitFail, "");
  EXPECT_EQ(f.LogCount("登录失败！"), 1);
  EXPECT_EQ(f.LogCount("SDK初始化失败！"), 1);
  // Sent after both failure answers, so it also shows that a failure does not remove the success
  // callback.
  f.Answer(bridge::kLoginSuccess, "");
  EXPECT_EQ(f.LogCount("登录成功,进入游戏..."), 1);
  EXPECT_TRUE(f.services().bridgeState.isLogin);
}

TEST(FacadeObject, OneInstanceKeptAcrossLoadsAndDestroyingItQuits) {
  PlatformFixture f(ChannelType::NoAd);
  auto& sdk = f.sdk();
  EXPECT_EQ(&SDKManager::Instance(*f.app), &sdk);
  EXPECT_TRUE(sdk.gameObject()->dontDestroyOnLoad());
  EXPECT_EQ(sdk.name(), "SDKManager");
  GameObject* dup = f.app->CreateGameObject("Dup");
  dup->AddComponent<SDKManager>();
  f.Frames(1);
  EXPECT_EQ(f.app->Find("Dup"), nullptr);
  // Destroying the real facade quits the app, so the removal of a duplicate has to be told apart
  // from it. Otherwise a scene holding a second SDKManager would end the game.
  EXPECT_FALSE(f.app->quitRequested()) << "a refused duplicate does not quit";
  f.app->Destroy(sdk.gameObject());
  f.Frames(1);
  EXPECT_TRUE(f.app->quitRequested());
}

TEST(PageTabs, ClickDispatchesItsIndexAndOnlyTheMatchingTabAndPageShow) {
  PlatformFixture f(ChannelType::NoAd);
  std::vector<BtnPage*> tabs;
  for (int i = 0; i < 3; ++i) {
    GameObject* go = f.app->CreateGameObject("Tab" + std::to_string(i));
    GameObject* marker = f.app->CreateGameObject("Selected", go->transform());
    go->AddComponent<ui::Button>();  // the tab's click comes from its button
    auto* tab = go->AddComponent<BtnPage>();
    tab->Index = i;
    // The marker is a child object of the tab, and its active state is what shows whether the tab
    // is selected.
    tab->ObjSelected = Ref<GameObject>(marker);
    tabs.push_back(tab);
  }
  std::vector<Page*> pages;
  for (int i = 0; i < 3; ++i) {
    GameObject* go = f.app->CreateGameObject("Page" + std::to_string(i));
    auto* page = go->AddComponent<Page>();
    page->Index = i;
    page->panel = Ref<GameObject>(f.app->CreateGameObject("Content", go->transform()));
    pages.push_back(page);
  }
  // The click reaches tabs and pages alike by the index it dispatches. With index 2, the third
  // marker and the third content are on and the other two of each are off.
  tabs[2]->OnClick();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(tabs[i]->ObjSelected->activeSelf(), i == 2) << i;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pages[i]->panel->activeSelf(), i == 2) << i;
  // The same path, now entered through the button, which proves that the tab is hooked to its
  // button's press.
  tabs[0]->GetComponent<ui::Button>()->Press();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(tabs[i]->ObjSelected->activeSelf(), i == 0) << i;
  // A page can be opened without a tab by sending the event directly. The index is given
  // explicitly as a 32-bit integer.
  f.app->GetService<EventManager>().DispatchClientEvent(ClientEventType::ShowPagePanel, {std::int32_t{1}});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pages[i]->panel->activeSelf(), i == 1) << i;
  f.app->DestroyImmediate(tabs[1]->gameObject());
  // Three tabs and three pages make six listeners. Destroying one tab must take its own off the
  // bus, leaving five; a listener left behind would be called after its object is gone.
  EXPECT_EQ(f.app->GetService<EventManager>().ListenerCount(ClientEventType::ShowPagePanel), 5u);
}

struct Heard : IClientEventListener {
  std::vector<ClientEventType> types;
  void OnClientEventHandler(ClientEventType t, const ClientEventParams&) override { types.push_back(t); }
};

TEST(VideoToggle, DispatchesSelectVideoOrSelectNoVideo) {
  PlatformFixture f(ChannelType::NoAd);
  auto& bus = f.app->GetService<EventManager>();
  Heard heard;
  // One listener is registered for both events, so the recorded list shows their order as well as
  // their number.
  bus.RegisterClientEventListener(ClientEventType::SelectVideo, &heard);
  bus.RegisterClientEventListener(ClientEventType::SelectNoVideo, &heard);
  GameObject* go = f.app->CreateGameObject("Toggle");
  auto* toggle = go->AddComponent<ui::Toggle>();
  go->AddComponent<ToogleHelper>();
  toggle->SetIsOn(true);
  toggle->SetIsOn(false);
  EXPECT_EQ(heard.types, (std::vector<ClientEventType>{ClientEventType::SelectVideo, ClientEventType::SelectNoVideo}));
  // The bus keeps the address of a local that dies before the fixture does, so both registrations
  // are taken back here.
  bus.UnRegisterClientEventListener(ClientEventType::SelectVideo, &heard);
  bus.UnRegisterClientEventListener(ClientEventType::SelectNoVideo, &heard);
}

TEST(SettingPanel, OpensOnItsEvent) {
  PlatformFixture f(ChannelType::XiaoMi);
  // Builds the panels that the next line looks up under the phone screen. The setting panel must
  // exist yet stay hidden until its event comes.
  EnsurePlaceholderPanels(*f.app);
  auto* setting = f.services().phoneScreen->GetComponentInChildren<UiCanvas_Setting>();
  ASSERT_NE(setting, nullptr);
  EXPECT_FALSE(setting->shown());
  f.app->GetService<EventManager>().DispatchClientEvent(ClientEventType::OpenSettingPanel);
  EXPECT_TRUE(setting->shown());
}

}  // namespace
}  // namespace pt::test

namespace pt::test {
namespace {

TEST(SimulatorPanels, StillShowAfterTheGlobalObjectsAreReleased) {
  PlatformFixture f(ChannelType::XiaoMi);
  f.sdk().ShowBanner("b");
  auto* banner = f.services().phoneScreen->GetComponentInChildren<UiCanvas_Banner>();
  ASSERT_TRUE(banner->shown());
  // Hides the banner first, so that the final check can be met only by the show that follows the
  // release.
  f.sdk().HidenBanner();
  f.app->GetService<GlobalObjectManager>().Release(*f.app);  // switching games forgets every bus listener
  f.sdk().ShowBanner("b");
  // The panel must appear without help from the bus, because the release has just dropped every
  // listener there.
  EXPECT_TRUE(banner->shown());
}

}  // namespace
}  // namespace pt::test
