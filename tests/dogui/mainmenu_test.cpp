// The dog game's main menu in the shipped gameplay scene: the settings tray
// opening and closing, the three switches, play with and past the last
// level, the online notice, a panel that is not in the build, remove-ads,
// the skin badge, and the buttons to the other two games.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/Scenes.h"
#include "core/events/EventManager.h"
#include "core/events/GameEventBus.h"
#include "core/ui/SettingsTray.h"
#include "dog/Events.h"
#include "dog/manager/GameManager2.h"
#include "dog/manager/Scenes2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/MainMenu2.h"
#include "dog/ui/UIManager2.h"
#include "engine/ui/Controls.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"

namespace pt::dog {
namespace {

// The shipped gameplay scene, just opened.
struct DogScene {
  ::pt::test::TempDir dir;
  // The folder outlives the app, which keeps its data there, because members are destroyed in
  // reverse order.
  std::unique_ptr<App> app = ::pt::test::MakeGameApp(PT_CONTENT_DIR, (dir.path() / "data").string());
  DogScene() {
    InstallScenes(*app);
    // The profile has to be ready before the scene loads, because the menu shows settings and
    // coins from it. Three frames then let the menu start and register itself.
    UserConfig2::Instance(*app).Init();
    app->scenes().LoadScene(kGameplayScene);
    app->RunFrames(3);
  }
  MainMenu2* menu() { return app->FindObjectOfType<MainMenu2>(true); }
  // Presses a button of the menu as a finger would.
  void Press(const std::string& path) {
    // The path is relative to the menu, such as "Row/OnlineButton". The asserts leave only this
    // helper, so after a failure here the calling test still goes on. The button is pressed
    // directly, with no pointer position involved.
    Transform* t = menu()->transform()->Find(path);
    ASSERT_NE(t, nullptr) << path;
    auto* b = t->GetComponent<ui::Button>();
    ASSERT_NE(b, nullptr) << path;
    b->Press();
  }
};

struct DogMainMenu : ::testing::Test {
  // The order of these members matters: logs is written by the app's trace and so must outlive s,
  // while a and menu are taken from s and need the scene to be open already.
  std::vector<std::string> logs;
  DogScene s;
  App& a = *s.app;
  MainMenu2* menu = s.menu();

  DogMainMenu() {
    // Set after the scene has opened, so logs holds only what is logged from the test's own steps
    // onward.
    a.trace().SetSink([this](const nlohmann::json& l) {
      if (l["kind"] == "log") logs.push_back(l.value("text", ""));
    });
  }
  UserConfig2& profile() { return UserConfig2::Instance(a); }
  UIManager2& ui() { return UIManager2::Instance(a); }
  void Run(float seconds) { a.RunFrames(static_cast<int>(std::lround(seconds * 60))); }
  void Press(const std::string& path) { s.Press(path); }
  bool Logged(const std::string& text) { return std::find(logs.begin(), logs.end(), text) != logs.end(); }
  bool NoticeShows(const std::string& text) {
    // The registry has no notice until the first one is shown, so that is checked first. A notice
    // that was hidden again keeps its text but doesn't count as showing.
    return ui().noticeMenu && ui().noticeMenu->gameObject()->activeSelf() && ui().noticeMenu->content == text;
  }
};

TEST_F(DogMainMenu, TheSceneOpensOnTheMenuRegisteredWithTheRegistry) {
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->gameObject()->activeInHierarchy());
  EXPECT_EQ(ui().mainMenu.get(), menu);
  // The scene opens with a game manager but no level; one is made only after Play.
  EXPECT_EQ(GameManager2::Find(a)->currentLevel.get(), nullptr) << "no level before Play";
}

TEST_F(DogMainMenu, ThePlayButtonHintsAfterASecondThenEveryFiveAndTwoSecondsAfterEachShow) {
  ASSERT_TRUE(menu->hintPlay);
  ASSERT_TRUE(menu->hintPlay->HasState("Hint"));
  // The scene opened 3 frames ago; the hint plays 1 s after the menu started.
  int hints = 0;
  std::string last = menu->hintPlay->currentStateName();
  auto count = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
      a.RunFrames(1);
      const std::string& now = menu->hintPlay->currentStateName();
      // A hint is counted on the frame the animator enters the state, not on each frame it stays
      // there, so one long hint still counts once.
      if (now == "Hint" && last != "Hint") ++hints;
      last = now;
    }
  };
  count(1.0f);
  EXPECT_EQ(hints, 1) << "once, a second after the start";
  // The second hint is due about 6 s after the start, and this run ends there with the 3 opening
  // frames to spare.
  count(5.0f);
  EXPECT_EQ(hints, 2) << "and again 5 s later";
  menu->Hide();
  // Six seconds is longer than the 5 s interval, so a timer still running behind the hidden menu
  // would be caught.
  count(6.0f);
  EXPECT_EQ(hints, 2) << "a hidden menu does not hint";
  menu->Show();
  // Showing the menu starts a new wait of 2 s: nothing at 1.8 s, and one hint by 2.2 s. What was
  // left of the old 5 s interval plays no part.
  count(1.8f);
  EXPECT_EQ(hints, 2);
  count(0.4f);
  EXPECT_EQ(hints, 3) << "2 s after it shows again";
}

TEST_F(DogMainMenu, TheSettingsTrayOpensItsSwitchesOneAfterAnotherAndFoldsThemAway) {
  // In the order they move: music first, vibration last. The checks below rely on it by index.
  RectTransform* switches[] = {menu->musicBtn.get(), menu->soundBtn.get(), menu->vibrateBtn.get()};
  for (auto* sw : switches) EXPECT_FALSE(sw->gameObject()->activeSelf());
  Press("SettingButton");
  EXPECT_TRUE(menu->expandSetting);
  EXPECT_TRUE(menu->boardSettingExpand->activeSelf());
  // The switches start one after another, so at 0.2 s the first is in place while the third is
  // still more than one unit away. By 0.45 s all three have arrived.
  Run(0.2f);
  EXPECT_NEAR(switches[0]->anchoredPosition().y, SettingsTray::kOpenY[0], 0.5f) << "music after 0.2 s";
  EXPECT_GT(std::fabs(switches[2]->anchoredPosition().y - SettingsTray::kOpenY[2]), 1) << "vibration still moving";
  Run(0.25f);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(switches[i]->gameObject()->activeSelf()) << i;
    EXPECT_NEAR(switches[i]->anchoredPosition().y, SettingsTray::kOpenY[i], 0.5f) << i;
  }

  Press("SettingButton");
  // The board behind the switches goes at once, while the switches slide back and are each
  // switched off on arrival, again with music first.
  EXPECT_FALSE(menu->boardSettingExpand->activeSelf());
  Run(0.25f);
  EXPECT_FALSE(switches[0]->gameObject()->activeSelf()) << "switched off as it arrives";
  EXPECT_TRUE(switches[2]->gameObject()->activeSelf());
  Run(0.2f);
  for (auto* sw : switches) EXPECT_FALSE(sw->gameObject()->activeSelf());
  EXPECT_NEAR(switches[2]->anchoredPosition().y, SettingsTray::kClosedY, 0.5f);

  // Hidden while open: folded at once, back under the gear.
  Press("SettingButton");
  // 0.1 s is in the middle of the opening, so Hide has to stop moving switches, not only ones at
  // rest. It puts them at 0 without a motion; a tween left running would move them off again.
  Run(0.1f);
  menu->Hide();
  EXPECT_FALSE(menu->gameObject()->activeSelf());
  EXPECT_FALSE(menu->expandSetting);
  EXPECT_FALSE(menu->boardSettingExpand->activeSelf());
  for (auto* sw : switches) {
    EXPECT_FALSE(sw->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(sw->anchoredPosition().y, 0);
  }
}

TEST_F(DogMainMenu, EachSwitchFlipsItsSettingAndSwapsItsPictures) {
  struct Case {
    const char* button;
    std::function<bool(UserConfig2&)> value;
    // Members of the menu rather than objects, so one loop can check the on and off pictures of
    // all three switches.
    Ref<GameObject> MainMenu2::*on;
    Ref<GameObject> MainMenu2::*off;
  } cases[] = {
      {"SettingTray/MusicBtn", [](UserConfig2& u) { return u.Music(); }, &MainMenu2::onMusic, &MainMenu2::offMusic},
      {"SettingTray/SoundBtn", [](UserConfig2& u) { return u.Sound(); }, &MainMenu2::onSound, &MainMenu2::offSound},
      {"SettingTray/VibrateBtn", [](UserConfig2& u) { return u.Vibrate(); }, &MainMenu2::onVibrate,
       &MainMenu2::offVibrate},
  };
  auto& bus = a.GetService<GameEventBus>();
  std::vector<bool> music;
  GameObject* listener = a.CreateGameObject("listener");
  // The value is read from the bus while the event is being handled, so each entry is the one sent
  // with that event.
  bus.StartListening(events::ChangeMusic, listener, [&] { music.push_back(bus.GetDataBool(events::ChangeMusic)); });
  bool start = profile().Music();
  // The tray is opened first and given time to finish, so the switches are on and in place when
  // they are pressed.
  Press("SettingButton");
  Run(0.5f);
  for (const Case& c : cases) {
    // Two rounds test both directions and leave each setting as it was. For music that gives two
    // events: if it starts on, the list is false, then true.
    for (int round = 0; round < 2; ++round) {
      bool before = c.value(profile());
      Press(c.button);
      EXPECT_EQ(c.value(profile()), !before) << c.button;
      EXPECT_EQ((menu->*c.on)->activeSelf(), !before) << c.button;
      EXPECT_EQ((menu->*c.off)->activeSelf(), before) << c.button;
    }
  }
  EXPECT_EQ(music, (std::vector<bool>{!start, start})) << "only the music button emits ChangeMusic, with the new value";
}

TEST_F(DogMainMenu, PlayFadesIntoTheCurrentLevelOrNoticesThatNoMoreLevelsExistYet) {
  profile().SetCurLevel(GameManager2::MAX_LEVEL + 1);
  Press("PlayButton");
  EXPECT_TRUE(NoticeShows(MainMenu2::kMoreLevelsSoon));
  EXPECT_TRUE(menu->gameObject()->activeSelf());
  // Longer than the 0.5 s a fade needs to cover the screen, so a level started by mistake would
  // exist by now.
  Run(1.5f);
  EXPECT_EQ(GameManager2::Find(a)->currentLevel.get(), nullptr);

  ui().noticeMenu->Hide();
  profile().SetCurLevel(1);  // the one level of this build
  Press("PlayButton");
  EXPECT_TRUE(menu->gameObject()->activeSelf()) << "the menu stays until the fade covers the screen";
  // The menu is hidden and the level made by the fade's action, which runs at 0.5 s; 0.6 s is just
  // past it.
  Run(0.6f);
  EXPECT_FALSE(menu->gameObject()->activeSelf());
  LevelBase2* level = GameManager2::Find(a)->currentLevel.get();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->gameObject()->name(), "Level1");
}

TEST_F(DogMainMenu, OnlineNoticesAndAPanelNotInTheBuildKeepsTheMenu) {
  Press("Row/OnlineButton");
  EXPECT_TRUE(NoticeShows(MainMenu2::kOnlineSoon));
  EXPECT_TRUE(Logged(MainMenu2::kOnlineSoon)) << "the registry logs a notice's text";
  Press("Row/EditorButton");  // the custom map list comes with later work
  EXPECT_TRUE(menu->gameObject()->activeSelf());
}

TEST_F(DogMainMenu, BothRemoveAdsButtonsSwitchTheAdvertsOff) {
  for (const char* button : {"NoAdsButton", "RemoveAdsButton"}) {
    // Adverts are switched back on for each button, so the second can't pass on what the first one
    // did.
    profile().SetHasAds(true);
    Press(button);
    EXPECT_FALSE(profile().HasAds()) << button;
  }
}

TEST_F(DogMainMenu, TheSkinBadgeFollowsWhatTheCoinsCanBuyOnSpendCoin) {
  profile().SetCoin(0);
  // With no coins the event sets the badge to a known state, off, before the balance is raised.
  a.GetService<GameEventBus>().Emit(events::SpendCoin);
  EXPECT_FALSE(menu->noticeSkin->activeSelf());
  profile().SetCoin(100000);
  EXPECT_FALSE(menu->noticeSkin->activeSelf()) << "refreshed on the event, not before";
  // Checked first, so that a failure of the last line points at the badge and not at the skin
  // prices.
  ASSERT_TRUE(profile().CanBuySkin()) << "a rich player can buy a skin";
  a.GetService<GameEventBus>().Emit(events::SpendCoin);
  EXPECT_TRUE(menu->noticeSkin->activeSelf());
}

TEST(DogMainMenuGames, TheGameButtonsLoadTheirSceneAtOnceAndEndTheDogGameASecondLater) {
  struct Case {
    const char* button;
    const char* scene;
  } cases[] = {{"ToiletButton", "Loading"}, {"ManButton", "ManLoading"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Each button gets a scene of its own, because the press leaves the dog game and ends it.
    DogScene s;
    App& a = *s.app;
    struct Rec : IClientEventListener {
      std::vector<float> at;
      App* app = nullptr;
      // Notes the game time of each event, to be compared with the time of the press.
      void OnClientEventHandler(ClientEventType, const ClientEventParams&) override { at.push_back(app->time().time()); }
    } rec;
    rec.app = &a;
    a.GetService<EventManager>().RegisterClientEventListener(ClientEventType::DestroyItem3, &rec);
    s.Press(c.button);
    // No frame has run since the press, so this is the exact game time at which the delay began.
    float pressed = a.time().time();
    a.RunFrames(1);
    EXPECT_EQ(a.scenes().activeScene().name, c.scene);
    // Waits at most 120 frames, which is 2 s, for the end of the dog game. It comes after the new
    // scene is already active, so the delay is still counted across the scene change.
    ASSERT_TRUE(a.RunUntil([&] { return !rec.at.empty(); }, 120));
    EXPECT_NEAR(rec.at[0] - pressed, kDestroyItemDelay, 0.05f);
    // The manager was given a plain pointer to rec, which ends with this round of the loop, before
    // the app does.
    a.GetService<EventManager>().UnRegisterClientEventListener(ClientEventType::DestroyItem3, &rec);
  }
}

}  // namespace
}  // namespace pt::dog
