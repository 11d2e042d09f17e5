// The in-level menu: the countdown started by the mode's answer to ShowTimer,
// the loss when it runs out, restarts, replay of a try level, skip past the
// last level, and the panel registry behind the notice.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Modules.h"
#include "core/Core.h"
#include "core/global/GlobalObject.h"
#include "tests/support/TempDir.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/RemoteConfig.h"
#include "toilet/manager/UIManager.h"
#include "toilet/manager/UserConfig.h"
#include "toilet/manager/VexaTool.h"

namespace pt::toilet {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Stands in for a mode's level controller: answers ShowTimer the way the
// DrawToPee and SliceToPee levels do, with the level's seconds + 3.
struct TimerAnswer : IClientEventListener {
  App* app = nullptr;
  int timePlay = 20;
  void OnClientEventHandler(ClientEventType type, const ClientEventParams&) override {
    if (type == ClientEventType::ShowTimer) app->GetService<GameEventBus>().EmitWithData("CountDown5", timePlay + 3);
  }
};

const char* kMenu = R"({"name": "IngameMenu", "components": [
  {"type": "RectTransform"},
  {"type": "IngameMenu", "countDownTxt": "#Box/Count", "levelTxt": "#Caption", "hintBtn": "#Hint",
   "coinBtn": "#Coin", "adsObj": "#Ads", "objSkipBtn": "#Skip"}],
 "children": [
  {"name": "Box", "components": [{"type": "RectTransform"}], "children": [
    {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Label"}]}]},
  {"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Label"}]},
  {"name": "Hint"}, {"name": "Coin"}, {"name": "Ads"}, {"name": "Skip"}]})";

const char* kNotice = R"({"name": "NoticeMenu", "components": [
  {"type": "RectTransform"}, {"type": "NoticePanel", "contentTxt": "#Text"}],
 "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Label"}]}]})";

struct Hud : ::testing::Test {
  test::TempDir dir;
  std::unique_ptr<App> app;
  TimerAnswer answer;
  std::vector<std::string> events;  // the level's events with the number shown at each

  Hud() {
    std::string list = R"({"levels": [)";
    for (int n = 1; n <= 53; ++n)
      list += (n > 1 ? "," : "") + json{{"level", n}, {"mode", n == 9 ? 2 : 0}, {"template", n}}.dump();
    dir.Write("Data/Toilet/LevelDatas.json", list + "]}");
    for (int n = 1; n <= 53; ++n)
      dir.Write("Levels/DrawToPee/Level" + std::to_string(n) + ".json", R"({"components": [{"type": "LevelControllerBase"}]})");
    dir.Write("UI/IngameMenu.json", kMenu);
    dir.Write("UI/NoticeMenu.json", kNotice);
    AppConfig c;
    c.contentDir = dir.str();
    c.dataDir = (dir.path() / "data").string();
    c.logToStderr = false;
    app = std::make_unique<App>(c);
    InstallModules(*app);
    UserConfig::Instance(*app).Init();
    EXPECT_TRUE(RemoteConfig::Instance(*app).LoadLevelData());
    answer.app = app.get();
    auto& ce = GlobalObject<EventManager>::Instance(*app);
    ce.RegisterClientEventListener(ClientEventType::ShowTimer, &answer);
    ce.RegisterClientEventListener(ClientEventType::Timer_GameFailed, &failed);
    failed.hud = this;
    auto& b = bus();
    b.StartListening("EndGame5", nullptr, [this] {
      events.push_back(std::string("EndGame5 ") + (bus().GetDataBool("EndGame5") ? "true" : "false") + " at " + Shown());
    });
  }
  ~Hud() override {
    auto& ce = GlobalObject<EventManager>::Instance(*app);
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
  IngameMenu& Menu() {
    if (!menu) menu = Ref<IngameMenu>(Instantiate(*app, "UI/IngameMenu")->GetComponent<IngameMenu>());
    return *menu;
  }
  std::string Shown() { return menu && menu->countDownTxt ? menu->countDownTxt->GetText() : ""; }
  bool BoxShown() { return menu->countDownTxt->transform()->parent()->gameObject()->activeSelf(); }
  std::string Caption() { return menu->levelTxt->GetText(); }
  void RunSeconds(float s) { app->RunFrames(static_cast<int>(std::lround(s / kFrame))); }
  // Builds the current level and opens the menu on it, as a mode manager does.
  void StartLevel() {
    Menu();  // present in the play scene before its level is built
    app->RunFrames(1);
    GameManager::Instance(*app).LoadLevel();
    Menu().Show();
    app->RunFrames(1);
  }
  Ref<IngameMenu> menu;
};

TEST_F(Hud, TwentySecondsShowTwentyThreeOneSecondAfterTheMenuAndLoseTwentyThreeSecondsLater) {
  UserConfig::Instance(*app).SetCurLevel(5);
  StartLevel();
  EXPECT_EQ(Caption(), "关卡 5");
  EXPECT_FALSE(BoxShown()) << "the box waits for the mode's answer";
  EXPECT_TRUE(Menu().canControlUI);
  RunSeconds(0.9f);
  EXPECT_FALSE(BoxShown());
  RunSeconds(0.15f);
  ASSERT_TRUE(BoxShown());
  EXPECT_EQ(Shown(), "23");
  RunSeconds(10);
  EXPECT_EQ(Shown(), "13");
  RunSeconds(12.9f);
  EXPECT_EQ(Shown(), "1");
  EXPECT_TRUE(events.empty());
  RunSeconds(0.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"EndGame5 false at 0", "Timer_GameFailed at 0"}));
  EXPECT_FALSE(Menu().canControlUI) << "a lost level ignores replay, skip and home";
  EXPECT_FALSE(Menu().adsObj->activeSelf());
  Menu().PressedReplayBtn();
  EXPECT_EQ(UserConfig::Instance(*app).CurLevel(), 5);
}

TEST_F(Hud, ANewCountDownRestartsAndStopKeepsTheLastNumber) {
  StartLevel();
  RunSeconds(5.05f);
  EXPECT_EQ(Shown(), "19");
  bus().EmitWithData("CountDown5", 8);
  EXPECT_EQ(Shown(), "8");
  RunSeconds(3);
  EXPECT_EQ(Shown(), "5");
  bus().Emit("StopCountDown5");
  RunSeconds(10);
  EXPECT_EQ(Shown(), "5");
  EXPECT_TRUE(events.empty());
  bus().EmitWithData("CountDown5", 0);
  EXPECT_EQ(events, (std::vector<std::string>{"EndGame5 false at 0", "Timer_GameFailed at 0"})) << "0 fails at once";
}

TEST_F(Hud, ReplayOfATryLevelRebuildsTheTriedLevelAndRestoresTheProgressPointer) {
  auto& user = UserConfig::Instance(*app);
  user.SetCurLevel(12);
  VexaToolState& st = VexaTool(*app).state();
  st.IsTryLevel = true;
  st.IsTryLevelEndGame = true;
  st.TryLevel = 3;
  st.LastLevel = 12;
  user.SetCurLevel(3);
  StartLevel();
  EXPECT_EQ(user.CurLevel(), 12) << "building the try level restores the player's level";
  EXPECT_EQ(Caption(), "关卡 3");
  EXPECT_FALSE(Menu().objSkipBtn->activeSelf()) << "a try level cannot be skipped";
  Ref<GameObject> tried = GameManager::Instance(*app).currentLevel;
  Menu().PressedReplayBtn();
  app->RunFrames(1);
  EXPECT_FALSE(tried) << "the level is replaced as a whole";
  GameObject* level = GameManager::Instance(*app).currentLevel.get();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->name(), "Level3");
  EXPECT_EQ(user.CurLevel(), 12);
  EXPECT_EQ(Caption(), "关卡 3");
}

TEST_F(Hud, SkippingTheLastLevelShowsTheNoticeAndTheLevelGoesOn) {
  auto& user = UserConfig::Instance(*app);
  user.SetCurLevel(53);
  StartLevel();
  RunSeconds(2);
  Menu().PressedSkipBtn();  // the desktop facade grants every video
  app->RunFrames(1);
  auto& ui = UIManager::Instance(*app);
  ASSERT_TRUE(ui.noticeMenu);
  EXPECT_TRUE(ui.noticeMenu->gameObject()->activeSelf());
  EXPECT_EQ(ui.noticeMenu->contentTxt->GetText(), IngameMenu::kMoreLevelsNotice);
  EXPECT_EQ(user.CurLevel(), 54);
  EXPECT_TRUE(VexaTool(*app).IsSkipLevel(53));
  EXPECT_TRUE(Menu().canControlUI) << "the level in play goes on";
  EXPECT_TRUE(Menu().countdownRunning());
  // The panel is made once and reused.
  NoticePanel* first = ui.noticeMenu.get();
  ui.ShowNoticeMenu("again");
  EXPECT_EQ(ui.noticeMenu.get(), first);
  EXPECT_EQ(app->FindObjectsOfType<NoticePanel>(true).size(), 1u);
}

TEST_F(Hud, ASliceToPeeLevelOffersCoinsInsteadOfTheHint) {
  struct Case {
    int level;
    bool hint;
  } cases[] = {{8, true}, {9, false}};
  for (auto [level, hint] : cases) {
    UserConfig::Instance(*app).SetCurLevel(level);
    StartLevel();
    EXPECT_EQ(Menu().hintBtn->activeSelf(), hint) << level;
    EXPECT_EQ(Menu().coinBtn->activeSelf(), !hint) << level;
  }
}

}  // namespace
}  // namespace pt::toilet
