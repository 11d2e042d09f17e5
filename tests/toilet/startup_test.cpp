// The toilet game's start through its loading scene, the hub and the way to
// the other games and back, on the shipped content.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/Modules.h"
#include "app/Scenes.h"
#include "core/Core.h"
#include "dog/manager/GameManager2.h"
#include "dog/play/LevelController2.h"
#include "engine/physics/Collider2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "man/ui/Screens.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"
#include "toilet/hub/Buttons.h"
#include "toilet/hub/MainMenu.h"
#include "toilet/manager/FadeMenu.h"
#include "toilet/manager/GameSwitch.h"
#include "toilet/manager/LoadingManager.h"
#include "toilet/manager/RemoteConfig.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/modes/drawtopee/DrawToPeeManager.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/Events.h"

namespace pt::toilet {
namespace {

namespace fs = std::filesystem;

// Runs the whole game from its loading scene, with the data folder given by the test so that two
// starts can share one. The scene listener holds this object's address, so a Started has to stay
// where it was built.
struct Started {
  std::unique_ptr<App> app;
  std::vector<std::string> scenes;  // "Name@seconds" as they became active

  explicit Started(const std::string& dataDir) {
    app = test::MakeGameApp(PT_CONTENT_DIR, dataDir);
    InstallScenes(*app);
    // Added before LoadScene, so the loading scene itself is the first entry; the bare scene name
    // is what gets stored.
    app->scenes().AddSceneLoadedListener([this](const SceneInfo& s) { scenes.push_back(s.name); });
    app->scenes().LoadScene(kLoadingScene);
  }
  App& a() { return *app; }
  // Unscaled time, because the tests change the time scale while they measure how long the start
  // takes.
  float now() const { return app->time().unscaledTime(); }
  // Gives false when maxFrames run out first; at 60 frames a second, 600 frames are ten seconds.
  bool RunUntilScene(const std::string& name, int maxFrames) {
    return app->RunUntil([&] { return app->scenes().activeScene().name == name; }, maxFrames);
  }
  LoadingManager* loading() const { return app->FindObjectOfType<LoadingManager>(true); }
};

TEST(StartUp, TheHubComesAfterTheAnimationAndTheBar) {
  test::TempDir dir;
  Started s(dir.str());
  s.a().time().SetTimeScale(0.25f);  // a scale left over from a paused game
  s.a().RunFrames(2);
  LoadingManager* lm = s.loading();
  ASSERT_NE(lm, nullptr);
  EXPECT_EQ(s.a().time().timeScale(), 1.0f);
  EXPECT_FALSE(s.a().log().enabled()) << "the loading scene switches logging off";
  EXPECT_EQ(s.a().targetFrameRate, 60);
  EXPECT_TRUE(lm->vfx->activeSelf());
  EXPECT_FALSE(lm->loadingObj->activeSelf());

  // The list is read before the hub's objects wake: they read it at once.
  std::size_t levelsWhenHubCame = 0;
  // The count is taken inside the listener because a look at the list after the hub is up would
  // also pass if the list had been read too late.
  s.a().scenes().AddSceneLoadedListener([&](const SceneInfo& info) {
    if (info.name == "Hub") levelsWhenHubCame = GameManager::Levels(s.a()).levels.size();
  });
  // Half a second past the animation, the bar has begun but is far from full, which the bounds 0.1
  // and 0.5 below express without fixing its exact curve.
  ASSERT_TRUE(s.a().RunUntil([&] { return s.now() > LoadingManager::kStartAnimationSeconds + 0.5f; }, 1000));
  ASSERT_EQ(s.a().scenes().activeScene().name, "Loading");
  EXPECT_FALSE(lm->vfx->activeSelf());
  EXPECT_TRUE(lm->loadingObj->activeSelf());
  float fill = lm->loadingImg->fillAmount();
  EXPECT_GT(fill, 0.1f);
  EXPECT_LT(fill, 0.5f);

  // The bar runs on real time: a game paused meanwhile does not hold the hub back.
  s.a().time().SetTimeScale(0);
  // The two durations add up to the earliest time the hub may come; the upper bound leaves 0.25 s,
  // about 15 frames, for the scene change.
  ASSERT_TRUE(s.RunUntilScene("Hub", 600));
  float at = s.now();
  EXPECT_GE(at, LoadingManager::kStartAnimationSeconds + LoadingManager::kBarFillSeconds);
  EXPECT_LE(at, LoadingManager::kStartAnimationSeconds + LoadingManager::kBarFillSeconds + 0.25f);
  EXPECT_EQ(levelsWhenHubCame, 53u);
  EXPECT_EQ(s.scenes, (std::vector<std::string>{"Loading", "Hub"}));
}

TEST(StartUp, AFreshInstallPreparesTheFolderOnce) {
  test::TempDir dir;
  fs::path folder = dir.path() / "CustomLevels";
  {
    // The inner block destroys the first app before the second one opens the same data folder.
    Started s(dir.str());
    s.a().RunFrames(2);
    EXPECT_TRUE(s.loading()->IsCreateFolder);
    EXPECT_TRUE(fs::is_directory(folder));
    auto& prefs = s.a().GetService<PlayerPrefs>();
    EXPECT_EQ(prefs.GetInt(PrefKey{"IsCreateFolder"}), 1);
    EXPECT_EQ(prefs.GetInt(PrefKey{"IsFirstOpen"}), 0) << "set when the start completes";
    ASSERT_TRUE(s.RunUntilScene("Hub", 700));
    EXPECT_EQ(prefs.GetInt(PrefKey{"IsFirstOpen"}), 1);
    // Writes the flags to the store, where the second start finds them.
    prefs.Save();
  }
  // With the folder gone but the flag kept, a start that ignored the flag would be seen creating
  // it again.
  fs::remove_all(folder);
  Started again(dir.str());
  again.a().RunFrames(2);
  EXPECT_FALSE(again.loading()->IsCreateFolder);
  EXPECT_FALSE(fs::exists(folder)) << "a later start leaves the folder to the dog game";
}

// Every button below is pressed as a finger would, through its button.
void Press(App& app, const char* path) {
  GameObject* go = app.Find(path);
  // A failed ASSERT in this helper returns only from Press; the calling test is marked as failed
  // but goes on.
  ASSERT_NE(go, nullptr) << path;
  // An animated button takes precedence, and the plain Button is looked up only where there is
  // none.
  if (auto* animated = go->GetComponent<AnimatedButton>()) return animated->Press();
  auto* b = go->GetComponent<ui::Button>();
  ASSERT_NE(b, nullptr) << path;
  b->Press();
}

TEST(StartUp, PlayStartsTheCurrentLevelInItsModesSceneBehindTheFade) {
  test::TempDir dir;
  Started s(dir.str());
  ASSERT_TRUE(s.RunUntilScene("Hub", 700));
  s.a().RunFrames(5);
  std::vector<std::string> bus;
  // The text pushed is this test's own label. Comparing the whole vector later checks that the
  // event came exactly once.
  s.a().GetService<GameEventBus>().StartListening(toilet::events::LoadLevel, nullptr, [&] { bus.push_back("LoadLevel5"); });
  // No alpha is negative, so a listener that did not run would fail the check for 1.
  float coverAtLoad = -1;
  // A Ref turns false once its object is destroyed, so the menu can still be asked about after its
  // scene has gone, where a plain pointer would dangle.
  Ref<MainMenu> menu(s.a().FindObjectOfType<MainMenu>(true));
  ASSERT_TRUE(menu);
  s.a().scenes().AddSceneLoadedListener([&](const SceneInfo&) {
    coverAtLoad = FadeMenu::Instance(s.a()).transitionUI->GetComponent<CanvasGroup>()->alpha();
  });
  Press(s.a(), "parentUI1/MainMenu/PlayButton");
  // The wait ends when the menu is either destroyed or hidden. Testing the Ref first avoids
  // reaching through a menu that is gone, and the check after it tells the two endings apart.
  ASSERT_TRUE(s.a().RunUntil([&] { return !menu || !menu->gameObject()->activeSelf(); }, 120));
  EXPECT_TRUE(menu) << "the play event hides the main menu while its scene is still there";
  ASSERT_TRUE(s.RunUntilScene("DrawToPee", 120));
  EXPECT_FALSE(menu) << "the hub's menu goes with its scene";
  EXPECT_FLOAT_EQ(coverAtLoad, 1.0f) << "the scene changes while the fade covers the screen";
  s.a().RunFrames(2);
  EXPECT_EQ(bus, std::vector<std::string>{"LoadLevel5"});
  EXPECT_TRUE(DrawToPeeManager::HasInstance(s.a()));
  EXPECT_TRUE(GameManager::Instance(s.a()).currentLevel) << "level 1's DrawToPee template is built";
  ASSERT_NE(SoundManager::Find(s.a()), nullptr);
  // rfind with position 0 is a prefix test: a name such as Music1 gives 0, any name that does not
  // begin with Music gives npos.
  EXPECT_EQ(SoundManager::Find(s.a())->bgMusicName.rfind("Music", 0), 0u) << "the hub's music keeps playing";
}

// Makes one round trip through the dog game and checks three things: the toilet game's kept
// objects go on DestroyItem1, its data is read again on return, and each manager exists once
// afterwards.
TEST(StartUp, TheDogGameAndBackThroughTheLoadingScene) {
  test::TempDir dir;
  Started s(dir.str());
  ASSERT_TRUE(s.RunUntilScene("Hub", 700));
  auto& user = UserConfig::Instance(s.a());
  user.SetCoin(42);
  std::vector<std::pair<ClientEventType, float>> destroyEvents;
  // A local struct cannot capture the test's variables, so it passes each event on to a function
  // set from outside.
  struct Recorder : IClientEventListener {
    std::function<void(ClientEventType)> f;
    void OnClientEventHandler(ClientEventType t, const ClientEventParams&) override { f(t); }
  } rec;
  rec.f = [&](ClientEventType t) { destroyEvents.push_back({t, s.now()}); };
  auto& bus = s.a().GetService<EventManager>();
  for (auto t : {ClientEventType::DestroyItem1, ClientEventType::DestroyItem3}) bus.RegisterClientEventListener(t, &rec);

  Press(s.a(), "parentUI1/MainMenu/DogButton");
  ASSERT_TRUE(s.RunUntilScene("Loading2", 120));
  // Taken as the dog game's loading scene becomes active, the moment from which the delay of the
  // destroy event is measured.
  float dogAt = s.now();
  EXPECT_FALSE(s.a().FindObjectsOfType<DontDestroy1>(true).empty()) << "kept until the event";
  ASSERT_TRUE(s.a().RunUntil([&] { return !destroyEvents.empty(); }, 120));
  EXPECT_EQ(destroyEvents[0].first, ClientEventType::DestroyItem1);
  EXPECT_NEAR(destroyEvents[0].second - dogAt, kDestroyItemDelay, 0.1f);
  // The event only asks for the destruction; the objects are gone once the frame has run.
  s.a().RunFrames(1);
  EXPECT_TRUE(s.a().FindObjectsOfType<DontDestroy1>(true).empty());
  EXPECT_FALSE(GameManager::HasInstance(s.a()));
  EXPECT_FALSE(FadeMenu::HasInstance(s.a()));
  EXPECT_FALSE(RemoteConfig::HasInstance(s.a()));
  // The reference was taken before the scene change and is still used here, so the profile must
  // not be among the objects destroyed by the event.
  EXPECT_EQ(user.Coin(), 42) << "the profile stays in memory";

  // Meanwhile the store changes under the toilet game: coming back must read it again.
  auto& prefs = s.a().GetService<PlayerPrefs>();
  // 77 differs from the 42 still in memory, so only a fresh read of the store can give it later.
  prefs.SetInt(PrefKey{"coin2"}, 77);
  LevelConfig other;
  // Keeps the count at 53 but gives each level a 2 as its last value, which the template_ check at
  // the end looks for to tell this list from the one read at first.
  for (int n = 1; n <= 53; ++n) other.levels.push_back({n, 0, 2});
  prefs.SetString(PrefKey{"LevelDatas"}, LevelConfigToJson(other));

  // The dog game runs on to its play scene and its main menu; the level's end leads back.
  ASSERT_TRUE(s.RunUntilScene("Gameplay", 300));
  s.a().RunFrames(2);
  Press(s.a(), "Canvas/ParentUI1/MainMenu/PlayButton");
  ASSERT_TRUE(s.a().RunUntil([&] { return s.a().Find("Level1") != nullptr; }, 120));
  s.a().RunFrames(1);  // the level's start
  // A trap reaches the level's dog.
  auto* gm = dog::GameManager2::Find(s.a());
  ASSERT_NE(gm, nullptr);
  // The cast gives null for a level of another type, which the next check catches before target is
  // used.
  auto* level = dynamic_cast<dog::LevelController2*>(gm->currentLevel.get());
  ASSERT_NE(level, nullptr);
  GameObject* trap = s.a().CreateGameObject("Spikes");
  trap->SetTag(dog::CharacterController2::kTagTrapNoDestroy);
  auto* spikes = trap->AddComponent<BoxCollider2D>();
  spikes->SetIsTrigger(true);
  // The handler is called directly, so the spikes need not be placed on the dog or wait for a
  // physics step.
  level->target.at(0)->OnTriggerEnter2D(spikes);
  // 70 frames are about 1.17 s, just over the second the menu waits.
  s.a().RunFrames(70);  // the lose menu a second later
  Press(s.a(), "Canvas/ParentUI1/LoseMenu/Toilet");
  ASSERT_TRUE(s.RunUntilScene("Loading", 5));
  ASSERT_TRUE(s.RunUntilScene("Hub", 700));
  // Two events in total: DestroyItem1 on the way out and DestroyItem3 on the way back, with
  // neither sent twice.
  ASSERT_EQ(destroyEvents.size(), 2u);
  EXPECT_EQ(destroyEvents[1].first, ClientEventType::DestroyItem3);
  EXPECT_EQ(user.Coin(), 77) << "UserConfig.Init ran again";
  EXPECT_EQ(user.SkinOwned(), std::vector<int>{0}) << "no skin granted twice";
  EXPECT_EQ(GameManager::Levels(s.a()).levels.at(0).template_, 2) << "the level list was read again";
  s.a().RunFrames(2);
  // One of each means that the managers were made anew and that none was left over from the first
  // visit.
  EXPECT_EQ(s.a().FindObjectsOfType<GameManager>().size(), 1u);
  EXPECT_EQ(s.a().FindObjectsOfType<FadeMenu>().size(), 1u);
  EXPECT_EQ(s.a().FindObjectsOfType<MainMenu>(true).size(), 1u);
  EXPECT_EQ(s.scenes, (std::vector<std::string>{"Loading", "Hub", "Loading2", "Gameplay", "Loading", "Hub"}));
  // The recorder lives on the stack and is destroyed before the app, so the bus must let go of its
  // address first.
  for (auto t : {ClientEventType::DestroyItem1, ClientEventType::DestroyItem3}) bus.UnRegisterClientEventListener(t, &rec);
}

// The hub's man button enters the man game at its entry scene; a first
// visit goes straight into its first level, and its home screen's hub button
// leads back, its kept objects gone 1.5 s later on its own event.
TEST(StartUp, TheManGamesEntryLeadsBackWithItsOwnEvent) {
  test::TempDir dir;
  Started s(dir.str());
  ASSERT_TRUE(s.RunUntilScene("Hub", 700));
  Press(s.a(), "parentUI1/MainMenu/ManButton");
  ASSERT_TRUE(s.RunUntilScene("ManLoading", 120));
  ASSERT_TRUE(s.RunUntilScene("Garden_1", 120));
  // An object made by the test and marked with DontDestroy2 stands for what the man game keeps,
  // and the Ref shows when it goes.
  auto* kept = s.a().CreateGameObject("ManThing");
  kept->AddComponent<DontDestroy2>();
  Ref<GameObject> ref(kept);
  auto* level = s.a().FindObjectOfType<man::GameController>();
  ASSERT_NE(level, nullptr);
  // Calls the level's own handler and does not press a button; the hub button on the home screen
  // is then pressed for real.
  level->onHome();
  ASSERT_TRUE(s.RunUntilScene("Home", 120));
  Press(s.a(), "Canvas/Hub");
  ASSERT_TRUE(s.RunUntilScene("Loading", 5));
  EXPECT_TRUE(ref) << "the man game's objects stay until its event";
  // 100 frames are about 1.67 s, enough to pass the 1.5 s delay.
  s.a().RunFrames(100);
  EXPECT_FALSE(ref);
}

TEST(StartUp, TheNoticeShowsItsTextAndRetryClosesIt) {
  test::TempDir dir;
  Started s(dir.str());
  s.a().RunFrames(2);
  LoadingManager* lm = s.loading();
  NoticePanel* notice = lm->noticePanel.get();
  ASSERT_NE(notice, nullptr);
  // The notice stays closed on a normal start, so the test has to open it by hand.
  EXPECT_FALSE(lm->HasTurnOffInternet());
  EXPECT_FALSE(notice->gameObject()->activeSelf());
  notice->content = LoadingManager::kNoInternetText;
  notice->Show();
  // 40 frames, two thirds of a second, let the backdrop reach its 0.85 and the popup its full size
  // before they are compared.
  s.a().RunFrames(40);
  EXPECT_TRUE(notice->gameObject()->activeSelf());
  EXPECT_EQ(notice->contentTxt->GetText(), LoadingManager::kNoInternetText);
  EXPECT_NEAR(notice->bg->alpha(), 0.85f, 1e-3f);
  EXPECT_NEAR(notice->popup->transform()->localScale().x, 1.0f, 1e-3f);
  Press(s.a(), "Canvas/NoticePanel/Popup/RetryButton");
  s.a().RunFrames(16);  // the popup shrinks away before the panel closes
  EXPECT_FALSE(notice->gameObject()->activeSelf());
  EXPECT_TRUE(lm->vfx->activeSelf());
}

// The markers of the three games: who survives a scene load and which event.
TEST(PersistMarkers, EachGameKeepsItsObjectsUntilItsOwnEvent) {
  test::TempDir dir;
  dir.Write("Scenes/Empty.json", R"({"children": [{"name": "Thing"}]})");
  AppConfig c;
  c.contentDir = dir.str();
  c.logToStderr = false;
  App app(c);
  InstallModules(app);
  app.scenes().AddScene(0, "Empty", "Scenes/Empty");
  // Pairs a marker with the event that should remove its object. A plain function pointer is
  // enough for add because the lambdas capture nothing.
  struct Case {
    const char* name;
    void (*add)(GameObject*);
    ClientEventType goneOn;  // HiddenIcon (never sent here): kept for good
  };
  const std::vector<Case> cases = {
      {"DontDestroy1", [](GameObject* g) { g->AddComponent<DontDestroy1>(); }, ClientEventType::DestroyItem1},
      {"DontDestroy2", [](GameObject* g) { g->AddComponent<DontDestroy2>(); }, ClientEventType::DestroyItem2},
      {"DontDestroy3", [](GameObject* g) { g->AddComponent<DontDestroy3>(); }, ClientEventType::DestroyItem3},
      {"DontDestroyOnLoad", [](GameObject* g) { g->AddComponent<DontDestroyOnLoad>(); }, ClientEventType::HiddenIcon},
      {"DontDestroyOnLoad2", [](GameObject* g) { g->AddComponent<DontDestroyOnLoad2>(); }, ClientEventType::HiddenIcon},
      {"DontDestroy", [](GameObject* g) { g->AddComponent<DontDestroy>(); }, ClientEventType::HiddenIcon},
  };
  // Filled in the order of cases, so one index serves both lists.
  std::vector<Ref<GameObject>> objects;
  for (auto& k : cases) {
    GameObject* g = app.CreateGameObject(k.name);
    k.add(g);
    objects.emplace_back(g);
  }
  // The control object: it has no marker, and its loss shows that the load really clears unmarked
  // objects.
  Ref<GameObject> plain(app.CreateGameObject("Plain"));
  app.scenes().LoadScene(0);
  app.RunFrames(2);
  EXPECT_FALSE(plain);
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_TRUE(objects[i]) << cases[i].name << " survives a load";

  auto& bus = app.GetService<EventManager>();
  std::vector<ClientEventType> sent;
  // The order differs from the markers' numbers, and all six objects are checked after each event.
  // After DestroyItem2 only the DontDestroy2 object may be gone, so a marker listening to the
  // wrong event is caught.
  for (auto event : {ClientEventType::DestroyItem2, ClientEventType::DestroyItem3, ClientEventType::DestroyItem1}) {
    bus.DispatchClientEvent(event);
    sent.push_back(event);
    app.RunFrames(1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
      // sent grows with each round, so an object removed earlier is still expected to be gone
      // later.
      bool gone = std::find(sent.begin(), sent.end(), cases[i].goneOn) != sent.end();
      EXPECT_EQ(!objects[i], gone) << cases[i].name << " after " << ClientEventTypeName(event);
    }
  }
  EXPECT_EQ(bus.ListenerCount(ClientEventType::DestroyItem1), 0u) << "a destroyed marker unregisters";
}

}  // namespace
}  // namespace pt::toilet
