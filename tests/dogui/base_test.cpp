// The dog menus' base: the coin display's flights and counting steps, the
// panel registry creating each panel once under its parent (and refusing
// when the template is missing), the notice popup, the shared show and hide
// motions, the fade, and the button feel with the dog game's click sound.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/Scenes.h"
#include "core/pool/ObjectPool.h"
#include "core/ui/PanelMotions.h"
#include "dog/manager/Scenes2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/AnimatedButton2.h"
#include "dog/ui/EconomyMenu2.h"
#include "dog/ui/FadeMenu2.h"
#include "dog/ui/NoticePanel2.h"
#include "dog/ui/UIManager2.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"

namespace pt::dog {
namespace {

// The shipped gameplay scene: the registry, its parents, the coin display, the fade.
struct DogGameplay : ::testing::Test {
  // The folder is declared before the app, so it is destroyed after it: the app keeps its data
  // under dir/data and must be gone before the folder is. Each test gets its own fixture, so no
  // saved coins or settings pass from one test to the next.
  test::TempDir dir;
  std::unique_ptr<App> app = test::MakeGameApp(PT_CONTENT_DIR, (dir.path() / "data").string());
  std::vector<std::string> sounds;
  std::vector<int> shown;  // every number the coin display showed, in order

  DogGameplay() {
    // Only the start of a sound is recorded, by its clip name, so a test can count how often a
    // clip was played or compare the whole list.
    app->trace().SetSink([this](const nlohmann::json& l) {
      if (l["kind"] == "sound" && l.value("event", "") == "start") sounds.push_back(l.value("clip", ""));
    });
    InstallScenes(*app);
    // The profile is set up before the scene loads, so that whatever reads it while the scene
    // starts finds it ready. The three frames afterwards let the scene's objects start and
    // register themselves.
    UserConfig2::Instance(*app).Init();
    app->scenes().LoadScene(kGameplayScene);
    app->RunFrames(3);
  }
  UIManager2& ui() { return UIManager2::Instance(*app); }
  EconomyMenu2& coins() { return *EconomyMenu2::instance(*app); }
  UserConfig2& profile() { return UserConfig2::Instance(*app); }
  // Time is stepped at 60 frames a second, so 0.55 s is 33 frames. Rounding keeps a product that
  // lands just under a whole number from losing a frame.
  void Run(float seconds) { app->RunFrames(static_cast<int>(std::lround(seconds * 60))); }
  // Steps frame by frame, noting each new number on the coin display.
  void Watch(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
      app->RunFrames(1);
      int v = coins().shownCoins();
      // A number that stays up for several frames is noted once. Tests put the starting number
      // into shown first; without it the number already on display would be recorded as the first
      // change.
      if (shown.empty() || shown.back() != v) shown.push_back(v);
    }
  }
  std::vector<GameObject*> FlyingCoins() {
    std::vector<GameObject*> out;
    // The coins in flight are children of the display itself, next to its fixed "Pill", so every
    // other child counts as a flying coin.
    for (Transform* t : coins().transform()->children())
      if (t->gameObject()->name() != "Pill") out.push_back(t->gameObject());
    return out;
  }
};

// The amount is split over ten coins: 25 / 10 gives 2 for each landing. Nine landings bring the
// number to 18, and the tenth sets it to 25, so the last step is 7 and the division loses nothing.
TEST_F(DogGameplay, TwentyFiveCoinsFromAnOriginFlyAsTenAndCountByTwoWithTheRemainderLast) {
  ASSERT_NE(EconomyMenu2::instance(*app), nullptr) << "the scene's coin display registered itself";
  profile().SetCoin(0);
  coins().SetCoinTxt(0);
  GameObject* origin = app->CreateGameObject("Origin");
  origin->transform()->SetPosition({100, 200, 0});
  int landed = 0;
  EconomyMenu2::AddGold(*app, 25, origin->transform(), [&] { ++landed; });
  auto flying = FlyingCoins();
  ASSERT_EQ(flying.size(), 10u);
  // The coins are named from 1 to 10 while k runs from 0, and they begin at scale 0: they are
  // there at once but can't be seen until they grow.
  for (std::size_t k = 0; k < flying.size(); ++k) {
    EXPECT_EQ(flying[k]->name(), std::to_string(k + 1));
    EXPECT_FLOAT_EQ(flying[k]->transform()->localScale().x, 0) << k;
  }
  EXPECT_EQ(profile().Coin(), 0) << "nothing is stored before the first coin lands";
  // Coin 0 lands after 0.2 + 0.15 + 0.25 s; coin 9 0.45 s later.
  shown = {0};
  // 33 frames end at 0.55 s, just before the first landing at 0.6 s, so the number must not have
  // moved yet.
  Watch(0.55f);
  EXPECT_EQ(shown, std::vector<int>{0});
  // Now 0.65 s have passed and the first coin is down. The whole 25 is stored at that landing, not
  // 2 at a time, while the callback still waits for the last coin.
  Watch(0.1f);
  EXPECT_EQ(profile().Coin(), 25) << "stored when the count starts, before the number catches up";
  EXPECT_EQ(landed, 0);
  // The last coin lands at 0.6 + 0.45 = 1.05 s; watching until 1.65 s leaves room for it, and
  // would also show any step too many.
  Watch(1.0f);
  EXPECT_EQ(shown, (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 25}));
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(profile().TotalEarn(), 25);
  EXPECT_EQ(FlyingCoins().size(), 0u) << "every coin went back to the pool";
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Coin"), 1) << "one coin sound for the count";
}

// Below ten coins the number moves by one, so 7 takes seven steps. From ten on it takes ten steps
// of a tenth: -120 moves by -12. The division cuts toward zero, so -13 moves by -1 nine times to
// -9 and the last step takes the remaining -4. A balance may go below zero here.
TEST_F(DogGameplay, WithoutAnOriginTheDisplayCountsAtOnceInStepsOfOneOrTenths) {
  struct Case {
    int start, add;
    std::vector<int> steps;
    // Both totals are positive amounts: a gain adds only to earned, and a loss adds its size only
    // to spent.
    int earned, spent;
  } cases[] = {
      {0, 7, {0, 1, 2, 3, 4, 5, 6, 7}, 7, 0},
      {120, -120, {120, 108, 96, 84, 72, 60, 48, 36, 24, 12, 0}, 0, 120},
      {10, -9, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 0, 9},
      {0, -13, {0, -1, -2, -3, -4, -5, -6, -7, -8, -9, -13}, 0, 13},
  };
  for (const Case& c : cases) {
    profile().SetCoin(c.start);
    // The totals add up over calls, so they are cleared for each case; otherwise the second case
    // would still carry the 7 earned in the first.
    profile().SetTotalEarn(0);
    profile().SetTotalSpend(0);
    // The stored balance and the number on display are set separately, and both must begin at the
    // same value for the steps to match.
    coins().SetCoinTxt(c.start);
    shown = {c.start};
    EconomyMenu2::AddGold(*app, c.add);
    // Checked before any frame has run: without flying coins there is no landing to wait for, so
    // the balance is already final while the number still has to count.
    EXPECT_EQ(profile().Coin(), c.start + c.add) << c.add << ": stored at once";
    Watch(0.5f);
    EXPECT_EQ(shown, c.steps) << c.add;
    EXPECT_EQ(profile().TotalEarn(), c.earned) << c.add;
    EXPECT_EQ(profile().TotalSpend(), c.spent) << c.add;
  }
}

// The running total of earnings is fed by the counting steps, so a hidden display changes the
// balance from 50 to 80 and leaves the total at 0.
TEST_F(DogGameplay, AHiddenDisplayChangesTheBalanceWithoutAnimationAndNoDisplayStillPays) {
  profile().SetCoin(50);
  coins().gameObject()->SetActive(false);
  EconomyMenu2::AddGold(*app, 30);
  EXPECT_EQ(profile().Coin(), 80);
  EXPECT_EQ(profile().TotalEarn(), 0) << "no counting step ran";
  app->Destroy(coins().gameObject());
  // The display is looked up again only after a frame, which lets the destruction finish and its
  // registration go.
  app->RunFrames(1);
  EXPECT_EQ(EconomyMenu2::instance(*app), nullptr);
  bool called = false;
  // With no display left to count, the balance drops from 80 to 60 and the callback runs inside
  // the call; no frame passes before both are checked.
  EconomyMenu2::AddGold(*app, -20, nullptr, [&] { called = true; });
  EXPECT_EQ(profile().Coin(), 60);
  EXPECT_TRUE(called);
}

TEST_F(DogGameplay, TheNoticeIsCreatedOnceUnderThePopupsWithItsTextAndClosesWithTheButtonSound) {
  ASSERT_TRUE(ui().parentUI2);
  EXPECT_TRUE(ui().ShowNoticeMenu("马上就来"));
  NoticePanel2* notice = ui().noticeMenu.get();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->transform()->parent(), ui().parentUI2.get());
  EXPECT_EQ(notice->contentTxt->GetText(), "马上就来");
  // 0.6 s is a little more than the 0.5 s the pop-in takes, so the board must be at full size and
  // the backdrop at its final darkness.
  Run(0.6f);
  EXPECT_FLOAT_EQ(notice->popup->transform()->localScale().x, 1) << "popped in";
  EXPECT_NEAR(notice->bg->color.a, PanelMotion::kBackdropAlpha, 1e-4);

  // The Ok button, pressed with the mouse: it shrinks while held and clicks with "Button".
  GameObject* ok = notice->transform()->Find("Popup/Ok")->gameObject();
  auto* feel = ok->GetComponent<AnimatedButton2>();
  ASSERT_NE(feel, nullptr);
  Vec2 at = dynamic_cast<RectTransform*>(ok->transform())->worldRect().center();
  // The size at rest is read before the press, because the pressed size is a factor of it and not
  // a fixed scale.
  float rest = ok->transform()->localScale().x;
  // Earlier sounds are dropped, so that the list compared below holds this click alone.
  sounds.clear();
  auto& input = app->GetService<Input>();
  input.PointerDown(at);
  // The pointer event takes effect when a frame runs, both for the press and for the release. The
  // release is at the same point, so it counts as a click.
  app->RunFrames(1);
  EXPECT_TRUE(feel->held());
  EXPECT_FLOAT_EQ(ok->transform()->localScale().x, rest * ButtonFeel::kPressedScale);
  input.PointerUp(at);
  app->RunFrames(1);
  EXPECT_EQ(sounds, std::vector<std::string>{"Button"});
  EXPECT_TRUE(notice->gameObject()->activeSelf()) << "closing: the board shrinks first";
  Run(0.3f);
  EXPECT_FALSE(notice->gameObject()->activeSelf());

  // Shown again: the same panel, the new text.
  EXPECT_TRUE(ui().ShowNoticeMenu("金币不足"));
  EXPECT_EQ(ui().noticeMenu.get(), notice);
  EXPECT_EQ(notice->contentTxt->GetText(), "金币不足");
  // One child under the popup parent proves the second call reused the panel; a fresh copy would
  // make it two.
  EXPECT_EQ(ui().parentUI2->childCount(), 1u);
}

TEST_F(DogGameplay, TheFadeRunsItsActionOnceTheScreenIsCoveredAndGoesWithTheDogGame) {
  FadeMenu2* fade = FadeMenu2::Find(*app);
  ASSERT_NE(fade, nullptr);
  EXPECT_FALSE(fade->fadeMenu->activeSelf()) << "hidden until the first fade";
  int ran = 0;
  // The times below count from here: the action runs within 0.5 s, touches are free again by 1.05
  // s and the overlay is switched off by 1.55 s. ran must stay at 1 through all of it, so the
  // fade-out doesn't run the action again.
  FadeMenu2::Fade(*app, [&] { ++ran; });
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(fade->fadeMenu->activeSelf());
  EXPECT_TRUE(fade->blockObj->activeSelf()) << "touches are taken while fading";
  Run(0.5f);
  EXPECT_EQ(ran, 1) << "the fade-in's end marker ran the action";
  Run(0.55f);
  EXPECT_FALSE(fade->blockObj->activeSelf()) << "1 s after the start";
  EXPECT_TRUE(fade->fadeMenu->activeSelf());
  Run(0.5f);
  EXPECT_FALSE(fade->fadeMenu->activeSelf()) << "0.5 s after the fade-out";
  EXPECT_EQ(ran, 1);

  // This event ends the dog game, and the fade goes with it. A later Fade finds none and calls its
  // action directly, so ran is 2 without another frame.
  app->GetService<EventManager>().DispatchClientEvent(ClientEventType::DestroyItem3);
  app->RunFrames(1);
  EXPECT_EQ(FadeMenu2::Find(*app), nullptr);
  FadeMenu2::Fade(*app, [&] { ++ran; });
  EXPECT_EQ(ran, 2) << "without a fade the action runs at once";
}

// Panel templates of a content folder of the test's own.
struct DogRegistry : ::testing::Test {
  test::TempDir dir;
  std::unique_ptr<App> app;
  Transform* parent1 = nullptr;
  Transform* parent2 = nullptr;

  // Called by the test after its templates are written, since the app opens the folder here.
  // Canvas.json must exist by now as well; the constructor writes it. The two parents are handed
  // to the registry by hand, as no scene is loaded to do it.
  void Make() {
    app = test::MakeGameApp(dir.str(), (dir.path() / "data").string());
    UserConfig2::Instance(*app).Init();
    GameObject* canvas = Instantiate(*app, "Canvas");
    parent1 = canvas->transform()->Find("P1");
    parent2 = canvas->transform()->Find("P2");
    auto& ui = UIManager2::Instance(*app);
    ui.parentUI1 = Ref<Transform>(parent1);
    ui.parentUI2 = Ref<Transform>(parent2);
  }
  // Writes the smallest panel template: a rect and the one component named by type. The file name
  // is also the object's name, by which the tests find the copy under its parent.
  void WritePanel(const std::string& name, const std::string& type) {
    dir.Write("UI2/" + name + ".json", R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": ")" +
                                            type + R"("}]})");
  }
  DogRegistry() {
    dir.Write("Canvas.json", R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
      "children": [{"name": "P1", "components": [{"type": "RectTransform"}]},
                   {"name": "P2", "components": [{"type": "RectTransform"}]}]})");
  }
};

struct ShowCase {
  const char* name;
  // The component the template needs for the registry to accept it. The rate and notice panels
  // need their own classes; the others here get by with the plain UIMenu2.
  const char* type;
  bool popup;  // under parentUI2
  std::function<bool(UIManager2&)> show;
};
// One row for each show method. The templates are bare, so the numbers and the text passed here
// only make the calls possible; their effect is not checked.
const ShowCase kShows[] = {
    {"WinMenu", "UIMenu2", false, [](UIManager2& m) { return m.ShowWinMenu(); }},
    {"LoseMenu", "UIMenu2", false, [](UIManager2& m) { return m.ShowLoseMenu(); }},
    {"ShopSkinMenu", "UIMenu2", false, [](UIManager2& m) { return m.ShowShopSkinMenu(); }},
    {"DailyBonusMenu", "UIMenu2", false, [](UIManager2& m) { return m.ShowDailyBonusMenu(); }},
    {"RateMenu", "RatePanel2", true, [](UIManager2& m) { return m.ShowRateMenu(); }},
    {"ChapterMenu", "UIMenu2", false, [](UIManager2& m) { return m.ShowChapterMenu(); }},
    {"LevelMenu", "UIMenu2", false, [](UIManager2& m) { return m.ShowLevelMenu(2); }},
    {"AddMoreStarMenu", "UIMenu2", false, [](UIManager2& m) { return m.ShowAddMoreStarMenu(); }},
    {"TrySkinMenu", "UIMenu2", false, [](UIManager2& m) { return m.ShowTrySkinMenu(); }},
    {"UnlockLevel", "UIMenu2", false, [](UIManager2& m) { return m.ShowUnlockLevel(1); }},
    {"Jumpoff", "UIMenu2", false, [](UIManager2& m) { return m.ShowJumpoff(3); }},
    {"NoticeMenu", "NoticePanel2", true, [](UIManager2& m) { return m.ShowNoticeMenu("x"); }},
    {"EditorMenu", "UIMenu2", false, [](UIManager2& m) { return m.ShowEditorMenu(); }},
    {"ConfirmEditorMapMenu", "UIMenu2", true, [](UIManager2& m) { return m.ShowConfirmEditorMapMenu(); }},
    {"ConfirmUploadMapMenu", "UIMenu2", true, [](UIManager2& m) { return m.ShowConfirmUploadMapMenu(); }},
};

TEST_F(DogRegistry, EveryShowIsFalseWhileItsTemplateIsMissing) {
  Make();
  auto& ui = UIManager2::Instance(*app);
  for (const ShowCase& c : kShows) EXPECT_FALSE(c.show(ui)) << c.name;
  // A failed show must not leave an empty or half-made panel behind under either parent.
  EXPECT_EQ(parent1->childCount() + parent2->childCount(), 0u);
}

TEST_F(DogRegistry, EveryPanelIsCreatedOnceUnderItsParentAndBroughtToTheFront) {
  for (const ShowCase& c : kShows) WritePanel(c.name, c.type);
  Make();
  auto& ui = UIManager2::Instance(*app);
  for (const ShowCase& c : kShows) {
    ASSERT_TRUE(c.show(ui)) << c.name;
    Transform* parent = c.popup ? parent2 : parent1;
    Transform* made = parent->Find(c.name);
    ASSERT_NE(made, nullptr) << c.name;
    EXPECT_TRUE(made->gameObject()->activeSelf()) << c.name;
    // Panels from earlier rows stay under the same parent, so being the last child shows that a
    // new panel is placed in front of those already there.
    EXPECT_EQ(made->GetSiblingIndex(), static_cast<int>(parent->childCount()) - 1) << c.name << " in front";
    // Switched off first, so that the second show has to switch the kept panel on again and can't
    // pass by doing nothing.
    made->gameObject()->SetActive(false);
    std::size_t before = parent->childCount();
    ASSERT_TRUE(c.show(ui)) << c.name;
    EXPECT_EQ(parent->childCount(), before) << c.name << " is kept, not made again";
    EXPECT_TRUE(made->gameObject()->activeSelf()) << c.name;
  }
}

TEST_F(DogRegistry, ATemplateWithTheWrongPanelIsRefusedAndLeavesNothing) {
  // Two ways to be wrong: the notice template carries a plain UIMenu2 where NoticePanel2 is
  // needed, and the rate template has no panel component at all.
  WritePanel("NoticeMenu", "UIMenu2");
  dir.Write("UI2/RateMenu.json", R"({"name": "RateMenu", "components": [{"type": "RectTransform"}]})");
  Make();
  auto& ui = UIManager2::Instance(*app);
  EXPECT_FALSE(ui.ShowNoticeMenu("x"));
  EXPECT_FALSE(ui.ShowRateMenu());
  // A frame runs before counting, so that a refused copy which was only marked for destruction is
  // really gone.
  app->RunFrames(1);
  EXPECT_EQ(parent2->childCount(), 0u);
}

TEST(DogPanelMotions, BackdropPopAndLateButtonsFollowTheirTimes) {
  test::TempDir dir;
  auto app = test::MakeGameApp(dir.str(), (dir.path() / "data").string());
  GameObject* panel = app->CreateGameObject("Panel");
  auto* bg = app->CreateGameObject("Bg")->AddComponent<ui::Image>();
  Transform* board = app->CreateGameObject("Board")->transform();
  Transform* take = app->CreateGameObject("Take")->transform();
  Transform* skip = app->CreateGameObject("Skip")->transform();
  auto run = [&](float s) { app->RunFrames(static_cast<int>(std::lround(s * 60))); };

  // All three motions start at time 0, and their first values are set inside the calls: backdrop
  // and board are at 0 before any frame runs.
  BackdropFade(*app, bg);
  PopIn(*app, board);
  LateButtons(*app, take, skip, 2.5f);
  EXPECT_FLOAT_EQ(bg->color.a, 0);
  EXPECT_FLOAT_EQ(board->localScale().x, 0);
  run(0.25f);
  EXPECT_NEAR(bg->color.a, 0.85f, 1e-4);
  EXPECT_FLOAT_EQ(take->localScale().x, 0) << "the take-it button waits 0.5 s";
  run(0.25f);
  EXPECT_NEAR(board->localScale().x, 1, 1e-4) << "popped in over 0.5 s";
  // At 1.0 s the take button has had its 0.5 s wait and a 0.5 s pop. The skip button starts at 2.5
  // s, so it is full at 3.0 s, where the next run ends.
  run(0.5f);
  EXPECT_NEAR(take->localScale().x, 1, 1e-4);
  EXPECT_FLOAT_EQ(skip->localScale().x, 0) << "the skip button waits its own delay";
  run(2.0f);
  EXPECT_NEAR(skip->localScale().x, 1, 1e-4);

  ClosingFade(*app, bg);
  PopOut(*app, board, panel);
  // The backdrop is clear after 0.1 s while the board is still shrinking, so the panel must stay
  // on until the board is done.
  run(0.1f);
  EXPECT_NEAR(bg->color.a, 0, 1e-4);
  EXPECT_TRUE(panel->activeSelf());
  run(0.2f);
  EXPECT_NEAR(board->localScale().x, 0, 1e-4);
  EXPECT_FALSE(panel->activeSelf()) << "switched off when the board has shrunk";

  // Shown again while still closing: the pop-out no longer switches it off.
  panel->SetActive(true);
  PopOut(*app, board, panel);
  run(0.1f);
  // The pop-in takes over the board 0.1 s into the pop-out. The next 0.5 s run past the moment the
  // pop-out would have switched the panel off, so a leftover end action would show.
  PopIn(*app, board);
  run(0.5f);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_NEAR(board->localScale().x, 1, 1e-4);
}

}  // namespace
}  // namespace pt::dog
