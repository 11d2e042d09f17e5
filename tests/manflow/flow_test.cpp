// The man game's frame: the section catalogue and its unlock rules, the
// order of play, the stored records of a won level, the star windows, the
// scene cover (a scene that cannot load never blocks the next change), the
// outcomes' delayed dialogs that belong to their level, and the entry scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Modules.h"
#include "app/Scenes.h"
#include "engine/content/ContentCheck.h"
#include "engine/object/App.h"
#include "engine/prefs/PlayerPrefs.h"
#include "man/base/MessageManager.h"
#include "man/base/PrefManager.h"
#include "man/dialogs/DialogController.h"
#include "man/dialogs/Dialogs.h"
#include "man/flow/LevelManager.h"
#include "man/flow/SceneAnimCoverManager.h"
#include "man/ui/Screens.h"
#include "man/ui/ShopItem.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"

namespace pt::man::test {
namespace {

struct ManFlow : ::testing::Test {
  pt::test::TempDir dir;
  std::unique_ptr<App> app;
  std::vector<std::string> scenes, errors;
  ManFlow() { Start(); }
  void Start() {
    app = pt::test::MakeGameApp(PT_CONTENT_DIR, (dir.path() / "data").string());
    InstallScenes(*app);
    app->scenes().AddSceneLoadedListener([this](const SceneInfo& s) { scenes.push_back(s.name); });
    app->trace().SetSink([this](const nlohmann::json& l) {
      if (l["kind"] == "log" && l["level"] == "error") errors.push_back(l["text"]);
    });
  }
  LevelManager& lm() { return LevelManager::Instance(*app); }
  PrefManager& pm() { return PrefManager::Instance(*app); }
  bool RunUntilScene(const std::string& name, int frames = 120) {
    return app->RunUntil([&] { return app->scenes().activeScene().name == name; }, frames);
  }
  // Stars for every level of a section, and the section cleared.
  void Clear(int section, int stars) {
    int n = lm().getSection(section).levelCount();
    for (int l = 0; l < n; ++l) pm().setStar(section, l, stars);
    pm().setUnlockLevel(section, n);
    MessageManager::Instance(*app).Publish(Event::STARS_UPDATE, section);
  }
};

// The shipped catalogue: Garden (0 stars), Kitchen (6), Rooftop (14), three levels each.
TEST_F(ManFlow, TheCatalogueAndItsNumbers) {
  ASSERT_EQ(lm().getSectionCount(), 3);
  EXPECT_EQ(lm().getSection(1).name, "Kitchen");
  EXPECT_EQ(lm().getSection(1).unlockStarCount, 6);
  EXPECT_EQ(lm().totalStars, 27);
  EXPECT_EQ(lm().getLevelCountBeforeSection(0), 0);
  EXPECT_EQ(lm().getLevelCountBeforeSection(2), 6);
  lm().sectionIndex = 1;
  lm().levelIndex = 2;
  EXPECT_EQ(lm().getLevelName(), "6");
  EXPECT_EQ(lm().getSceneName(1, 2), "Kitchen_3");
  EXPECT_TRUE(app->scenes().Find("Rooftop_3")) << "every level's scene is in the scene table";
}

TEST_F(ManFlow, BadCatalogueLinesAreSkippedWithTheirLine) {
  std::vector<ContentError> errs;
  auto sections = LevelManager::Parse(
      "{\"name\":\"A\",\"sceneName\":[1,2]}\r\n\r\nnot json\n{\"sceneName\":[1]}\n"
      "{\"name\":\"B\",\"sceneName\":[]}\n{\"name\":\"C\",\"unlockStarCount\":-1,\"sceneName\":[1]}\n"
      "{\"name\":\"D\",\"unlockStarCount\":4,\"sceneName\":[3]}",
      "cat.txt", errs);
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[1].name, "D");
  EXPECT_EQ(sections[1].totalStars, 3);
  ASSERT_EQ(errs.size(), 4u);
  EXPECT_EQ(errs[0].path, "line 3");
  EXPECT_EQ(errs[1].path, "line 4/name");
  EXPECT_EQ(errs[2].path, "line 5/sceneName");
  EXPECT_EQ(errs[3].path, "line 6/unlockStarCount");
}

// Which section the home screen's play button continues in.
TEST_F(ManFlow, ContinueSection) {
  EXPECT_EQ(lm().getContinueSectionIndex(), 0) << "a fresh install";
  Clear(0, 1);  // 3 stars: Kitchen (6) stays shut
  EXPECT_EQ(lm().getContinueSectionIndex(), 0);
  Clear(0, 3);  // 9 stars: Kitchen opens and Garden is cleared
  EXPECT_EQ(lm().totalStarGeted, 9);
  EXPECT_TRUE(lm().isSectionOpen(1));
  EXPECT_FALSE(lm().isSectionOpen(2));
  EXPECT_EQ(lm().getContinueSectionIndex(), 1);
  lm().continueGamePlay();
  EXPECT_EQ(lm().levelIndex, 0);
  EXPECT_EQ(lm().lastSceneName, "Kitchen_1");
}

TEST_F(ManFlow, PlayNext) {
  lm().sectionIndex = 0;
  lm().levelIndex = 1;
  lm().playNext();
  EXPECT_EQ(lm().lastSceneName, "Garden_3");
  ASSERT_TRUE(RunUntilScene("Garden_3"));
  // Past a section whose successor needs more stars: the list, and its tip.
  lm().playNext();
  ASSERT_TRUE(RunUntilScene("Section"));
  app->RunFrames(2);
  EXPECT_EQ(lm().sectionIndex, 1);
  EXPECT_FALSE(lm().showStarUnlockTip) << "the section list took it";
  // With everything cleared, next after the very last level shows the list.
  for (int s = 0; s < 3; ++s) Clear(s, 3);
  lm().sectionIndex = 2;
  lm().levelIndex = 2;
  scenes.clear();
  lm().playNext();
  ASSERT_TRUE(RunUntilScene("Section", 60) || !scenes.empty());
  app->RunFrames(60);
  EXPECT_EQ(scenes.back(), "Section");
}

TEST_F(ManFlow, CompletionRecords) {
  int passed = 0, starUpdates = 0;
  auto& bus = MessageManager::Instance(*app);
  bus.Subscribe(Event::NEW_LEVEL_PASSED, static_cast<const void*>(this), [&](const MessageArgs&) { ++passed; });
  bus.Subscribe(Event::STARS_UPDATE, static_cast<const void*>(this), [&](const MessageArgs&) { ++starUpdates; });
  lm().sectionIndex = 0;
  lm().levelIndex = 0;
  lm().recordCompletion(2);
  lm().recordCompletion(2);  // the same outcome told twice writes nothing more
  EXPECT_EQ(pm().getUnlockLevel(0), 1);
  EXPECT_EQ(pm().getLevelPassed(), 1);
  EXPECT_EQ(passed, 1);
  EXPECT_EQ(starUpdates, 1);
  EXPECT_EQ(lm().totalStarGeted, 2);
  lm().recordCompletion(1);  // a worse replay keeps the stars
  EXPECT_EQ(pm().getStar(0, 0), 2);
  lm().recordCompletion(3);  // a better one counts the difference
  EXPECT_EQ(pm().getStar(0, 0), 3);
  EXPECT_EQ(lm().totalStarGeted, 3);
  EXPECT_EQ(lm().getSection(0).starGeted, 3);
  EXPECT_EQ(pm().getLevelPassed(), 1) << "a replay never counts a pass";
  EXPECT_EQ(pm().getUnlockLevel(0), 1);
  MessageManager::Instance(*app).UnsubscribeAll(this);
}

TEST_F(ManFlow, StarWindows) {
  GameObject* go = app->CreateGameObject("Level");
  auto* tl = go->AddComponent<TimeLimit>();
  tl->Time3 = 10, tl->Time2 = 5, tl->Time1 = 5;
  struct Case {
    float t;
    int stars;
    float fill;
  } cases[] = {{0, 3, 1.0f},      {10, 3, 2 / 3.0f},  {12.5f, 2, 0.5f}, {15, 2, 1 / 3.0f},
               {17.5f, 1, 1 / 6.0f}, {20, 0, 0.0f},   {25, 0, 0.0f}};
  for (auto& c : cases) {
    EXPECT_EQ(tl->Stars(c.t), c.stars) << c.t;
    EXPECT_NEAR(tl->Fill(c.t), c.fill, 1e-5f) << c.t;
  }
  // Windows of 0 are empty, never divided by.
  tl->Time3 = 0, tl->Time2 = 0, tl->Time1 = 4;
  EXPECT_EQ(tl->Stars(0), 1);
  EXPECT_NEAR(tl->Fill(2), 1 / 6.0f, 1e-5f);
  tl->Time1 = 0;
  EXPECT_EQ(tl->Stars(0), 0);
  EXPECT_EQ(tl->Fill(0), 0.0f);
}

// --check-content refuses a level whose star window is 0 seconds.
TEST_F(ManFlow, CheckContentRefusesEmptyStarWindows) {
  pt::test::TempDir content;
  std::filesystem::create_directories(content.path() / "Levels");
  std::ofstream(content.path() / "Levels" / "L.json")
      << R"({"name":"L","components":[{"type":"TimeLimit","Time1":5,"Time2":0,"Time3":5}]})";
  AppConfig c;
  c.contentDir = content.str();
  c.logToStderr = false;
  auto other = pt::test::MakeGameApp(content.str(), "");
  auto report = CheckContent(*other);
  bool found = false;
  for (auto& e : report.errors) found = found || (e.path.find("Time2") != std::string::npos);
  EXPECT_TRUE(found);
}

TEST_F(ManFlow, SameLevelCount) {
  lm().sectionIndex = 0;
  lm().levelIndex = 0;
  lm().playGame();
  EXPECT_EQ(lm().sameLevelCount, 0);
  app->RunFrames(60);
  lm().playGame();
  app->RunFrames(60);
  lm().playGame();
  EXPECT_EQ(lm().sameLevelCount, 2);
  app->RunFrames(60);
  lm().levelIndex = 1;
  lm().playGame();
  EXPECT_EQ(lm().sameLevelCount, 0);
}

// A scene that is not in the table opens the cover again and frees the next change.
TEST_F(ManFlow, TheCoverNeverStaysBlocked) {
  auto& cover = SceneAnimCoverManager::Get(*app);
  cover.loadScene("NoSuchScene");
  cover.loadScene("Home");  // ignored: a change is under way
  app->RunFrames(40);
  EXPECT_FALSE(cover.changing());
  EXPECT_FALSE(errors.empty());
  EXPECT_TRUE(scenes.empty());
  cover.loadScene("Section");
  ASSERT_TRUE(RunUntilScene("Section", 60));
  app->RunFrames(30);
  EXPECT_FALSE(cover.changing());
  EXPECT_EQ(cover.coverAmount(), 0.0f) << "open again after the load";
}

TEST_F(ManFlow, FirstVisitGoesToTheFirstLevelThenHome) {
  app->scenes().LoadScene("ManLoading");
  ASSERT_TRUE(RunUntilScene("Garden_1"));
  EXPECT_TRUE(VexaTool::IsNewUser(*app));
  app->scenes().LoadScene("ManLoading");
  ASSERT_TRUE(RunUntilScene("Home"));
}

// The outcome's dialog waits 2 s on a timer that belongs to the level: left
// before then, nothing opens in the next scene, and the records were written
// for the level that was won.
TEST_F(ManFlow, OutcomesBelongToTheirLevel) {
  lm().sectionIndex = 0;
  lm().levelIndex = 1;
  lm().playGame();
  ASSERT_TRUE(RunUntilScene("Garden_2"));
  auto* gc = app->FindObjectOfType<GameController>();
  ASSERT_NE(gc, nullptr);
  app->FindObjectOfType<StandInLevel>()->WinTwoStars();
  EXPECT_EQ(pm().getStar(0, 1), 2) << "written at the outcome";
  EXPECT_EQ(pm().getUnlockLevel(0), 2);
  gc->onFail();  // a second outcome is ignored
  EXPECT_EQ(gc->state(), GameController::State::Won);
  gc->onHome();
  ASSERT_TRUE(RunUntilScene("Home"));
  app->RunFrames(180);
  EXPECT_EQ(pm().getStar(0, 0), 0) << "nothing written for another level";
  // Played through, the win board opens once, 2 s after the win.
  lm().playGame();
  ASSERT_TRUE(RunUntilScene("Garden_2"));
  gc = app->FindObjectOfType<GameController>();
  app->FindObjectOfType<StandInLevel>()->WinThreeStars();
  app->RunFrames(100);
  EXPECT_EQ(gc->outcomeDialog(), "");
  app->RunFrames(40);
  EXPECT_EQ(gc->outcomeDialog(), "win");
  auto* win = dynamic_cast<DialogWin*>(DialogController::Instance(*app).current());
  ASSERT_NE(win, nullptr) << "the win dialog";
  EXPECT_EQ(win->starCount, 3);
  EXPECT_FALSE(gc->winPanel->activeSelf()) << "the dialog, not the stand-in board";
  EXPECT_EQ(pm().getStar(0, 1), 3);
}

}  // namespace
}  // namespace pt::man::test

namespace pt::man::test {
namespace {

// A pack widget: its progress, a paid-out pack, and the four starting over together.
TEST_F(ManFlow, VideoCoinPackWidget) {
  GameObject* go = app->CreateGameObject("Pack1");
  go->SetActive(false);
  auto* item = go->AddComponent<ShopItem>();
  item->Id = 1;
  item->Max = 2;
  GameObject* video = app->CreateGameObject("Video", go->transform());
  GameObject* paid = app->CreateGameObject("Paid", go->transform());
  item->ObjTxtVideo = Ref<GameObject>(video);
  item->ObjHaveGet = Ref<GameObject>(paid);
  item->TxtVideo = Ref<ui::Label>(video->AddComponent<ui::Label>());
  go->SetActive(true);
  EXPECT_EQ(item->TxtVideo->GetText(), "[0/2]");
  EXPECT_FALSE(paid->activeSelf());
  VexaTool::SetShopItem(*app, 1);
  VexaTool::SetShopItem(*app, 1);
  item->Show();
  EXPECT_EQ(pm().getCoin(), 900);
  EXPECT_TRUE(paid->activeSelf());
  EXPECT_FALSE(video->activeSelf());
  // All four paid out: the next showing starts every pack at 0.
  for (int k = 2; k <= 4; ++k)
    for (int v = 0; v < VexaTool::kPackVideos[k - 1]; ++v) VexaTool::SetShopItem(*app, k);
  go->SetActive(false);
  go->SetActive(true);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_FALSE(VexaTool::IsGetShopItem(*app, k)) << k;
    EXPECT_EQ(VexaTool::GetShopItem(*app, k), 0) << k;
  }
  EXPECT_EQ(item->TxtVideo->GetText(), "[0/2]");
  EXPECT_FALSE(paid->activeSelf());
}

// The hidden test mode is a switch of the run (the settings dialog turns it
// on), in every build: a locked section then opens on tap.
TEST_F(ManFlow, TestModeOpensLockedSections) {
  lm().openEdit = true;
  GameObject* go = app->CreateGameObject("Item");
  auto* item = go->AddComponent<SectionItem>();
  item->sectionIndex = 2;
  ASSERT_FALSE(lm().isSectionOpen(2));
  item->OnClick();
  ASSERT_TRUE(RunUntilScene("Level"));
  EXPECT_EQ(lm().sectionIndex, 2);
}

}  // namespace
}  // namespace pt::man::test

namespace pt::man::test {
namespace {

// The notch adapter moves a panel's edges only on the one screen it is for.
TEST(ManUIAdapter, OnlyOnThe1125By2436Screen) {
  struct Case {
    int w, h;
    Vec2 min, max;
  } cases[] = {{1125, 2436, {0, 70}, {0, -75}}, {1080, 1920, {0, 0}, {0, 0}}, {1125, 2437, {0, 0}, {0, 0}}};
  for (auto& c : cases) {
    AppConfig cfg;
    cfg.contentDir = PT_CONTENT_DIR;
    cfg.width = c.w;
    cfg.height = c.h;
    cfg.logToStderr = false;
    App app(cfg);
    InstallModules(app);
    GameObject* panel = app.CreateGameObject("Panel");
    panel->SetActive(false);
    auto* rt = panel->AddComponent<RectTransform>();
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    panel->AddComponent<UIAdapter>();
    panel->SetActive(true);
    EXPECT_EQ(rt->offsetMin().y, c.min.y) << c.w << "x" << c.h;
    EXPECT_EQ(rt->offsetMax().y, c.max.y) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace pt::man::test
