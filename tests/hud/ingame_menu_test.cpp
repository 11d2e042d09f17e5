// The in-level menu: the countdown started by the mode's answer to ShowTimer,
// the loss when it runs out, restarts, replay of a try level, skip past the
// last level, and the panel registry behind the notice.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "app/Modules.h"
#include "core/Core.h"
#include "engine/object/App.h"
#include "engine/input/Input.h"
#include "engine/content/Registry.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/GameSwitch.h"
#include "toilet/manager/RemoteConfig.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/ui/EconomyMenu.h"
#include "toilet/ui/EndMenus.h"
#include "toilet/ui/UIManager.h"
#include "toilet/Events.h"

namespace pt::toilet {
namespace {

// RunSeconds divides by this and rounds to the nearest frame, so 0.9 s is 54 frames and small
// float errors cannot lose one.
constexpr float kFrame = 1.0f / 60.0f;

// Stands in for a mode's level controller: answers ShowTimer the way the
// DrawToPee and SliceToPee levels do, with the level's seconds + 3.
struct TimerAnswer : IClientEventListener {
  App* app = nullptr;
  // With 20 seconds here the answer sends 23, the first number the countdown shows.
  int timePlay = 20;
  void OnClientEventHandler(ClientEventType type, const ClientEventParams&) override {
    if (type == ClientEventType::ShowTimer) app->GetService<GameEventBus>().EmitWithData(toilet::events::CountDown, timePlay + 3);
  }
};

// The countdown label sits inside a box because the menu shows and hides the label's parent;
// BoxShown checks that parent. Hint, Coin, Ads and Skip are bare objects, as the tests read
// nothing of them but their active flags.
const char* kMenu = R"({"name": "IngameMenu", "components": [
  {"type": "RectTransform"},
  {"type": "IngameMenu", "countDownTxt": "#Box/Count", "levelTxt": "#Caption", "hintBtn": "#Hint",
   "coinBtn": "#Coin", "adsObj": "#Ads", "objSkipBtn": "#Skip"}],
 "children": [
  {"name": "Box", "components": [{"type": "RectTransform"}], "children": [
    {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Label"}]}]},
  {"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Label"}]},
  {"name": "Hint"}, {"name": "Coin"}, {"name": "Ads"}, {"name": "Skip"}]})";

// The backdrop and the popup are separate objects because they move differently: the notice test
// follows the alpha of the one and the scale of the other.
const char* kNotice = R"({"name": "NoticeMenu", "components": [
  {"type": "RectTransform"}, {"type": "NoticePanel", "contentTxt": "#Popup/Text", "bg": "#Bg", "popup": "#Popup"}],
 "children": [{"name": "Bg", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
  {"name": "Popup", "components": [{"type": "RectTransform"}], "children": [
    {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Label"}]}]}]})";

const char* kWin = R"({"name": "WinMenu", "components": [
  {"type": "RectTransform"},
  {"type": "WinMenu", "bg": "#Bg", "levelTxt": "#Caption", "coinTxt": "#Reward/Coins", "adsBtn": "#Ads",
   "btnDog": "#Dog", "btnMan": "#Man", "nextBtn": "#Next", "retryBtn": "#Retry", "backBtn": "#Back",
   "content": "#Content", "contentImg": "#Content/Picture", "confettiVFX": "#Confetti"}],
 "children": [
  {"name": "Bg", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
  {"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Label"}]},
  {"name": "Reward", "components": [{"type": "RectTransform"}], "children": [
    {"name": "Coins", "components": [{"type": "RectTransform"}, {"type": "Label"}]}]},
  {"name": "Content", "components": [{"type": "RectTransform"}], "children": [
    {"name": "Picture", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
  {"name": "Ads"}, {"name": "Dog"}, {"name": "Man"}, {"name": "Next"}, {"name": "Retry"}, {"name": "Back"},
  {"name": "Confetti"}]})";

// The field nextBtn is wired to the object called Skip: on this menu, moving on means skipping the
// lost level.
const char* kLose = R"({"name": "LoseMenu", "components": [
  {"type": "RectTransform"},
  {"type": "LoseMenu", "bg": "#Bg", "levelTxt": "#Caption", "btnDog": "#Dog", "btnMan": "#Man",
   "nextBtn": "#Skip", "replayBtn": "#Replay", "backBtn": "#Back", "content": "#Content", "contentImg": "#Content/Picture"}],
 "children": [
  {"name": "Bg", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
  {"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Label"}]},
  {"name": "Content", "components": [{"type": "RectTransform"}], "children": [
    {"name": "Picture", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
  {"name": "Dog"}, {"name": "Man"}, {"name": "Skip"}, {"name": "Replay"}, {"name": "Back"}]})";

// Runs the in-level menu and the result menus on small prefabs, without a scene. StartLevel and
// EndLevel play the part of a mode's manager, and the recorded events carry the number on the
// label so that their order and moment can both be checked.
struct Hud : ::testing::Test {
  test::TempDir dir;
  std::unique_ptr<App> app;
  // Declared after the app, so it is destroyed before it. The destructor has to take it off the
  // event manager first, and the same goes for the failure listener.
  TimerAnswer answer;
  std::vector<std::string> events;  // the level's events with the number shown at each

  Hud() {
    // 53 levels, of which level 9 alone has mode 2, the SliceToPee level of the button test; the
    // others have mode 0.
    std::string list = R"({"levels": [)";
    for (int n = 1; n <= 53; ++n)
      list += (n > 1 ? "," : "") + json{{"level", n}, {"mode", n == 9 ? 2 : 0}, {"template", n}}.dump();
    dir.Write("Data/Toilet/LevelDatas.json", list + "]}");
    // The files give no name of their own, yet a built level is expected to be called "Level" and
    // its number, which is how LevelBuilt tells the tests which one is in play.
    for (int n = 1; n <= 53; ++n)
      dir.Write("Levels/DrawToPee/Level" + std::to_string(n) + ".json", R"({"components": [{"type": "LevelControllerBase"}]})");
    dir.Write("UI/IngameMenu.json", kMenu);
    dir.CopyFrom(PT_CONTENT_DIR, "Data/Toilet/Strings.json");  // the captions and notices
    dir.Write("UI/NoticeMenu.json", kNotice);
    dir.Write("UI/WinMenu.json", kWin);
    dir.Write("UI/LoseMenu.json", kLose);
    app = test::MakeGameApp(dir.str(), (dir.path() / "data").string());
    UserConfig::Instance(*app).Init();
    // A constructor cannot use ASSERT, which returns from the function, so a failed load is
    // reported and the setup goes on.
    EXPECT_TRUE(RemoteConfig::Instance(*app).LoadLevelData());
    answer.app = app.get();
    auto& ce = app->GetService<EventManager>();
    ce.RegisterClientEventListener(ClientEventType::ShowTimer, &answer);
    ce.RegisterClientEventListener(ClientEventType::Timer_GameFailed, &failed);
    failed.hud = this;
    auto& b = bus();
    // Each entry combines the result with the number shown at that moment, for example "EndGame5
    // false at 0". This proves that the label reached 0 before the loss was announced.
    b.StartListening(toilet::events::EndGame, nullptr, [this] {
      events.push_back(std::string("EndGame5 ") + (bus().GetDataBool(toilet::events::EndGame) ? "true" : "false") + " at " + Shown());
    });
  }
  ~Hud() override {
    auto& ce = app->GetService<EventManager>();
    ce.UnRegisterClientEventListener(ClientEventType::ShowTimer, &answer);
    ce.UnRegisterClientEventListener(ClientEventType::Timer_GameFailed, &failed);
  }
  struct Failed : IClientEventListener {
    Hud* hud = nullptr;
    void OnClientEventHandler(ClientEventType, const ClientEventParams&) override {
      hud->events.push_back("Timer_GameFailed at " + hud->Shown());
    }
  } failed;

  GameEventBus& bus() { return app->GetService<GameEventBus>(); }
  // Makes the menu at the first call and returns the same one afterwards, or a new one if it has
  // been destroyed. The tests that load a play scene use the menu inside that scene instead.
  IngameMenu& Menu() {
    if (!menu) menu = Ref<IngameMenu>(Instantiate(*app, "UI/IngameMenu")->GetComponent<IngameMenu>());
    return *menu;
  }
  // The event listeners may call this before a menu exists, so it gives an empty string then.
  // BoxShown and Caption have no such check and need Menu or StartLevel first.
  std::string Shown() { return menu && menu->countDownTxt ? menu->countDownTxt->GetText() : ""; }
  bool BoxShown() { return menu->countDownTxt->transform()->parent()->gameObject()->activeSelf(); }
  std::string Caption() { return menu->levelTxt->GetText(); }
  void RunSeconds(float s) { app->RunFrames(static_cast<int>(std::lround(s / kFrame))); }
  // Builds the current level and opens the menu on it, as a mode manager does.
  void StartLevel() {
    Menu();  // present in the play scene before its level is built
    app->RunFrames(1);
    // The level is built before the menu opens, because building a try level puts the player's own
    // level back and the menu has to work from the state after that.
    GameManager::Instance(*app).LoadLevel();
    Menu().Show();
    app->RunFrames(1);
  }
  Ref<IngameMenu> menu;

  UIManager& ui() { return UIManager::Instance(*app); }
  int Coins() { return VexaTool(*app).GetCoin(); }
  // Ends the level in play the way a mode does: a win raises the level first.
  void EndLevel(bool won) {
    // Stops the timer first, so the seconds left cannot run out under the result menu and report a
    // second end of the level.
    bus().Emit(toilet::events::StopCountDown);
    bus().EmitWithData(toilet::events::EndGame, won);
    // After this no level is in play. Tests that expect LevelBuilt to be empty later rely on it,
    // since a new name can then come only from a new build.
    GameManager::Instance(*app).RecycleLevel();
    auto& user = UserConfig::Instance(*app);
    // The win menu opens with the number already raised, so it must name the level just won and
    // not the current one: after level 7 CurLevel is 8, but the caption says 7.
    if (won) user.SetCurLevel(user.CurLevel() + 1);
    if (won) ui().ShowWinMenu();
    else ui().ShowLoseMenu();
    app->RunFrames(1);
  }
  std::string LevelBuilt() {
    GameObject* level = GameManager::Instance(*app).currentLevel.get();
    return level ? level->name() : "";
  }
};

TEST_F(Hud, TwentySecondsShowTwentyThreeOneSecondAfterTheMenuAndLoseTwentyThreeSecondsLater) {
  UserConfig::Instance(*app).SetCurLevel(5);
  StartLevel();
  EXPECT_EQ(Caption(), "关卡 5");
  EXPECT_FALSE(BoxShown()) << "the box waits for the mode's answer";
  EXPECT_TRUE(Menu().canControlUI);
  // One frame from StartLevel and 54 here stay short of the 60 that make up the one second wait;
  // the 9 frames after them pass it.
  RunSeconds(0.9f);
  EXPECT_FALSE(BoxShown());
  RunSeconds(0.15f);
  ASSERT_TRUE(BoxShown());
  EXPECT_EQ(Shown(), "23");
  RunSeconds(10);
  EXPECT_EQ(Shown(), "13");
  // Now 22.9 s and a few frames into the 23, so the last second is still showing. The next 0.1 s,
  // six frames, takes it over the end.
  RunSeconds(12.9f);
  EXPECT_EQ(Shown(), "1");
  EXPECT_TRUE(events.empty());
  RunSeconds(0.1f);
  // The end of the game must be announced before the timer's own failure event, and each exactly
  // once.
  EXPECT_EQ(events, (std::vector<std::string>{"EndGame5 false at 0", "Timer_GameFailed at 0"}));
  EXPECT_FALSE(Menu().canControlUI) << "a lost level ignores replay, skip and home";
  EXPECT_FALSE(Menu().adsObj->activeSelf());
  Menu().PressedReplayBtn();
  EXPECT_EQ(UserConfig::Instance(*app).CurLevel(), 5);
}

TEST_F(Hud, ANewCountDownRestartsAndStopKeepsTheLastNumber) {
  StartLevel();
  // The countdown began one second after the menu, so about four seconds have gone: 23 - 4 = 19.
  RunSeconds(5.05f);
  EXPECT_EQ(Shown(), "19");
  bus().EmitWithData(toilet::events::CountDown, 8);
  // The new number must be on the label without waiting for a frame, and the old count must not go
  // on beside it: three seconds later it is exactly 5.
  EXPECT_EQ(Shown(), "8");
  RunSeconds(3);
  EXPECT_EQ(Shown(), "5");
  bus().Emit(toilet::events::StopCountDown);
  // Ten seconds is twice what was left, so a timer that had not really stopped would have lost the
  // level by now.
  RunSeconds(10);
  EXPECT_EQ(Shown(), "5");
  EXPECT_TRUE(events.empty());
  bus().EmitWithData(toilet::events::CountDown, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"EndGame5 false at 0", "Timer_GameFailed at 0"})) << "0 fails at once";
}

TEST_F(Hud, ReplayOfATryLevelRebuildsTheTriedLevelAndRestoresTheProgressPointer) {
  auto& user = UserConfig::Instance(*app);
  user.SetCurLevel(12);
  VexaToolState& st = VexaTool(*app).state();
  // The state as a choice in the level select leaves it: both try flags set, the tried level 3,
  // the player's own level 12 kept aside, and CurLevel moved to the tried one for the build.
  st.IsTryLevel = true;
  st.IsTryLevelEndGame = true;
  st.TryLevel = 3;
  st.LastLevel = 12;
  user.SetCurLevel(3);
  StartLevel();
  EXPECT_EQ(user.CurLevel(), 12) << "building the try level restores the player's level";
  EXPECT_EQ(Caption(), "关卡 3");
  EXPECT_FALSE(Menu().objSkipBtn->activeSelf()) << "a try level cannot be skipped";
  // A Ref turns false once its object is destroyed, which is how the test sees that replay threw
  // the old level away instead of resetting it.
  Ref<GameObject> tried = GameManager::Instance(*app).currentLevel;
  Menu().PressedReplayBtn();
  app->RunFrames(1);
  EXPECT_FALSE(tried) << "the level is replaced as a whole";
  GameObject* level = GameManager::Instance(*app).currentLevel.get();
  ASSERT_NE(level, nullptr);
  // CurLevel is 12 by now, so replay has to take the number from the try state; building from
  // CurLevel would give Level12.
  EXPECT_EQ(level->name(), "Level3");
  EXPECT_EQ(user.CurLevel(), 12);
  EXPECT_EQ(Caption(), "关卡 3");
}

TEST_F(Hud, SkippingTheLastLevelShowsTheNoticeAndTheLevelGoesOn) {
  auto& user = UserConfig::Instance(*app);
  user.SetCurLevel(53);
  StartLevel();
  // The countdown starts after one second, so it is running when skip is pressed and can be seen
  // to survive the notice.
  RunSeconds(2);
  Menu().PressedSkipBtn();  // the desktop facade grants every video
  app->RunFrames(1);
  auto& ui = UIManager::Instance(*app);
  ASSERT_TRUE(ui.noticeMenu);
  EXPECT_TRUE(ui.noticeMenu->gameObject()->activeSelf());
  EXPECT_EQ(ui.noticeMenu->contentTxt->GetText(), "我们正在更新更多的关卡. 敬请期待！");
  EXPECT_EQ(user.CurLevel(), 53) << "there is no level 54 to move on to";
  EXPECT_TRUE(VexaTool(*app).IsSkipLevel(53));
  EXPECT_TRUE(Menu().canControlUI) << "the level in play goes on";
  EXPECT_TRUE(Menu().countdownRunning());
  // The panel is made once and reused.
  NoticePanel* first = ui.noticeMenu.get();
  ui.ShowNoticeMenu("again");
  EXPECT_EQ(ui.noticeMenu.get(), first);
  EXPECT_EQ(app->FindObjectsOfType<NoticePanel>(true).size(), 1u);
  // Winning the level in play then records it as the last one.
  EndLevel(true);
  EXPECT_EQ(ui.winMenu->levelTxt->GetText(), "关卡 53");
  // The win raised CurLevel from 53 to 54, so the stored progress has to be limited separately:
  // the maximum and the best level stay 53 and no unlock key for 54 appears.
  EXPECT_EQ(VexaTool(*app).GetMaxLevel(), 53) << "no level past the last is stored";
  EXPECT_EQ(app->GetService<PlayerPrefs>().GetInt(PrefKey{"bestLevel2"}), 53);
  EXPECT_FALSE(app->GetService<PlayerPrefs>().HasKey(PrefKey{"UnlockLevel54"}));
}

TEST_F(Hud, SkippingLoadsThePlaySceneWhoseMenuStartsTheNextLevelOnce) {
  // The scene brings its own panel registry, menu and manager, so here the manager starts the
  // level and not StartLevel.
  dir.Write("Scenes/Toilet/DrawToPee.json", R"({"name": "DrawToPee", "children": [
    {"name": "UIManager", "components": [{"type": "UIManager", "canDestroyOnLoad": true, "ingameMenu": "#IngameMenu"}]},
    {"name": "IngameMenu", "template": "@UI/IngameMenu"},
    {"name": "DrawToPeeManager", "components": [{"type": "DrawToPeeManager", "canDestroyOnLoad": true}]}]})");
  app->scenes().AddScene(2, "DrawToPee", "Scenes/Toilet/DrawToPee");
  int countdowns = 0;
  // The timer answer sends one such event for each ShowTimer, so the count shows how many times a
  // level start asked for its time.
  bus().StartListening(toilet::events::CountDown, nullptr, [&countdowns] { ++countdowns; });
  auto& user = UserConfig::Instance(*app);
  user.SetCurLevel(5);
  app->scenes().LoadScene(2);
  RunSeconds(1.5f);
  ASSERT_EQ(countdowns, 1);
  ASSERT_EQ(user.amountPlay, 1);
  ui().FindIngameMenu()->PressedSkipBtn();  // the desktop facade grants every video
  // Leaves room for the fade, the new scene and the one second wait of its menu, so a doubled
  // start would be counted.
  RunSeconds(3);
  EXPECT_EQ(user.CurLevel(), 6);
  EXPECT_EQ(LevelBuilt(), "Level6");
  // The scene was loaded anew, so its menu is another object and has to be looked up again.
  IngameMenu* next = ui().FindIngameMenu();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->levelTxt->GetText(), "关卡 6");
  EXPECT_TRUE(next->countdownRunning());
  // One level start: the menu of the scene being left is not opened again on its way out.
  EXPECT_EQ(user.amountPlay, 2);
  EXPECT_EQ(countdowns, 2);
}

TEST_F(Hud, ASliceToPeeLevelOffersCoinsInsteadOfTheHint) {
  struct Case {
    int level;
    // The tries cover both directions. With level 9 tried from 8, CurLevel is back at 8 after the
    // build, yet the coins must show, as 9 is being played; with 8 tried from 9 the hint must
    // show.
    int triedFrom;  // 0: played as the player's own level
    bool hint;
  } cases[] = {{8, 0, true}, {9, 0, false}, {9, 8, false}, {8, 9, true}};
  for (auto [level, triedFrom, hint] : cases) {
    VexaToolState& st = VexaTool(*app).state();
    // Both flags are written on each pass, also to false, because all four cases share one profile
    // and a try must not leak into the next case.
    st.IsTryLevel = st.IsTryLevelEndGame = triedFrom > 0;
    st.TryLevel = level;
    st.LastLevel = triedFrom;
    UserConfig::Instance(*app).SetCurLevel(level);
    StartLevel();
    // A try puts the player's level back as it is built: the buttons follow the level played.
    EXPECT_EQ(Menu().hintBtn->activeSelf(), hint) << level << " tried from " << triedFrom;
    EXPECT_EQ(Menu().coinBtn->activeSelf(), !hint) << level << " tried from " << triedFrom;
  }
}

// Skins count from 0 and pictures from 1, so skin 2 gives boy_3 and skin 7 gives girl_8. A level
// with both characters names the number twice: skin 4 gives 5-5.
TEST(ResultPicture, FollowsTheCharactersOfTheLevelAndTheSkinInUse) {
  struct Case {
    bool win;
    eTypeSex sex;
    int skin;
    const char* path;
  } cases[] = {{true, eTypeSex::Both, 0, "Icons/Win/1-1"},  {true, eTypeSex::Male, 2, "Icons/Win/boy_3"},
               {true, eTypeSex::Female, 7, "Icons/Win/girl_8"}, {false, eTypeSex::Both, 4, "Icons/Lose/5-5"},
               {false, eTypeSex::Male, 0, "Icons/Lose/boy_1"}};
  for (const Case& c : cases) EXPECT_EQ(ResultPicturePath(c.win, c.sex, c.skin), c.path);
}

TEST_F(Hud, WinningLevelSevenPaysTenCoinsAfterHalfASecondAndNextBuildsLevelEight) {
  UserConfig::Instance(*app).SetCurLevel(7);
  StartLevel();
  int coins = Coins();
  EndLevel(true);
  // EndLevel opened this menu, so the reference is valid from here; taking it before the level
  // ended would have had no panel to refer to.
  WinMenu& win = *ui().winMenu;
  EXPECT_FALSE(Menu().gameObject()->activeSelf()) << "the in-level menu closes first";
  EXPECT_EQ(win.levelTxt->GetText(), "关卡 7");
  EXPECT_GE(VexaTool(*app).GetMaxLevel(), 8);
  EXPECT_TRUE(VexaTool(*app).IsUnlockLevel(7));
  EXPECT_TRUE(VexaTool(*app).IsUnlockLevel(8));
  EXPECT_EQ(win.contentImg->sprite.path, "Icons/Win/boy_1");
  // With the frame EndLevel ran this is 25 frames, before the half second at which the reward
  // comes. The 12 frames further down pass it, and coins and confetti must arrive together.
  RunSeconds(0.4f);
  EXPECT_EQ(Coins(), coins);
  EXPECT_FALSE(win.confettiVFX->activeSelf());
  RunSeconds(0.2f);
  EXPECT_EQ(Coins(), coins + 10);
  EXPECT_EQ(win.coinTxt->GetText(), "+10");
  EXPECT_TRUE(win.confettiVFX->activeSelf());
  // Lets the buttons finish growing in and shows that nothing pays the reward again. The unused
  // retry button is kept out of sight by scale 0, so its active flag would not tell.
  RunSeconds(4);
  EXPECT_EQ(Coins(), coins + 10) << "paid once";
  EXPECT_FLOAT_EQ(win.retryBtn->transform()->localScale().x, 0) << "the win menu never offers retry";
  EXPECT_FLOAT_EQ(win.nextBtn->transform()->localScale().x, 1);
  win.PressedNextBtn();
  app->RunFrames(2);
  EXPECT_EQ(LevelBuilt(), "Level8");
  EXPECT_FALSE(win.gameObject()->activeSelf());
  EXPECT_TRUE(Menu().gameObject()->activeSelf());
  EXPECT_EQ(Caption(), "关卡 8");
}

TEST_F(Hud, WinningATryLevelLeavesTheProgressPointerAndNextGoesOnAfterTheTriedLevel) {
  auto& user = UserConfig::Instance(*app);
  user.SetCurLevel(12);
  VexaToolState& st = VexaTool(*app).state();
  st.IsTryLevel = st.IsTryLevelEndGame = true;
  st.TryLevel = 3;
  st.LastLevel = 12;
  user.SetCurLevel(3);
  StartLevel();
  int maxBefore = VexaTool(*app).GetMaxLevel();
  // EndLevel raises CurLevel from 12 to 13 as it does for any win. The win menu has to undo that
  // for a try, which is why 12 is expected below.
  EndLevel(true);
  WinMenu& win = *ui().winMenu;
  EXPECT_EQ(win.levelTxt->GetText(), "关卡 3");
  EXPECT_EQ(user.CurLevel(), 12);
  EXPECT_EQ(VexaTool(*app).GetMaxLevel(), maxBefore) << "a try level records no progress";
  RunSeconds(4);
  win.PressedNextBtn();
  app->RunFrames(2);
  // Next continues from the tried level, 3 + 1 = 4, and not from the player's 12. The try is over
  // with it, so level 4 counts as the player's current level.
  EXPECT_EQ(user.CurLevel(), 4);
  EXPECT_FALSE(st.IsTryLevelEndGame);
  EXPECT_EQ(LevelBuilt(), "Level4");
}

TEST_F(Hud, WithACoinCounterTheRewardsFlyFromTheLabelAndTheVideoButton) {
  dir.Write("UI/Coin.json", R"({"name": "Coin", "components": [{"type": "RectTransform"}, {"type": "Image"}]})");
  dir.Write("UI/EconomyMenu.json", R"({"name": "EconomyMenu", "components": [{"type": "RectTransform"},
    {"type": "Canvas"}, {"type": "EconomyMenu", "coinText": "#Count", "coinImg": "#Count", "coinTemplate": "@UI/Coin"}],
    "children": [{"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Label"}]}]})");
  // The coins fly only because a counter exists. In the other win tests there is none, and the
  // reward is added without them.
  EconomyMenu* counter = Instantiate(*app, "UI/EconomyMenu")->GetComponent<EconomyMenu>();
  StartLevel();
  EndLevel(true);
  WinMenu& win = *ui().winMenu;
  // Where the coins appear, in the counter's space, and how many are in the air.
  auto flying = [&](Transform* origin, float& farthest) {
    // The coins are children of the counter, so the place they start from is converted to the
    // counter's space before the distances are taken.
    Vec3 at = counter->transform()->InverseTransformPoint(origin->position());
    int n = 0;
    farthest = 0;
    for (Transform* t : counter->transform()->children()) {
      if (t->gameObject()->name() == "Count") continue;
      ++n;
      // Measures each axis in units of its allowed spread and keeps the largest value over all
      // coins, so a result up to 1 means that every coin lies within the spread around the origin.
      farthest = std::max({farthest, std::fabs(t->localPosition().x - at.x) / EconomyMenu::kSpreadX,
                           std::fabs(t->localPosition().y - at.y) / EconomyMenu::kSpreadY});
    }
    return n;
  };
  float farthest = 0;
  // About 32 frames since the menu opened, two past the half second: the coins are out but have
  // hardly left the label, and none has arrived to pay.
  RunSeconds(0.52f);
  EXPECT_EQ(flying(win.coinTxt->transform(), farthest), 10);
  EXPECT_LE(farthest, 1.0f) << "around the reward label";
  EXPECT_EQ(Coins(), 0) << "paid when the first coin arrives";
  RunSeconds(1.2f);
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(counter->shownCoins(), 10);

  win.PressedCoinBonusAdsBtn();
  app->RunFrames(1);
  // Again ten coins, although the video is worth 50: the number in the air does not depend on the
  // amount. The total goes from 10 to 60.
  EXPECT_EQ(flying(win.adsBtn->transform(), farthest), 10);
  EXPECT_LE(farthest, 1.0f) << "around the video button";
  RunSeconds(1.5f);
  EXPECT_EQ(Coins(), 60);
  EXPECT_EQ(counter->shownCoins(), 60);
}

TEST_F(Hud, TheWinMenusSkinButtonOpensTheShopOverIt) {
  dir.Write("UI/ShopSkinMenu.json", R"({"name": "ShopSkinMenu", "components": [{"type": "RectTransform"}, {"type": "UIMenu"}]})");
  StartLevel();
  EndLevel(true);
  ui().winMenu->PressedSkinBtn();
  ASSERT_TRUE(ui().shopSkinMenu);
  EXPECT_TRUE(ui().shopSkinMenu->gameObject()->activeSelf());
  EXPECT_TRUE(ui().winMenu->gameObject()->activeSelf()) << "the shop opens over the win menu";
}

TEST_F(Hud, TheFiveTimesButtonPaysFiftyForEachGrantedVideo) {
  StartLevel();
  EndLevel(true);
  // Waits until the normal reward has been paid, so the differences below come from the videos
  // alone.
  RunSeconds(1);
  int coins = Coins();
  for (int video = 1; video <= 2; ++video) {
    ui().winMenu->PressedCoinBonusAdsBtn();
    app->RunFrames(2);
    // The second video must pay as well: 50 after the first, 100 after the second.
    EXPECT_EQ(Coins(), coins + 50 * video) << "video " << video;
  }
}

TEST_F(Hud, BeyondTheLastLevelNextAndSkipShowTheNoticeInsteadOfALevel) {
  auto& user = UserConfig::Instance(*app);
  user.SetCurLevel(53);
  StartLevel();
  EndLevel(true);
  RunSeconds(4);
  // The win took CurLevel to 54, which has no entry in the list, so next has nothing to build and
  // must keep the win menu open under the notice.
  ui().winMenu->PressedNextBtn();
  app->RunFrames(2);
  ASSERT_TRUE(ui().noticeMenu);
  EXPECT_EQ(ui().noticeMenu->contentTxt->GetText(), "我们正在更新更多的关卡. 敬请期待！t") << "the win menu words it so";
  EXPECT_TRUE(ui().winMenu->gameObject()->activeSelf());
  EXPECT_EQ(LevelBuilt(), "");

  // Hiding the notice makes the second half a real check of skip, and the level goes back to 53
  // because the win had raised it.
  ui().noticeMenu->Hide();
  user.SetCurLevel(53);
  StartLevel();
  EndLevel(false);
  LoseMenu& lose = *ui().loseMenu;
  EXPECT_EQ(lose.levelTxt->GetText(), "关卡 53");
  EXPECT_EQ(lose.contentImg->sprite.path, "Icons/Lose/boy_1");
  lose.PressedSkipBtn();
  app->RunFrames(2);
  EXPECT_TRUE(ui().noticeMenu->gameObject()->activeSelf());
  EXPECT_EQ(ui().noticeMenu->contentTxt->GetText(), "我们正在更新更多的关卡. 敬请期待！");
  EXPECT_EQ(user.CurLevel(), 53);
  EXPECT_TRUE(VexaTool(*app).IsSkipLevel(53));
  EXPECT_EQ(LevelBuilt(), "");
  // The refused skip must leave the lose menu usable, with level 53 still the one to replay.
  lose.PressedReplayBtn();
  app->RunFrames(2);
  EXPECT_EQ(LevelBuilt(), "Level53") << "the lost level can still be played again";
}

TEST_F(Hud, NextAfterATryOfTheLastLevelShowsTheNoticeInsteadOfAnEmptyLevel) {
  auto& user = UserConfig::Instance(*app);
  auto& prefs = app->GetService<PlayerPrefs>();
  user.SetCurLevel(12);
  VexaTool(*app).SetMaxLevel(12);
  // The player is at 12 and tries 53, so next would be 54 by the tried level, even though the
  // player's own progress is far from the end.
  VexaToolState& st = VexaTool(*app).state();
  st.IsTryLevel = st.IsTryLevelEndGame = true;
  st.TryLevel = 53;
  st.LastLevel = 12;
  user.SetCurLevel(53);
  StartLevel();
  ASSERT_EQ(user.CurLevel(), 12);
  EndLevel(true);
  RunSeconds(4);
  ui().winMenu->PressedNextBtn();
  // Long enough for a wrongly started level to open its menu and raise amountPlay, which is
  // checked last.
  RunSeconds(2);
  ASSERT_TRUE(ui().noticeMenu);
  EXPECT_TRUE(ui().noticeMenu->gameObject()->activeSelf());
  EXPECT_EQ(ui().noticeMenu->contentTxt->GetText(), "我们正在更新更多的关卡. 敬请期待！t");
  EXPECT_TRUE(ui().winMenu->gameObject()->activeSelf()) << "the menu stays, as after the last level itself";
  EXPECT_EQ(LevelBuilt(), "");
  EXPECT_EQ(user.CurLevel(), 12) << "the player's level is where the try found it";
  EXPECT_EQ(VexaTool(*app).GetMaxLevel(), 12);
  EXPECT_LE(prefs.GetInt(PrefKey{"bestLevel2"}), 53);
  EXPECT_EQ(user.amountPlay, 1) << "no second level start";
}

// Levels 5 and 7 are DrawToPee, level 6 is of the second mode (fixtures/Data/Toilet/LevelDatas.json).
// Its play scene (fixtures/Scenes/Toilet/CutToPee.json) holds this manager, which starts
// its level the way every mode's manager does.
struct SecondModeManager : ModeManager {
  toilet::eMode mode() const override { return toilet::eMode::CutToPee; }
  void Start() override {
    // Builds the level before it opens the menu, the same order as Hud::StartLevel, so the menu
    // finds the level that is to be played.
    OnStartLevel(GameManager::Instance(app()).LoadLevel(), true);
    UIManager::Instance(app()).ShowIngameMenu();
  }
};

struct TwoModes : Hud {
  int loads = 0, countdowns = 0;

  TwoModes() {
    for (const char* f : {"Scenes/Toilet/DrawToPee.json", "Scenes/Toilet/CutToPee.json", "Levels/CutToPee/Level1.json"})
      dir.Write(f, Fixture(f));
    // The scene file names this type, so it has to be registered before the scene is loaded.
    app->GetService<ComponentRegistry>().Register<SecondModeManager>("SecondModeManager");
    app->scenes().AddScene(2, "DrawToPee", "Scenes/Toilet/DrawToPee");
    app->scenes().AddScene(3, "CutToPee", "Scenes/Toilet/CutToPee");
    // The list as it comes from the remote configuration, over the one in the content.
    RemoteConfig::Instance(*app).SetLevelDatas(Fixture("Data/Toilet/LevelDatas.json"));
    // The base fixture has already loaded its list of 53 levels; loading again is what puts the
    // fixture's list in force.
    EXPECT_TRUE(RemoteConfig::Instance(*app).LoadLevelData());
    bus().StartListening(EventName{"LoadLevel5"}, nullptr, [this] { ++loads; });
    bus().StartListening(EventName{"CountDown5"}, nullptr, [this] { ++countdowns; });
  }
  // A file that cannot be opened is reported by its path and read as empty text, so the cause
  // shows up before the failures that follow from it.
  static std::string Fixture(const std::string& rel) {
    std::ifstream in(std::string(HUD_FIXTURES) + "/" + rel);
    EXPECT_TRUE(in) << rel;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(TwoModes, MovingOnToALevelOfAnotherModeStartsItOnce) {
  struct Case {
    const char* how;
    int from;
    std::function<void(TwoModes&)> press;
    const char* built;
  } cases[] = {
      {"next on the win menu", 5, [](TwoModes& t) { t.EndLevel(true); t.RunSeconds(4); t.ui().winMenu->PressedNextBtn(); },
       "CutToPeeLevel1"},
      {"skip on the lose menu", 5, [](TwoModes& t) { t.EndLevel(false); t.ui().loseMenu->PressedSkipBtn(); },
       "CutToPeeLevel1"},
      {"skip in the level", 5, [](TwoModes& t) { t.ui().FindIngameMenu()->PressedSkipBtn(); }, "CutToPeeLevel1"},
      {"next back to DrawToPee", 6, [](TwoModes& t) { t.EndLevel(true); t.RunSeconds(4); t.ui().winMenu->PressedNextBtn(); },
       "Level7"},
  };
  auto& user = UserConfig::Instance(*app);
  for (const Case& c : cases) {
    user.SetCurLevel(c.from);
    app->scenes().LoadScene(PlayScene(GameManager::ModeOfLevel(*app, c.from)));
    RunSeconds(1.5f);
    // Set to zero after 1.5 s, when the first level has been built and has had its countdown, so
    // the counts belong to the press alone.
    loads = countdowns = 0;
    int starts = user.amountPlay;
    c.press(*this);
    RunSeconds(3);
    // The cases cross the border between the modes both ways, 5 to 6 and 6 to 7. In each the old
    // scene's menu and the new scene's manager could both start the level, hence the counts of
    // exactly one.
    EXPECT_EQ(user.CurLevel(), c.from + 1) << c.how;
    EXPECT_EQ(LevelBuilt(), c.built) << c.how;
    EXPECT_EQ(loads, 1) << c.how << ": the level is built once";
    EXPECT_EQ(user.amountPlay - starts, 1) << c.how << ": the in-level menu opens once";
    EXPECT_EQ(countdowns, 1) << c.how << ": one countdown";
    IngameMenu* hud = ui().FindIngameMenu();
    ASSERT_NE(hud, nullptr) << c.how;
    EXPECT_EQ(hud->levelTxt->GetText(), "关卡 " + std::to_string(c.from + 1)) << c.how;
    EXPECT_TRUE(hud->countdownRunning()) << c.how;
    // Longer than the one second a menu waits before it asks for the time, so a second menu opened
    // late would be noticed.
    RunSeconds(2);
    EXPECT_EQ(countdowns, 1) << c.how << ": no late second countdown";
  }
}

TEST_F(Hud, TheLoseMenuReplaysTheSameLevelAndSkipsToTheNext) {
  auto& user = UserConfig::Instance(*app);
  user.SetCurLevel(6);
  StartLevel();
  EndLevel(false);
  LoseMenu& lose = *ui().loseMenu;
  EXPECT_TRUE(lose.nextBtn->activeSelf());
  lose.PressedReplayBtn();
  app->RunFrames(2);
  EXPECT_EQ(LevelBuilt(), "Level6");
  EXPECT_FALSE(lose.gameObject()->activeSelf());
  // A loss does not raise the level, so the replayed level 6 is lost again and the skip that
  // follows starts from 6 and leads to 7.
  EndLevel(false);
  lose.PressedSkipBtn();
  app->RunFrames(2);
  EXPECT_EQ(user.CurLevel(), 7);
  EXPECT_TRUE(VexaTool(*app).IsSkipLevel(6));
  EXPECT_EQ(LevelBuilt(), "Level7");
  EXPECT_EQ(Caption(), "关卡 7");
}

TEST_F(Hud, TheNoticeOpensWithThePopupMotionAndClosesBeforeItDeactivates) {
  ui().ShowNoticeMenu("你好");
  NoticePanel& notice = *ui().noticeMenu;
  auto alpha = [&] { return notice.bg->color.a; };
  auto scale = [&] { return notice.popup->transform()->localScale().x; };
  // No frame has run since the notice was shown, so it must already be transparent and at scale 0,
  // or it would flash at full size first.
  EXPECT_FLOAT_EQ(alpha(), 0);
  EXPECT_FLOAT_EQ(scale(), 0);
  EXPECT_FLOAT_EQ(notice.bg->color.r, 0) << "a black backdrop";
  RunSeconds(0.15f);
  EXPECT_GT(scale(), 0.3f);
  RunSeconds(0.15f);
  // The backdrop is done after 0.3 s, at an alpha of 0.85 and not 1, while the popup takes until
  // about 0.55 s to settle at its full size.
  EXPECT_NEAR(alpha(), 0.85f, 1e-4);
  RunSeconds(0.25f);
  EXPECT_NEAR(scale(), 1, 1e-4);

  notice.Hide();
  // The backdrop is gone before the popup, so the object has to stay active until the popup has
  // shrunk, which is checked 0.15 s later.
  RunSeconds(0.12f);
  EXPECT_NEAR(alpha(), 0, 1e-4);
  EXPECT_TRUE(notice.gameObject()->activeSelf()) << "still shrinking";
  EXPECT_GT(scale(), 0);
  RunSeconds(0.15f);
  EXPECT_FALSE(notice.gameObject()->activeSelf());

  // Opened again while it closes, it stays open.
  ui().ShowNoticeMenu("again");
  RunSeconds(0.6f);
  notice.Hide();
  // Reopens the notice 0.1 s into a close that would switch it off within 0.27 s. The 0.6 s that
  // follow go past that moment, so a leftover of the old close would hide the panel.
  RunSeconds(0.1f);
  ui().ShowNoticeMenu("once more");
  RunSeconds(0.6f);
  EXPECT_TRUE(notice.gameObject()->activeSelf());
  EXPECT_NEAR(scale(), 1, 1e-4);
  EXPECT_EQ(notice.contentTxt->GetText(), "once more");
}

TEST_F(Hud, TheFirstTouchTellsWhetherItIsOnTheInterfaceAndWhenItBeginsAndEnds) {
  GameObject* canvas = app->CreateGameObject("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  GameObject* button = app->CreateGameObject("Button");
  auto* rt = button->AddComponent<RectTransform>();
  button->transform()->SetParent(canvas->transform(), false);
  // Places a 200 by 200 button around the canvas centre, so the touch at (270, 480) is on it while
  // (20, 30) and (30, 900) are not.
  rt->SetSizeDelta({200, 200});
  button->AddComponent<ui::Image>();
  auto& input = app->GetService<Input>();
  UIManager& m = ui();
  app->RunFrames(1);
  struct Step {
    const char* what;
    std::function<void()> feed;
    // Down and up are true for a single frame, the one in which the touch begins or ends, while
    // over follows the finger and changes as it leaves the button.
    bool over, down, up;
    Vec3 at;
  } steps[] = {
      {"no touch", [] {}, false, false, false, {0, 0, 0}},
      {"press on the button", [&] { input.PointerDown({270, 480}); }, true, true, false, {270, 480, 0}},
      {"held", [] {}, true, false, false, {270, 480, 0}},
      {"moved off it", [&] { input.PointerMove({20, 30}); }, false, false, false, {20, 30, 0}},
      {"lifted", [&] { input.PointerUp({20, 30}); }, false, false, true, {20, 30, 0}},
      {"gone", [] {}, false, false, false, {0, 0, 0}},
      {"tap off the interface", [&] { input.PointerDown({30, 900}); }, false, true, false, {30, 900, 0}},
  };
  for (const Step& s : steps) {
    // Input is fed before the frame that handles it, with one frame per step, and the steps build
    // on each other: the finger pressed in the second step stays down until it is lifted in the
    // fifth.
    s.feed();
    app->RunFrames(1);
    EXPECT_EQ(m.IsPoiterUI(), s.over) << s.what;
    EXPECT_EQ(m.OnPointerDown(), s.down) << s.what;
    EXPECT_EQ(m.OnPointerUp(), s.up) << s.what;
    // While the finger is down, and in the frame it lifts, this is the touch position; with no
    // touch it is zero, not the last place touched.
    Vec3 p = m.PositionTouch();
    EXPECT_EQ((std::vector<float>{p.x, p.y, p.z}), (std::vector<float>{s.at.x, s.at.y, s.at.z})) << s.what;
  }
}

}  // namespace
}  // namespace pt::toilet
