// The level select: the page it opens on, page changes by tab and by swipe
// (with the right-swipe debounce), try play of an unlocked level, and locked
// levels: the tip panel, or a video that unlocks the level when it is granted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/Modules.h"
#include "engine/object/App.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "platform/AndroidBridge.h"
#include "platform/Platform.h"
#include "platform/SDKManager.h"
#include "tests/support/TempDir.h"
#include "toilet/levelselect/LevelMenu.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/ui/EndMenus.h"
#include "toilet/ui/UIManager.h"

namespace pt::toilet {
namespace {

// RunSeconds divides by this to turn seconds into frames, so 0.6 s is 36 frames and 0.3 s is 18.
constexpr float kFrame = 1.0f / 60.0f;
// One tile per level the cases look at, on its own page.
constexpr int kTiles[] = {5, 12, 25, 30, 45};

// Builds the JSON of one tile. Picture, button and LevelItem sit on the same object, so btn and
// Img both hold the tile's own path, and the button's onClick calls back into that object. The
// path repeats the page name that MenuTemplate gives, so the two must change together: level 25
// becomes "#Page2/L25" with its lock at "#Page2/L25/Lock".
std::string Tile(int level) {
  std::string me = "#Page" + std::to_string(PageOfLevel(level)) + "/L" + std::to_string(level);
  return R"({"name": "L)" + std::to_string(level) + R"(", "components": [{"type": "RectTransform"},
    {"type": "Image"}, {"type": "Button", "onClick": [{"target": ")" + me + R"(", "method": "OnClickBtn"}]},
    {"type": "LevelItem", "Id": )" + std::to_string(level) + R"(, "btn": ")" + me + R"(", "Img": ")" + me +
         R"(", "ObjLock": ")" + me + R"(/Lock", "spriteNorml": "@S/Normal", "sprietHeight": "@S/Skip",
     "spriteLocked": "@S/Locked"}],
    "children": [{"name": "Lock"}]})";
}

// Assembles the small menu panel out of string pieces. The object names here are what the "#"
// references of LevelMenu, the tabs and the tiles point at, so renaming one means changing its
// references too.
std::string MenuTemplate() {
  std::string pages;
  for (int p = 1; p <= kPageCount; ++p) {
    std::string tiles;
    // The comma goes in front of each tile but the first, which keeps the array valid JSON. Page 1
    // gets levels 5 and 12, page 2 gets 25 and 30, page 3 gets 45.
    for (int n : kTiles)
      if (PageOfLevel(n) == p) tiles += (tiles.empty() ? "" : ",") + Tile(n);
    // Each page and tab starts with a comma because the children list already holds Title, TipBg
    // and Tip before them.
    pages += R"(,{"name": "Page)" + std::to_string(p) + R"(", "components": [{"type": "RectTransform"}], "children": [)" +
             tiles + "]}";
  }
  std::string tabs;
  for (int p = 1; p <= kPageCount; ++p) {
    std::string me = "#Tab" + std::to_string(p);
    tabs += R"(,{"name": "Tab)" + std::to_string(p) + R"(", "components": [{"type": "RectTransform"},
      {"type": "ToggleItem", "Objsign": ")" + me + R"(/Sign", "Id": )" + std::to_string(p) + R"(}],
      "children": [{"name": "Sign"}]})";
  }
  return R"({"name": "LevelMenu", "components": [{"type": "RectTransform"},
    {"type": "LevelMenu", "TitlePage": "#Title", "ObjLevel1": "#Page1", "ObjLevel2": "#Page2",
     "ObjLevel3": "#Page3", "ObjTipPanel": "#Tip", "tipBg": "#TipBg"},
    {"type": "tamexInputController"}],
   "children": [{"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Label"}]},
    {"name": "TipBg", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Tip", "components": [{"type": "RectTransform"}]})" +
         pages + tabs + "]}";
}

// Notes the events the menu dispatches. Level numbers are kept in order of arrival, so comparing
// with a one-element list also proves that a level was entered just once.
struct Recorder : IClientEventListener {
  std::vector<int> entered;
  int closed = 0, pageChanges = 0;
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override {
    if (type == ClientEventType::EnterLevel) entered.push_back(ParamAt<std::int32_t>(params, 0));
    if (type == ClientEventType::CloseLevelMenu) ++closed;
    if (type == ClientEventType::Changepage) ++pageChanges;
  }
};

// The constructor and the destructor of MenuRun both walk this list, so a type added here is
// registered and unregistered alike. OnClientEventHandler needs a branch for it as well.
constexpr ClientEventType kRecorded[] = {ClientEventType::EnterLevel, ClientEventType::CloseLevelMenu,
                                         ClientEventType::Changepage};

// One complete app with a temporary folder, an event recorder and a trace of what the app logs and
// sends to the platform. A case sets the profile with AtLevel and Unlock, calls Open, acts through
// clicks, tabs or drags, then reads the menu, the recorder or the trace. Profile changes come
// before Open, because the menu takes its page and unlock count from them when it is shown.
// Members are destroyed in reverse order, so the app goes before the folder it works in.
struct MenuRun {
  test::TempDir dir;
  std::unique_ptr<App> app;
  Recorder recorder;
  std::vector<nlohmann::json> trace;
  Ref<LevelMenu> menu;

  // `shipped`: the game's own content (the panel as players get it) instead of the small fixture.
  explicit MenuRun(bool shipped = false) {
    dir.Write("UI/LevelMenu.json", MenuTemplate());
    dir.CopyFrom(PT_CONTENT_DIR, "Data/Toilet/Strings.json");  // the game's own texts: the chapter titles
    const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
    for (const char* s : {"S/Normal.svg", "S/Skip.svg", "S/Locked.svg"}) dir.Write(s, svg);
    AppConfig c;
    c.contentDir = shipped ? PT_CONTENT_DIR : dir.str();
    // Saved data goes to the temporary folder even with the shipped content, so no run sees the
    // profile of another.
    c.dataDir = (dir.path() / "data").string();
    c.logToStderr = false;
    app = std::make_unique<App>(c);
    // The sink is set before the modules are installed, so lines written during installation are
    // kept too. It captures this, which ties the fixture to its address.
    app->trace().SetSink([this](const nlohmann::json& line) { trace.push_back(line); });
    InstallModules(*app);
    // A channel with a phone behind it, so a test decides how a video ends.
    auto& s = app->GetService<PlatformServices>().settings;
    s.channel = ChannelType::XiaoMi;
    s.channelChosen = true;
    auto& ce = app->GetService<EventManager>();
    for (ClientEventType t : kRecorded) ce.RegisterClientEventListener(t, &recorder);
  }
  // The event manager holds a pointer to recorder, and recorder is destroyed before app, so the
  // listeners have to be taken off here first.
  ~MenuRun() {
    auto& ce = app->GetService<EventManager>();
    for (ClientEventType t : kRecorded) ce.UnRegisterClientEventListener(t, &recorder);
  }

  VexaTool tool() { return VexaTool(*app); }
  VexaToolState& st() { return tool().state(); }
  void RunSeconds(float s) { app->RunFrames(static_cast<int>(std::lround(s / kFrame))); }
  // The profile as the main menu leaves it: the current level is MaxLevel.
  void AtLevel(int level) {
    UserConfig::Instance(*app).Init();
    tool().SetMaxLevel(level);
    UserConfig::Instance(*app).SetCurLevel(tool().GetMaxLevel());
  }
  // Both ends of a range are included, so {2, 6} unlocks five levels. Level 1 needs no range, but
  // it does add one to the unlock count.
  void Unlock(const std::vector<std::pair<int, int>>& ranges) {
    for (auto [from, to] : ranges)
      for (int n = from; n <= to; ++n) tool().SetUnlockLevel(n);
  }
  // Opens the menu and lets its unlock count run.
  void Open() {
    ASSERT_TRUE(UIManager::Instance(*app).ShowLevelMenu());
    menu = Ref<LevelMenu>(dynamic_cast<LevelMenu*>(UIManager::Instance(*app).levelMenu.get()));
    ASSERT_TRUE(menu);
    RunSeconds(0.6f);
  }
  // Returns the number of the one active page, 0 when none is active and -1 when several are, so a
  // page left showing behind another fails the comparison. The array has three entries, so
  // kPageCount must not grow past it.
  int ShownPage() {
    int shown = 0;
    const Ref<GameObject>* pages[] = {&menu->ObjLevel1, &menu->ObjLevel2, &menu->ObjLevel3};
    for (int p = 1; p <= kPageCount; ++p)
      if ((*pages[p - 1])->activeSelf()) shown = shown ? -1 : p;
    return shown;
  }
  // A tab counts when its state and its visible sign agree, so a tab that is selected without its
  // sign is left out. The result is sorted because the search order is not something to rely on.
  std::vector<int> SelectedTabs() {
    std::vector<int> out;
    for (auto* tab : app->FindObjectsOfType<ToggleItem>(true))
      if (tab->selected() && tab->Objsign->activeSelf()) out.push_back(tab->Id);
    std::sort(out.begin(), out.end());
    return out;
  }
  std::string Title() { return menu->TitlePage->GetText(); }
  // Throws when there is no such tile, since a reference cannot be empty. The small fixture has
  // tiles for the levels in kTiles, so other levels need the shipped panel.
  LevelItem& Item(int level) {
    for (auto* item : app->FindObjectsOfType<LevelItem>(true))
      if (item->Id == level) return *item;
    throw std::runtime_error("no tile for level " + std::to_string(level));
  }
  // Through the tile's button, as the fixture's plain Button.
  void Click(int level) { dynamic_cast<ui::Button&>(*Item(level).btn).Press(); }
  void ClickTab(int page) {
    for (auto* tab : app->FindObjectsOfType<ToggleItem>(true))
      if (tab->Id == page) tab->OnClickToggle();
  }
  bool TipShown() { return menu->ObjTipPanel->activeSelf(); }
  // A drag of the primary pointer across the middle of the screen.
  void Drag(Vec2 by, Vec2 from = {270, 480}) {
    auto& in = app->GetService<Input>();
    in.PointerDown(from);
    app->RunFrames(1);
    in.PointerMove({from.x + by.x / 2, from.y + by.y / 2});
    app->RunFrames(1);
    in.PointerMove({from.x + by.x, from.y + by.y});
    app->RunFrames(1);
    in.PointerUp({from.x + by.x, from.y + by.y});
    app->RunFrames(1);
  }
  // The middle of a level's tile on the screen.
  Vec2 TileOnScreen(int level) { return dynamic_cast<RectTransform*>(Item(level).transform())->worldRect().center(); }
  // Counts the reward video requests since the app was built; nothing resets the count.
  std::size_t VideoRequests() {
    std::size_t n = 0;
    for (auto& l : trace)
      if (l.value("kind", "") == "platform" && l.value("dir", "") == "request" &&
          l.value("type", -1) == bridge::kShowReward)
        ++n;
    return n;
  }
  // Plays the phone's part by feeding in the answer it would send when a video ends. In the cases
  // below "1" grants the reward and "0" does not.
  void AnswerVideo(const std::string& code) {
    auto& services = app->GetService<PlatformServices>();
    ReceiveBridgeAnswer(*app, SDKManager::Interface(*app), services.bridgeState,
                        nlohmann::json{{"type", bridge::kVideoOrIntersCode}, {"msg", code}}.dump());
  }
  // Matches the whole text, not a part of it, and searches everything logged since the app was
  // built, so an old line also satisfies it.
  bool Logged(const std::string& text) {
    for (auto& l : trace)
      if (l.value("kind", "") == "log" && l.value("text", "") == text) return true;
    return false;
  }
};

// The cases sit on both sides of each page border, 20 to 21 and 40 to 41. Page numbers outside 1
// to 3 give an empty title.
TEST(LevelPages, PageAndTitleOfALevel) {
  MenuRun f;
  struct Case {
    int level, page;
    const char* title;
  };
  for (const Case& c : {Case{1, 1, "第一章"}, Case{20, 1, "第一章"}, Case{21, 2, "第二章"}, Case{40, 2, "第二章"},
                        Case{41, 3, "第三章"}, Case{53, 3, "第三章"}}) {
    EXPECT_EQ(PageOfLevel(c.level), c.page) << c.level;
    EXPECT_EQ(PageTitle(*f.app, PageOfLevel(c.level)), c.title) << c.level;
  }
  EXPECT_EQ(PageTitle(*f.app, 4), "");
  EXPECT_EQ(PageTitle(*f.app, 0), "");
}

TEST(LevelSelect, OpensOnThePageOfTheCurrentLevelWithItsTitleAndTab) {
  MenuRun f;
  f.AtLevel(27);
  f.Open();
  EXPECT_EQ(f.ShownPage(), 2);
  EXPECT_EQ(f.Title(), "第二章");
  EXPECT_EQ(f.SelectedTabs(), std::vector<int>{2});
  EXPECT_FALSE(f.TipShown());

  // A tab changes the page, its title and the selected tab.
  f.ClickTab(3);
  EXPECT_EQ(f.ShownPage(), 3);
  EXPECT_EQ(f.Title(), "第三章");
  EXPECT_EQ(f.SelectedTabs(), std::vector<int>{3});

  // Closed and opened again, it is back on the current level's page.
  f.menu->Hide();
  f.Open();
  EXPECT_EQ(f.ShownPage(), 2);
  EXPECT_EQ(f.SelectedTabs(), std::vector<int>{2});
}

// With the middle of the screen at x = 270, 5 % of the width is 27 pixels: a drag of 20 is too
// short and one of 120 turns the page. The upward case moves 30 sideways, enough by itself, but
// 150 vertically, so it does not count as a swipe to the side.
TEST(LevelSelect, SwipesTurnOnePageAtMostAndAStraySecondRightSwipeIsIgnored) {
  struct Case {
    const char* name;
    int level;                 // decides the first page
    std::vector<Vec2> drags;   // in screen pixels, 4 frames each
    float pauseBetween;        // seconds between the drags
    int page;
  };
  const Vec2 left{-120, 0}, right{120, 0};
  const std::vector<Case> cases = {
      {"left on page 1", 5, {left}, 0, 2},
      {"left on page 2", 27, {left}, 0, 3},
      {"left on page 3", 45, {left}, 0, 3},
      {"right on page 3", 45, {right}, 0, 2},
      {"right on page 1", 5, {right}, 0, 1},
      {"two rights within 0.2 s", 45, {right, right}, 0, 2},
      {"two rights 0.3 s apart", 45, {right, right}, 0.3f, 1},
      {"shorter than 5 % of the width", 5, {{-20, 0}}, 0, 1},
      {"upwards", 5, {{30, 150}}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new app for each case, so neither the page nor the time of the last right swipe carries
    // over.
    MenuRun f;
    f.AtLevel(c.level);
    f.Open();
    for (std::size_t i = 0; i < c.drags.size(); ++i) {
      if (i > 0) f.RunSeconds(c.pauseBetween);
      f.Drag(c.drags[i]);
    }
    EXPECT_EQ(f.ShownPage(), c.page);
    EXPECT_EQ(f.SelectedTabs(), std::vector<int>{c.page});
    EXPECT_EQ(f.Title(), PageTitle(*f.app, c.page));
  }
}

TEST(LevelSelect, VerticalDragLogsItsDirection) {
  MenuRun f;
  f.AtLevel(5);
  f.Open();
  f.Drag({10, 150});
  f.Drag({-10, -150});
  EXPECT_TRUE(f.Logged("up"));
  EXPECT_TRUE(f.Logged("down"));
  // The recorder counts from the fixture's construction, so this also shows that opening the menu
  // dispatches no page change.
  EXPECT_EQ(f.recorder.pageChanges, 0);
}

TEST(LevelSelect, UnlockedLevelStartsAsATryLevelAndLosesItsSkipMark) {
  MenuRun f;
  f.AtLevel(12);
  // A skipped level counts as open: its lock is hidden, but it has its own picture until it is
  // started from here.
  f.tool().SetSkipLevel(5);
  f.Open();
  EXPECT_EQ(f.Item(5).Img->sprite.path, "S/Skip");
  EXPECT_FALSE(f.Item(5).ObjLock->activeSelf());

  f.Click(5);
  EXPECT_EQ(f.recorder.entered, std::vector<int>{5});
  EXPECT_EQ(f.recorder.closed, 1);
  EXPECT_FALSE(f.menu->gameObject()->activeSelf()) << "the menu closes for the level";
  EXPECT_TRUE(f.st().IsTryLevel);
  EXPECT_TRUE(f.st().IsTryLevelEndGame);
  // The level the player had reached is kept beside the tried one, so 12 is not lost while level 5
  // is played.
  EXPECT_EQ(f.st().LastLevel, 12);
  EXPECT_EQ(f.st().TryLevel, 5);
  EXPECT_FALSE(f.tool().IsSkipLevel(5));
  EXPECT_TRUE(f.tool().IsUnlockLevel(5));
  EXPECT_EQ(UserConfig::Instance(*f.app).CurLevel(), 12) << "the main menu moves the pointer when it starts the level";

  // Shown again, level 5 has the picture of a level won in play.
  UIManager::Instance(*f.app).ShowLevelMenu();
  EXPECT_EQ(f.Item(5).Img->sprite.path, "S/Normal");
}

TEST(LevelSelect, LockedLevelsShowTheLockAndTheLockedPicture) {
  MenuRun f;
  f.AtLevel(12);
  f.Open();
  EXPECT_TRUE(f.Item(12).ObjLock->activeSelf());
  EXPECT_FALSE(f.Item(12).IsUnLock);
  EXPECT_EQ(f.Item(12).Img->sprite.path, "S/Locked") << "GameData has no picture in this scene";
}

// A locked level leads to a video only when enough levels are unlocked for its chapter: 18 for
// chapter 2 and 38 for chapter 3. Level 1 is part of the count, so {2, 17} makes 17 and shows the
// tip, while {2, 18} makes 18 and asks for the video.
TEST(LevelSelect, LockedLevelOfAClosedChapterShowsTheTipAndOfAnOpenOneAsksForAVideo) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> unlocked;  // level 1 is always unlocked
    int level;
    const char* answer;  // how the video ends; none when no video is expected
    bool tip, entered;
  };
  const std::vector<Case> cases = {
      {"17 unlocked", {{2, 17}}, 25, nullptr, true, false},
      {"18 unlocked, video granted", {{2, 18}}, 25, "1", false, true},
      {"18 unlocked, video not granted", {{2, 18}}, 25, "0", false, false},
      {"18 unlocked on pages never shown", {{2, 10}, {41, 48}}, 25, "1", false, true},
      {"37 unlocked, chapter 3", {{2, 37}}, 45, nullptr, true, false},
      {"38 unlocked, chapter 3", {{2, 38}}, 45, "1", false, true},
      {"chapter 1 is always open", {}, 12, "1", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuRun f;
    f.AtLevel(5);
    f.Unlock(c.unlocked);
    f.Open();
    f.ClickTab(PageOfLevel(c.level));
    // An unlocked tile would start its level without tip or video, and the checks below would then
    // say nothing about locked ones.
    ASSERT_FALSE(f.Item(c.level).IsUnLock);
    f.Click(c.level);
    // Tip and request are checked before the answer goes in, as they are the direct result of the
    // click.
    EXPECT_EQ(f.TipShown(), c.tip);
    EXPECT_EQ(f.VideoRequests(), c.answer ? 1u : 0u);
    if (c.answer) f.AnswerVideo(c.answer);
    f.app->RunFrames(1);
    EXPECT_EQ(f.tool().IsUnlockLevel(c.level), c.entered);
    // The tile on screen has to follow the profile: the lock goes when the video is granted and
    // stays when it is not.
    EXPECT_EQ(f.Item(c.level).ObjLock->activeSelf(), !c.entered);
    EXPECT_EQ(f.recorder.entered, c.entered ? std::vector<int>{c.level} : std::vector<int>{});
    EXPECT_EQ(f.st().IsTryLevel, c.entered);
    if (c.entered) {
      EXPECT_EQ(f.st().TryLevel, c.level);
    }
  }
}

// Shows the menu without Open, which would run 36 frames first. No frame passes before the click,
// so the 18 unlocked levels must already be counted, or level 25 would bring up the tip.
TEST(LevelSelect, ATapRightAfterOpeningAlreadyFindsAnOpenChapterOpen) {
  MenuRun f;
  f.AtLevel(5);
  f.Unlock({{2, 18}});
  ASSERT_TRUE(UIManager::Instance(*f.app).ShowLevelMenu());
  f.menu = Ref<LevelMenu>(dynamic_cast<LevelMenu*>(UIManager::Instance(*f.app).levelMenu.get()));
  f.ClickTab(2);
  f.Click(25);
  EXPECT_FALSE(f.TipShown());
  EXPECT_EQ(f.VideoRequests(), 1u);
}

TEST(LevelSelect, TipPanelPopsUpAndItsCloseButtonHidesIt) {
  MenuRun f;
  f.AtLevel(5);
  f.Open();
  // The event is sent directly, so the panel's animation is tested without a locked level to click
  // on.
  f.app->GetService<EventManager>().DispatchClientEvent(ClientEventType::ShowTipPanel);
  EXPECT_TRUE(f.TipShown());
  // Read before any frame has run: the panel is active already but still at scale 0, from which it
  // grows to 1.
  EXPECT_FLOAT_EQ(f.menu->ObjTipPanel->transform()->localScale().x, 0.0f);
  f.RunSeconds(0.6f);
  EXPECT_NEAR(f.menu->ObjTipPanel->transform()->localScale().x, 1.0f, 1e-4);
  EXPECT_NEAR(f.menu->tipBg->color.a, 0.85f, 1e-4);
  f.menu->CloseTipPanel();
  // Closing is animated too, so the panel and its background are checked after 18 frames and not
  // right after the call.
  f.RunSeconds(0.3f);
  EXPECT_FALSE(f.TipShown());
  EXPECT_FALSE(f.menu->tipBg->gameObject()->activeSelf());
}

TEST(LevelSelect, BackShowsTheMainMenuUnlessTheWinMenuIsUp) {
  MenuRun f;
  auto& ui = UIManager::Instance(*f.app);
  GameObject* main = f.app->CreateGameObject("MainMenu");
  ui.mainMenu = Ref<UIMenu>(main->AddComponent<UIMenu>());
  f.AtLevel(5);
  for (bool winUp : {false, true}) {
    SCOPED_TRACE(winUp ? "win menu up" : "no win menu");
    GameObject* win = f.app->CreateGameObject("WinMenu");
    win->SetActive(winUp);
    ui.winMenu = Ref<WinMenu>(win->AddComponent<WinMenu>());
    // The main menu is switched off before each round, so finding it active afterwards proves that
    // Hide switched it on.
    main->SetActive(false);
    f.Open();
    f.menu->Hide();
    EXPECT_FALSE(f.menu->gameObject()->activeSelf());
    EXPECT_EQ(main->activeSelf(), !winUp);
    // The menu no longer follows page changes once hidden.
    f.app->GetService<EventManager>().DispatchClientEvent(ClientEventType::Changepage,
                                                                   {ClientEventParam(std::int32_t{3})});
    // Level 5 opened the menu on page 1; a menu still listening would now be on page 3.
    EXPECT_EQ(f.ShownPage(), 1);
    f.app->Destroy(win);
    // Runs a frame after Destroy so that the old win menu is gone before the next round creates
    // its own.
    f.app->RunFrames(1);
  }
}

// Levels 2 to 6 are five, 30 and 31 are two, and level 1 makes 8. Level 7 then brings it to 9, a
// different text, so the line from the first opening cannot satisfy the second check.
TEST(LevelSelect, UnlockCountIsLoggedEachTimeTheMenuOpens) {
  MenuRun f;
  f.AtLevel(5);
  f.Unlock({{2, 6}, {30, 31}});
  f.Open();
  EXPECT_EQ(f.st().unlockLevelCount, 8);
  EXPECT_TRUE(f.Logged("解锁的关卡的数量：8"));
  f.menu->ClosePanel();
  f.Unlock({{7, 7}});
  UIManager::Instance(*f.app).ShowLevelMenu();
  f.RunSeconds(0.6f);
  EXPECT_TRUE(f.Logged("解锁的关卡的数量：9"));
}

TEST(LevelSelect, ShippedPanelStartsATappedTileButNotOneASwipeStartedOn) {
  MenuRun f(true);
  // Nothing over the panel: no daily bonus, no interstitial.
  f.app->GetService<PlayerPrefs>().SetInt(PrefKey{"dailyLogin2"}, 7);
  // Replaces the channel that the constructor chose, and has to come before the menu is opened.
  f.app->GetService<PlatformServices>().settings.channel = ChannelType::NoAd;
  f.AtLevel(12);
  f.Unlock({{2, 11}});
  f.Open();
  ASSERT_EQ(f.ShownPage(), 1);
  auto& in = f.app->GetService<Input>();

  // Short swipes across level 7's tile (on page 1, which cannot turn right) are no clicks on it.
  Vec2 seven = f.TileOnScreen(7);
  // The drag runs from 20 pixels left of the tile's centre to 20 pixels right of it, so it begins
  // and ends close to the centre, where a plain tap would start level 7. The next one does the
  // same vertically.
  f.Drag({40, 0}, {seven.x - 20, seven.y});
  f.Drag({0, 40}, {seven.x, seven.y - 20});
  EXPECT_EQ(f.ShownPage(), 1);
  f.Drag({-200, 0}, f.TileOnScreen(7));
  EXPECT_EQ(f.ShownPage(), 2);
  EXPECT_TRUE(f.recorder.entered.empty());
  f.RunSeconds(0.3f);  // past the right swipes' debounce
  f.Drag({200, 0}, f.TileOnScreen(27));
  EXPECT_EQ(f.ShownPage(), 1);
  // Level 27 is locked and 11 unlocked levels are too few for chapter 2, so a click on its tile
  // would have shown the tip instead of entering a level.
  EXPECT_FALSE(f.TipShown());

  // The same tile with press and release on one point, a frame apart, is a tap. The list was empty
  // until now, so the single 7 comes from this tap.
  Vec2 tile = f.TileOnScreen(7);
  in.PointerDown(tile);
  f.app->RunFrames(1);
  in.PointerUp(tile);
  f.app->RunFrames(1);
  EXPECT_EQ(f.recorder.entered, std::vector<int>{7});
}

}  // namespace
}  // namespace pt::toilet
