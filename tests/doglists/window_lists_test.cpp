// The dog game's lists, shop and daily bonus used in the real window with the
// X server's own mouse (xdotool), as a player's hand would: from the hub into
// the dog game, its daily bonus claimed with the coins flying to the pill, a
// skin bought with exactly the coins there are, the chapter list, the level
// list of the first chapter and its first level played from there.
// CI runs it under Xvfb; without a display or xdotool it is skipped.
// PT_WINDOW_SHOT=DIR keeps the pictures of the key moments (doglists-window-*.png).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>

#include "app/Modules.h"
#include "app/Scenes.h"
#include "dog/manager/GameManager2.h"
#include "dog/profile/PrefKeys2.h"
#include "dog/profile/Skins2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/ChapterMenu2.h"
#include "dog/ui/DailyBonusMenu2.h"
#include "dog/ui/FadeMenu2.h"
#include "dog/ui/LevelMenu2.h"
#include "dog/ui/ShopSkinMenu2.h"
#include "dog/ui/UIManager2.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowTest.h"
#include "toilet/bonus/DailyBonusMenu.h"
#include "toilet/hub/MainMenu.h"
#include "toilet/manager/GameSwitch.h"
#include "toilet/ui/UIManager.h"

namespace pt::dog {
namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kSkin = 2;  // bought with exactly its price: 100 stored coins and the first day's 50

using ::pt::test::WindowTest;

struct WindowGame {
  ::pt::test::TempDir data;
  std::unique_ptr<App> app;
  SDL_Window* window = nullptr;
  Vec2 origin;  // the window's top left on the X screen
  const char* keep = std::getenv("PT_WINDOW_SHOT");

  // A dog-game player with 100 coins, as an earlier session left the store.
  void PrepareProfile() {
    AppConfig c;
    c.contentDir = PT_CONTENT_DIR;
    c.dataDir = data.str();
    c.logToStderr = false;
    App earlier(c);
    InstallModules(earlier);
    earlier.GetService<PlayerPrefs>().SetInt(prefs::Coin, 100);
  }

  bool Open() {
    PrepareProfile();
    AppConfig c;
    c.headless = false;
    c.mute = true;
    c.width = kWidth;
    c.height = kHeight;
    c.contentDir = PT_CONTENT_DIR;
    c.dataDir = data.str();
    c.logToStderr = false;
    app = std::make_unique<App>(c);
    InstallModules(*app);
    InstallScenes(*app);
    if (!app->GetService<Renderer>().windowed()) return false;
    window = app->GetService<Window>().sdl();
    app->RunFrames(2);
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    origin = {static_cast<float>(x), static_cast<float>(y)};
    return w == kWidth && h == kHeight;
  }

  Input& input() { return app->GetService<Input>(); }
  bool InScene(const char* name) { return app->scenes().activeScene().name == name; }

  static bool Xdo(const std::string& args) { return std::system(("xdotool " + args).c_str()) == 0; }
  bool MoveTo(Vec2 p) {
    int x = static_cast<int>(std::lround(origin.x + p.x)), y = static_cast<int>(std::lround(origin.y + kHeight - p.y));
    if (!Xdo(fmt::format("mousemove {} {}", x, y))) return false;
    return app->RunUntil([&] { return Vec2::Distance(input().mousePosition(), p) < 1.5f; }, 120);
  }
  bool Press() { return Xdo("mousedown 1") && app->RunUntil([&] { return input().GetMouseButton(0); }, 120); }
  bool Release() { return Xdo("mouseup 1") && app->RunUntil([&] { return !input().GetMouseButton(0); }, 120); }
  bool Click(Vec2 p) { return MoveTo(p) && Press() && Release(); }
  // The middle of an interface element, checked to be what a press there hits.
  Vec2 Centre(GameObject* go) {
    auto* rect = go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
    if (!rect) return {-1, -1};
    Vec2 c = rect->worldRect().center();
    Graphic* hit = app->GetService<UISystem>().Raycast(c);
    bool onIt = hit && (hit->gameObject() == go || hit->transform()->IsChildOf(go->transform()));
    return onIt ? c : Vec2{-1, -1};
  }
  // Waits for the element to be what a press there hits and to stand still
  // (panels and entries grow in), then clicks it.
  bool ClickOn(GameObject* go) {
    if (!go) return false;
    Vec2 last{-1, -1};
    bool still = app->RunUntil(
        [&] {
          Vec2 c = Centre(go);
          bool same = c.x >= 0 && Vec2::Distance(c, last) < 0.5f;
          last = c;
          return same;
        },
        180);
    return still && Click(last);
  }
  bool ClickOn(Component* c) { return c && ClickOn(c->gameObject()); }
  GameObject* Child(Component* root, const char* path) {
    Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
  void Shot(const char* name) {
    if (!keep) return;
    std::string path = fmt::format("{}/doglists-window-{}.png", keep, name);
    app->GetService<Renderer>().RequestScreenshot(app->time().frameCount(), path);
    app->Frame();
  }
  UIManager2& Ui() { return UIManager2::Instance(*app); }
  UserConfig2& User() { return UserConfig2::Instance(*app); }
};

TEST_F(WindowTest, TheDogListsShopAndBonusByMouseFromTheHub) {
  WindowGame g;
  ASSERT_TRUE(g.Open()) << "a 540 x 960 game window";
  App& app = *g.app;

  // The hub, its own daily bonus claimed, then its dog button.
  app.scenes().LoadScene(toilet::kLoadingScene);
  ASSERT_TRUE(app.RunUntil([&] { return g.InScene("Hub"); }, 1200));
  app.RunFrames(2);
  auto* hub = app.FindObjectOfType<toilet::MainMenu>();
  ASSERT_NE(hub, nullptr);
  auto* hubBonus = dynamic_cast<toilet::DailyBonusMenu*>(toilet::UIManager::Instance(app).dailyBonusMenu.get());
  if (hubBonus && hubBonus->gameObject()->activeInHierarchy()) {
    app.RunFrames(60);  // its popup grows in
    auto* toggle = hubBonus->GetComponentInChildren<toilet::DailyToggle>(true);
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(g.ClickOn(toggle->ObjBtnClain.get())) << "the hub bonus's claim button";
    ASSERT_TRUE(app.RunUntil([&] { return !hubBonus->gameObject()->activeInHierarchy(); }, 600));
  }
  ASSERT_TRUE(g.ClickOn(hub->btnDog.get())) << "the hub's dog button";
  ASSERT_TRUE(app.RunUntil([&] { return g.InScene("Gameplay"); }, 900));
  app.RunFrames(2);

  // The dog game's first day: its bonus greets the player; the claim pays 50
  // coins that fly from the card to the pill.
  auto* bonus = dynamic_cast<DailyBonusMenu2*>(g.Ui().dailyBonusMenu.get());
  ASSERT_NE(bonus, nullptr) << "a fresh dog profile is greeted by the daily bonus";
  ASSERT_TRUE(bonus->gameObject()->activeInHierarchy());
  EXPECT_EQ(g.User().Coin(), 100);
  g.Shot("daily");
  ASSERT_TRUE(g.ClickOn(g.Child(bonus, "Popup/Claim"))) << "the claim button";
  app.RunFrames(12);
  g.Shot("daily-claim");
  ASSERT_TRUE(app.RunUntil([&] { return !bonus->gameObject()->activeInHierarchy(); }, 300));
  EXPECT_EQ(g.User().Coin(), 150);
  EXPECT_EQ(g.User().DailyLogin(), 1);
  EXPECT_FALSE(g.User().CanShowDailyBonus());

  // The shop from the main menu: skin 2 costs all 150 coins.
  ASSERT_EQ(GetSkinTable2(app).skins().at(kSkin).price, 150);
  ASSERT_TRUE(g.Ui().mainMenu);
  ASSERT_TRUE(g.ClickOn(g.Child(g.Ui().mainMenu.get(), "Row/SkinButton")));
  auto* shop = dynamic_cast<ShopSkinMenu2*>(g.Ui().shopSkinMenu.get());
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(app.RunUntil([&] { return shop->itemUIs.size() == GetSkinTable2(app).skins().size(); }, 60));
  ItemUI2& card = *shop->itemUIs[kSkin];
  EXPECT_TRUE(card.noticeObj->activeSelf()) << "the card tells the player it can be bought";
  ASSERT_TRUE(g.ClickOn(card.buyCoinObj.get())) << "the card's buy button";
  app.RunFrames(30);
  EXPECT_EQ(g.User().Coin(), 0);
  EXPECT_TRUE(g.User().HasSkin(kSkin));
  EXPECT_EQ(g.User().SkinUsing(), kSkin);
  EXPECT_TRUE(card.usedObj->activeSelf());
  g.Shot("shop");
  ASSERT_TRUE(g.ClickOn(g.Child(shop, "Back")));
  ASSERT_TRUE(app.RunUntil([&] { return g.Ui().mainMenu->gameObject()->activeInHierarchy(); }, 60));
  EXPECT_FALSE(shop->gameObject()->activeSelf());

  // The chapter list: the first chapter open, the others locked.
  ASSERT_TRUE(g.ClickOn(g.Child(g.Ui().mainMenu.get(), "Row/ChapterButton")));
  auto* chapters = dynamic_cast<ChapterMenu2*>(g.Ui().chapterMenu.get());
  ASSERT_NE(chapters, nullptr);
  ASSERT_EQ(chapters->chapterUIs.size(), 5u);
  EXPECT_FALSE(chapters->chapterUIs[0]->isLock);
  EXPECT_TRUE(chapters->chapterUIs[1]->isLock);
  app.RunFrames(60);
  g.Shot("chapters");

  // Its first chapter's level list: level 1 open, level 2 locked; a press on
  // the locked one does nothing, on level 1 it plays that level behind the fade.
  ASSERT_TRUE(g.ClickOn(chapters->chapterUIs[0].get()));
  auto* levels = dynamic_cast<LevelMenu2*>(g.Ui().levelMenu.get());
  ASSERT_NE(levels, nullptr);
  ASSERT_TRUE(app.RunUntil([&] { return levels->gameObject()->activeInHierarchy(); }, 60));
  EXPECT_FALSE(chapters->gameObject()->activeSelf());
  ASSERT_EQ(levels->levelUIs.size(), 10u);
  app.RunFrames(80);
  g.Shot("levels");
  ASSERT_TRUE(g.ClickOn(levels->levelUIs[1].get()));
  app.RunFrames(30);
  EXPECT_TRUE(levels->gameObject()->activeInHierarchy()) << "a locked level does nothing";
  ASSERT_TRUE(g.ClickOn(levels->levelUIs[0].get()));
  ASSERT_TRUE(app.RunUntil([&] { return !levels->gameObject()->activeInHierarchy(); }, 180));
  EXPECT_EQ(g.User().CurLevel(), 1);
  ASSERT_TRUE(app.RunUntil([&] { return static_cast<bool>(GameManager2::Instance(app).currentLevel); }, 60)) << "level 1 is built";
}

}  // namespace
}  // namespace pt::dog
