// The dog game's HUD and result panels on the shipped content, played through
// the stand-in levels: the ink bar and the countdown, the win sequence and its
// score, the win menu's coins and Next by the chapter rule, the add-more-stars
// offer, the lose menu's skip, the chapter offers, and custom levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/Scenes.h"
#include "dog/Events.h"
#include "dog/manager/GameManager2.h"
#include "dog/manager/Scenes2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/AddMoreStarMenu2.h"
#include "dog/ui/IngameMenu2.h"
#include "dog/ui/Jumpoff2.h"
#include "dog/ui/LevelMenu2.h"
#include "dog/ui/LevelFlow2.h"
#include "dog/ui/MyLoseMenu.h"
#include "dog/ui/NoticePanel2.h"
#include "dog/ui/StandInLevel2.h"
#include "dog/ui/UIManager2.h"
#include "dog/ui/UnlockLevel2.h"
#include "dog/ui/WinMenu2.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "platform/AndroidBridge.h"
#include "platform/Platform.h"
#include "platform/SDKManager.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"

namespace pt::dog {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Results {
  test::TempDir dir;
  std::vector<json> trace;  // before the App: its end still writes to it
  std::unique_ptr<App> app;

  Results() {
    app = test::MakeGameApp(PT_CONTENT_DIR, (dir.path() / "data").string());
    InstallScenes(*app);
    app->trace().SetSink([this](const json& l) { trace.push_back(l); });
    // A channel with a phone behind it, so a test decides how a video ends.
    auto& s = app->GetService<PlatformServices>().settings;
    s.channel = ChannelType::XiaoMi;
    s.channelChosen = true;
    // No interstitial on the phone: one on screen would refuse every video.
    s.simulator.intersReady = false;
    app->scenes().LoadScene(kLoadingScene2);
    EXPECT_TRUE(app->RunUntil([&] { return app->scenes().activeScene().name == kGameplayScene; }, 240));
    app->RunFrames(2);
  }
  App& a() { return *app; }
  UserConfig2& user() { return UserConfig2::Instance(*app); }
  GameManager2& gm() { return GameManager2::Instance(*app); }
  UIManager2& ui() { return UIManager2::Instance(*app); }
  void RunSeconds(float s) { app->RunFrames(static_cast<int>(std::lround(s / kFrame))); }
  // Level n with the HUD over it, as Play or a level entry starts it.
  void Play(int n) {
    user().SetCurLevel(n);
    StartLevelWithHud(*app);
    app->RunFrames(2);
  }
  StandInLevel2* level() { return dynamic_cast<StandInLevel2*>(gm().currentLevel.get()); }
  IngameMenu2* hud() { return IngameMenu2::Find(*app); }
  template <class T> T* Panel() {
    auto found = app->FindObjectsOfType<T>(true);
    return found.empty() ? nullptr : found.front();
  }
  template <class T> bool Shown() {
    T* p = Panel<T>();
    return p && p->gameObject()->activeInHierarchy();
  }
  // A line of that many stars, the countdown, the dogs' laugh and the score.
  void Win(int stars) {
    ASSERT_NE(level(), nullptr);
    if (stars == 3) level()->DrawThreeStars();
    else if (stars == 2) level()->DrawTwoStars();
    else level()->DrawOneStar();
    RunSeconds(6.2f + 1.6f);
  }
  void Lose() {
    ASSERT_NE(level(), nullptr);
    level()->Lose();
    RunSeconds(1.2f);
  }
  // Lets the result sequence finish (stars, coins, the late buttons).
  void Settle() { RunSeconds(5.0f); }
  std::size_t VideoRequests() {
    std::size_t n = 0;
    for (auto& l : trace)
      n += l.value("kind", "") == "platform" && l.value("dir", "") == "request" && l.value("type", -1) == bridge::kShowReward;
    return n;
  }
  void AnswerVideo(const std::string& code) {
    auto& services = app->GetService<PlatformServices>();
    ReceiveBridgeAnswer(*app, SDKManager::Interface(*app), services.bridgeState,
                        json{{"type", bridge::kVideoOrIntersCode}, {"msg", code}}.dump());
    app->RunFrames(1);
  }
  int Sounds(const std::string& clip) {
    int n = 0;
    for (auto& l : trace) n += l.value("kind", "") == "sound" && l.value("clip", "") == clip;
    return n;
  }
  // Whether the notice popup shows `text` (the dog game runs with its log off).
  int Logged(const std::string& text) {
    auto* notice = Panel<NoticePanel2>();
    return notice && notice->gameObject()->activeInHierarchy() && notice->content == text ? 1 : 0;
  }
  void Press(GameObject* go) {
    ASSERT_NE(go, nullptr);
    auto* b = go->GetComponent<ui::Button>();
    ASSERT_NE(b, nullptr) << go->name();
    b->Press();
    app->RunFrames(1);
  }
  void Press(const Ref<GameObject>& go) { Press(go.get()); }
  // Stars 1..3 stored for levels [from, to].
  void Stars(int from, int to, int each) {
    for (int n = from; n <= to; ++n) user().SetScoreLevel(n, each);
  }
};

TEST(DogHud, StarMarkersStandAtTheRunningSumsOfTheTargets) {
  Results r;
  r.Play(9);
  IngameMenu2* hud = r.hud();
  ASSERT_NE(hud, nullptr);
  ASSERT_EQ(hud->barRT.size(), 3u);
  ASSERT_EQ(hud->starRT.size(), 3u);
  hud->lengthProgress = 600;
  // Thresholds at -300 + 600 * (0.5, 0.75, 1) = (0, 150, 300); each star in the
  // middle of its stretch, the last one between the second threshold and the end.
  hud->SetStarAnchor({0.5f, 0.25f, 0.25f});
  float bars[] = {0, 150, 300}, stars[] = {-150, 75, 225};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(hud->barRT[i]->anchoredPosition().x, bars[i], 1e-3) << i;
    EXPECT_NEAR(hud->starRT[i]->anchoredPosition().x, stars[i], 1e-3) << i;
  }
  EXPECT_FLOAT_EQ(hud->progressImg->fillAmount(), 1);
  hud->SetProgress(0.3f);
  EXPECT_NEAR(hud->progressImg->fillAmount(), 0.7f, 1e-5) << "the bar shows the ink left";
}

TEST(DogHud, TheCountdownDrainsOverSixSecondsThenTheDogsHaveWon) {
  Results r;
  r.Play(9);
  std::vector<bool> ends;
  auto& bus = r.a().GetService<GameEventBus>();
  GameObject* listener = r.a().CreateGameObject("listener");
  bus.StartListening(events::EndGame, listener, [&] { ends.push_back(bus.GetDataBool(events::EndGame)); });
  IngameMenu2* hud = r.hud();
  r.level()->DrawThreeStars();
  r.a().RunFrames(1);
  EXPECT_TRUE(hud->countdownRunning());
  EXPECT_EQ(hud->countDownTxt->text, "6");
  r.RunSeconds(3.05f);
  EXPECT_EQ(hud->countDownTxt->text, "3");
  EXPECT_NEAR(hud->fillCountDown->fillAmount(), 0.5f, 0.02f);
  EXPECT_TRUE(ends.empty());
  r.RunSeconds(3.1f);
  EXPECT_EQ(hud->countDownTxt->text, "0");
  EXPECT_EQ(ends, std::vector<bool>{true});
  EXPECT_TRUE(hud->winObj->activeSelf()) << "the win badge pops up";
  EXPECT_FALSE(hud->loseObj->activeSelf());
  EXPECT_FALSE(r.gm().canControlUI);
  // The level ended once: a sting now changes nothing.
  r.level()->Lose();
  EXPECT_EQ(ends, std::vector<bool>{true});

  // Once the badges are up, home and replay are not taken.
  GameObject* levelBefore = r.level()->gameObject();
  hud->PressedReplayBtn();
  hud->PressedSettingBtn();
  r.RunSeconds(1.6f);
  EXPECT_TRUE(r.Shown<WinMenu2>()) << "the win sequence went on";
  EXPECT_FALSE(r.Shown<MyLoseMenu>());
  EXPECT_EQ(r.level() ? r.level()->gameObject() : nullptr, levelBefore);
}

TEST(DogHud, ALossStopsTheCountdownAndOpensTheLoseMenu) {
  Results r;
  r.Play(9);
  r.level()->DrawTwoStars();
  r.RunSeconds(2);
  r.Lose();
  EXPECT_FALSE(r.hud()->countdownRunning());
  EXPECT_TRUE(r.Shown<MyLoseMenu>());
  EXPECT_FALSE(r.Shown<IngameMenu2>());
  EXPECT_EQ(r.Panel<MyLoseMenu>()->levelTxt->text, "第9关");
  EXPECT_EQ(r.Sounds("Lose"), 1);
  EXPECT_EQ(r.Sounds("Win"), 0) << "a loss does not cheer";
  r.RunSeconds(6);
  EXPECT_FALSE(r.Shown<WinMenu2>()) << "no win after the loss";
  EXPECT_EQ(r.user().CurLevel(), 9);
}

TEST(DogHud, LevelCaptionAndHintFollowTheKindOfLevel) {
  Results r;
  r.Play(9);
  EXPECT_EQ(r.hud()->levelTxt->text, "第9关");
  EXPECT_TRUE(r.hud()->hintBtn->activeSelf());
  r.user().SetCustomLevel(std::make_shared<CustomLevel>("我的地图"));
  r.hud()->Show();
  EXPECT_EQ(r.hud()->levelTxt->text, "我的地图");
  EXPECT_FALSE(r.hud()->hintBtn->activeSelf());
}

TEST(DogHud, HomeLeavesForTheLevelsPageOrTheMainMenuAndReplayBuildsTheLevelAnew) {
  {
    SCOPED_TRACE("numbered level 14: the level list of chapter 1");
    Results r;
    r.user().SetBestLevel(14);
    r.Play(14);
    r.hud()->PressedSettingBtn();
    r.RunSeconds(1.2f);
    EXPECT_FALSE(r.Shown<IngameMenu2>());
    EXPECT_EQ(r.gm().currentLevel.get(), nullptr) << "the level is recycled";
    auto* list = r.Panel<LevelMenu2>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->gameObject()->activeInHierarchy());
    EXPECT_EQ(list->curChapter, 1);
  }
  {
    SCOPED_TRACE("custom level: the main menu, and the custom level is left");
    Results r;
    r.Play(3);
    r.user().SetCustomLevel(std::make_shared<CustomLevel>("沙滩"));
    r.hud()->PressedSettingBtn();
    r.RunSeconds(1.2f);
    EXPECT_FALSE(r.user().CustomLevel());
    ASSERT_TRUE(r.ui().mainMenu);
    EXPECT_TRUE(r.ui().mainMenu->gameObject()->activeInHierarchy());
    EXPECT_FALSE(r.Shown<LevelMenu2>());
  }
  {
    SCOPED_TRACE("replay");
    Results r;
    r.Play(12);
    StandInLevel2* first = r.level();
    int plays = r.user().amountPlay;
    first->DrawTwoStars();
    r.RunSeconds(2);
    r.hud()->PressedReplayBtn();
    EXPECT_FALSE(r.hud()->countdownRunning()) << "stopped at once";
    r.RunSeconds(1.2f);
    ASSERT_NE(r.level(), nullptr);
    EXPECT_NE(r.level(), first);
    EXPECT_TRUE(r.level()->playButtons->activeSelf());
    EXPECT_EQ(r.user().amountPlay, plays + 1) << "a replay is a level start";
    EXPECT_EQ(r.user().CurLevel(), 12);
    EXPECT_TRUE(r.gm().canControlUI);
    r.RunSeconds(6);
    EXPECT_FALSE(r.Shown<WinMenu2>()) << "the old line's countdown is gone";
  }
}

TEST(DogHud, TheTrySkinOfferComesEveryFifthStartUnlessTheRatePopupIsDue) {
  struct Case {
    const char* name;
    int amountPlayBefore;  // the HUD's show counts one more
    int bestLevel;
    bool rated, allOwned, shown;
  };
  const Case cases[] = {
      {"fifth start", 4, 1, false, false, true},
      {"fourth start", 3, 1, false, false, false},
      {"every skin owned", 4, 1, false, true, false},
      {"thirtieth start, rate due", 29, 6, false, false, false},
      {"thirtieth start, already rated", 29, 6, true, false, true},
      {"thirtieth start, not six levels yet", 29, 5, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Results r;
    r.user().SetBestLevel(c.bestLevel);
    r.user().SetRate(c.rated);
    if (c.allOwned)
      for (int id : r.user().TrySkinChoices()) r.user().UnlockSkin(id);
    r.user().amountPlay = c.amountPlayBefore;
    int logsBefore = static_cast<int>(r.trace.size());
    r.ui().ShowIngameMenu();
    r.a().RunFrames(1);
    bool asked = false;
    for (std::size_t i = logsBefore; i < r.trace.size(); ++i)
      asked |= r.trace[i].dump().find("TrySkinMenu") != std::string::npos;
    // Without the offer's template the registry says it is missing; with it, the offer is up.
    asked |= r.ui().trySkinMenu && r.ui().trySkinMenu->gameObject()->activeInHierarchy();
    EXPECT_TRUE(r.Shown<IngameMenu2>());
    EXPECT_EQ(asked, c.shown);
  }
}

TEST(DogWin, TheInkPicksTheScoreAndOnlyTheBetterScoreIsStored) {
  struct Case {
    int stars;
    bool offer;  // fewer than three: the add-more-stars offer comes first
  };
  for (Case c : {Case{3, false}, Case{2, true}, Case{1, true}}) {
    SCOPED_TRACE(c.stars);
    Results r;
    r.Play(9);
    r.Win(c.stars);
    EXPECT_EQ(r.gm().scoreLevel, c.stars);
    EXPECT_EQ(r.user().GetScoreLevel(9), c.stars);
    EXPECT_EQ(r.user().TotalStar(), c.stars);
    EXPECT_EQ(r.user().CurLevel(), 10);
    EXPECT_TRUE(r.gm().isNewLevel);
    EXPECT_EQ(r.ui().addMoreStar, c.offer);
    EXPECT_EQ(r.Shown<AddMoreStarMenu2>(), c.offer);
    EXPECT_EQ(r.Shown<WinMenu2>(), !c.offer);
  }
  // A worse replay keeps the stored score and still moves on.
  Results r;
  r.user().SetBestLevel(9);
  r.Stars(9, 9, 3);
  r.user().SetCurLevel(9);
  r.Play(9);
  r.Win(1);
  EXPECT_EQ(r.user().GetScoreLevel(9), 3);
  EXPECT_EQ(r.user().CurLevel(), 10);
  EXPECT_FALSE(r.gm().isNewLevel);
}

TEST(DogWin, TheResultShowsTheStarsThenPaysFiveForAFirstWinAndOneForAReplay) {
  for (bool replay : {false, true}) {
    SCOPED_TRACE(replay ? "replay" : "first win");
    Results r;
    if (replay) {
      r.user().SetBestLevel(9);
      r.Stars(9, 9, 2);
    }
    int coins = r.user().Coin();
    r.Play(9);
    r.Win(3);
    WinMenu2* win = r.Panel<WinMenu2>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->levelTxt->text, "第9关");
    EXPECT_FALSE(win->nextBtn->activeSelf()) << "the next button comes last";
    EXPECT_FALSE(r.Shown<IngameMenu2>());
    r.Settle();
    for (auto& s : win->stars) EXPECT_TRUE(s->activeSelf());
    EXPECT_TRUE(win->confettiVFX->activeSelf());
    int pay = replay ? 1 : 5;
    EXPECT_EQ(win->coinBonus, pay);
    EXPECT_EQ(win->coinTxt->text, "+" + std::to_string(pay));
    EXPECT_EQ(r.user().Coin(), coins + pay);
    EXPECT_TRUE(win->nextBtn->activeSelf());
    EXPECT_TRUE(win->backBtn->activeSelf());
    EXPECT_FALSE(win->retryBtn->activeSelf());
    EXPECT_EQ(win->totalStarTxt->text, std::to_string(r.user().TotalStar()) + "/150");

    // The video pays five times the win's coins, once.
    r.Press(win->adsBtn);
    EXPECT_EQ(r.VideoRequests(), 1u);
    r.AnswerVideo("1");
    r.RunSeconds(1.0f);  // the coins fly to the counter
    EXPECT_EQ(r.user().Coin(), coins + pay + 5 * pay);
    EXPECT_FALSE(win->adsBtn->activeSelf());
  }
}

TEST(DogWin, TwoStarsAndTheVideoRaiseTheLevelToThree) {
  for (const char* answer : {"1", "0"}) {
    SCOPED_TRACE(answer);
    Results r;
    r.Play(9);
    r.Win(2);
    auto* offer = r.Panel<AddMoreStarMenu2>();
    ASSERT_TRUE(r.Shown<AddMoreStarMenu2>());
    EXPECT_EQ(offer->stars[0]->color.a, 1.0f);
    EXPECT_EQ(offer->stars[1]->color.a, 1.0f);
    // The missing star blinks: it keeps changing and never stays opaque.
    float a0 = offer->stars[2]->color.a;
    r.RunSeconds(0.2f);
    float a1 = offer->stars[2]->color.a;
    EXPECT_NE(a0, a1);
    EXPECT_LT(std::min(a0, a1), 1.0f);
    EXPECT_EQ(offer->totalStarTxt->text, "2/150");
    r.RunSeconds(1.5f);
    r.Press(offer->takeItBtn->gameObject());
    r.AnswerVideo(answer);
    bool granted = answer[0] == '1';
    EXPECT_EQ(offer->getReward, granted);
    EXPECT_EQ(r.Shown<AddMoreStarMenu2>(), !granted);
    if (!granted) {
      // Leaving through no-thanks goes on to the win menu with the stars of the line.
      r.Press(offer->skipBtn->gameObject());
    }
    EXPECT_FALSE(r.Shown<AddMoreStarMenu2>());
    EXPECT_TRUE(r.Shown<WinMenu2>());
    EXPECT_EQ(r.user().GetScoreLevel(9), granted ? 3 : 2);
    EXPECT_EQ(r.user().TotalStar(), granted ? 3 : 2);
    EXPECT_EQ(r.gm().scoreLevel, granted ? 3 : 2);
  }
}

TEST(DogWin, NextGoesOnByTheChapterRule) {
  struct Case {
    const char* name;
    int level;       // won with three stars
    int shortOf;     // stars missing from the levels before it (from 3 each, in the same chapter)
    bool notice;     // "more levels coming"
    bool offer;      // the chapter list with the unlock offer
    int curLevel;    // afterwards
  };
  const Case cases[] = {
      {"level 50 won: the notice", 50, 0, true, false, 51},
      {"level 10 won, 26 stars in 1-10: chapter 1 is offered", 10, 4, false, true, 11},
      {"level 10 won, 27 stars in 1-10: level 11", 10, 3, false, false, 11},
      {"level 9 won: level 10", 9, 4, false, false, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Results r;
    r.user().SetBestLevel(c.level);
    int first = FirstLevelOf(ChapterOf(c.level));
    r.Stars(first, c.level - 1, 3);
    for (int k = 0; k < c.shortOf; ++k) r.user().SetScoreLevel(first + k / 3, 3 - (k % 3) - 1);
    r.Play(c.level);
    r.Win(3);
    r.Settle();
    WinMenu2* win = r.Panel<WinMenu2>();
    ASSERT_TRUE(r.Shown<WinMenu2>());
    r.Press(win->nextBtn);
    r.RunSeconds(1.5f);
    EXPECT_EQ(r.Logged(kMoreLevelsNotice), c.notice ? 1 : 0);
    EXPECT_EQ(r.Shown<WinMenu2>(), c.notice) << "the menu stays only for the notice";
    EXPECT_EQ(r.Shown<UnlockLevel2>(), c.offer);
    EXPECT_EQ(r.gm().playingToGetEnoughStar, c.offer);
    EXPECT_EQ(r.user().CurLevel(), c.curLevel);
    bool loaded = !c.notice && !c.offer;
    EXPECT_EQ(r.Shown<IngameMenu2>(), loaded);
    if (loaded) {
      ASSERT_NE(r.level(), nullptr);
      EXPECT_FALSE(r.level()->isEnd) << "a fresh level";
    }
    if (!c.offer) continue;
    EXPECT_EQ(r.gm().currentLevel.get(), nullptr) << "the level won is recycled";
    auto* offer = r.Panel<UnlockLevel2>();
    EXPECT_EQ(offer->id, 1);
    EXPECT_FALSE(r.user().IsChapterOpen(1));
    r.RunSeconds(3);
    r.Press(offer->takeItBtn->gameObject());
    r.AnswerVideo("1");
    EXPECT_TRUE(r.user().IsChapterOpen(1));
    EXPECT_GE(r.user().BestLevel(), 11);
    EXPECT_FALSE(r.Shown<UnlockLevel2>());
  }
}

TEST(DogLose, SkipGoesOnAfterTheVideoAndNotPastTheLastLevel) {
  struct Case {
    const char* name;
    int level;
    const char* answer;  // how the video ends; none when no video is asked for
    int curLevel;
  };
  const Case cases[] = {
      {"level 50: the notice, no video", 50, nullptr, 50},
      {"level 9, video watched", 9, "1", 10},
      {"level 9, video closed early", 9, "0", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Results r;
    r.user().SetBestLevel(c.level);
    r.Play(c.level);
    r.Lose();
    auto* lose = r.Panel<MyLoseMenu>();
    ASSERT_TRUE(r.Shown<MyLoseMenu>());
    EXPECT_TRUE(lose->skipBtn->activeSelf());
    r.Press(lose->skipBtn);
    EXPECT_EQ(r.VideoRequests(), c.answer ? 1u : 0u);
    if (c.answer) r.AnswerVideo(c.answer);
    r.RunSeconds(1.5f);
    EXPECT_EQ(r.Logged(kMoreLevelsNotice), c.answer ? 0 : 1);
    EXPECT_EQ(r.user().CurLevel(), c.curLevel);
    bool skipped = c.curLevel != c.level;
    EXPECT_EQ(r.Shown<MyLoseMenu>(), !skipped);
    if (skipped) {
      EXPECT_TRUE(r.Shown<IngameMenu2>());
      ASSERT_NE(r.level(), nullptr);
      EXPECT_FALSE(r.level()->isEnd) << "a fresh level";
    }
  }
}

TEST(DogLose, RetryBuildsTheSameLevelWithTheHud) {
  Results r;
  r.Play(9);
  StandInLevel2* lost = r.level();
  r.Lose();
  r.Press(r.Panel<MyLoseMenu>()->retryBtn);
  r.a().RunFrames(2);
  ASSERT_NE(r.level(), nullptr);
  EXPECT_NE(r.level(), lost);
  EXPECT_FALSE(r.level()->isEnd);
  EXPECT_EQ(r.user().CurLevel(), 9);
  EXPECT_TRUE(r.Shown<IngameMenu2>());
  EXPECT_FALSE(r.Shown<MyLoseMenu>());
  EXPECT_TRUE(r.gm().canControlUI);
}

TEST(DogCustomLevel, AWinHasNoNextNoCaptionAndRetryKeepsTheNumberedLevel) {
  Results r;
  r.user().SetCurLevel(12);
  r.user().SetCustomLevel(std::make_shared<CustomLevel>("小山坡"));
  // Custom levels are built by the editor's code; the win menu is what a win opens.
  r.gm().scoreLevel = 3;
  r.gm().isNewLevel = false;
  ASSERT_TRUE(r.ui().ShowWinMenu());
  r.Settle();
  WinMenu2* win = r.Panel<WinMenu2>();
  EXPECT_FALSE(win->nextBtn->activeSelf());
  EXPECT_EQ(win->levelTxt->text, "");
  EXPECT_TRUE(win->backBtn->activeSelf());
  win->PressedRetryBtn();
  r.a().RunFrames(1);
  EXPECT_EQ(r.user().CurLevel(), 12);
  ASSERT_TRUE(r.user().CustomLevel()) << "retry keeps the custom level";
  EXPECT_TRUE(r.Shown<IngameMenu2>());
  EXPECT_EQ(r.hud()->levelTxt->text, "小山坡");

  // Lost: no skip, as there is no numbered level after a custom one.
  ASSERT_TRUE(r.ui().ShowLoseMenu());
  r.a().RunFrames(1);
  EXPECT_FALSE(r.Panel<MyLoseMenu>()->skipBtn->activeSelf());

  // Back from a win leaves the custom level.
  ASSERT_TRUE(r.ui().ShowWinMenu());
  r.Settle();
  r.Press(win->backBtn);
  EXPECT_FALSE(r.user().CustomLevel());
  EXPECT_FALSE(r.Shown<WinMenu2>());
}

TEST(DogChapterOffers, TheJumpOfferOpensTheChapterFromItsFirstLevel) {
  Results r;
  r.user().SetBestLevel(25);
  ASSERT_TRUE(r.ui().ShowJumpoff(3));
  auto* offer = r.Panel<Jumpoff2>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->id, 3);
  // The no-thanks button only shows after a while.
  r.RunSeconds(1.0f);
  EXPECT_LT(offer->skipBtn->localScale().x, 0.01f);
  r.RunSeconds(2.5f);
  EXPECT_NEAR(offer->skipBtn->localScale().x, 1.0f, 1e-3);
  r.Press(offer->takeItBtn->gameObject());
  r.AnswerVideo("1");
  EXPECT_TRUE(r.user().IsChapterOpen(3));
  EXPECT_GE(r.user().BestLevel(), 31);
  EXPECT_FALSE(r.Shown<Jumpoff2>());
  // A second offer, left through no-thanks, changes nothing.
  ASSERT_TRUE(r.ui().ShowJumpoff(4));
  r.RunSeconds(3.5f);
  r.Press(offer->skipBtn->gameObject());
  EXPECT_FALSE(r.Shown<Jumpoff2>());
  EXPECT_FALSE(r.user().IsChapterOpen(4));
}

}  // namespace
}  // namespace pt::dog
