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
#include "tests/support/ToiletWindow.h"
#include "tests/support/WindowTest.h"
#include "toilet/bonus/DailyBonusMenu.h"
#include "toilet/hub/MainMenu.h"
#include "toilet/manager/GameSwitch.h"
#include "toilet/ui/UIManager.h"

namespace pt::dog {
namespace {

constexpr int kSkin = 2;  // bought with exactly its price: 100 stored coins and the first day's 50

using ::pt::test::WindowTest;

struct WindowGame : ::pt::test::ToiletWindowGame {
  // A dog-game player with 100 coins, as an earlier session left the store.
  bool Open() {
    shotPrefix = "doglists-window";
    return ToiletWindowGame::Open([](PlayerPrefs& store) { store.SetInt(prefs::Coin, 100); });
  }
  // Panels and entries grow in: a player waits for the element to stand still.
  bool ClickOn(GameObject* go) { return go && ClickWhenShown(go, 180); }
  bool ClickOn(Component* c) { return c && ClickOn(c->gameObject()); }
  GameObject* Child(Component* root, const char* path) {
    Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
  UIManager2& Ui() { return UIManager2::Instance(*app); }
  UserConfig2& User() { return UserConfig2::Instance(*app); }
};

TEST_F(WindowTest, TheDogListsShopAndBonusByMouseFromTheHub) {
  WindowGame g;
  ASSERT_TRUE(g.Open()) << "a 540 x 960 game window";
  App& app = *g.app;

  // The hub, its own daily bonus claimed, then its dog button.
  auto* hub = g.EnterHub();
  ASSERT_NE(hub, nullptr);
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
