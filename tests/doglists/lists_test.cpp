// The dog game's chapter and level lists, skin shop, try-skin offer and daily
// bonus, on the game's own panel templates, skin table and profile: what each
// entry shows for a given progress, where a press leads, what a purchase or a
// claim pays and stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "core/events/GameEventBus.h"
#include "dog/Events.h"
#include "dog/profile/Skins2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/ChapterMenu2.h"
#include "dog/ui/DailyBonusMenu2.h"
#include "dog/ui/LevelMenu2.h"
#include "dog/ui/ListPieces2.h"
#include "dog/ui/ShopSkinMenu2.h"
#include "dog/ui/TrySkinMenu2.h"
#include "dog/ui/UIManager2.h"
#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "platform/AndroidBridge.h"
#include "platform/Platform.h"
#include "platform/SDKManager.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"

namespace pt::dog {
namespace {

// Each test sets up a player's progress, coins or skins in the profile, opens a panel through
// UIManager2, runs a frame or more so the panel can fill itself, then reads the entries or presses
// their handlers directly. The DogLists fixture gives every test its own app on its own temporary
// directory and collects log lines and bus events, which the tests read as evidence of what a
// press caused. Progress has to be stored before the panel is shown, since the entries are checked
// as they stand after that showing. The last test works without the fixture and builds small apps
// around a content folder of its choice.
constexpr std::time_t kDay = 24 * 60 * 60;

struct DogLists : ::testing::Test {
  // Declared before app, so it is destroyed after it: the directory the app stores into outlives
  // the app.
  pt::test::TempDir dir;
  std::unique_ptr<App> app;
  std::vector<std::string> logs;                // every log line
  std::vector<std::vector<int>> changeSkin;     // the data group of every "ChangeSkin"
  int spendCoin = 0;

  DogLists() {
    app = pt::test::MakeGameApp(PT_CONTENT_DIR, dir.str());
    // A channel with videos whose answers the test gives.
    auto& s = app->GetService<PlatformServices>().settings;
    s.channel = ChannelType::XiaoMi;
    s.channelChosen = true;
    s.simulator.intersReady = false;
    // The trace passes lines of several kinds as JSON; only the text of "log" lines is kept, which
    // is what Logged() searches.
    app->trace().SetSink([this](const nlohmann::json& l) {
      if (l["kind"] == "log") logs.push_back(l["text"]);
    });
    User().Init();
    // The daily bonus greets the player when the registry starts; the tests
    // other than its own start on a day whose bonus is claimed.
    User().SetDailyLogin(1);
    User().SetLastTimeOpen(User().now());
    auto& bus = app->GetService<GameEventBus>();
    // The callback gets no arguments, so the data group is read back from the bus while the event
    // is being delivered. Every delivery adds an entry, so changeSkin.back() is the latest change
    // and an empty vector means none happened.
    bus.StartListening(events::ChangeSkin, nullptr, [this] { changeSkin.push_back(Bus().GetDataGroup(events::ChangeSkin)); });
    bus.StartListening(events::SpendCoin, nullptr, [this] { ++spendCoin; });
  }

  GameEventBus& Bus() { return app->GetService<GameEventBus>(); }
  UserConfig2& User() { return UserConfig2::Instance(*app); }
  UIManager2& Ui() { return UIManager2::Instance(*app); }
  // Both ends are included: Stars(1, 9, 3) scores nine levels, 27 stars in all.
  void Stars(int first, int last, int stars) {
    for (int n = first; n <= last; ++n) User().SetScoreLevel(n, stars);
  }
  // Answers the video in progress as the phone would: "1" watched, "0" closed.
  void AnswerVideo(const char* code) {
    auto& services = app->GetService<PlatformServices>();
    // The answer goes in as the serialized JSON message the bridge receives, so the parsing and
    // the callback waiting on the video run as well. A press that starts a video must come first.
    ReceiveBridgeAnswer(*app, SDKManager::Interface(*app), services.bridgeState,
                        json{{"type", bridge::kVideoOrIntersCode}, {"msg", code}}.dump());
  }
  // Searches everything logged since the vector was last cleared, so a test that asks twice has to
  // clear logs in between.
  bool Logged(const std::string& part) const {
    for (const std::string& l : logs)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // Whether the registry was asked for panel `name`: shown when its template
  // is in this build, a log line naming the missing template otherwise.
  bool Asked(const Ref<UIMenu2>& slot, const std::string& name) const {
    // The closing quote is part of the search, so a panel whose name merely begins with `name`
    // does not match. An empty slot falls through to the log check.
    return (slot && slot->gameObject()->activeInHierarchy()) || Logged("\"UI2/" + name + "\"");
  }
  // Looks at the object's own flag and not at its parents, so an entry's parts can be judged even
  // while the panel around them is hidden. A null reference counts as inactive.
  static bool Active(const Ref<GameObject>& go) { return go && go->activeSelf(); }
  template <class C> static std::string Text(const Ref<C>& label) { return label ? label->GetText() : "<none>"; }

  ChapterMenu2& Chapters() {
    // EXPECT and not ASSERT here and in the two helpers below: gtest's ASSERT macros return
    // without a value, which a function returning a reference cannot do.
    EXPECT_TRUE(Ui().ShowChapterMenu());
    app->RunFrames(1);
    auto* menu = dynamic_cast<ChapterMenu2*>(Ui().chapterMenu.get());
    EXPECT_NE(menu, nullptr);
    return *menu;
  }
  LevelMenu2& Levels(int chapter) {
    EXPECT_TRUE(Ui().ShowLevelMenu(chapter));
    app->RunFrames(1);
    auto* menu = dynamic_cast<LevelMenu2*>(Ui().levelMenu.get());
    EXPECT_NE(menu, nullptr);
    return *menu;
  }
  ShopSkinMenu2& Shop() {
    EXPECT_TRUE(Ui().ShowShopSkinMenu());
    app->RunFrames(1);
    auto* menu = dynamic_cast<ShopSkinMenu2*>(Ui().shopSkinMenu.get());
    EXPECT_NE(menu, nullptr);
    return *menu;
  }
  // "in use", "use", "buy": what a card offers.
  static std::string State(const ItemUI2& e) {
    // The parts are appended in a fixed order, each with a trailing space. Comparing with "buy "
    // therefore also proves that the other two marks are off; a card showing two would give "use
    // buy ".
    std::string s;
    if (Active(e.usedObj)) s += "in use ";
    if (Active(e.useObj)) s += "use ";
    if (Active(e.buyCoinObj)) s += "buy ";
    return s;
  }
  // The skin id is the index into the table; at() throws for an id outside it.
  int Price(int id) { return GetSkinTable2(*app).skins().at(static_cast<std::size_t>(id)).price; }
};

// --- the chapter list ---

TEST_F(DogLists, ChapterEntriesShowTheirLevelsStarsOrWhatOpensThem) {
  Stars(1, 9, 3);   // 27 stars in chapter 0: chapter 1 opens
  Stars(11, 20, 2); // 20 in chapter 1: chapter 2 stays locked
  User().SetBestLevel(21);
  ChapterMenu2& menu = Chapters();
  ASSERT_EQ(menu.chapterUIs.size(), 5u);
  // The 150 is five chapters of ten levels at three stars each.
  EXPECT_EQ(Text(menu.totalStarTxt), std::to_string(User().TotalStar()) + "/150");
  struct Case {
    int chapter;
    const char* levels;
    bool locked;
    // Null for a locked chapter, whose star count is not compared; the threshold text is checked
    // instead.
    const char* stars;
  } cases[] = {{0, "1 - 10", false, "27/30"}, {1, "11 - 20", false, "20/30"}, {2, "21 - 30", true, nullptr},
               {4, "41 - 50", true, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapter);
    ChapterUI2& e = *menu.chapterUIs[static_cast<std::size_t>(c.chapter)];
    EXPECT_EQ(e.ID, c.chapter);
    EXPECT_EQ(Text(e.chapterTxt), c.levels);
    EXPECT_EQ(e.isLock, c.locked);
    EXPECT_EQ(Active(e.lockObj), c.locked);
    EXPECT_EQ(Active(e.unlockObj), !c.locked);
    // The threshold on the label is 27 stars in the chapter before. Chapter 1 is open with exactly
    // 27 in chapter 0, while chapter 2 stays shut with 20 in chapter 1.
    if (c.locked) EXPECT_EQ(Text(e.starToUnlockTxt), "上一关27");
    else EXPECT_EQ(Text(e.starTxt), c.stars);
    // The chapter's face is its fifth level's picture.
    EXPECT_EQ(e.icon->sprite.path, "IconLevel/" + std::to_string(10 * c.chapter + 5));
  }

  // One more star in chapter 1 opens chapter 2 on the next showing, on the same entries.
  User().SetScoreLevel(20, 3);
  // Levels 11 to 17 and 20 now have three stars and 18 and 19 still two: 8 * 3 + 2 * 2 = 28, past
  // the 27 needed.
  Stars(11, 17, 3);
  menu.Hide();
  ChapterMenu2& again = Chapters();
  // Compares addresses: the second showing must reuse the panel object, and the count below shows
  // that its entries were not added a second time.
  EXPECT_EQ(&again, &menu);
  ASSERT_EQ(again.chapterUIs.size(), 5u);
  EXPECT_FALSE(again.chapterUIs[2]->isLock);
}

TEST_F(DogLists, ALockedChapterOffersTheJumpUntilThePlayerReachedTheChapterBefore) {
  // Chapter 3 (levels 31 to 40) locked: too few stars in 21 to 30, no paid unlock.
  struct Case {
    int bestLevel;
    const char* offer;
    const char* other;
  } cases[] = {{25, "Jumpoff", "UnlockLevel"}, {29, "Jumpoff", "UnlockLevel"}, {30, "UnlockLevel", "Jumpoff"},
               {34, "UnlockLevel", "Jumpoff"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bestLevel);
    // Asked() also accepts a log line, so one left from an earlier case would make the wrong offer
    // look requested.
    logs.clear();
    User().SetBestLevel(c.bestLevel);
    ChapterMenu2& menu = Chapters();
    ChapterUI2& chapter3 = *menu.chapterUIs[3];
    ASSERT_TRUE(chapter3.isLock);
    chapter3.PressedBtn();
    app->RunFrames(1);
    const Ref<UIMenu2>& asked = std::string(c.offer) == "Jumpoff" ? Ui().jumpoff : Ui().unlockLevel;
    const Ref<UIMenu2>& notAsked = std::string(c.offer) == "Jumpoff" ? Ui().unlockLevel : Ui().jumpoff;
    EXPECT_TRUE(Asked(asked, c.offer));
    EXPECT_FALSE(Asked(notAsked, c.other));
    EXPECT_TRUE(menu.gameObject()->activeSelf()) << "the offer opens over the list";
    // An offer left open would still be active in the next case and count as asked for there.
    if (Ui().jumpoff) Ui().jumpoff->gameObject()->SetActive(false);
    if (Ui().unlockLevel) Ui().unlockLevel->gameObject()->SetActive(false);
  }
}

TEST_F(DogLists, AnOpenChapterOpensItsLevelListAndBackGoesToTheChapters) {
  Stars(1, 10, 3);
  User().SetBestLevel(14);
  ChapterMenu2& chapters = Chapters();
  chapters.chapterUIs[1]->PressedBtn();
  app->RunFrames(1);
  EXPECT_FALSE(chapters.gameObject()->activeSelf());
  auto* levels = dynamic_cast<LevelMenu2*>(Ui().levelMenu.get());
  ASSERT_NE(levels, nullptr);
  EXPECT_TRUE(levels->gameObject()->activeSelf());
  EXPECT_EQ(levels->curChapter, 1);
  ASSERT_EQ(levels->levelUIs.size(), 10u);
  // Entries start at the chapter's first level: 10 * 1 + 1 = 11.
  EXPECT_EQ(levels->levelUIs[0]->level, 11);

  levels->PressedBackBtn();
  app->RunFrames(1);
  EXPECT_FALSE(levels->gameObject()->activeSelf());
  EXPECT_TRUE(chapters.gameObject()->activeSelf());
}

// --- the level list ---

TEST_F(DogLists, LevelEntriesShowTheChaptersProgressAndStars) {
  Stars(1, 10, 3);
  // The total expected below is 30 + 30 from the two full chapters plus 3 + 1 from levels 21 and
  // 22, which makes 64.
  Stars(11, 20, 3);
  User().SetScoreLevel(21, 3);
  User().SetScoreLevel(22, 1);
  User().SetBestLevel(25);
  User().Init();  // the star total as the game starts with it
  User().SetDailyLogin(1);
  LevelMenu2& menu = Levels(2);
  EXPECT_EQ(Text(menu.progressChapterTxt), "21-30");
  EXPECT_EQ(Text(menu.progressTotalStarTxt), "64/150");
  // Best level 25 in a chapter starting at 21 gives 25 - 20 = 5 open levels of ten, hence the bar
  // at one half.
  EXPECT_EQ(Text(menu.progressLevelTxt), "5/10");
  EXPECT_FLOAT_EQ(menu.progressLevelImg->fillAmount(), 0.5f);
  EXPECT_EQ(Text(menu.progressChapterStarTxt), "4/30");
  EXPECT_FLOAT_EQ(menu.progressChapterStarImg->fillAmount(), 4.0f / 30);
  ASSERT_EQ(menu.levelUIs.size(), 10u);
  struct Case {
    int level;
    bool locked;
    int stars;
  } cases[] = {{21, false, 3}, {22, false, 1}, {23, false, 0}, {25, false, 0}, {26, true, 0}, {30, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    LevelUI2& e = *menu.levelUIs[static_cast<std::size_t>(c.level - 21)];
    EXPECT_EQ(e.level, c.level);
    EXPECT_EQ(Text(e.levelTxt), "第" + std::to_string(c.level) + "关");
    EXPECT_EQ(e.isLock, c.locked);
    EXPECT_EQ(Active(e.lockObj), c.locked);
    ASSERT_EQ(e.stars.size(), 3u);
    // Stars fill from the left: with one star, as on level 22, only index 0 is lit.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Active(e.stars[static_cast<std::size_t>(i)]), i < c.stars) << "star " << i;
    EXPECT_EQ(e.icon->sprite.path, "IconLevel/" + std::to_string(c.level));
  }

  // A chapter the player is past shows all ten levels; the same entries serve it.
  menu.Hide();
  LevelMenu2& first = Levels(0);
  ASSERT_EQ(first.levelUIs.size(), 10u);
  EXPECT_EQ(first.levelUIs[0]->level, 1);
  // Best level 25 would count as 25 levels here, but the count is held at the chapter's ten.
  EXPECT_EQ(Text(first.progressLevelTxt), "10/10");
  EXPECT_FLOAT_EQ(first.progressLevelImg->fillAmount(), 1.0f);
  EXPECT_EQ(Text(first.progressChapterStarTxt), "30/30");
}

TEST_F(DogLists, OpenLevelsCountTheChaptersLevelsUpToTheBestLevel) {
  struct Case {
    int bestLevel, chapter, open;
  } cases[] = {{1, 0, 1}, {9, 0, 9}, {10, 0, 10}, {25, 0, 10}, {11, 1, 1}, {19, 1, 9}, {20, 1, 10}, {31, 3, 1}, {7, 3, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(LevelMenu2::OpenLevels(c.bestLevel, c.chapter), c.open) << c.bestLevel << " in chapter " << c.chapter;
}

TEST_F(DogLists, PressingAnOpenLevelPlaysItAndALockedOneDoesNothing) {
  User().SetBestLevel(3);
  User().SetCurLevel(3);
  LevelMenu2& menu = Levels(0);
  menu.levelUIs[5]->PressedBtn();  // level 6: locked
  // Frames run before the check so that a level change started by the press would have had time to
  // begin.
  app->RunFrames(2);
  EXPECT_EQ(User().CurLevel(), 3);
  EXPECT_TRUE(menu.gameObject()->activeSelf());

  menu.levelUIs[1]->PressedBtn();  // level 2, behind the fade
  // The level changes behind the fade and not within the press itself, so the test runs enough
  // frames for it to finish.
  app->RunFrames(120);
  EXPECT_EQ(User().CurLevel(), 2);
  EXPECT_EQ(User().BestLevel(), 3) << "replaying a level keeps the best one";
  EXPECT_FALSE(menu.gameObject()->activeSelf());
}

// --- the skin shop ---

TEST_F(DogLists, TheShopHasACardPerDogSkinAtTheTablesPrice) {
  const auto& skins = GetSkinTable2(*app).skins();
  ASSERT_GE(skins.size(), 2u);
  // Exactly the price of skin 1, so the notice has to appear on that card at equality and on no
  // dearer one.
  User().SetCoin(Price(1));
  ShopSkinMenu2& shop = Shop();
  ASSERT_EQ(shop.itemUIs.size(), skins.size());
  EXPECT_EQ(State(*shop.itemUIs[0]), "in use ");
  for (std::size_t i = 1; i < skins.size(); ++i) {
    SCOPED_TRACE(i);
    ItemUI2& card = *shop.itemUIs[i];
    EXPECT_EQ(card.id, static_cast<int>(i));
    EXPECT_EQ(State(card), "buy ");
    EXPECT_EQ(Text(card.priceTxt), std::to_string(skins[i].price));
    EXPECT_EQ(Active(card.noticeObj), skins[i].price <= Price(1)) << "affordable";
    ASSERT_TRUE(card.skeletonGraphic && card.skeletonGraphic->skeleton());
    // Skin names count from 1 and ids from 0: id 1 wears "Skin2".
    EXPECT_EQ(card.skeletonGraphic->skeleton()->skin()->name, "Skin" + std::to_string(i + 1));
  }
  // Shown again, the shop is built anew from the pool: the same cards, in order.
  std::vector<ItemUI2*> before;
  for (auto& card : shop.itemUIs) before.push_back(card.get());
  shop.Hide();
  Shop();
  app->RunFrames(1);
  ASSERT_EQ(shop.itemUIs.size(), skins.size());
  for (std::size_t i = 0; i < skins.size(); ++i) EXPECT_TRUE(shop.itemUIs[i]) << "card " << i << " is alive";
  std::vector<ItemUI2*> after;
  for (auto& card : shop.itemUIs) after.push_back(card.get());
  // The pool may hand the cards back in another order, so the addresses are sorted and compared as
  // sets. The order on screen is checked separately below, through the ids and the sibling index.
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(before, after) << "the cards come back from the pool";
  for (std::size_t i = 0; i < skins.size(); ++i) EXPECT_EQ(shop.itemUIs[i]->id, static_cast<int>(i));
  EXPECT_EQ(shop.itemUIs.front()->transform()->GetSiblingIndex(), 0);
}

TEST_F(DogLists, BuyingWithExactlyEnoughCoinsLeavesNoneAndPutsTheSkinOn) {
  const int id = 3;
  User().SetCoin(Price(id));
  ShopSkinMenu2& shop = Shop();
  ItemUI2& card = *shop.itemUIs[id];
  ItemUI2& wornBefore = *shop.itemUIs[0];
  card.PressedBuyBtn();
  app->RunFrames(30);
  EXPECT_EQ(User().Coin(), 0);
  EXPECT_TRUE(User().HasSkin(id));
  EXPECT_EQ(User().SkinUsing(), id);
  EXPECT_EQ(State(card), "in use ");
  EXPECT_EQ(State(wornBefore), "use ") << "the skin worn before is no longer in use";
  EXPECT_EQ(spendCoin, 1);
  ASSERT_FALSE(changeSkin.empty());
  // The event's data group ends with the id of the skin put on.
  EXPECT_EQ(changeSkin.back(), (std::vector<int>{0, id}));
  EXPECT_FALSE(Active(card.noticeObj));

  // A second press cannot pay again.
  card.PressedBuyBtn();
  // The coins are already at zero, so the unchanged SpendCoin count below is what really shows
  // that no second purchase ran.
  EXPECT_EQ(User().Coin(), 0);
  EXPECT_EQ(spendCoin, 1);

  // Using the old skin again moves the mark back.
  wornBefore.PressedUseBtn();
  EXPECT_EQ(User().SkinUsing(), 0);
  EXPECT_EQ(State(wornBefore), "in use ");
  EXPECT_EQ(State(card), "use ");
}

TEST_F(DogLists, BuyingWithTooFewCoinsShowsTheNoticeAndChangesNothing) {
  const int id = 2;
  // One coin short, the closest case to the exact price that succeeds in the test above.
  User().SetCoin(Price(id) - 1);
  ShopSkinMenu2& shop = Shop();
  shop.itemUIs[id]->PressedBuyBtn();
  app->RunFrames(2);
  // The notice is recognised by its text, "not enough coins", in the log.
  EXPECT_TRUE(Logged("金币不足"));
  EXPECT_EQ(User().Coin(), Price(id) - 1);
  EXPECT_FALSE(User().HasSkin(id));
  EXPECT_EQ(User().SkinUsing(), 0);
  EXPECT_EQ(spendCoin, 0);
  EXPECT_EQ(State(*shop.itemUIs[id]), "buy ");
}

TEST_F(DogLists, TheFreeCoinsVideoPaysOnlyWhenWatched) {
  User().SetCoin(10);
  ShopSkinMenu2& shop = Shop();
  shop.PressedAdsBtn();
  AnswerVideo("0");
  app->RunFrames(60);
  EXPECT_EQ(User().Coin(), 10);
  // Pressing again after a closed video also shows that the refusal leaves the button working.
  shop.PressedAdsBtn();
  AnswerVideo("1");
  app->RunFrames(120);
  EXPECT_EQ(User().Coin(), 10 + shop.videoCoins);
  // The check above holds for whatever amount the panel carries; this one fixes it at 25, so the
  // player ends with 35.
  EXPECT_EQ(shop.videoCoins, 25);
}

// --- the try-skin offer ---

TEST_F(DogLists, TheTrySkinOfferShowsTheOneMissingSkinAndGivesItForAVideo) {
  const int n = static_cast<int>(GetSkinTable2(*app).skins().size());
  // Every skin except 4 is unlocked, which leaves the offer a single candidate and makes the
  // expected id certain.
  for (int i = 0; i < n; ++i)
    if (i != 4 && !User().HasSkin(i)) User().UnlockSkin(i);
  ASSERT_TRUE(Ui().ShowTrySkinMenu());
  app->RunFrames(1);
  auto* offer = dynamic_cast<TrySkinMenu2*>(Ui().trySkinMenu.get());
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(offer->gameObject()->activeSelf());
  EXPECT_EQ(offer->id, 4);
  EXPECT_EQ(offer->typeSkinBonus, 0);
  ASSERT_TRUE(offer->skeletonGraphic->skeleton());
  EXPECT_EQ(offer->skeletonGraphic->skeleton()->skin()->name, "Skin5");

  offer->PressedTakeItBtn();
  AnswerVideo("0");
  app->RunFrames(2);
  EXPECT_FALSE(User().HasSkin(4)) << "a video closed early gives nothing";
  EXPECT_TRUE(offer->gameObject()->activeSelf());

  offer->PressedTakeItBtn();
  AnswerVideo("1");
  app->RunFrames(2);
  EXPECT_TRUE(User().HasSkin(4));
  EXPECT_EQ(User().SkinUsing(), 4);
  ASSERT_FALSE(changeSkin.empty());
  EXPECT_EQ(changeSkin.back(), (std::vector<int>{0, 4}));
  EXPECT_FALSE(offer->gameObject()->activeSelf());
}

TEST_F(DogLists, WithEverySkinOwnedTheTrySkinOfferClosesAtOnce) {
  const int n = static_cast<int>(GetSkinTable2(*app).skins().size());
  for (int i = 0; i < n; ++i)
    if (!User().HasSkin(i)) User().UnlockSkin(i);
  ASSERT_TRUE(Ui().ShowTrySkinMenu());
  app->RunFrames(1);
  // ShowTrySkinMenu() still reports success; the panel is found closed after one frame.
  EXPECT_FALSE(Ui().trySkinMenu->gameObject()->activeSelf());
  // Unlocking skins in the profile does not raise ChangeSkin, so any entry here would have come
  // from the offer.
  EXPECT_TRUE(changeSkin.empty());
}

// --- the daily bonus ---

TEST_F(DogLists, EachDayOfTheBonusPaysItsCoinsAndTheSeventhSkinNine) {
  const int rewards[] = {50, 75, 100, 125, 150, 200, 300};
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day + 1);
    // The stored number counts the days already claimed: 0 before the first claim, 6 before the
    // seventh. A claim raises it by one.
    User().SetDailyLogin(day);
    // Two days back, so the last visit lies on an earlier day whatever the hour at which the test
    // runs.
    User().SetLastTimeOpen(User().now() - 2 * kDay);
    // Reset on every pass, so each reward is checked alone: the third day ends at 5 + 100 = 105.
    User().SetCoin(5);
    ASSERT_TRUE(User().CanShowDailyBonus());
    ASSERT_TRUE(Ui().ShowDailyBonusMenu());
    app->RunFrames(1);
    auto* bonus = dynamic_cast<DailyBonusMenu2*>(Ui().dailyBonusMenu.get());
    ASSERT_NE(bonus, nullptr);
    ASSERT_EQ(bonus->dayUIs.size(), 7u);
    for (int i = 0; i < 7; ++i) {
      DayUI2& card = *bonus->dayUIs[static_cast<std::size_t>(i)];
      // With two days claimed, cards 0 and 1 are checked and card 2 alone is current and pulsing.
      EXPECT_EQ(Active(card.checkedObj), i < day) << "day " << i + 1;
      EXPECT_EQ(Active(card.currentObj), i == day) << "day " << i + 1;
      EXPECT_EQ(card.pulsing(), i == day) << "day " << i + 1;
    }
    bonus->PressedClaimBtn();
    app->RunFrames(90);  // the coins land, the panel closes a second after the claim
    EXPECT_EQ(User().Coin(), 5 + rewards[day]);
    // All seven passes share one profile, so the skin must stay missing through the first six
    // claims and appear with the last.
    EXPECT_EQ(User().HasSkin(9), day == 6);
    EXPECT_EQ(User().DailyLogin(), day + 1);
    EXPECT_FALSE(User().CanShowDailyBonus()) << "claimed today";
    EXPECT_FALSE(bonus->gameObject()->activeSelf());

    // A press while the panel is still closing pays nothing more.
    bonus->PressedClaimBtn();
    EXPECT_EQ(User().Coin(), 5 + rewards[day]);
  }
  // After the seventh claim the bonus never shows again, not even days later.
  User().SetLastTimeOpen(User().now() - 5 * kDay);
  // The counter stands at 7 now, so the time since the last visit no longer matters.
  EXPECT_FALSE(User().CanShowDailyBonus());
}

// The lists name the level pictures by number; the content check leans on
// this to report a gap.
TEST(DogLevelIcons, EveryNumberedLevelHasItsPictureAndAGapIsNamed) {
  namespace fs = std::filesystem;
  pt::test::TempDir dir;
  // Builds an app on the given content folder with only the content service installed, which is
  // all the icon check needs here. The returned pointer is a temporary that lives to the end of
  // the full expression, so dereferencing it inside the call below is valid.
  auto open = [&](const std::string& content) {
    AppConfig c;
    c.contentDir = content;
    c.dataDir = (dir.path() / "data").string();
    c.logToStderr = false;
    auto app = std::make_unique<App>(c);
    InstallContent(*app);
    return app;
  };
  EXPECT_EQ(MissingLevelIcons(*open(PT_CONTENT_DIR)), std::vector<int>{}) << "the game's content";
  EXPECT_EQ(LevelIconPath(17), "IconLevel/17");

  fs::path copy = dir.path() / "content";
  fs::create_directories(copy / "IconLevel");
  // The copy leaves out the first level and one in the middle, so the check must report a gap at
  // the very start of the range and go on past it to find the next.
  for (int n = 1; n <= kMaxLevel; ++n)
    if (n != 1 && n != 37)
      fs::copy_file(fs::path(PT_CONTENT_DIR) / "IconLevel" / (std::to_string(n) + ".svg"),
                    copy / "IconLevel" / (std::to_string(n) + ".svg"));
  // The missing numbers come back in ascending order.
  EXPECT_EQ(MissingLevelIcons(*open(copy.string())), (std::vector<int>{1, 37}));
}

}  // namespace
}  // namespace pt::dog
