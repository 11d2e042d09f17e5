// The phone-side simulator behind the bridge: adverts and their answers,
// the cloud archive file, analytics lines, blocked words, the settings file.
#include <fstream>

#include "tests/platform/PlatformFixture.h"

#include "engine/content/Json.h"
#include "platform/GameSetting.h"
#include "platform/Panels.h"
#include "platform/VexaToolDog.h"

namespace pt::test {
namespace {

// Drives the platform facade and the simulated phone behind it, one PlatformFixture per case. A
// call on sdk() or backend() goes out as a bridge request, the phone answers it, and callbacks
// that wait for an answer run during a later Frames call, so tests step frames before they check
// results. What crossed the bridge is read back through Requests and Platform, and files the phone
// writes are read from the fixture's own folder.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& p) {
  std::vector<nlohmann::json> out;
  std::ifstream in(p);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

// Counts how often each reward callback ran. The callbacks hold a reference to it, so it must
// outlive the frames in which they may run.
struct VideoRun {
  int success = 0, fail = 0;
};

// The returned copy is taken before an answer has arrived; tests watch the object they passed in,
// which the callbacks update.
VideoRun StartVideo(PlatformFixture& f, VideoRun& run) {
  f.sdk().ShowReward([&run] { ++run.success; }, [&run] { ++run.fail; });
  return run;
}

TEST(SimulatedVideo, ClosedEarlyRunsOnlyTheFailCallback) {
  PlatformFixture f(ChannelType::XiaoMi);
  VideoRun run;
  StartVideo(f, run);
  f.Frames(30);
  ASSERT_TRUE(f.phone().videoOnScreen());
  // The game's time stands still while the video plays and must run again once the answer is in.
  EXPECT_FLOAT_EQ(f.app->time().timeScale(), 0.0f);
  EXPECT_LT(f.phone().videoSecondsLeft(), f.phone().options().videoSeconds) << "the countdown runs on real time";
  f.phone().FinishVideo(false);
  // Finishing the video only starts the answer on its way; the frames let it reach the callback.
  f.Frames(2);
  EXPECT_EQ(run.fail, 1);
  EXPECT_EQ(run.success, 0);
  EXPECT_FLOAT_EQ(f.app->time().timeScale(), 1.0f);
  auto answers = f.Platform("answer");
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers.back()["type"], 7);
  EXPECT_EQ(answers.back()["msg"], "0");
}

TEST(SimulatedVideo, WatchedToTheEndOrCountedDownGrantsTheReward) {
  for (bool tap : {true, false}) {
    SCOPED_TRACE(tap ? "tap" : "countdown");
    SimulatorOptions sim;
    // Short enough to run out within the test: the countdown case steps 10 + 120 frames, which
    // covers two seconds at 60 frames a second. The tap case ends after 10.
    sim.videoSeconds = 2;
    PlatformFixture f(ChannelType::Oppo, sim);
    VideoRun run;
    StartVideo(f, run);
    f.Frames(10);
    if (tap) f.phone().FinishVideo(true);
    else f.Frames(2 * 60);
    f.Frames(2);
    EXPECT_EQ(run.success, 1);
    EXPECT_EQ(run.fail, 0);
    EXPECT_FALSE(f.phone().videoOnScreen());
    std::vector<int> statuses;
    // The msg of a type 14 answer is itself JSON text, so it is parsed a second time to reach
    // adStatus.
    for (auto& a : f.Platform("answer"))
      if (a["type"] == 14) statuses.push_back(nlohmann::json::parse(a["msg"].get<std::string>())["adStatus"]);
    // The whole sequence is compared, order included, and must be the same whether a tap or the
    // countdown ended the video.
    EXPECT_EQ(statuses, (std::vector<int>{503, 504, 509, 507}));
  }
}

TEST(SimulatedVideo, AutoAnswerAfterNFramesWithTheConfiguredCode) {
  struct Case {
    std::string code;
    int success, fail;
  };
  // Code "1" runs the success callback and "0" the fail callback. Code "7" runs neither, yet the
  // video must still close and time must still resume.
  for (const Case& c : {Case{"1", 1, 0}, Case{"0", 0, 1}, Case{"7", 0, 0}}) {
    SCOPED_TRACE(c.code);
    SimulatorOptions sim;
    sim.autoAnswerFrames = 4;
    sim.autoAnswerCode = c.code;
    PlatformFixture f(ChannelType::XiaoMi, sim);
    VideoRun run;
    StartVideo(f, run);
    // With autoAnswerFrames at 4 the video is still up after 4 frames and gone after 7, which pins
    // the delay without fixing the exact frame of the answer.
    f.Frames(4);
    EXPECT_TRUE(f.phone().videoOnScreen());
    f.Frames(3);
    EXPECT_FALSE(f.phone().videoOnScreen());
    EXPECT_EQ(run.success, c.success);
    EXPECT_EQ(run.fail, c.fail);
    EXPECT_FLOAT_EQ(f.app->time().timeScale(), 1.0f);
  }
}

TEST(SimulatedVideo, ARequestThePhoneCannotPlayStillEndsTheWait) {
  PlatformFixture f(ChannelType::XiaoMi);
  VideoRun first, second;
  StartVideo(f, first);
  StartVideo(f, second);  // the phone is busy with the first: refused
  f.Frames(2);
  EXPECT_EQ(second.fail, 1);
  // The refusal alone restores the time scale, although the first video has not been finished yet.
  EXPECT_FLOAT_EQ(f.app->time().timeScale(), 1.0f);
  f.phone().FinishVideo(true);
  f.Frames(2);
  EXPECT_EQ(first.success + first.fail, 0) << "the second caller replaced the first one's hooks";
  EXPECT_EQ(second.success, 0) << "and its own were spent";
}

TEST(SimulatedAccount, InitAnswerArrivesAfterTheFirstFrameAndLoginFollowsTheNetwork) {
  SimulatorOptions offline;
  offline.network = false;
  PlatformFixture f(ChannelType::XiaoMi, offline);
  int init = 0, loginFail = 0;
  // The hooks are set before any frame has run; the init answer would otherwise be delivered with
  // nobody counting it.
  f.backend().OnInitSDKSuccessful = [&] { ++init; };
  f.backend().OnLoginFail = [&] { ++loginFail; };
  EXPECT_EQ(init, 0);
  f.Frames(1);
  EXPECT_EQ(init, 1);
  f.sdk().Login();
  f.Frames(1);
  EXPECT_EQ(loginFail, 1);
  EXPECT_FALSE(f.services().bridgeState.isLogin);
}

TEST(SimulatedArchive, SurvivesARestartAndADamagedFileIsMovedAside) {
  TempDir keep;
  std::string stored;
  {
    PlatformFixture f(ChannelType::XiaoMi);
    f.sdk().SetGameArchive("main", R"({"coins":12})", [&](const std::string& s) { stored = s; });
    f.Frames(2);
    EXPECT_EQ(stored, R"({"coins":12})");
    // Each fixture has its own folder, so the restart is imitated by carrying the archive file
    // over through a folder that outlives both.
    std::filesystem::copy(f.dir.path() / PhoneSimulator::kArchiveFile, keep.path() / PhoneSimulator::kArchiveFile);
  }
  {
    PlatformFixture f(ChannelType::XiaoMi);
    // The file arrives after the fixture is built but before the first archive call, so this
    // relies on the simulator not having read its archive by then.
    std::filesystem::copy(keep.path() / PhoneSimulator::kArchiveFile, f.dir.path() / PhoneSimulator::kArchiveFile);
    // A value no archive holds tells a callback that never ran from one that delivered an empty
    // string.
    std::string got = "unset";
    f.sdk().GetGameArchive("main", [&](const std::string& s) { got = s; });
    f.Frames(2);
    EXPECT_EQ(got, R"({"coins":12})");
    f.sdk().ClearGameArchive("main", [&](const std::string& s) { got = s; });
    f.Frames(2);
    EXPECT_EQ(got, "");
    EXPECT_EQ(f.phone().Archive("main"), "");
    // A leftover temporary file would mean that a write was not completed.
    EXPECT_FALSE(std::filesystem::exists(f.dir.path() / (std::string(PhoneSimulator::kArchiveFile) + ".tmp")));
  }
  // Three depths of damage: text that is not JSON, an archives member that is not an object, and
  // an entry that is not a string. Each must read as empty, be logged and leave a .corrupt copy.
  for (const char* damaged : {"{not json", R"({"archives": 3})", R"({"archives": {"a": 1}})"}) {
    SCOPED_TRACE(damaged);
    PlatformFixture f(ChannelType::XiaoMi);
    f.dir.Write(PhoneSimulator::kArchiveFile, damaged);
    EXPECT_EQ(f.phone().Archive("a"), "");
    EXPECT_TRUE(f.LogContains(PhoneSimulator::kArchiveFile));
    EXPECT_TRUE(std::filesystem::exists(f.dir.path() / (std::string(PhoneSimulator::kArchiveFile) + ".corrupt")));
  }
}

TEST(SimulatedAnalytics, EveryEventIsOneJsonLine) {
  PlatformFixture f(ChannelType::XiaoMi);
  f.sdk().UmCustomeEvent("open_shop");
  f.sdk().UmCustomeEvents("level_end", "12 stars");
  f.backend().UmRegisterEvent("signup");
  // No frame has been stepped, so the lines must already be in the file when the calls return.
  auto lines = ReadLines(f.dir.path() / PhoneSimulator::kAnalyticsFile);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["kind"], "custom");
  EXPECT_EQ(lines[0]["event"], "open_shop");
  // An event sent without a value has no value field at all, rather than an empty one.
  EXPECT_FALSE(lines[0].contains("value"));
  EXPECT_EQ(lines[1]["event"], "level_end");
  EXPECT_EQ(lines[1]["value"], "12 stars");
  EXPECT_EQ(lines[2]["kind"], "register");
  EXPECT_EQ(lines[2]["event"], "signup");
}

TEST(SimulatedAnalytics, PassCountersCountTheirOwnGameOnly) {
  PlatformFixture f(ChannelType::XiaoMi);
  f.sdk();
  f.Frames(1);  // the facade starts: both counters at 0
  auto& prefs = f.app->GetService<PlayerPrefs>();
  // An event goes out at each third pass. Five dog passes give only dog_pass_3, and three man
  // passes give man_pass_3; a shared counter would have reached 8.
  for (int i = 0; i < 5; ++i) VexaToolDog::DogPass_Event(*f.app);
  for (int i = 0; i < 3; ++i) VexaToolDog::ManPass_Event(*f.app);
  EXPECT_EQ(prefs.GetInt(VexaToolDog::kDogPassCount), 5);
  EXPECT_EQ(prefs.GetInt(VexaToolDog::kManPassCount), 3);
  std::vector<std::string> events;
  for (auto& r : f.Requests(bridge::kCustomEvent)) events.push_back(r["payload"]);
  EXPECT_EQ(events, (std::vector<std::string>{"dog_pass_3", "man_pass_3"}));
  for (int i = 0; i < 6; ++i) VexaToolDog::ManPass_Event(*f.app);
  // Requests returns everything sent since the start, so the list is rebuilt from empty. Six more
  // man passes take that counter from 3 to 9, adding events at 6 and 9.
  events.clear();
  for (auto& r : f.Requests(bridge::kCustomEvent)) events.push_back(r["payload"]);
  EXPECT_EQ(events, (std::vector<std::string>{"dog_pass_3", "man_pass_3", "man_pass_6", "man_pass_9"}));
}

TEST(SimulatedBlockedWords, TheContentWordListDecides) {
  PlatformFixture f(ChannelType::XiaoMi);
  struct Case {
    std::string text;
    // The first flag tells whether the check itself worked, the second whether a blocked word was
    // found.
    bool req, contains;
  };
  for (const Case& c : {Case{"", true, false}, Case{"nice level", true, false}, Case{"you SHIT head", true, true},
                        Case{"我是傻逼", true, true}}) {
    SCOPED_TRACE(c.text);
    std::pair<bool, bool> got{false, false};
    // Without this flag a callback that never ran would show up only as a wrong pair.
    bool called = false;
    f.sdk().GetBlockedWords(c.text, [&](bool r, bool x) { got = {r, x}, called = true; });
    f.Frames(1);
    ASSERT_TRUE(called);
    EXPECT_EQ(got, std::make_pair(c.req, c.contains));
  }
  f.phone().options().network = false;
  // Starts as the opposite of the expected pair, so a callback that never runs cannot pass for a
  // failed request.
  std::pair<bool, bool> got{true, true};
  f.sdk().GetBlockedWords("x", [&](bool r, bool x) { got = {r, x}; });
  f.Frames(1);
  EXPECT_EQ(got, std::make_pair(false, false));
}

TEST(SimulatedPanels, AdvertsDispatchThePlaceholderEventsAndPanelsFollow) {
  PlatformFixture f(ChannelType::XiaoMi);
  f.sdk().ShowBanner("b");
  ASSERT_TRUE(f.services().phoneScreen);
  auto* banner = f.services().phoneScreen->GetComponentInChildren<UiCanvas_Banner>();
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->shown());
  f.sdk().ShowBigNative();
  auto* native = f.services().phoneScreen->GetComponentInChildren<UiCanvas_BigNative>();
  EXPECT_TRUE(native->shown());
  EXPECT_FALSE(banner->shown()) << "the banner is hidden while the big native advert shows";
  f.sdk().HidenBigNative();
  EXPECT_FALSE(native->shown());

  f.sdk().ShowFloatIcon(0.2f, 1.7f);
  auto* icon = f.services().phoneScreen->GetComponentInChildren<UiCanvas_Icon>();
  EXPECT_TRUE(icon->shown());
  EXPECT_FLOAT_EQ(icon->factors.x, 0.2f);
  // The requested 1.7 is limited to 1.0, while 0.2 is kept as it is.
  EXPECT_FLOAT_EQ(icon->factors.y, 1.0f);
  f.sdk().HidenFloatIcon();
  EXPECT_FALSE(icon->shown());

  int closed = 0;
  f.sdk().ShowInters([&] { ++closed; });
  auto* inters = f.services().phoneScreen->GetComponentInChildren<UiCanvas_Inters>();
  EXPECT_TRUE(inters->shown());
  // Closing through the panel, as a player would, must reach the game's callback by way of the
  // bridge, hence the frames that follow.
  inters->CloseAd();
  f.Frames(2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(inters->shown());

  VideoRun run;
  StartVideo(f, run);
  auto* video = f.services().phoneScreen->GetComponentInChildren<UiCanvas_RewardVideo>();
  EXPECT_TRUE(video->shown());
  video->WatchToEnd();
  f.Frames(2);
  EXPECT_EQ(run.success, 1);
  EXPECT_FALSE(video->shown());
}

TEST(Settings, FileChoosesTheChannelAndSimulatorAndNamesBadFields) {
  TempDir d;
  // Two of the simulator fields are bad, a negative videoSeconds and a network that is not a
  // boolean. Each is reported by its path and keeps its default, and the good fields around them
  // still apply.
  auto path = d.Write(PlatformSettings::kFileName, R"({"channel":"Vivo","simulator":{"videoReady":false,"autoAnswerFrames":3,
      "videoSeconds":-1,"network":"yes","autoAnswerCode":"0"}})");
  PlatformSettings s;
  std::vector<std::string> errors;
  ReadPlatformSettings(path, s, errors);
  EXPECT_EQ(s.channel, ChannelType::Vivo);
  EXPECT_TRUE(s.channelChosen);
  EXPECT_FALSE(s.simulator.videoReady);
  EXPECT_EQ(s.simulator.autoAnswerFrames, 3);
  EXPECT_EQ(s.simulator.autoAnswerCode, "0");
  EXPECT_TRUE(s.simulator.network) << "a bad field keeps its default";
  EXPECT_FLOAT_EQ(s.simulator.videoSeconds, 15);
  ASSERT_EQ(errors.size(), 2u);
  // Errors do not follow the order in the file: videoSeconds is written before network but
  // reported after it.
  EXPECT_EQ(errors[0], path + ": /simulator/network: expected true or false");
  EXPECT_NE(errors[1].find("/simulator/videoSeconds"), std::string::npos);

  // A top level that is not an object, an unknown channel and broken JSON each give exactly one
  // error naming the file, and the channel stays NoAd.
  for (const char* bad : {"[1]", "{\"channel\":\"Nokia\"}", "{oops"}) {
    SCOPED_TRACE(bad);
    PlatformSettings t;
    errors.clear();
    ReadPlatformSettings(d.Write("bad.json", bad), t, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad.json"), std::string::npos);
    EXPECT_EQ(t.channel, ChannelType::NoAd);
  }
  PlatformSettings none;
  errors.clear();
  // A missing file is normal and reports nothing, unlike a damaged one.
  ReadPlatformSettings((d.path() / "missing.json").string(), none, errors);
  EXPECT_TRUE(errors.empty());
}

TEST(Settings, CommandLineChannelOverridesTheFileAndUnknownNamesAreRefused) {
  PlatformFixture f(ChannelType::NoAd);
  std::string error;
  EXPECT_FALSE(SelectPlatformChannel(*f.app, "Nokia", error));
  EXPECT_NE(error.find("XiaoMi, Oppo"), std::string::npos);
  // The refused name above did not use up the one choice, so a valid name is still accepted here.
  EXPECT_TRUE(SelectPlatformChannel(*f.app, "HuaweiTest", error));
  EXPECT_TRUE(GameSetting::Instance(*f.app).IsHuaweiTest());
  EXPECT_EQ(f.sdk().RequestChannelValue(), static_cast<int>(ChannelType::HuaweiTest));
  EXPECT_FALSE(SelectPlatformChannel(*f.app, "XiaoMi", error)) << "the back end is chosen once";
}

}  // namespace
}  // namespace pt::test

namespace pt::test {
namespace {

TEST(SimulatedGameData, AnswersFromTheContentTable) {
  PlatformFixture f(ChannelType::XiaoMi);
  struct Case {
    std::string url, expected;
  };
  for (const Case& c : {Case{"notice", "欢迎来到拼图三合一！"}, Case{"config/ads", R"({"interstitialEverySeconds":30})"},
                        Case{"missing", ""}}) {
    SCOPED_TRACE(c.url);
    std::string got = "unset";
    f.sdk().QueryGameData(c.url, [&](const std::string& s) { got = s; });
    // The request is visible before any frame runs and carries the url unchanged; only the answer
    // needs the frame below.
    EXPECT_EQ(f.Requests(bridge::kQueryGameData).back()["payload"], c.url);
    f.Frames(1);
    // An unknown url still answers, with an empty string, which differs from the "unset" that
    // would remain if no callback came.
    EXPECT_EQ(got, c.expected);
  }
}

}  // namespace
}  // namespace pt::test
