// The hub's main menu on a small fixture hub: the level it offers, where play
// and a chosen level lead, the entrance, the settings tray and its switches,
// the other panels; and the toilet game's pressable buttons.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Modules.h"
#include "core/Core.h"
#include "engine/object/App.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"
#include "toilet/hub/Buttons.h"
#include "toilet/hub/MainMenu.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/LoadingManager.h"
#include "toilet/manager/RemoteConfig.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/Events.h"

namespace pt::toilet {
namespace {

namespace fs = std::filesystem;

// The generated level list gives this number mode 1 and the other 52 levels mode 0, so the cases
// that expect the "CutToPee" scene hang on it.
constexpr int kCutLevel = 30;  // the one CutToPee level of the fixture's list

// The "#" strings name objects by their path in this tree, and the tests look the same paths up
// through Find, At, ScaleOf and Shown. Renaming a child therefore means changing its field string
// and the test paths together. The tray's board and switches start inactive, which is the closed
// state the tray test begins from.
const char* kMenu = R"({"name": "MainMenu", "components": [{"type": "RectTransform"},
  {"type": "MainMenu", "btnDog": "#Dog", "btnMan": "#Man", "noticeSkin": "#Skin/Notice", "noAdsBtn": "#NoAds",
   "levelTxt": "#Play/Level", "hintPlay": "#Play/Face", "characterRect": "#Boy", "femaleRect": "#Girl",
   "bubbles": ["#Boy/Bubble"], "bubbleFemales": ["#Girl/Bubble"],
   "playBtn": "#Play", "skinBtn": "#Skin", "levelBtn": "#Levels", "settingBtn": "#Setting",
   "title": "#Title", "titleLogo": "#Logo",
   "onMusic": "#Tray/Music/On", "offMusic": "#Tray/Music/Off", "onSound": "#Tray/Sound/On",
   "offSound": "#Tray/Sound/Off", "onVibrate": "#Tray/Vibrate/On", "offVibrate": "#Tray/Vibrate/Off",
   "boardSettingExpand": "#Tray/Board", "musicBtn": "#Tray/Music", "soundBtn": "#Tray/Sound",
   "vibrateBtn": "#Tray/Vibrate"}],
 "children": [
  {"name": "Title", "components": [{"type": "RectTransform"}]},
  {"name": "Logo", "components": [{"type": "RectTransform"}]},
  {"name": "Boy", "components": [{"type": "RectTransform"}], "children": [{"name": "Bubble"}]},
  {"name": "Girl", "components": [{"type": "RectTransform"}], "children": [{"name": "Bubble"}]},
  {"name": "Play", "components": [{"type": "RectTransform"}, {"type": "Image"},
    {"type": "AnimatedButton", "onClick": [{"target": "#", "method": "PressedPlayBtn"}]}],
   "children": [{"name": "Level", "components": [{"type": "RectTransform"}, {"type": "Label"}]},
     {"name": "Face", "components": [{"type": "Animator", "controller": "@Animators/Hint"}]}]},
  {"name": "Skin", "components": [{"type": "RectTransform"}], "children": [{"name": "Notice"}]},
  {"name": "Levels", "components": [{"type": "RectTransform"}]},
  {"name": "Setting", "components": [{"type": "RectTransform"}]},
  {"name": "Tray", "components": [{"type": "RectTransform"}], "children": [
    {"name": "Board", "active": false},
    {"name": "Music", "active": false, "components": [{"type": "RectTransform"}], "children": [{"name": "On"}, {"name": "Off"}]},
    {"name": "Sound", "active": false, "components": [{"type": "RectTransform"}], "children": [{"name": "On"}, {"name": "Off"}]},
    {"name": "Vibrate", "active": false, "components": [{"type": "RectTransform"}], "children": [{"name": "On"}, {"name": "Off"}]}]},
  {"name": "NoAds"},
  {"name": "Dog", "components": [{"type": "AnimatedButton"}]},
  {"name": "Man", "components": [{"type": "AnimatedButton"}]}]})";

// The menu comes from the template file the fixture writes out of kMenu. Both panel parents are
// the Canvas, which is why the panel test finds new panels at "Canvas/ShopSkinMenu" and
// "Canvas/LevelMenu".
const char* kHub = R"({"name": "Hub", "children": [
  {"name": "UIManager", "components": [{"type": "UIManager", "canDestroyOnLoad": true,
    "mainMenu": "#Canvas/MainMenu", "parentUI1": "#Canvas", "parentUI2": "#Canvas"}]},
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
   "children": [{"name": "MainMenu", "template": "@UI/MainMenu"}]}]})";

const char* kNotice = R"({"name": "NoticeMenu", "components": [
  {"type": "RectTransform"}, {"type": "NoticePanel", "contentTxt": "#Text"}],
 "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Label"}]}]})";

// Kept apart from the gtest fixture so that a table test can build a fresh hub, with its own
// directory and profile, for each case.
struct HubApp {
  test::TempDir dir;
  std::unique_ptr<App> app;
  std::vector<std::string> scenes;
  std::vector<std::string> sounds;  // effects and music as they start

  HubApp() {
    std::string list = R"({"levels": [)";
    // Writes levels 1 to 53 with a comma before each entry but the first. The end of the list at
    // 53 is what makes 54 the first level that leads to the notice.
    for (int n = 1; n <= 53; ++n)
      list += (n > 1 ? "," : "") + json{{"level", n}, {"mode", n == kCutLevel ? 1 : 0}, {"template", n}}.dump();
    dir.Write("Data/Toilet/LevelDatas.json", list + "]}");
    // One free skin and one for 200 coins: the skin mark test goes just to that price with 200 and
    // below it with 150.
    dir.Write("Data/Toilet/Skins.json", R"({"dataItems": [{"eTabSkin": 0, "infoItems": [
      {"idSkinMale": "boy_classic", "idSkinFemale": "girl_classic", "name": "Classic", "price": 0},
      {"idSkinMale": "boy_sporty", "idSkinFemale": "girl_sporty", "name": "Sporty", "price": 200}]}]})");
    dir.Write("UI/MainMenu.json", kMenu);
    dir.CopyFrom(PT_CONTENT_DIR, "Data/Toilet/Strings.json");  // the caption and the notice
    dir.Write("UI/NoticeMenu.json", kNotice);
    // The Hint state lasts 0.5 s and then falls back to Still by itself, so one showing covers
    // several of the hint test's 0.1 s samples and ends before the next showing.
    dir.Write("Animators/Hint.json", R"({"defaultState": "Still", "states": [{"name": "Still"},
      {"name": "Hint", "clip": {"length": 0.5, "curves": [{"path": "", "property": "scale",
        "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 1.1}]}]}, "transitions": [{"atEnd": true, "to": "Still"}]}]})");
    dir.Write("Scenes/Hub.json", kHub);
    dir.Write("Scenes/Play.json", R"({"name": "Play"})");
    fs::path shipped(PT_CONTENT_DIR);
    for (const char* f : {"SoundManager.json", "Audio/Toilet/Button.json", "Musics/Music1.json", "Musics/Music2.json"}) {
      // copy_file does not create missing directories, so the parent of each copied file has to be
      // made first.
      fs::create_directories((dir.path() / f).parent_path());
      fs::copy_file(shipped / f, dir.path() / f);
    }
    dir.Write("MainSound.json", R"({"components": [{"type": "AudioClipsHolder", "soundList": ["@Audio/Toilet/Button"]}]})");
    app = test::MakeGameApp(dir.str(), (dir.path() / "data").string());
    // Index 1 is the scene Open loads. Both play scenes share one empty file, and the listener
    // below tells them apart by the name they are registered under.
    app->scenes().AddScene(1, "Hub", "Scenes/Hub");
    app->scenes().AddScene(2, "DrawToPee", "Scenes/Play");
    app->scenes().AddScene(3, "CutToPee", "Scenes/Play");
    app->scenes().AddSceneLoadedListener([this](const SceneInfo& s) { scenes.push_back(s.name); });
    // Keeps the clip name of each sound that starts. The button tests read the last entry to prove
    // that the sound came before the click's action.
    app->trace().SetSink([this](const json& l) {
      if (l["kind"] == "sound" && l.value("event", "") == "start") sounds.push_back(l.value("clip", ""));
    });
  }
  // Opens the hub on a profile that has reached `maxLevel`.
  void Open(int maxLevel = 1) {
    // The level has to be stored before the profile is initialised and the hub loads, because the
    // menu's first caption and CurLevel are expected to follow it.
    app->GetService<PlayerPrefs>().SetInt(PrefKey{"MaxLevel"}, maxLevel);
    UserConfig::Instance(*app).Init();
    // A failed ASSERT returns from Open alone. The calling test still goes on, so its later checks
    // may fail as a result of this one.
    ASSERT_TRUE(RemoteConfig::Instance(*app).LoadLevelData());
    app->scenes().LoadScene(1);
    app->RunFrames(2);
    // Drops the hub's own load, so that the list afterwards holds just the scenes a test's action
    // led to.
    scenes.clear();
    menu_ = Ref<MainMenu>(app->FindObjectOfType<MainMenu>(true));
    ASSERT_TRUE(menu_);
  }
  // Falls back to a search, hidden menus included, when the stored menu has been destroyed. The
  // result can still be null if the scene has no main menu.
  MainMenu* menu() const { return menu_ ? menu_.get() : app->FindObjectOfType<MainMenu>(true); }
  // Paths are relative to the menu object, as in "Play/Level". A missing path gives null, which
  // At, ScaleOf and Shown dereference unchecked, so a mistyped path crashes the test instead of
  // failing it.
  GameObject* Find(const char* path) const {
    Transform* t = menu()->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  Ref<MainMenu> menu_;
  // Turns seconds into frames at 60 a second, rounded to the nearest: 1.05 s is 63 frames and 0.1
  // s is 6.
  void Seconds(float s) { app->RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
  // Gives an empty string both when no notice was made and when it is hidden, so callers can treat
  // "not empty" as "on screen".
  std::string Notice() const {
    auto* n = app->FindObjectOfType<NoticePanel>(true);
    return n && n->gameObject()->activeInHierarchy() ? n->content : "";
  }
  std::string Caption() const { return menu()->levelTxt->GetText(); }
  Vec2 At(const char* path) const { return dynamic_cast<RectTransform*>(Find(path)->transform())->anchoredPosition(); }
  float ScaleOf(const char* path) const { return Find(path)->transform()->localScale().x; }
  // Reads the object's own flag and not its parents'. That lets the tray test check the switches
  // after Hide has switched off the whole menu, when a check through the hierarchy would pass
  // whatever the switches did.
  bool Shown(const char* path) const { return Find(path)->activeSelf(); }
};

struct Hub : ::testing::Test, HubApp {};

TEST_F(Hub, OffersTheFurthestLevelReached) {
  Open(27);
  EXPECT_EQ(Caption(), "关卡 27");
  EXPECT_EQ(UserConfig::Instance(*app).CurLevel(), 27);
  ASSERT_NE(SoundManager::Find(*app), nullptr);
  const std::string& music = SoundManager::Find(*app)->bgMusicName;
  // Either track may be the one playing, so the test accepts both names.
  EXPECT_TRUE(music == "Music1" || music == "Music2") << music;
  EXPECT_TRUE(SoundManager::Find(*app)->bgMusic->loop);
}

// Where play and a chosen level lead: the level's mode's play scene behind the
// fade, or the notice (and nowhere) past the last level.
TEST_F(Hub, PlayAndAChosenLevelGoToTheirModesSceneOrTheNotice) {
  struct Case {
    const char* what;
    int maxLevel;
    int chosen;  // 0: the play button; else sent with EnterLevel; -1 the M key
    std::vector<std::string> scenes;
    bool notice;
    // The expected current level can differ from the stored best one: with 54 reached, CurLevel
    // stays 54 while BestLevel is held at 53.
    int curLevel;
  };
  const std::vector<Case> cases = {
      {"play", 27, 0, {"DrawToPee"}, false, 27},
      {"play a CutToPee level", kCutLevel, 0, {"CutToPee"}, false, kCutLevel},
      {"play the last level", 53, 0, {"DrawToPee"}, false, 53},
      {"play past the last level", 54, 0, {}, true, 54},
      {"choose level 5", 12, 5, {"DrawToPee"}, false, 5},
      {"choose the CutToPee level", 12, kCutLevel, {"CutToPee"}, false, kCutLevel},
      {"choose past the last level", 12, 54, {}, true, 12},
      {"the M key", 12, -1, {}, true, 12},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // A new hub for each case, since the one before may have left for a play scene or stored
    // another level.
    HubApp h;
    h.Open(k.maxLevel);
    // Zero presses the real button, a positive number goes out as the event a level choice sends,
    // and -1 presses M, which is expected to bring up the notice without loading a scene.
    if (k.chosen == 0) h.Find("Play")->GetComponent<AnimatedButton>()->Press();
    else if (k.chosen > 0)
      h.app->GetService<EventManager>().DispatchClientEvent(ClientEventType::EnterLevel, {std::int32_t{k.chosen}});
    else h.app->GetService<Input>().KeyDown(KeyCode::M);
    // Enough time for the fade and the load behind it, and for an unwanted second load to show up
    // in the list.
    h.Seconds(3);
    EXPECT_EQ(h.scenes, k.scenes);
    EXPECT_EQ(!h.Notice().empty(), k.notice);
    if (k.notice) {
      EXPECT_EQ(h.Notice(), "我们正在更新更多的关卡. 敬请期待！");
      EXPECT_TRUE(h.menu()->gameObject()->activeSelf());
      EXPECT_EQ(UserConfig::Instance(*h.app).BestLevel(), std::clamp(k.maxLevel, 1, 53)) << "no level past the end is stored";
    }
    EXPECT_EQ(UserConfig::Instance(*h.app).CurLevel(), k.curLevel);
  }
}

TEST_F(Hub, TheEntranceBringsEveryPieceInAndShowRunsItAgain) {
  Open(3);
  // The checks start with no frame run since Show, so Show itself has to put the pieces back at
  // their starting places. The boy then runs from 600 to 150 and the girl mirrors him; 450 units
  // in one second is 7.5 a frame, and 1.05 s is just past the end.
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_FLOAT_EQ(At("Boy").x, 600);
    EXPECT_FLOAT_EQ(At("Girl").x, -600);
    EXPECT_FLOAT_EQ(ScaleOf("Boy/Bubble"), 0);
    EXPECT_FLOAT_EQ(ScaleOf("Play"), 0);
    EXPECT_FLOAT_EQ(ScaleOf("Setting"), 0);
    EXPECT_FALSE(Shown("Play/Level")) << "the caption waits for the title";
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(At("Boy").x, 150);
    EXPECT_FLOAT_EQ(At("Girl").x, -150);
    Seconds(1.2f);  // the last piece, the gear, lands 1.1 s after the characters
    EXPECT_FLOAT_EQ(At("Title").y, -343);
    EXPECT_FLOAT_EQ(At("Logo").y, -343);
    EXPECT_FLOAT_EQ(At("Skin").x, 76);
    EXPECT_FLOAT_EQ(At("Levels").x, -85);
    EXPECT_FLOAT_EQ(ScaleOf("Boy/Bubble"), 1);
    EXPECT_FLOAT_EQ(ScaleOf("Girl/Bubble"), 1);
    EXPECT_FLOAT_EQ(ScaleOf("Play"), 1);
    EXPECT_FLOAT_EQ(ScaleOf("Setting"), 1);
    EXPECT_TRUE(Shown("Play/Level"));
  };
  // The menu started a frame ago: one frame of the run in.
  EXPECT_NEAR(At("Boy").x, 600 - 450 / 60.0f, 1);
  // Lets the first entrance finish, so the later checks see pieces return from their final places
  // to the start.
  Seconds(3);
  menu()->Hide();
  EXPECT_FALSE(menu()->gameObject()->activeSelf());
  // The level and the try flag change while the menu is hidden. Show has to read the level again
  // for its caption and clear the flag.
  VexaTool(*app).SetMaxLevel(4);
  VexaTool(*app).state().IsTryLevelEndGame = true;
  menu()->Show();
  EXPECT_FALSE(VexaTool(*app).state().IsTryLevelEndGame);
  EXPECT_EQ(Caption(), "关卡 4");
  check("shown again");
}

// The play button's hint: 1 s after the menu is made, 2 s after it is shown
// again, then every 5 s while the menu is on screen.
TEST_F(Hub, TheHintPlaysEveryFiveSecondsWhileTheMenuIsShown) {
  Open();
  const Animator* hint = menu()->hintPlay.get();
  ASSERT_NE(hint, nullptr);
  std::string seen;
  // Takes one sample each 0.1 s, so index i in the string is the state (i + 1) / 10 s after the
  // watch began: index 9 is 1.0 s.
  auto watch = [&](float seconds) {
    seen.clear();
    for (int f = 0; f < static_cast<int>(seconds * 10); ++f) {
      Seconds(0.1f);
      seen += hint->currentStateName() == "Hint" ? 'H' : '.';
    }
  };
  watch(11.9f);  // from 0.05 s after the start
  // Hints are due 50 samples apart: 9, 59, 109. The searches from 15 and 65 step over the half
  // second the previous hint takes, which would otherwise be found again.
  EXPECT_EQ(seen.find('H'), 9u) << seen;
  EXPECT_EQ(seen.find('H', 15), 59u) << seen;
  EXPECT_EQ(seen.find('H', 65), 109u) << seen;
  menu()->Hide();
  menu()->Show();
  watch(3);
  EXPECT_EQ(seen.find('H'), 19u) << seen;
  menu()->Hide();
  // Six seconds is longer than the five between hints, so a timer that kept running behind the
  // hidden menu would be caught.
  watch(6);
  EXPECT_EQ(seen.find('H'), std::string::npos) << "no hint behind other panels: " << seen;
}

TEST_F(Hub, TheSettingsTrayOpensAndClosesItsThreeSwitches) {
  Open();
  const char* switches[] = {"Tray/Music", "Tray/Sound", "Tray/Vibrate"};
  // The heights are given in the order Music, Sound, Vibrate, and the board and the three switches
  // must all share the same open state.
  auto expect = [&](bool open, std::vector<float> ys) {
    EXPECT_EQ(menu()->expandSetting, open);
    EXPECT_EQ(Shown("Tray/Board"), open);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Shown(switches[i]), open) << switches[i];
      EXPECT_FLOAT_EQ(At(switches[i]).y, ys[static_cast<std::size_t>(i)]) << switches[i];
    }
  };
  menu()->PressedSettingBtn();
  Seconds(0.5f);
  // Each switch lies 118 below the one before: -136, -254, -372.
  expect(true, {-136, -254, -372});
  menu()->PressedSettingBtn();
  EXPECT_FALSE(Shown("Tray/Board")) << "the board goes at once";
  EXPECT_TRUE(Shown("Tray/Vibrate")) << "the switches slide back first";
  Seconds(0.5f);
  expect(false, {-4, -4, -4});

  // Opened again before the slide back ends: the switches stay.
  menu()->PressedSettingBtn();
  Seconds(0.5f);
  menu()->PressedSettingBtn();
  // Six frames is less than the slide back takes. The half second after the next press gives the
  // interrupted close time to hide the switches, should it still be pending.
  Seconds(0.1f);
  menu()->PressedSettingBtn();
  Seconds(0.5f);
  expect(true, {-136, -254, -372});

  // Hiding the menu closes an open tray at once.
  menu()->Hide();
  // No frame runs after Hide, so the close must be immediate. The height 0 also tells it from the
  // sliding close, which leaves the switches at -4.
  expect(false, {0, 0, 0});
}

TEST_F(Hub, TheSwitchesStoreTheirSettingAndShowIt) {
  Open();
  std::vector<std::string> music;
  auto& bus = app->GetService<GameEventBus>();
  // The listener reads the value carried by the event while it is being sent, so the list holds
  // the new setting of each change in order.
  bus.StartListening(toilet::events::ChangeMusic, nullptr, [&] { music.push_back(bus.GetDataBool(toilet::events::ChangeMusic) ? "on" : "off"); });
  struct Case {
    const char* button;
    void (MainMenu::*press)();
    const char* key;
    bool (UserConfig::*value)() const;
  };
  const std::vector<Case> cases = {
      {"Music", &MainMenu::PressedMusicBtn, "music2", &UserConfig::Music},
      {"Sound", &MainMenu::PressedSoundBtn, "sound2", &UserConfig::Sound},
      {"Vibrate", &MainMenu::PressedVibrateBtn, "vibrate2", &UserConfig::Vibrate},
  };
  auto& user = UserConfig::Instance(*app);
  auto& prefs = app->GetService<PlayerPrefs>();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.button);
    std::string on = std::string("Tray/") + k.button + "/On", off = std::string("Tray/") + k.button + "/Off";
    EXPECT_TRUE(Shown(on.c_str()));
    EXPECT_FALSE(Shown(off.c_str()));
    (menu()->*k.press)();
    EXPECT_FALSE((user.*k.value)());
    // The default of -1 separates a setting that was never stored from one stored as off, which is
    // 0.
    EXPECT_EQ(prefs.GetInt(PrefKey{k.key}, -1), 0);
    EXPECT_FALSE(Shown(on.c_str()));
    EXPECT_TRUE(Shown(off.c_str()));
    (menu()->*k.press)();
    EXPECT_TRUE((user.*k.value)());
    EXPECT_EQ(prefs.GetInt(PrefKey{k.key}, -1), 1);
    EXPECT_TRUE(Shown(on.c_str()));
  }
  // Each of the three switches was pressed twice, yet the list has two entries: the sound and
  // vibration switches must not send this event.
  EXPECT_EQ(music, (std::vector<std::string>{"off", "on"})) << "only the music switch tells the sound manager";
}

TEST_F(Hub, NoAdsHidesItsButtonForGood) {
  Open();
  EXPECT_TRUE(Shown("NoAds"));
  menu()->PressedNoAdsBtn();
  EXPECT_FALSE(Shown("NoAds"));
  EXPECT_EQ(app->GetService<PlayerPrefs>().GetInt(PrefKey{"hasAds"}, -1), 0);
  // Opening the menu again must not bring the button back, so Show has to respect the stored
  // choice.
  menu()->Hide();
  menu()->Show();
  EXPECT_FALSE(Shown("NoAds"));
}

TEST_F(Hub, TheSkinMarkFollowsTheCoins) {
  Open();
  auto& bus = app->GetService<GameEventBus>();
  // The classic skin costs 0 and is within reach even of an empty purse, but it must not light the
  // mark.
  EXPECT_FALSE(Shown("Skin/Notice")) << "no coins for the one skin for sale";
  UserConfig::Instance(*app).SetCoin(200);
  // The mark is checked after the event and not after SetCoin, because the event is what tells the
  // menu to look at the coins again.
  bus.Emit(toilet::events::SpendCoin);
  EXPECT_TRUE(Shown("Skin/Notice"));
  UserConfig::Instance(*app).SetCoin(150);
  bus.Emit(toilet::events::SpendCoin);
  EXPECT_FALSE(Shown("Skin/Notice"));
}

// The shop and the level select cover the main menu; a panel that cannot be
// made leaves the menu on screen.
TEST_F(Hub, ThePanelsReplaceTheMenuWhenTheyExist) {
  Open();
  // Neither panel has a file yet, so both presses must leave the menu where it is.
  menu()->PressedSkinBtn();
  menu()->PressedLevelMenu();
  EXPECT_TRUE(menu()->gameObject()->activeSelf());
  for (const char* panel : {"ShopSkinMenu", "LevelMenu"})
    dir.Write(std::string("UI/") + panel + ".json",
              std::string(R"({"name": ")") + panel + R"(", "components": [{"type": "RectTransform"}, {"type": "UIMenu"}]})");
  // The files were written after the failed presses, so this also proves that a failure is not
  // remembered and the next press tries again.
  menu()->PressedSkinBtn();
  EXPECT_FALSE(menu()->gameObject()->activeSelf());
  EXPECT_TRUE(app->Find("Canvas/ShopSkinMenu")->activeSelf());
  // Puts the menu back on screen first; otherwise the hidden check after the level button would
  // hold without the press doing anything.
  menu()->Show();
  menu()->PressedLevelMenu();
  EXPECT_FALSE(menu()->gameObject()->activeSelf());
  EXPECT_TRUE(app->Find("Canvas/LevelMenu")->activeSelf());
}

// --- the buttons ---

struct Buttons : Hub {
  AnimatedButton* button = nullptr;
  Transform* tf = nullptr;
  int clicks = 0;
  std::vector<std::string> order;

  Buttons() {
    Open();
    GameObject* go = app->CreateGameObject("Button");
    GameObject* face = app->CreateGameObject("Face");
    face->transform()->SetParent(go->transform());
    // A resting scale other than 1 shows that the press works from the size it finds: 2 shrinks to
    // 1.8 and must return to 2, not to 1.
    face->transform()->SetLocalScale({2, 2, 1});
    button = go->AddComponent<AnimatedButton>();
    button->tf = Ref<Transform>(face->transform());
    tf = face->transform();
    button->onClick().AddListener([this] {
      ++clicks;
      order.push_back(sounds.empty() ? "click" : "click after " + sounds.back());
    });
    app->RunFrames(1);
    // Clears what the hub played while opening, so the last sound a click sees is the button's
    // own.
    sounds.clear();
  }
  static PointerEventData Pointer(int id = 0) {
    PointerEventData e;
    e.pointerId = id;
    return e;
  }
};

TEST_F(Buttons, HoldingShrinksOnceAndLettingGoGivesTheSizeBack) {
  PointerEventData e = Pointer();
  button->OnPointerDown(e);
  // A second press while held must not shrink the face again, which would give 1.62 instead of
  // 1.8.
  button->OnPointerDown(e);
  EXPECT_FLOAT_EQ(tf->localScale().x, 1.8f);
  EXPECT_TRUE(button->isCLicked);
  button->OnPointerUp(e);
  EXPECT_FLOAT_EQ(tf->localScale().x, 2.0f);
  button->OnPointerUp(e);
  EXPECT_FLOAT_EQ(tf->localScale().x, 2.0f) << "a second release changes nothing";

  PointerEventData second = Pointer(1);
  button->OnPointerDown(second);
  EXPECT_FLOAT_EQ(tf->localScale().x, 2.0f) << "only the primary pointer presses";

  // Hiding a held button means no release will follow, so deactivation has to restore the size and
  // the held flag itself.
  button->OnPointerDown(e);
  button->gameObject()->SetActive(false);
  EXPECT_FLOAT_EQ(tf->localScale().x, 2.0f) << "hidden while held, it comes back full size";
  EXPECT_FALSE(button->isCLicked);

  button->gameObject()->SetActive(true);
  button->interactable = false;
  button->OnPointerDown(e);
  EXPECT_FLOAT_EQ(tf->localScale().x, 2.0f);
}

TEST_F(Buttons, AClickSoundsThenActs) {
  PointerEventData e = Pointer();
  button->OnPointerClick(e);
  EXPECT_EQ(order, std::vector<std::string>{"click after Button"});
  button->interactable = false;
  button->OnPointerClick(e);
  EXPECT_EQ(clicks, 1) << "not while it is not interactable";
  // Press ignores interactable, unlike a pointer click, and asks just that the object is active,
  // as the last two lines show.
  button->Press();
  EXPECT_EQ(clicks, 2) << "Press acts whenever the button is active";
  button->gameObject()->SetActive(false);
  button->Press();
  EXPECT_EQ(clicks, 2);
}

TEST_F(Hub, TheCloseButtonComesThreeSecondsLaterInRealTime) {
  Open();
  for (const char* kind : {"MyBtns1", "MyBtns3"}) {
    SCOPED_TRACE(kind);
    GameObject* panel = app->CreateGameObject("Panel");
    // The panel is off while its component is added, so the delay begins when the panel is
    // switched on and not during the setup.
    panel->SetActive(false);
    GameObject* close = app->CreateGameObject("Close");
    close->transform()->SetParent(panel->transform());
    // Pointers to the two sibling classes have no common type, so one branch is cast to the base
    // for the conditional to compile.
    DelayedCloseButton* d = std::string(kind) == "MyBtns1" ? static_cast<DelayedCloseButton*>(panel->AddComponent<MyBtns1>())
                                                            : panel->AddComponent<MyBtns3>();
    d->ObjBtnClose = Ref<GameObject>(close);
    // Scaled time stands still while frames go on, so a delay counted in game time would never
    // end.
    app->time().SetTimeScale(0);
    panel->SetActive(true);
    EXPECT_FALSE(close->activeSelf());
    Seconds(2.9f);
    EXPECT_FALSE(close->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(close->activeSelf()) << "the paused game still gets its button";

    // Closed and opened again within the delay: the full delay again.
    panel->SetActive(false);
    panel->SetActive(true);
    Seconds(2.0f);
    panel->SetActive(false);
    panel->SetActive(true);
    // Four seconds have passed since the first of these openings but two since the last. A delay
    // that survived closing would have shown the button by now; 1.1 s more makes 3.1 s and it must
    // appear.
    Seconds(2.0f);
    EXPECT_FALSE(close->activeSelf());
    Seconds(1.1f);
    EXPECT_TRUE(close->activeSelf());
    app->time().SetTimeScale(1);
  }
}

}  // namespace
}  // namespace pt::toilet
