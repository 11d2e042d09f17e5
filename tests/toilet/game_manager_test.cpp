// Level loading: the level list, the order of "LoadLevel5", the old level and
// the new one, the try-level restore, the scene-loading sequence's hold.
#include <gtest/gtest.h>

#include "app/Modules.h"
#include "core/Core.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/RemoteConfig.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/Events.h"

namespace pt::toilet {
namespace {


// Each test gets its own temporary content folder and an app built on it. The constructor has to
// write the list, the templates and the scenes before it makes the app, then start the profile and
// parse the level list, because LoadLevel draws on both. The app is declared after dir, so it is
// destroyed while the folder object still exists.
struct Levels : ::testing::Test {
  test::TempDir dir;
  std::unique_ptr<App> app;
  std::vector<std::string> journal;

  Levels() {
    // Level n of the list: modes and templates chosen so that the path shows which one was built.
    std::string list = R"({"levels": [)";
    for (int n = 1; n <= 12; ++n) {
      // Level 1 becomes mode 1 with template 4, which leads to Levels/CutToPee/Level4; level 5
      // becomes mode 0 with template 5, which leads to Levels/DrawToPee/Level5.
      int mode = n == 1 ? 1 : 0, templ = n == 1 ? 4 : n;
      list += (n > 1 ? "," : "") + json{{"level", n}, {"mode", mode}, {"template", templ}}.dump();
    }
    dir.Write("Data/Toilet/LevelDatas.json", list + "]}");
    for (int t = 2; t <= 12; ++t)
      dir.Write("Levels/DrawToPee/Level" + std::to_string(t) + ".json",
                R"({"components": [{"type": "LevelControllerBase", "eTypeSex": "Both"}]})");
    // Level4 exists in both mode folders. This one is Female and the DrawToPee one is Both, so the
    // sex read after a load tells which folder was used.
    dir.Write("Levels/CutToPee/Level4.json", R"({"components": [{"type": "LevelControllerBase", "eTypeSex": "Female"}]})");
    dir.Write("Scenes/Hub.json", R"({"children": [{"name": "HubThing"}]})");
    dir.Write("Scenes/Play.json", R"({"children": [{"name": "PlayThing"}]})");
    app = test::MakeGameApp(dir.str(), (dir.path() / "data").string());
    app->scenes().AddScene(1, "Hub", "Scenes/Hub");
    app->scenes().AddScene(2, "Play", "Scenes/Play");
    UserConfig::Instance(*app).Init();
    // EXPECT and not ASSERT: the fatal form returns from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(RemoteConfig::Instance(*app).LoadLevelData());
    app->GetService<GameEventBus>().StartListening(toilet::events::LoadLevel, nullptr, [this] { journal.push_back("LoadLevel5"); });
  }
  GameManager& gm() { return GameManager::Instance(*app); }
};

TEST_F(Levels, LevelOneOfTheListBuildsItsModesTemplate) {
  GameObject* level = gm().LoadLevel();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->name(), "Level4");
  EXPECT_EQ(gm().eMode, eMode::CutToPee);
  EXPECT_EQ(gm().eTypeSex, eTypeSex::Female);
  EXPECT_TRUE(gm().canControl);
  EXPECT_EQ(journal, std::vector<std::string>{"LoadLevel5"});
}

TEST_F(Levels, TheOldLevelGoesBeforeTheNewOneComes) {
  // A Ref and not a plain pointer, because it turns false once the object is gone and can still be
  // asked after the old level is destroyed.
  Ref<GameObject> first(gm().LoadLevel());
  UserConfig::Instance(*app).SetCurLevel(2);
  bool oldGoneWhenNewBuilt = false;
  app->GetService<GameEventBus>().StartListening(toilet::events::LoadLevel, nullptr, [&] {
    EXPECT_FALSE(first->destroyRequested()) << "LoadLevel5 comes before the old level is removed";
  });
  GameObject* second = gm().LoadLevel();
  // The old level is marked by now but still exists: removal takes effect in the next frame, which
  // is why first must still test true here and false after RunFrames(1).
  oldGoneWhenNewBuilt = first && first->destroyRequested();
  EXPECT_TRUE(oldGoneWhenNewBuilt);
  EXPECT_EQ(second->name(), "Level2");
  EXPECT_EQ(gm().eMode, eMode::DrawToPee);
  EXPECT_EQ(gm().eTypeSex, eTypeSex::Both);
  app->RunFrames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(app->FindObjectsOfType<LevelControllerBase>().size(), 1u);
}

TEST_F(Levels, ATryLevelPutsTheProgressPointerBack) {
  auto& user = UserConfig::Instance(*app);
  // Raises the stored best level to 12 as well. The later move down to 5 leaves that alone, so
  // bestLevel2 must read 12 at the end.
  user.SetCurLevel(12);
  VexaTool tool(*app);
  auto& st = tool.state();
  st.IsTryLevel = st.IsTryLevelEndGame = true;
  st.LastLevel = 12;
  st.TryLevel = 5;
  user.SetCurLevel(5);
  // The pointer stands at 5 when the load begins, so Level5 is built; the same call then puts back
  // LastLevel, 12.
  GameObject* level = gm().LoadLevel();
  EXPECT_EQ(level->name(), "Level5");
  EXPECT_EQ(user.CurLevel(), 12);
  EXPECT_EQ(app->GetService<PlayerPrefs>().GetInt(PrefKey{"bestLevel2"}), 12);
  EXPECT_FALSE(st.IsTryLevel);
  EXPECT_TRUE(st.IsTryLevelEndGame) << "the end menus still need to know";
}

TEST_F(Levels, ATryLevelOutsideTheListStillPutsTheProgressPointerBack) {
  // Nothing can be built for these, but the player's level must come back all the same.
  for (int tried : {13, 0}) {
    // The list holds 1 to 12, so 13 is just past its end and 0 just before its start. Both passes
    // share one app, so the state is set up afresh in each.
    auto& user = UserConfig::Instance(*app);
    user.SetCurLevel(12);
    VexaTool tool(*app);
    auto& st = tool.state();
    st.IsTryLevel = st.IsTryLevelEndGame = true;
    st.LastLevel = 12;
    st.TryLevel = tried;
    user.SetCurLevel(tried);
    EXPECT_EQ(gm().LoadLevel(), nullptr) << tried;
    EXPECT_EQ(user.CurLevel(), 12) << tried;
    EXPECT_EQ(app->GetService<PlayerPrefs>().GetInt(PrefKey{"bestLevel2"}), 12) << tried;
    EXPECT_FALSE(st.IsTryLevel) << tried;
  }
}

TEST_F(Levels, AMissingTemplateLeavesNoLevel) {
  // The record itself is valid, so parsing succeeds and the failure comes from the template. A
  // Level9 does exist under DrawToPee, so falling back to another mode's folder would be noticed
  // here.
  RemoteConfig::Instance(*app).SetLevelDatas(R"({"levels": [{"level": 1, "mode": 2, "template": 9}]})");
  ASSERT_TRUE(RemoteConfig::Instance(*app).LoadLevelData());
  EXPECT_EQ(gm().LoadLevel(), nullptr);
  EXPECT_FALSE(gm().currentLevel);
  EXPECT_EQ(gm().InstantiateTemplate(""), nullptr);
}

TEST_F(Levels, SceneLoadWithoutFadeWaitsForTheHold) {
  gm().LoadScene2(2);
  // LoadScene2 only starts the sequence; the new scene's objects appear while frames run.
  EXPECT_EQ(app->Find("PlayThing"), nullptr);
  EXPECT_TRUE(app->RunUntil([&] { return app->Find("PlayThing") != nullptr; }, 20));
  EXPECT_EQ(app->scenes().activeScene().buildIndex, 2);
  EXPECT_NE(app->Find("GameManager"), nullptr) << "the manager is kept across the load";
}

}  // namespace
}  // namespace pt::toilet
