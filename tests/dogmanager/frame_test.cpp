// The dog game's frame on the shipped content: its loading scene (the preset
// custom levels, the bar fed by the load of "Gameplay"), the game manager and
// its sound manager, the stand-in level won and lost, the editor scene, and
// the way back to the toilet game and in again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Scenes.h"
#include "core/Core.h"
#include "dog/Events.h"
#include "dog/manager/GameManager2.h"
#include "dog/manager/LoadingManager2.h"
#include "dog/manager/FramePrefKeys.h"
#include "dog/manager/Scenes2.h"
#include "dog/manager/SoundManager2.h"
#include "dog/play/LevelController2.h"
#include "dog/ui/EconomyMenu2.h"
#include "dog/ui/IngameMenu2.h"
#include "dog/ui/MyLoseMenu.h"
#include "dog/profile/UserConfig2.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Controls.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"
#include "toilet/ui/AnimatedButton.h"
#include "toilet/Events.h"
#include "toilet/profile/PrefKeys.h"

namespace pt::dog {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string ShippedPreset(const std::string& name) {
  return ReadFile(fs::path(PT_CONTENT_DIR) / "LevelCustomPreset" / (name + ".bytes"));
}

struct Dog {
  ::pt::test::TempDir dir;
  // Before the App: its end still writes to the trace.
  std::vector<std::string> scenes;  // as they became active
  std::vector<json> trace;
  std::unique_ptr<App> app;

  Dog() {
    app = ::pt::test::MakeGameApp(PT_CONTENT_DIR, data().string());
    InstallScenes(*app);
    app->scenes().AddSceneLoadedListener([this](const SceneInfo& s) { scenes.push_back(s.name); });
    app->trace().SetSink([this](const json& l) { trace.push_back(l); });
  }
  App& a() { return *app; }
  fs::path data() const { return dir.path() / "data"; }
  fs::path folder() const { return data() / "CustomLevels"; }
  PlayerPrefs& prefs() { return app->GetService<PlayerPrefs>(); }
  std::string active() { return app->scenes().activeScene().name; }
  bool RunUntilScene(const std::string& name, int maxFrames) {
    return app->RunUntil([&] { return active() == name; }, maxFrames);
  }
  void Enter() { app->scenes().LoadScene(kLoadingScene2); }
  // Into the dog game, on to its play scene and, from its main menu, into
  // the current level (built once the fade has covered the screen).
  void EnterAndPlay() {
    Enter();
    ASSERT_TRUE(RunUntilScene(kGameplayScene, 240));
    app->RunFrames(2);
    Play();
  }
  void Play() {
    Press("Canvas/ParentUI1/MainMenu/PlayButton");
    ASSERT_TRUE(app->RunUntil([&] { return level() != nullptr; }, 120));
    app->RunFrames(1);
  }
  LevelController2* level() {
    auto* gm = GameManager2::Find(*app);
    return gm ? dynamic_cast<LevelController2*>(gm->currentLevel.get()) : nullptr;
  }
  int Count(const std::string& kind, const std::string& key, const std::string& value) {
    int n = 0;
    for (auto& l : trace) n += l.value("kind", "") == kind && l.value(key, "") == value;
    return n;
  }
  // A trap reaches the level's dog: the level is lost.
  void KillDog() {
    GameObject* trap = app->CreateGameObject("Spikes");
    trap->SetTag(CharacterController2::kTagTrapNoDestroy);
    auto* c = trap->AddComponent<BoxCollider2D>();
    c->SetIsTrigger(true);
    level()->target.at(0)->OnTriggerEnter2D(c);
  }
  void Press(const std::string& path) { Press(app->Find(path), path); }
  void Press(GameObject* go, const std::string& path = "") {
    ASSERT_NE(go, nullptr) << path;
    if (auto* animated = go->GetComponent<toilet::AnimatedButton>()) return animated->Press();
    auto* b = go->GetComponent<ui::Button>();
    ASSERT_NE(b, nullptr) << path;
    b->Press();
  }
};

TEST(DogLoading, TheBarFollowsTheLoadOfGameplayThenTheSceneShows) {
  Dog d;
  d.a().scenes().asyncObjectsPerFrame = 1;  // one object a frame: the load's work is seen step by step
  d.Enter();
  d.a().RunFrames(2);
  auto* lm = d.a().FindObjectOfType<LoadingManager2>(true);
  ASSERT_NE(lm, nullptr);
  EXPECT_FALSE(d.a().log().enabled()) << "the loading scene switches logging off";
  EXPECT_EQ(d.a().targetFrameRate, 60);
  EXPECT_TRUE(lm->vfx->activeSelf());
  EXPECT_FALSE(lm->loadingObj->activeSelf());
  EXPECT_EQ(lm->loadingImg->fillAmount(), 0.0f);

  // Nothing loads in the first half second of real time.
  ASSERT_TRUE(d.a().RunUntil([&] { return lm->load() != nullptr; }, 60));
  float startedAt = d.a().time().unscaledTime();
  EXPECT_GE(startedAt, LoadingManager2::kStartDelay);
  EXPECT_TRUE(lm->loadingObj->activeSelf());
  EXPECT_FALSE(lm->vfx->activeSelf());

  // While the scene builds, the bar shows the share built so far (as the
  // frame's update found it: the load works at the end of each frame).
  std::vector<float> fills;
  auto op = lm->load();
  while (op->progress() < 0.9f) {
    float built = op->progress();
    d.a().RunFrames(1);
    ASSERT_EQ(d.active(), kLoadingScene2) << "the scene waits for the bar";
    EXPECT_FLOAT_EQ(lm->loadingImg->fillAmount(), built);
    if (fills.empty() || fills.back() != built) fills.push_back(built);
    ASSERT_LT(fills.size(), 100u);
  }
  ASSERT_GE(fills.size(), 3u) << "the fill rises over several frames, with the work";
  for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_GT(fills[i], fills[i - 1]);
  EXPECT_LT(fills.front(), 0.5f);

  // At 90 % the bar fills up in half a second and then the scene shows.
  float at90 = d.a().time().unscaledTime();
  ASSERT_TRUE(d.RunUntilScene(kGameplayScene, 120));
  EXPECT_NEAR(d.a().time().unscaledTime() - at90, LoadingManager2::kBarFillSeconds, 0.05f);
  EXPECT_EQ(d.scenes, (std::vector<std::string>{kLoadingScene2, kGameplayScene}));

  d.a().RunFrames(2);
  auto* gm = GameManager2::Find(d.a());
  ASSERT_NE(gm, nullptr);
  auto* sound = SoundManager2::Find(d.a());
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->transform()->parent(), gm->transform()) << "made under the game manager";
  for (const char* clip : {"Laugh", "BeeFly", "Win", "Lose", "Button"})
    EXPECT_NE(sound->GetCatchedAudioClip(clip), nullptr) << clip << " is in MainSound2";
  EXPECT_TRUE(sound->bgMusicName == "Dog/Music1" || sound->bgMusicName == "Dog/Music2") << sound->bgMusicName;
  EXPECT_EQ(d.level(), nullptr) << "the main menu comes first";
  d.Play();
  ASSERT_NE(d.level(), nullptr) << "Level/Level1 is built";
  EXPECT_EQ(d.level()->gameObject()->name(), "Level1");
  EXPECT_EQ(d.level()->target.size(), 1u) << "with its dog";
  ASSERT_NE(IngameMenu2::Find(d.a()), nullptr);
  EXPECT_TRUE(IngameMenu2::Find(d.a())->gameObject()->activeSelf()) << "with the HUD over it";
  EXPECT_EQ(IngameMenu2::Find(d.a())->levelTxt->GetText(), "第1关");
  EXPECT_TRUE(gm->canControlUI);
}

// What the folder and the marker hold before the dog game's loading scene,
// and what they must hold after it.
struct PresetCase {
  const char* what;
  std::string givenBefore;                  // the marker; "-" for none
  bool toiletMarkerSet;                     // the toilet start-up's "IsCreateFolder" = 1
  std::vector<std::string> playerFiles;     // already in the folder, with the player's own bytes
  std::vector<std::string> blockedFiles;    // a folder where the file should go: the copy fails
  std::vector<std::string> expectShipped;   // files holding the shipped preset afterwards
  std::vector<std::string> expectPlayer;    // files still holding the player's bytes
  std::vector<std::string> expectAbsent;
  std::string givenAfter;
};

TEST(DogLoading, PresetsAreGivenOnceEach) {
  const PresetCase cases[] = {
      {"fresh install", "-", false, {}, {}, {"1", "2", "3", "4"}, {}, {}, "1,2,3,4"},
      {"the toilet start-up already set its folder marker", "-", true, {}, {}, {"1", "2", "3", "4"}, {}, {}, "1,2,3,4"},
      {"later start: a preset the player deleted stays deleted, an edited one stays",
       "1,2,3,4", true, {"1"}, {}, {}, {"1"}, {"2", "3", "4"}, "1,2,3,4"},
      {"presets not given yet arrive, given ones are left alone",
       "1,3", true, {"1", "3"}, {}, {"2", "4"}, {"1", "3"}, {}, "1,2,3,4"},
      {"a copy that fails is not recorded, so it is tried again",
       "-", false, {}, {"3"}, {"1", "2", "4"}, {}, {}, "1,2,4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Dog d;
    if (c.givenBefore != "-") d.prefs().SetString(prefs::PresetsGiven, c.givenBefore);
    if (c.toiletMarkerSet) d.prefs().SetInt(toilet::prefs::IsCreateFolder, 1);
    fs::create_directories(d.folder());
    for (auto& f : c.playerFiles) std::ofstream(d.folder() / (f + ".lvl"), std::ios::binary) << "player's own " << f;
    for (auto& f : c.blockedFiles) fs::create_directories(d.folder() / (f + ".lvl") / "in-the-way");
    d.Enter();
    ASSERT_TRUE(d.RunUntilScene(kGameplayScene, 240)) << "the game starts whatever the copies did";
    for (auto& f : c.expectShipped) EXPECT_EQ(ReadFile(d.folder() / (f + ".lvl")), ShippedPreset(f)) << f;
    for (auto& f : c.expectPlayer) EXPECT_EQ(ReadFile(d.folder() / (f + ".lvl")), "player's own " + f) << f;
    for (auto& f : c.expectAbsent) EXPECT_FALSE(fs::exists(d.folder() / (f + ".lvl"))) << f;
    EXPECT_EQ(d.prefs().GetString(prefs::PresetsGiven), c.givenAfter);
    for (auto& e : fs::directory_iterator(d.folder()))
      EXPECT_NE(e.path().extension(), ".tmp") << "no half-written copy is left: " << e.path();
    // The profile's list was read after the copies.
    std::vector<std::string> listed;
    for (auto& level : UserConfig2::Instance(d.a()).CustomLevels()) listed.push_back(level->Name);
    for (auto& f : c.expectShipped) EXPECT_NE(std::find(listed.begin(), listed.end(), f), listed.end()) << f;
  }
}

TEST(DogLoading, ThePresetsAreCustomLevelFiles) {
  // The shipped presets are read back by the custom-level reader; until it is
  // in, check what every such file starts with: the stream header with root
  // object 1, the game's library, then the CustomLevel class record.
  for (const char* name : LoadingManager2::kPresets) {
    SCOPED_TRACE(name);
    std::string b = ShippedPreset(name);
    ASSERT_GT(b.size(), 100u);
    EXPECT_EQ(b.substr(0, 9), std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff", 9));
    EXPECT_EQ(b[17], '\x0c') << "the library record";
    EXPECT_NE(b.find("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"), std::string::npos);
    EXPECT_NE(b.find("\x0b" "CustomLevel"), std::string::npos);
    EXPECT_NE(b.find("System.Collections.Generic.List`1[[LevelItemInfo, Assembly-CSharp"), std::string::npos);
    EXPECT_EQ(b.back(), '\x0b') << "the message end";
  }
}

TEST(DogLoading, ACustomLevelLeftOpenInAnotherVisitDoesNotStartOnEntry) {
  Dog d;
  auto& profile = UserConfig2::Instance(d.a());
  profile.SetCustomLevel(std::make_shared<CustomLevel>("My level"));  // left while playing or editing it
  profile.mapName = "My level";
  profile.isEditting = true;
  d.EnterAndPlay();
  EXPECT_EQ(profile.CustomLevel(), nullptr);
  EXPECT_TRUE(profile.mapName.empty());
  EXPECT_FALSE(profile.isEditting);
  ASSERT_NE(d.level(), nullptr) << "the numbered level is built";
}

TEST(DogLoading, TheDogScenesGoByNameNotByTheToiletGamesNumbers) {
  Dog d;
  d.EnterAndPlay();
  EXPECT_EQ(d.scenes, (std::vector<std::string>{kLoadingScene2, kGameplayScene}))
      << "scene 1 is the toilet game's hub here, not the dog game's play scene";
  auto& gm = *GameManager2::Find(d.a());
  gm.LoadEditor();
  ASSERT_TRUE(d.RunUntilScene(kEditorScene, 30));
  EXPECT_TRUE(UserConfig2::Instance(d.a()).isEditting);
  EXPECT_EQ(GameManager2::Find(d.a()), &gm) << "the game manager is kept across the dog game's scenes";
  d.Press("Canvas/BackButton");
  ASSERT_TRUE(d.RunUntilScene(kGameplayScene, 30));
  d.a().RunFrames(2);
  EXPECT_FALSE(UserConfig2::Instance(d.a()).isEditting);
  EXPECT_EQ(d.a().FindObjectsOfType<GameManager2>().size(), 1u) << "the scene's second one gave way";
  EXPECT_EQ(d.a().FindObjectsOfType<SoundManager2>().size(), 1u);
  EXPECT_EQ(d.level(), nullptr) << "back at the main menu";
  d.Play();
  EXPECT_NE(d.level(), nullptr);
}

TEST(DogLevel, EndsOnceAndTheLoseMenusRetryBuildsItAnew) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "won" : "lost");
    Dog d;
    d.EnterAndPlay();
    LevelController2* level = d.level();
    ASSERT_NE(level, nullptr);
    std::vector<bool> ends;
    auto& bus = d.a().GetService<GameEventBus>();
    GameObject* listener = d.a().CreateGameObject("listener");
    bus.StartListening(events::EndGame, listener, [&] { ends.push_back(bus.GetDataBool(events::EndGame)); });
    if (win) {
      // A bridge over the pit: the dog lands on it and lasts the countdown.
      for (float x = -1.6f; x <= 1.61f; x += 0.4f) {
        level->FingerHeld({x, -1.3f});
        d.a().RunFrames(1);
      }
      level->FingerReleased();
      d.a().RunFrames(static_cast<int>(6.2f * 60));
    } else {
      d.KillDog();
      d.a().RunFrames(2);
    }
    EXPECT_EQ(ends, std::vector<bool>{win});
    EXPECT_TRUE(level->isEnd);
    EXPECT_FALSE(GameManager2::Find(d.a())->canControlUI);

    // A second end is ignored: the level ended once.
    int laughs = d.Count("sound", "clip", "Laugh");
    bus.EmitWithData(events::EndGame, true);
    d.a().RunFrames(1);
    EXPECT_EQ(d.Count("sound", "clip", "Laugh"), laughs);
    if (win) {
      EXPECT_EQ(laughs, 1);
      continue;
    }
    // The lose menu's retry builds the level anew.
    d.a().RunFrames(70);
    EXPECT_EQ(d.Count("sound", "clip", "Lose"), 1);
    auto* lose = d.a().FindObjectOfType<MyLoseMenu>();
    ASSERT_NE(lose, nullptr);
    d.Press(lose->retryBtn.get());
    d.a().RunFrames(2);
    LevelController2* again = d.level();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, level);
    EXPECT_FALSE(again->isEnd);
    EXPECT_TRUE(again->canControl);
    EXPECT_TRUE(GameManager2::Find(d.a())->canControlUI);
    EXPECT_EQ(d.a().FindObjectsOfType<LevelController2>().size(), 1u) << "the old level is gone";
  }
}

TEST(DogLevel, AnInterstitialIsAskedForEveryThirtySecondsOfALevel) {
  Dog d;
  d.EnterAndPlay();
  auto asked = [&] { return d.Count("log", "text", "isShowInters"); };
  float start = d.a().time().time();
  ASSERT_TRUE(d.a().RunUntil([&] { return asked() == 1; }, 40 * 60));
  EXPECT_NEAR(d.a().time().time() - start, LevelBase2::kIntersSeconds, 0.1f);
  // The timer runs on through the end of the level.
  d.a().GetService<GameEventBus>().EmitWithData(events::EndGame, false);
  ASSERT_TRUE(d.a().RunUntil([&] { return asked() == 2; }, 40 * 60));
  EXPECT_NEAR(d.a().time().time() - start, 2 * LevelBase2::kIntersSeconds, 0.2f);
}

TEST(DogSound, TheDogGamesSwitchesAndMusicEventReachItsOwnSoundManager) {
  Dog d;
  d.EnterAndPlay();
  auto& sound = *SoundManager2::Find(d.a());
  auto& bus = d.a().GetService<GameEventBus>();
  auto& profile = UserConfig2::Instance(d.a());
  ASSERT_TRUE(sound.bgMusic->isPlaying());
  d.a().RunFrames(70);  // past the fade-in

  bus.EmitWithData(toilet::events::ChangeMusic, false);
  EXPECT_FALSE(sound.fadeOuting) << "the toilet game's music switch is not the dog game's";
  bus.EmitWithData(events::ChangeMusic, false);
  EXPECT_TRUE(sound.fadeOuting);
  d.a().RunFrames(70);
  EXPECT_FALSE(sound.bgMusic->isPlaying());

  // The dog profile's switches gate it, not the toilet profile's.
  profile.SetMusic(false);
  sound.PlayBGMusic("Dog/Music2", true, true);
  EXPECT_FALSE(sound.bgMusic->isPlaying());
  profile.SetMusic(true);
  bus.EmitWithData(events::ChangeMusic, true);
  EXPECT_TRUE(sound.bgMusic->isPlaying());
  EXPECT_EQ(sound.bgMusicName, "Dog/Music2");

  int laughs = d.Count("sound", "clip", "Laugh");
  profile.SetSound(false);
  sound.PlaySound("Laugh");
  EXPECT_EQ(d.Count("sound", "clip", "Laugh"), laughs);
  profile.SetSound(true);
  sound.PlaySound("Laugh");
  EXPECT_GT(d.Count("sound", "clip", "Laugh"), laughs);
}

TEST(DogGame, BackToTheHubAndInAgain) {
  Dog d;
  std::vector<std::pair<ClientEventType, float>> events;
  struct Recorder : IClientEventListener {
    std::function<void(ClientEventType)> f;
    void OnClientEventHandler(ClientEventType t, const ClientEventParams&) override { f(t); }
  } rec;
  rec.f = [&](ClientEventType t) { events.push_back({t, d.a().time().time()}); };
  auto& bus = d.a().GetService<EventManager>();
  bus.RegisterClientEventListener(ClientEventType::DestroyItem3, &rec);

  d.EnterAndPlay();
  // What this visit earned and bought, as the shop stores it.
  auto& user = UserConfig2::Instance(d.a());
  user.SetCoin(42);
  user.UnlockSkin(3);
  user.SetSkinUsing(3);
  int toiletCoins = d.a().GetService<PlayerPrefs>().GetInt(toilet::prefs::Coin, -1);
  d.KillDog();
  d.a().RunFrames(70);
  auto* lose = d.a().FindObjectOfType<MyLoseMenu>();
  ASSERT_NE(lose, nullptr) << "the lose menu leads to the toilet game";
  d.Press(lose->btnToilet.get());
  float leftAt = d.a().time().time();
  d.a().RunFrames(1);
  EXPECT_EQ(d.active(), "Loading") << "the toilet game's loading scene, at once";
  EXPECT_NE(GameManager2::Find(d.a()), nullptr) << "kept until DestroyItem3";
  ASSERT_TRUE(d.a().RunUntil([&] { return !events.empty(); }, 120));
  EXPECT_NEAR(events[0].second - leftAt, kDestroyItemDelay, 0.05f);
  d.a().RunFrames(1);
  EXPECT_EQ(GameManager2::Find(d.a()), nullptr);
  EXPECT_EQ(SoundManager2::Find(d.a()), nullptr) << "it lived under the game manager";

  // Through the hub's dog button, as a player comes back.
  ASSERT_TRUE(d.RunUntilScene("Hub", 700));
  d.a().RunFrames(2);
  d.Press("parentUI1/MainMenu/DogButton");
  ASSERT_TRUE(d.RunUntilScene(kGameplayScene, 400));
  d.a().RunFrames(2);
  EXPECT_EQ(d.a().FindObjectsOfType<GameManager2>().size(), 1u);
  EXPECT_EQ(d.a().FindObjectsOfType<SoundManager2>().size(), 1u);
  // The same coins and skins as when the player left, and the toilet game's own coins untouched.
  EXPECT_EQ(user.Coin(), 42);
  EXPECT_TRUE(user.HasSkin(3));
  EXPECT_EQ(user.SkinUsing(), 3);
  auto* pill = EconomyMenu2::instance(d.a());
  ASSERT_NE(pill, nullptr);
  ASSERT_TRUE(pill->coinText);
  EXPECT_EQ(pill->coinText->text, "42");
  EXPECT_EQ(d.a().GetService<PlayerPrefs>().GetInt(toilet::prefs::Coin, -1), toiletCoins);
  d.Play();
  ASSERT_NE(d.level(), nullptr);
  EXPECT_FALSE(d.level()->isEnd);
  EXPECT_EQ(d.scenes, (std::vector<std::string>{kLoadingScene2, kGameplayScene, "Loading", "Hub", kLoadingScene2,
                                                kGameplayScene}));
  EXPECT_EQ(events.size(), 1u);
  bus.UnRegisterClientEventListener(ClientEventType::DestroyItem3, &rec);
}

}  // namespace
}  // namespace pt::dog
