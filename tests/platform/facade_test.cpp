// The facade's rules: rewarded videos and game time, toasts, channel rules,
// the global interstitial timer, status reports, account and Back key.
#include "tests/platform/PlatformFixture.h"

#include "core/GamePause.h"
#include "platform/GameSetting.h"
#include "platform/ToastMgr.h"

namespace pt::test {
namespace {

// Drives the facade from f.sdk() against a simulated phone and judges it from both ends.
// f.Requests lists what the facade sent, f.Answer feeds a message back, f.Frames lets game time
// and the simulator run, and f.LogCount reads the log. Answers are matched to callers through
// hooks that a show call installs and that stay installed afterwards, so much of the checking
// concerns late, repeated or foreign answers. Loops over cases build a fresh fixture per case, so
// no hook, timer or request count carries over. Outcome counts the two reward callbacks.
struct Outcome {
  int success = 0, fail = 0;
};

// Both callbacks hold a reference to the Outcome, and the facade may keep them long after this
// call returns. The Outcome must therefore outlive the last answer that the test feeds in.
void AskReward(SDKManager& sdk, Outcome& o) {
  sdk.ShowReward([&o] { ++o.success; }, [&o] { ++o.fail; });
}

// The success callback has to run inside ShowReward itself: the test calls neither Frames nor
// Answer before it checks the counts.
TEST(RewardedVideo, NoAdGrantsBeforeShowRewardReturnsAndKeepsTimeRunning) {
  PlatformFixture f(ChannelType::NoAd);
  Outcome o;
  AskReward(f.sdk(), o);
  EXPECT_EQ(o.success, 1);
  EXPECT_EQ(o.fail, 0);
  EXPECT_FLOAT_EQ(f.app->time().timeScale(), 1.0f);
  EXPECT_TRUE(f.Requests().empty());  // no phone behind this back end
  // The two flags differ without a phone: the hidden video counts as available, the interstitial
  // does not.
  EXPECT_TRUE(f.sdk().GetHiddenVideoFlag());
  EXPECT_FALSE(f.sdk().IsInterFlag());
}

TEST(RewardedVideo, EachAnswerCodeRunsItsCallbackAndAlwaysRestoresTime) {
  struct Case {
    std::string code;
    int success, fail;
  };
  // Code "1" pays and "0" fails. The other three, "2", "106" and an empty one, run neither
  // callback, yet they must still end the freeze, or the game would stand still after an answer
  // nobody handles.
  for (const Case& c : {Case{"1", 1, 0}, Case{"0", 0, 1}, Case{"2", 0, 0}, Case{"106", 0, 0}, Case{"", 0, 0}}) {
    SCOPED_TRACE("code '" + c.code + "'");
    PlatformFixture f(ChannelType::XiaoMi);
    Outcome o;
    AskReward(f.sdk(), o);
    // Stops the case here when no video was requested, since the checks below would then judge an
    // answer to nothing.
    ASSERT_EQ(f.Requests(bridge::kShowReward).size(), 1u);
    EXPECT_FLOAT_EQ(f.app->time().timeScale(), 0.0f) << "game time is frozen while the video plays";
    f.Answer(bridge::kVideoOrIntersCode, c.code);
    EXPECT_EQ(o.success, c.success);
    EXPECT_EQ(o.fail, c.fail);
    EXPECT_FLOAT_EQ(f.app->time().timeScale(), 1.0f);
  }
}

// An advert gives back the time scale that was in force when it opened: the
// man game pauses under its dialogs (time scale 0), and neither the video's
// answer nor a later interstitial closing on the same answer channel may
// start that game's clock again.
TEST(RewardedVideo, TheAnswerRestoresTheTimeScaleOfTheOpeningAndLaterAnswersLeaveItAlone) {
  struct Case {
    const char* name;
    ChannelType channel;
    float before;        // time scale when the video opens
    float afterAnswer;   // after its answer "1"
    float pausedLater;   // set by a dialog afterwards
  };
  // Slow motion on a phone runs 0.5, then 0 while the video plays, then 0.5 after "1", then 0
  // under the dialog, and it must stay 0 through both later answers. A facade that simply set 1
  // after a video would fail the rows that start at 0, 0.5 or 0.25.
  for (const Case& c : {Case{"phone, running game", ChannelType::XiaoMi, 1.0f, 1.0f, 0.0f},
                        Case{"phone, paused under a dialog", ChannelType::XiaoMi, 0.0f, 0.0f, 0.0f},
                        Case{"phone, slow motion", ChannelType::Oppo, 0.5f, 0.5f, 0.0f},
                        Case{"no adverts, paused under a dialog", ChannelType::NoAd, 0.0f, 0.0f, 0.0f},
                        Case{"no adverts, slow motion", ChannelType::NoAd, 0.25f, 0.25f, 0.0f}}) {
    SCOPED_TRACE(c.name);
    PlatformFixture f(c.channel);
    // Must come before the request, because the scale in force at the opening is the one to be
    // given back.
    f.app->time().SetTimeScale(c.before);
    Outcome o;
    AskReward(f.sdk(), o);
    // The NoAd channel has already paid when ShowReward returns, so there is no frozen stretch to
    // observe and no answer to feed.
    if (c.channel != ChannelType::NoAd) {
      EXPECT_FLOAT_EQ(f.app->time().timeScale(), 0.0f);
      f.Answer(bridge::kVideoOrIntersCode, "1");
    }
    EXPECT_EQ(o.success, 1);
    EXPECT_FLOAT_EQ(f.app->time().timeScale(), c.afterAnswer);
    // A dialog pauses the game; an interstitial shown under it closes ("106")
    // and the video's hook, still installed, hears that answer too.
    f.app->time().SetTimeScale(c.pausedLater);
    f.Answer(bridge::kVideoOrIntersCode, "106");
    // A second "1" tries both faults at once: paying the reward again and restoring the old time
    // scale over the dialog's pause.
    f.Answer(bridge::kVideoOrIntersCode, "1");
    EXPECT_FLOAT_EQ(f.app->time().timeScale(), c.pausedLater);
    EXPECT_EQ(o.success, 1);
  }
}

// A rewarded video is one of the game's pause requests: a dialog that opens
// while it plays and stays open keeps the game frozen after the answer, and
// one that closes while it plays does not start the game under the video.
TEST(RewardedVideo, PausesOverlappingTheVideoCount) {
  struct Case {
    const char* name;
    bool dialogClosesDuringVideo;
    float afterAnswer, afterDialog;
  };
  // With the dialog left open the scale goes 0 during the video, 0 after the answer and 1 once the
  // dialog lets go. With the dialog closed first it is 0 until the answer, then 1.
  for (const Case& c : {Case{"dialog stays open", false, 0.0f, 1.0f}, Case{"dialog closes first", true, 1.0f, 1.0f}}) {
    SCOPED_TRACE(c.name);
    PlatformFixture f(ChannelType::XiaoMi);
    auto& pause = f.app->GetService<GamePause>();
    // Only the address matters: it identifies the holder, so Hold and Let have to be given the
    // same pointer. The value is never read.
    int dialog = 0;
    Outcome o;
    // The order against AskReward is the point of the case. The pause either exists before the
    // video and ends under it, or begins under it and outlasts it.
    if (c.dialogClosesDuringVideo) pause.Hold(&dialog);
    AskReward(f.sdk(), o);
    if (!c.dialogClosesDuringVideo) pause.Hold(&dialog);
    else pause.Let(&dialog);
    EXPECT_FLOAT_EQ(f.app->time().timeScale(), 0.0f) << "the video still plays";
    f.Answer(bridge::kVideoOrIntersCode, "1");
    EXPECT_FLOAT_EQ(f.app->time().timeScale(), c.afterAnswer);
    // In the second case the dialog has already let go, so this is a Let without a matching Hold.
    // It must leave the running game at 1.
    pause.Let(&dialog);
    EXPECT_FLOAT_EQ(f.app->time().timeScale(), c.afterDialog);
  }
}

TEST(RewardedVideo, ARepeatedAnswerPaysOnceAndALaterCallerReplacesTheFirst) {
  PlatformFixture f(ChannelType::Oppo);
  Outcome first, second;
  AskReward(f.sdk(), first);
  f.Answer(bridge::kVideoOrIntersCode, "1");
  f.Answer(bridge::kVideoOrIntersCode, "1");
  EXPECT_EQ(first.success, 1);

  // The first caller asks again and gets no answer before the second asks. The "0" that follows
  // belongs to the second caller alone, so first.fail stays 0 and second.fail becomes 1.
  AskReward(f.sdk(), first);
  AskReward(f.sdk(), second);  // replaces the hooks of the first caller
  f.Answer(bridge::kVideoOrIntersCode, "0");
  EXPECT_EQ(first.fail, 0);
  EXPECT_EQ(second.fail, 1);
}

TEST(RewardedVideo, WithoutNetworkOrVideoOnlyAToastAnswers) {
  struct Case {
    bool network, videoReady;
    const char* toast;
  };
  // The middle row lacks both network and video and expects the network toast, which fixes the
  // order of the checks: network first, then video.
  for (const Case& c : {Case{false, true, SDKManager::kNoNetworkToast}, Case{false, false, SDKManager::kNoNetworkToast},
                        Case{true, false, SDKManager::kNoVideoToast}}) {
    SCOPED_TRACE(c.toast);
    SimulatorOptions sim;
    sim.network = c.network;
    sim.videoReady = c.videoReady;
    PlatformFixture f(ChannelType::Vivo, sim);
    Outcome o;
    AskReward(f.sdk(), o);
    f.Frames(3);
    EXPECT_TRUE(f.Requests(bridge::kShowReward).empty());
    f.Answer(bridge::kVideoOrIntersCode, "1");  // a stray answer pays nothing
    // The sum covers both callbacks. A refused request does not even report failure, so a caller
    // cannot count on hearing back.
    EXPECT_EQ(o.success + o.fail, 0);
    EXPECT_FLOAT_EQ(f.app->time().timeScale(), 1.0f);
    auto& toast = ToastMgr::Instance(*f.app);
    EXPECT_TRUE(toast.showing());
    EXPECT_EQ(toast.toastText, c.toast);
    ASSERT_TRUE(toast.panel);
    EXPECT_TRUE(toast.panel->activeSelf());
    // It fades out on its own, on real time.
    f.Frames(static_cast<int>((ToastMgr::kHoldSeconds + ToastMgr::kFadeSeconds) * 60) + 2);
    // The wait turns hold plus fade seconds into frames at 60 a second. The cast drops any
    // fraction, and the two extra frames make up for that.
    EXPECT_FALSE(toast.showing());
    EXPECT_FALSE(toast.panel->activeSelf());
  }
}

TEST(RewardedVideo, HiddenVideoNeedsNetworkAndFlagAndSaysNothingOtherwise) {
  SimulatorOptions offline;
  offline.network = false;
  PlatformFixture f(ChannelType::XiaoMi, offline);
  Outcome o;
  // Unlike the ordinary rewarded video, a refusal here is silent: no request, no callback and no
  // toast.
  f.sdk().ShowHidenVideo([&o] { ++o.success; }, [&o] { ++o.fail; });
  f.Frames(2);
  EXPECT_TRUE(f.Requests(bridge::kShowHiddenVideo).empty());
  EXPECT_FALSE(f.services().toast) << "no toast for hidden videos";

  // The network setting lives in two places, the running phone's options and the simulator
  // settings of the services. Both are changed so that they agree.
  f.services().phone()->options().network = true;
  f.services().settings.simulator.network = true;
  f.sdk().ShowHidenVideo([&o] { ++o.success; }, [&o] { ++o.fail; });
  EXPECT_EQ(f.Requests(bridge::kShowHiddenVideo).size(), 1u);
  // Hidden videos are answered on the same channel and with the same codes as ordinary rewarded
  // ones.
  f.Answer(bridge::kVideoOrIntersCode, "1");
  EXPECT_EQ(o.success, 1);
}

TEST(Channels, HuaweiTestReplacesBannerAndBigNativeHooksButShowsNothing) {
  PlatformFixture f(ChannelType::HuaweiTest);
  int closed = 0, nativeClicked = 0;
  // The middle argument is the click hook, the last one the close hook. Here just the close hook
  // is given.
  f.sdk().ShowBanner("home", nullptr, [&closed] { ++closed; });
  AdCallbacks native;
  native.onAdClicked = [&nativeClicked] { ++nativeClicked; };
  f.sdk().ShowBigNative(native);
  for (int type : {bridge::kShowBanner, bridge::kHideBanner, bridge::kShowBigNative, bridge::kHideBigNative})
    EXPECT_TRUE(f.Requests(type).empty()) << "request " << type;

  // Type 2 with status 507 is a closed banner, and type 5 with 506 is a clicked big native advert.
  // Both hooks must run although neither advert was requested from the phone, which shows that the
  // hooks are replaced before the channel holds back the request.
  f.Answer(bridge::kAdStatus, R"({"adCode":"b","adSource":0,"adType":2,"adStatus":507,"error":""})");
  f.Answer(bridge::kAdStatus, R"({"adCode":"n","adSource":0,"adType":5,"adStatus":506,"error":""})");
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(nativeClicked, 1);
}

TEST(Channels, BannerAndBigNativeHideEachOtherFirst) {
  PlatformFixture f(ChannelType::XiaoMi);
  f.sdk().ShowBanner("menu");
  f.sdk().ShowBigNative();
  std::vector<int> types;
  for (auto& r : f.Requests()) types.push_back(r["type"]);
  // Each show sends two hides first, its own kind and then the other, and its own show request
  // last. The list is compared as a whole, so changing that order breaks the test even if the same
  // messages go out.
  EXPECT_EQ(types, (std::vector<int>{bridge::kHideBanner, bridge::kHideBigNative, bridge::kShowBanner,
                                     bridge::kHideBigNative, bridge::kHideBanner, bridge::kShowBigNative}));
  EXPECT_EQ(f.Requests(bridge::kShowBanner)[0]["payload"], "menu");
}

TEST(GlobalInterstitial, FirstAttemptAfterSixtySecondsThenEveryThirty) {
  SimulatorOptions sim;
  sim.autoAnswerFrames = 5;  // each interstitial closes itself
  PlatformFixture f(ChannelType::XiaoMi, sim);
  // Fetching the facade is all the test does to start the timer. No interstitial is asked for by
  // hand.
  f.sdk();
  // At 60 frames a second this is 125 seconds: long enough for the attempts at 60, 90 and 120, too
  // short for one at 150.
  f.Frames(60 * 125);
  auto shown = f.Requests(bridge::kShowInters);
  ASSERT_EQ(shown.size(), 3u);
  std::vector<double> expected{60, 90, 120};
  // The tolerance of 0.1 seconds leaves about six frames of slack around each expected moment.
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i]["time"].get<double>(), expected[i], 0.1) << i;
  EXPECT_TRUE(f.sdk().CanShowGlobal);
}

TEST(GlobalInterstitial, PageTimerGrowsWithGameTimeAndStopsDuringAVideo) {
  PlatformFixture f(ChannelType::XiaoMi);
  f.sdk();
  f.Frames(60);
  EXPECT_NEAR(f.sdk().pageTimer, 1.0f, 0.05f);
  f.sdk().pageTimer = 0;
  // Null callbacks are accepted. No answer is fed in afterwards, so game time stays frozen for the
  // next 60 frames.
  f.sdk().ShowReward(nullptr, nullptr);
  f.Frames(60);
  EXPECT_FLOAT_EQ(f.sdk().pageTimer, 0.0f);
  // tempTimer was not reset with pageTimer, so it still holds the first second. Had it run on
  // under the video it would be near 2.
  EXPECT_NEAR(f.sdk().tempTimer, 1.0f, 0.05f) << "the interstitial clock stops too";
}

TEST(StatusReports, EachShowOperationHearsOnlyItsAdTypeAndLogsTheCallback) {
  struct Op {
    const char* name;
    int adType;
    std::function<void(SDKManager&, const AdCallbacks&)> show;
  };
  // The names are not just labels. They are built into the log text checked below, so they must
  // match what the facade writes for the operation.
  const std::vector<Op> ops{
      {"ShowSplash", AdParams::AD_TYPE_SPLASH, [](SDKManager& s, const AdCallbacks& c) { s.ShowSplash(c); }},
      {"ShowInters", AdParams::AD_TYPE_INTERSTITIAL, [](SDKManager& s, const AdCallbacks& c) { s.ShowInters(nullptr, c); }},
      {"ShowFloatIcon", AdParams::AD_TYPE_FLOAT_ICON, [](SDKManager& s, const AdCallbacks& c) { s.ShowFloatIcon(0.5f, 0.5f, c); }},
      {"ShowReward", AdParams::AD_TYPE_VIDEO, [](SDKManager& s, const AdCallbacks& c) { s.ShowReward(nullptr, nullptr, c); }},
      {"ShowBigNative", AdParams::AD_TYPE_NATIVE, [](SDKManager& s, const AdCallbacks& c) { s.ShowBigNative(c); }},
  };
  // The names copy the callback members letter for letter, odd spellings included, because the
  // same text is looked up in the log. Statuses 508 and 510 are left out as they have no callback.
  const std::vector<std::pair<int, const char*>> statuses{
      {500, "onLoad"},       {501, "onLoadSucess"}, {502, "onLoadFailed"}, {503, "onAdShow"}, {504, "onAdShowSuccess"},
      {505, "onAdShowFailed"}, {506, "onAdClicked"}, {507, "OnAdClosed"},  {509, "OnAdReward"}};
  for (auto& op : ops) {
    SCOPED_TRACE(op.name);
    PlatformFixture f(ChannelType::XiaoMi);
    std::vector<std::string> heard;
    AdCallbacks cb;
    cb.onLoad = [&] { heard.push_back("onLoad"); };
    cb.onLoadSucess = [&] { heard.push_back("onLoadSucess"); };
    cb.onLoadFailed = [&] { heard.push_back("onLoadFailed"); };
    cb.onAdShow = [&] { heard.push_back("onAdShow"); };
    cb.onAdShowSuccess = [&] { heard.push_back("onAdShowSuccess"); };
    cb.onAdShowFailed = [&] { heard.push_back("onAdShowFailed"); };
    cb.onAdClicked = [&] { heard.push_back("onAdClicked"); };
    cb.OnAdClosed = [&] { heard.push_back("OnAdClosed"); };
    cb.OnAdReward = [&] { heard.push_back("OnAdReward"); };
    op.show(f.sdk(), cb);
    auto report = [&](int type, int status) {
      f.Answer(bridge::kAdStatus, nlohmann::json{{"adCode", "x"}, {"adSource", 1}, {"adType", type}, {"adStatus", status}, {"error", ""}}.dump());
    };
    // Picks a neighbouring type that is never the operation's own: 5 gives 6, and 6 wraps round to
    // 1. Status 504 is used because it would be heard if the type matched.
    report(op.adType == 6 ? 1 : op.adType + 1, 504);  // another type: ignored
    report(op.adType, AdParams::AD_HIDE);              // 508 and 510: ignored
    report(op.adType, AdParams::AD_SKIP);
    EXPECT_TRUE(heard.empty());
    for (auto& [status, callback] : statuses) {
      heard.clear();
      report(op.adType, status);
      // Comparing the whole list also catches a status that runs two callbacks, not just one that
      // runs the wrong one.
      EXPECT_EQ(heard, std::vector<std::string>{callback}) << status;
      // A count of exactly 1 also covers the foreign report above: had that 504 been logged,
      // onAdShowSuccess would stand at 2 here.
      EXPECT_EQ(f.LogCount(std::string("======") + op.name + "==========" + callback + "======="), 1) << status;
    }
  }
}

TEST(StatusReports, BannerHearsOnlyClickAndClose) {
  PlatformFixture f(ChannelType::XiaoMi);
  int clicked = 0, closed = 0;
  f.sdk().ShowBanner("m", [&] { ++clicked; }, [&] { ++closed; });
  // These reports carry just type and status, so the other members must be optional for the
  // reader. Of the seven statuses, 506 and 507 have a banner hook and the remaining five must pass
  // unheard.
  for (int status : {500, 501, 503, 504, 506, 507, 509})
    f.Answer(bridge::kAdStatus, nlohmann::json{{"adType", 2}, {"adStatus", status}}.dump());
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(f.LogCount("======ShowBanner==========OnAdClosed======="), 1);
  EXPECT_EQ(f.LogCount("======ShowBanner==========onAdClicked======="), 1);
}

TEST(Interstitial, CloseCallbackRunsOnlyForCode106AfterAFlaggedShow) {
  PlatformFixture f(ChannelType::XiaoMi);
  int closed = 0;
  f.sdk().ShowInters([&] { ++closed; });
  EXPECT_EQ(f.Requests(bridge::kShowInters).size(), 1u);
  // Videos and interstitials share this answer channel, so a video's "1" reaches the
  // interstitial's hook and must not count as a close.
  f.Answer(bridge::kVideoOrIntersCode, "1");
  EXPECT_EQ(closed, 0);
  f.Answer(bridge::kVideoOrIntersCode, "106");
  EXPECT_EQ(closed, 1);

  f.services().phone()->options().intersReady = false;
  f.sdk().ShowInters();
  // The total stays at 1 from the first show, so the second call sent nothing.
  EXPECT_EQ(f.Requests(bridge::kShowInters).size(), 1u) << "no interstitial without its flag";
}

TEST(Account, LoginOnceAndLogoutOnlyWhenLoggedIn) {
  PlatformFixture f(ChannelType::XiaoMi);
  f.sdk().LogOut();
  EXPECT_TRUE(f.Requests(bridge::kLogout).empty());
  f.sdk().Login();
  EXPECT_EQ(f.Requests(bridge::kLogin).size(), 1u);
  f.Frames(2);  // the simulator answers 2: logged in
  EXPECT_TRUE(f.services().bridgeState.isLogin);
  // While logged in, a further Login sends no request and leaves just one line in the log.
  f.sdk().Login();
  EXPECT_EQ(f.Requests(bridge::kLogin).size(), 1u);
  EXPECT_EQ(f.LogCount("玩家已经登录"), 1);
  f.sdk().LogOut();
  f.Frames(2);
  EXPECT_EQ(f.Requests(bridge::kLogout).size(), 1u);
  EXPECT_FALSE(f.services().bridgeState.isLogin) << "the logout answer ends the login";
  f.sdk().Login();
  // The second request proves that the logout answer really reopened the way for Login.
  EXPECT_EQ(f.Requests(bridge::kLogin).size(), 2u);
}

TEST(BackKey, ExitsOnPhoneChannelsOnly) {
  for (auto [channel, exits] : {std::pair{ChannelType::XiaoMi, true}, std::pair{ChannelType::NoAd, false}}) {
    SCOPED_TRACE(std::string(ChannelName(channel)));
    PlatformFixture f(channel);
    f.sdk();
    // Lets the facade run one frame before the key goes down, so the press does not fall into its
    // first frame.
    f.Frames(1);
    f.app->GetService<Input>().KeyDown(KeyCode::Escape);
    f.Frames(2);
    // The exit request to the phone and the quitting of the app go together: a phone channel gives
    // both, NoAd gives neither.
    EXPECT_EQ(f.Requests(bridge::kExit).size(), exits ? 1u : 0u);
    EXPECT_EQ(f.app->quitRequested(), exits);
  }
}

TEST(Archive, AnswersPassTheArchiveTextAndBadOnesAreDropped) {
  PlatformFixture f(ChannelType::XiaoMi);
  std::vector<std::string> got;
  f.sdk().GetGameArchive("slot1", [&](const std::string& s) { got.push_back(s); });
  EXPECT_EQ(f.Requests(bridge::kGetGameArchive)[0]["payload"], "slot1");
  // The archive is a JSON text stored as a string inside the JSON answer. The callback gets the
  // inner text with its escapes resolved, {"coins":5}, not a parsed object.
  f.Answer(bridge::kGameArchive, R"({"gameArchive":"{\"coins\":5}"})");
  f.Answer(bridge::kGameArchive, "not json");
  f.Answer(bridge::kGameArchive, R"({"other":1})");
  // One entry after three answers: neither the unreadable text nor the object without the member
  // reaches the callback.
  EXPECT_EQ(got, std::vector<std::string>{"{\"coins\":5}"});
  EXPECT_TRUE(f.LogContains("archive answer without member"));

  f.sdk().SetGameArchive("bad_id", "x", nullptr);
  EXPECT_TRUE(f.Requests(bridge::kSetGameArchive).empty()) << "an id with '_' would be split wrongly";
}

TEST(BlockedWords, EmptyTextIsSentAsDefaultAndAnswersAreParsedSafely) {
  PlatformFixture f(ChannelType::XiaoMi);
  std::vector<std::pair<bool, bool>> got;
  auto cb = [&](bool req, bool contains) { got.emplace_back(req, contains); };
  f.sdk().GetBlockedWords("", cb);
  EXPECT_EQ(f.Requests(bridge::kBlockedWords).back()["payload"], "default");
  f.sdk().GetBlockedWords("hello", cb);
  EXPECT_EQ(f.Requests(bridge::kBlockedWords).back()["payload"], "hello");
  f.Answer(bridge::kBlockedWordsResult, "true_false");
  f.Answer(bridge::kBlockedWordsResult, "True_True");
  f.Answer(bridge::kBlockedWordsResult, "yes");
  f.Answer(bridge::kBlockedWordsResult, "true_maybe");
  // Four answers give four calls, so a malformed one still reaches the caller, as false and false.
  // "true_maybe" loses its valid first half too, while "True_True" shows that capital letters do
  // not matter.
  EXPECT_EQ(got, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}, {false, false}, {false, false}}));
}

}  // namespace
}  // namespace pt::test
