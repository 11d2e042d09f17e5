// The Android bridge's wire: every request with its payload, every answer
// type through the receiver, flag queries, and what happens to bad answers.
#include "tests/platform/PlatformFixture.h"

namespace pt::test {
namespace {

// A phone that only records.
struct RecordingPhone : PhoneActivity {
  // Type and payload of each message, in the order of arrival.
  std::vector<std::pair<int, std::string>> got;
  void ReceiveMessage(int type, const std::string& payload) override { got.emplace_back(type, payload); }
  // Only one name answers true, so a flag method that asks under a wrong name shows up as a wrong
  // result.
  bool CallBoolMethod(std::string_view name) override { return name == "getVideoFlag"; }
  int CallIntMethod(std::string_view) override { return 42; }
};

TEST(BridgeRequests, EveryOperationSendsItsTypeAndPayload) {
  struct Case {
    const char* what;
    std::function<void(SDKInterface&)> call;
    int type;
    std::string payload;
  };
  // Most operations send a bare type. Two of them join their arguments: an event with a value
  // becomes "level 7" under the same type 20 as the plain event, and an archive is sent as id,
  // underscore, text. The float icon positions 0.25 and 0.75 are exact in binary, so their JSON
  // text is short and stable.
  const std::vector<Case> cases{
      {"login", [](SDKInterface& b) { b.Login(); }, 1, ""},
      {"interstitial", [](SDKInterface& b) { b.ShowInters(); }, 3, ""},
      {"banner", [](SDKInterface& b) { b.ShowBanner("top"); }, 4, "top"},
      {"video", [](SDKInterface& b) { b.ShowReward(); }, 5, ""},
      {"exit", [](SDKInterface& b) { b.Exit(); }, 8, ""},
      {"splash", [](SDKInterface& b) { b.ShowSplash(); }, 11, ""},
      {"game data", [](SDKInterface& b) { b.queryGameData("cfg/levels"); }, 12, "cfg/levels"},
      {"forum", [](SDKInterface& b) { b.Openforum(); }, 13, ""},
      {"hide banner", [](SDKInterface& b) { b.HideBanner(); }, 14, ""},
      {"hide big native", [](SDKInterface& b) { b.hideBigNative(); }, 16, ""},
      {"check big native", [](SDKInterface& b) { b.checkBigNative(); }, 17, ""},
      {"more games", [](SDKInterface& b) { b.OpenMoreGame(); }, 18, ""},
      {"big native", [](SDKInterface& b) { b.showBigNative(); }, 19, ""},
      {"custom event", [](SDKInterface& b) { b.UmCustomEvent("level_start"); }, 20, "level_start"},
      {"custom event with value", [](SDKInterface& b) { b.UmCustomEvents("level", "7"); }, 20, "level 7"},
      {"switch account", [](SDKInterface& b) { b.switchAccount(); }, 22, ""},
      {"logout", [](SDKInterface& b) { b.Logout(); }, 23, ""},
      {"register event", [](SDKInterface& b) { b.UmRegisterEvent("signup"); }, 24, "signup"},
      {"set archive", [](SDKInterface& b) { b.setGameArchive("main", "{\"a\":1}"); }, 25, "main_{\"a\":1}"},
      {"get archive", [](SDKInterface& b) { b.getGameArchive("main"); }, 26, "main"},
      {"native interstitial", [](SDKInterface& b) { b.showNativeInters(); }, 27, ""},
      {"vibrate", [](SDKInterface& b) { b.setVibrator(80); }, 28, "80"},
      {"blocked words", [](SDKInterface& b) { b.getBlockedWords("abc"); }, 30, "abc"},
      {"clear archive", [](SDKInterface& b) { b.ClearGameArchive("main"); }, 31, "main"},
      {"hidden video", [](SDKInterface& b) { b.ShowHiddenVideo(); }, 32, ""},
      {"float icon", [](SDKInterface& b) { b.ShowFloatIcon(0.25f, 0.75f); }, 34, R"({"PosX":0.25,"PosY":0.75})"},
      {"hide float icon", [](SDKInterface& b) { b.HideFloatIcon(); }, 35, ""},
      {"push", [](SDKInterface& b) { b.CentermutualPush(2); }, 37, "2"},
  };
  PlatformFixture f(ChannelType::XiaoMi);
  RecordingPhone phone;
  // Built by hand around the recording phone, so the requests land there; the fixture supplies
  // only the App and its trace.
  SDKInterfaceAndroid bridge(*f.app, phone);
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both records are emptied for each case, so the counts below can demand exactly one message
    // and one trace line.
    phone.got.clear();
    f.ClearTrace();
    c.call(bridge);
    // Must be an ASSERT, because the next lines index the first element.
    ASSERT_EQ(phone.got.size(), 1u);
    EXPECT_EQ(phone.got[0].first, c.type);
    EXPECT_EQ(phone.got[0].second, c.payload);
    auto traced = f.Requests();
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0]["type"], c.type);
    EXPECT_EQ(traced[0]["payload"], c.payload);
  }
}

TEST(BridgeRequests, FlagsAreNamedQueriesAndTraced) {
  PlatformFixture f(ChannelType::XiaoMi);
  RecordingPhone phone;
  SDKInterfaceAndroid bridge(*f.app, phone);
  EXPECT_TRUE(bridge.getVideoFlag());
  EXPECT_FALSE(bridge.getIntersFlag());
  EXPECT_FALSE(bridge.getBigNativeFlag());
  EXPECT_FALSE(bridge.getNativeIntersFlag());
  EXPECT_FALSE(bridge.getHiddenVideoFlag());
  EXPECT_FALSE(bridge.isSupportExit());
  EXPECT_EQ(bridge.requestChannelValue(), 42);
  // Compares the whole list, so a missing, doubled or reordered query fails as well as a
  // misspelled one.
  std::vector<std::string> methods;
  for (auto& q : f.Platform("query")) methods.push_back(q["method"]);
  EXPECT_EQ(methods, (std::vector<std::string>{"getVideoFlag", "getIntersFlag", "getBigNativeFlag", "getNativeIntersFlag",
                                               "getHiddenVideoFlag", "isSupportExit", "requestChannelValue"}));
  // Queries go through the direct method calls and must not also be sent as messages.
  EXPECT_TRUE(phone.got.empty());
}

TEST(BridgeAnswers, EachTypeReachesItsHook) {
  PlatformFixture f(ChannelType::XiaoMi);
  auto& b = f.backend();
  std::vector<std::string> heard;
  // Makes a hook that records a fixed word. The word is copied into the hook, while the list is
  // shared by reference.
  auto note = [&](std::string s) { return [&heard, s] { heard.push_back(s); }; };
  b.OnInitSDKSuccessful = note("init ok");
  b.OnInitSDKFail = note("init fail");
  b.OnLoginSuccess = note("login");
  b.OnLoginFail = note("login fail");
  b.OnLoginOut = note("logout");
  b.OnSwitchAccount = note("switch");
  b.OnRewardVideo = [&](const std::string& m) { heard.push_back("reward " + m); };
  b.OnIntersClose = [&](const std::string& m) { heard.push_back("inters " + m); };
  b.OnResourceResult = [&](const std::string& m) { heard.push_back("resource " + m); };
  b.OnGameArchiveResult = [&](const std::string& m) { heard.push_back("archive " + m); };
  b.OnBlockedWordsResult = [&](bool r, bool c) { heard.push_back(std::string("words ") + (r ? "1" : "0") + (c ? "1" : "0")); };
  // Installs one hook for each ad type from 1 to 6. The loop variable is captured by value because
  // the hooks run long after the loop has ended.
  for (int t = 1; t <= 6; ++t)
    *b.StatusHookFor(t) = [&heard, t](const AdParams& p) {
      heard.push_back("status " + std::to_string(t) + " " + std::to_string(p.adStatus) + " " + p.platform + " " + p.adCode + " " + p.msg);
    };

  struct Case {
    int type;
    std::string msg;
    std::vector<std::string> expected;
  };
  // Answer 7 is shared by videos and interstitials, so both hooks hear it, the reward hook first.
  // Answer 14 is routed by the adType inside its JSON: 6 reaches the sixth status hook, while 9
  // has no hook and is ignored. An empty list means that no hook may run.
  const std::vector<Case> cases{
      {0, "", {"init ok"}},
      {1, "", {"init fail"}},
      {2, "", {"login"}},
      {3, "", {"login fail"}},
      {4, "", {}},
      {5, "", {}},
      {6, "", {}},
      {7, "1", {"reward 1", "inters 1"}},
      {8, "remote text", {"resource remote text"}},
      {9, "", {"logout"}},
      {10, "", {"switch"}},
      {11, "", {}},
      {12, R"({"gameArchive":"x"})", {R"(archive {"gameArchive":"x"})"}},
      {13, "true_false", {"words 10"}},
      {14, R"({"adCode":"c9","adSource":3,"adType":6,"adStatus":503,"error":"none"})", {"status 6 503 android c9 none"}},
      {14, R"({"adCode":"c9","adSource":3,"adType":9,"adStatus":503})", {}},
      {99, "", {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE("answer type " + std::to_string(c.type));
    // Hooks and bridge state carry over between the cases; only the two records are reset.
    heard.clear();
    f.ClearTrace();
    f.Answer(c.type, c.msg);
    EXPECT_EQ(heard, c.expected);
    // The trace line is expected even for answers that no hook hears, such as 99, with type and
    // text unchanged.
    auto answers = f.Platform("answer");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["type"], c.type);
    EXPECT_EQ(answers[0]["msg"], c.msg);
  }
  // All cases share one bridge state, so the order of the table matters: type 2 logs in and type
  // 9, further down, has to undo it.
  EXPECT_TRUE(f.services().bridgeState.isLogin == false) << "the logout answer came after the login";
}

TEST(BridgeAnswers, UnsetHooksAreSkippedAndMalformedAnswersDropped) {
  PlatformFixture f(ChannelType::XiaoMi);
  auto& b = f.backend();
  // Cleared explicitly so that answer 7 meets empty hooks. Calling an empty std::function would
  // throw, so getting through the loop below is itself the check.
  b.OnRewardVideo = nullptr;
  b.OnIntersClose = nullptr;
  // Answer 14 gets a small valid report, so that it passes the parser and reaches the lookup of a
  // status hook; the others get empty text.
  for (int t = 0; t <= 14; ++t) f.Answer(t, t == 14 ? R"({"adType":4,"adStatus":504})" : "");
  int rewards = 0;
  b.OnRewardVideo = [&](const std::string&) { ++rewards; };
  // In turn: empty text, cut-off JSON, an array, an object without a type, a type given as a
  // string and a fractional type. The last two hold 7 and "1", so a parser that converted them
  // would run the reward hook and raise the count.
  for (const char* bad : {"", "{", "[1,2]", R"({"msg":"1"})", R"({"type":"7","msg":"1"})", R"({"type":7.5,"msg":"1"})"}) {
    SCOPED_TRACE(bad);
    // Calls the receiver directly, because Answer can only build well-formed JSON with an integer
    // type.
    ReceiveBridgeAnswer(*f.app, b, f.services().bridgeState, bad);
  }
  EXPECT_EQ(rewards, 0);
  // Here the outer message is valid and the inner report is bad: first it is not JSON at all, then
  // its adType is a string instead of a number.
  f.Answer(bridge::kAdStatus, "not json");
  f.Answer(bridge::kAdStatus, R"({"adType":"4"})");
  EXPECT_TRUE(f.LogContains("dropped an ad status report"));
  EXPECT_TRUE(f.LogContains("without an integer \"type\""));
}

}  // namespace
}  // namespace pt::test
