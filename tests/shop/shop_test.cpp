// The skin shop and the level-start skin offers, on the game's own panel
// templates and skin table: paying, videos, the "in use" marks, trying a skin
// for one level, the countdown that waits for an offer, and the pickers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "core/Core.h"
#include "core/global/GlobalObject.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/content/Content.h"
#include "engine/prefs/Prefs.h"
#include "platform/AndroidBridge.h"
#include "platform/Platform.h"
#include "platform/SDKManager.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"
#include "toilet/manager/GameManager.h"
#include "toilet/modes/drawtopee/DrawToPee.h"
#include "toilet/profile/Skins.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/shop/ShopMenus.h"
#include "toilet/ui/EndMenus.h"

namespace pt::toilet {
namespace {

// Counts calls without looking at the event type, so it must be registered for just the one event
// of interest.
struct Counter : IClientEventListener {
  int n = 0;
  void OnClientEventHandler(ClientEventType, const ClientEventParams&) override { ++n; }
};

// Builds a game app with its own save folder for each test, and offers helpers that open menus,
// set coins and answer videos. `dir` is declared before `app`, so the app is destroyed first,
// while its folder still exists.
struct Shop : ::testing::Test {
  test::TempDir dir;
  std::unique_ptr<App> app;
  Counter showTimer;
  std::vector<std::vector<int>> changeSkin;  // the data group of every "ChangeSkin5"
  int spendCoin = 0;

  Shop() {
    app = test::MakeGameApp(PT_CONTENT_DIR, dir.str());
    // A channel with videos whose answers the test gives.
    auto& s = app->GetService<PlatformServices>().settings;
    s.channel = ChannelType::XiaoMi;
    s.channelChosen = true;
    s.simulator.intersReady = false;
    UserConfig::Instance(*app).Init();
    GlobalObject<EventManager>::Instance(*app).RegisterClientEventListener(ClientEventType::ShowTimer, &showTimer);
    auto& bus = app->GetService<GameEventBus>();
    // The data group is copied inside the handler, while the event is being sent; read later, it
    // could already hold the data of a newer event.
    bus.StartListening("ChangeSkin5", nullptr, [this] { changeSkin.push_back(Bus().GetDataGroup("ChangeSkin5")); });
    bus.StartListening("SpendCoin5", nullptr, [this] { ++spendCoin; });
  }
  ~Shop() override {
    // The event manager was given a plain pointer to `showTimer`, and members go in reverse order,
    // so the counter would be gone before the app. It is therefore taken off the list here, while
    // both exist.
    GlobalObject<EventManager>::Instance(*app).UnRegisterClientEventListener(ClientEventType::ShowTimer, &showTimer);
  }

  GameEventBus& Bus() { return app->GetService<GameEventBus>(); }
  UserConfig& User() { return UserConfig::Instance(*app); }
  UIManager& Ui() { return UIManager::Instance(*app); }
  int Coins() { return VexaTool(*app).GetCoin(); }
  void SetCoins(int n) {
    // The coin count is kept in two places. VexaTool only adds, so it gets the difference (from 5
    // to 25 it adds 20), while UserConfig is set outright; both must end up equal.
    VexaTool(*app).AddCoin(n - Coins());
    User().SetCoin(n);
  }
  const std::vector<InfoItem>& Skins() { return GetSkinTable(*app).skins(); }
  // The first skin of the table sold for coins (or for a video).
  int FirstSkin(bool forVideo) {
    // Starts at 1 because skin 0 is owned from the beginning and is never for sale. A price of 0
    // or less marks a skin that opens with a video.
    for (int i = 1; i < static_cast<int>(Skins().size()); ++i)
      if ((Skins()[static_cast<std::size_t>(i)].price <= 0) == forVideo) return i;
    // Marks the test as failed but lets it go on with skin 0, since a helper returning a value
    // cannot use ASSERT.
    ADD_FAILURE() << "no such skin in the table";
    return 0;
  }
  int Price(int id) { return Skins()[static_cast<std::size_t>(id)].price; }
  // Answers the video in progress as the phone would: "1" watched, "0" closed.
  void AnswerVideo(const char* code) {
    // The answer takes the route of a message from the phone: a JSON text with the type and the
    // code goes through ReceiveBridgeAnswer, so the parsing is tested along with the shop.
    auto& services = app->GetService<PlatformServices>();
    ReceiveBridgeAnswer(*app, SDKManager::Interface(*app), services.bridgeState,
                        json{{"type", bridge::kVideoOrIntersCode}, {"msg", code}}.dump());
  }

  ShopSkinMenu& OpenShop() {
    EXPECT_TRUE(Ui().ShowShopSkinMenu());
    // Gives the menu two frames to settle before its entries are read.
    app->RunFrames(2);
    auto* shop = dynamic_cast<ShopSkinMenu*>(Ui().shopSkinMenu.get());
    EXPECT_NE(shop, nullptr);
    return *shop;
  }
  // An entry's position in the list is its skin id; `at` throws on an id outside the table.
  ItemUI& Entry(ShopSkinMenu& shop, int id) { return *shop.itemUIs.at(static_cast<std::size_t>(id)); }
  // "in use", "use", "buy": what the entry offers.
  static std::string State(const ItemUI& e) {
    // Each active object adds its word and a space, so the expected strings end in a space. Two
    // objects active at once would give "in use use " and fail the comparison, which means the
    // checks also prove that the states exclude each other.
    std::string s;
    if (e.usedObj->activeSelf()) s += "in use ";
    if (e.useObj->activeSelf()) s += "use ";
    if (e.buyCoinObj->activeSelf()) s += "buy ";
    return s;
  }
  std::string Notice() {
    // A notice that was never created and one that is hidden both give an empty string, so ""
    // means the player sees no notice.
    auto& n = Ui().noticeMenu;
    return n && n->gameObject()->activeInHierarchy() ? n->content : "";
  }

  // T must match the flag: TrySkinMenu for true, ChangeSkinMenu for false. With the wrong pair the
  // cast gives null.
  template <class T> T& Offer(bool tryOffer) {
    EXPECT_TRUE(tryOffer ? Ui().ShowTrySkinMenu() : Ui().ShowChangeSkinMenu());
    app->RunFrames(1);
    auto* menu = dynamic_cast<T*>((tryOffer ? Ui().trySkinMenu : Ui().changeSkinMenu).get());
    EXPECT_NE(menu, nullptr);
    return *menu;
  }
};

TEST_F(Shop, TheTableHasEightNamedSkinsForBothCharactersSomeForAVideo) {
  ASSERT_GE(Skins().size(), 8u);
  // The front view (DrawToPee, menus) and the side-view runners (CutToPee)
  // are dressed from the same table, and play these animations by name.
  struct Pair {
    const char* boy;
    const char* girl;
    std::vector<std::string> animations;
  };
  // The side view needs no "Win 1"; the other names must exist in both sets, for the boy and the
  // girl alike.
  const Pair pairs[] = {{"Skeletons/Toilet/Boy", "Skeletons/Toilet/Girl", {"Idle", "Run", "Lose", "Win 1", "Win 2"}},
                        {"Skeletons/Toilet/BoySide", "Skeletons/Toilet/GirlSide", {"Idle", "Run", "Lose", "Win 2"}}};
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.boy);
    auto boy = app->GetService<AnimationSystem>().LoadSkeleton(pair.boy);
    auto girl = app->GetService<AnimationSystem>().LoadSkeleton(pair.girl);
    ASSERT_TRUE(boy && girl);
    for (const std::string& name : pair.animations) {
      EXPECT_NE(boy->FindAnimation(name), nullptr) << name;
      EXPECT_NE(girl->FindAnimation(name), nullptr) << name;
    }
    // Every skin of the table must exist in the front and the side skeletons, or a character could
    // not be dressed in one of the views.
    for (const InfoItem& s : Skins()) {
      SCOPED_TRACE(s.name);
      EXPECT_NE(boy->FindSkin(s.idSkinMale), nullptr);
      EXPECT_NE(girl->FindSkin(s.idSkinFemale), nullptr);
    }
  }
  int video = 0;
  for (const InfoItem& s : Skins()) {
    EXPECT_FALSE(s.name.empty());
    video += s.price <= 0;
  }
  EXPECT_GE(video, 2) << "skin 0 is given; at least one more opens with a video";
}

TEST_F(Shop, EntriesAreMadeOnceAndShowWhatThePlayerOwns) {
  int coinSkin = FirstSkin(false), videoSkin = FirstSkin(true);
  // Exactly the price, the lowest amount at which the entry must carry its affordable mark.
  SetCoins(Price(coinSkin));
  ShopSkinMenu& shop = OpenShop();
  ASSERT_EQ(shop.itemUIs.size(), Skins().size());
  EXPECT_EQ(State(Entry(shop, 0)), "in use ");
  EXPECT_EQ(State(Entry(shop, coinSkin)), "buy ");
  EXPECT_EQ(Entry(shop, coinSkin).priceTxt->GetText(), std::to_string(Price(coinSkin)));
  EXPECT_TRUE(Entry(shop, coinSkin).noticeObj->activeSelf()) << "affordable";
  EXPECT_FALSE(Entry(shop, videoSkin).priceTxt->gameObject()->activeSelf());
  EXPECT_TRUE(Entry(shop, videoSkin).adsObj->activeSelf());
  EXPECT_EQ(Entry(shop, 1).nameTxt->GetText(), Skins()[1].name);
  EXPECT_EQ(Entry(shop, 1).male->skeleton()->skin()->name, Skins()[1].idSkinMale);
  EXPECT_EQ(Entry(shop, 1).female->skeleton()->skin()->name, Skins()[1].idSkinFemale);

  shop.Hide();
  // The skin is unlocked while the shop is closed, so the entry can only show "use" if opening the
  // shop again refreshes it. `shop` still refers to the same menu afterwards.
  User().UnlockSkin(coinSkin);
  OpenShop();
  EXPECT_EQ(shop.itemUIs.size(), Skins().size()) << "the second showing re-initialises the same entries";
  EXPECT_EQ(State(Entry(shop, coinSkin)), "use ");
  EXPECT_FALSE(Entry(shop, coinSkin).noticeObj->activeSelf());
}

TEST_F(Shop, BuyingWithoutEnoughCoinsShowsTheNoticeAndChangesNothing) {
  int id = FirstSkin(false);
  // One coin short, the closest amount that must still be refused. The checks after the press
  // cover the coins, the owned skins, the skin worn, both events and the entry itself.
  SetCoins(Price(id) - 1);
  ShopSkinMenu& shop = OpenShop();
  Entry(shop, id).PressedBuyBtn();
  EXPECT_EQ(Notice(), "没有足够的金币！");
  EXPECT_EQ(Coins(), Price(id) - 1);
  EXPECT_FALSE(User().HasSkin(id));
  EXPECT_EQ(User().SkinUsing(), 0);
  EXPECT_EQ(spendCoin, 0);
  EXPECT_TRUE(changeSkin.empty());
  EXPECT_EQ(State(Entry(shop, id)), "buy ");
}

TEST_F(Shop, BuyingPaysOnceAndPutsTheSkinOn) {
  int id = FirstSkin(false);
  // The 5 coins above the price must be exactly what is left, in both places that keep the count.
  SetCoins(Price(id) + 5);
  ShopSkinMenu& shop = OpenShop();
  Entry(shop, id).PressedBuyBtn();
  Entry(shop, id).PressedBuyBtn();  // a second press before the frame ends
  app->RunFrames(2);
  EXPECT_EQ(Coins(), 5);
  EXPECT_EQ(User().Coin(), 5);
  EXPECT_TRUE(User().HasSkin(id));
  EXPECT_EQ(User().SkinUsing(), id);
  EXPECT_EQ(spendCoin, 1);
  ASSERT_EQ(changeSkin.size(), 1u);
  // The second number of the group is the skin id.
  EXPECT_EQ(changeSkin[0], (std::vector<int>{0, id}));
  EXPECT_EQ(State(Entry(shop, id)), "in use ");
  EXPECT_EQ(State(Entry(shop, 0)), "use ") << "the skin worn before is offered again";
  // Had the second press tried to buy again with the 5 coins left, any price above 5 would have
  // brought up the notice.
  EXPECT_EQ(Notice(), "");
}

TEST_F(Shop, AVideoSkinOpensOnlyForAWatchedVideo) {
  int id = FirstSkin(true);
  ShopSkinMenu& shop = OpenShop();
  Entry(shop, id).PressedBuyBtn();
  // A video closed early comes first, so the skin must stay locked and a second try must still be
  // possible.
  AnswerVideo("0");
  EXPECT_FALSE(User().HasSkin(id));
  EXPECT_EQ(State(Entry(shop, id)), "buy ");
  EXPECT_TRUE(changeSkin.empty());

  Entry(shop, id).PressedBuyBtn();
  AnswerVideo("1");
  EXPECT_TRUE(User().HasSkin(id));
  EXPECT_EQ(User().SkinUsing(), id);
  EXPECT_EQ(State(Entry(shop, id)), "in use ");
  EXPECT_FALSE(Entry(shop, id).noticeObj->activeSelf()) << "no can-buy mark on the skin just unlocked";
  // The video is the whole price: the coins stay at 0.
  EXPECT_EQ(Coins(), 0);
}

TEST_F(Shop, UsingAnOwnedSkinMovesTheInUseMark) {
  // With skin 0 in use and two more owned, there are three entries among which the mark can move,
  // so a mark left behind on an earlier skin would be seen.
  int a = FirstSkin(false), b = FirstSkin(true);
  User().UnlockSkin(a);
  User().UnlockSkin(b);
  ShopSkinMenu& shop = OpenShop();
  Entry(shop, a).PressedUseBtn();
  EXPECT_EQ(State(Entry(shop, 0)), "use ");
  EXPECT_EQ(State(Entry(shop, a)), "in use ");
  Entry(shop, b).PressedUseBtn();
  EXPECT_EQ(State(Entry(shop, a)), "use ");
  EXPECT_EQ(State(Entry(shop, b)), "in use ");
  EXPECT_EQ(State(Entry(shop, 0)), "use ");
  EXPECT_EQ(User().SkinUsing(), b);
  EXPECT_EQ(changeSkin.back(), (std::vector<int>{0, b}));

  // The change offer may put on the skin already in use.
  Bus().SetDataGroup("ChangeSkin5", {0, b});
  // Sends the event directly, without a button. The data group has to be set before the event,
  // because listeners read it while handling it. Naming the skin already worn must not clear its
  // mark.
  Bus().Emit("ChangeSkin5");
  EXPECT_EQ(State(Entry(shop, b)), "in use ");
}

TEST_F(Shop, ClosingTheShopGoesBackToTheMainMenuUnlessTheWinMenuIsOpen) {
  auto* main = app->CreateGameObject("MainMenu")->AddComponent<UIMenu>();
  // The main menu starts hidden, so that finding it active later can only come from closing the
  // shop.
  main->gameObject()->SetActive(false);
  Ui().mainMenu = Ref<UIMenu>(main);
  ShopSkinMenu& shop = OpenShop();
  shop.Hide();
  EXPECT_FALSE(shop.gameObject()->activeSelf());
  EXPECT_TRUE(main->gameObject()->activeSelf());

  // Hidden again for the second half, where closing the shop must leave it that way.
  main->gameObject()->SetActive(false);
  Ui().winMenu = Ref<WinMenu>(app->CreateGameObject("WinMenu")->AddComponent<WinMenu>());
  OpenShop().Hide();
  EXPECT_FALSE(main->gameObject()->activeSelf()) << "the win menu stays in front";
}

TEST_F(Shop, TheFreeCoinsButtonPaysFiftyForAWatchedVideo) {
  ShopSkinMenu& shop = OpenShop();
  // The closed video must pay nothing and the watched one 50, so the total is 50 after both.
  for (const char* code : {"0", "1"}) {
    shop.PressedAdsBtn();
    AnswerVideo(code);
  }
  app->RunFrames(90);  // the coin flight lands
  EXPECT_EQ(Coins(), 50);
}

TEST_F(Shop, TryingASkinDressesThisLevelOnlyFor20Coins) {
  // The level exists before the offer opens, so its characters must change clothes while they are
  // already in the scene.
  GameObject* level = Instantiate(*app, "Levels/DrawToPee/Level1");
  ASSERT_NE(level, nullptr);
  app->RunFrames(1);
  auto characters = level->GetComponentsInChildren<DrawToPee::CharacterController>(true);
  ASSERT_FALSE(characters.empty());

  // One coin below the cost of 20: the try is refused, no event is sent and the countdown does not
  // start.
  SetCoins(19);
  auto& tryMenu = Offer<TrySkinMenu>(true);
  int tried = tryMenu.id;
  tryMenu.PressedTryBtn();
  EXPECT_EQ(Notice(), "没有足够的金币！");
  EXPECT_EQ(Coins(), 19);
  EXPECT_TRUE(changeSkin.empty());
  EXPECT_TRUE(tryMenu.gameObject()->activeSelf()) << "the offer stays open";
  EXPECT_EQ(showTimer.n, 0);

  // 25 - 20 leaves 5, again in both places.
  SetCoins(25);
  tryMenu.PressedTryBtn();
  EXPECT_EQ(Coins(), 5);
  EXPECT_EQ(User().Coin(), 5);
  EXPECT_EQ(User().SkinUsing(), 0);
  // The default of -1 tells a missing entry from a stored 0: the saved choice must really be skin
  // 0, not the tried one.
  EXPECT_EQ(app->GetService<PlayerPrefs>().GetInt("skinUsing2", -1), 0);
  EXPECT_FALSE(User().HasSkin(tried));
  ASSERT_EQ(changeSkin.size(), 1u);
  EXPECT_EQ(changeSkin[0], (std::vector<int>{0, tried}));
  const InfoItem& skin = Skins()[static_cast<std::size_t>(tried)];
  // Each character is compared with the male or female skin name by its own type, so mixing the
  // two up would fail.
  for (auto* c : characters)
    EXPECT_EQ(c->skeletonAnimation->skeleton()->skin()->name,
              c->eTypeCharacter == eTypeCharacter::Male ? skin.idSkinMale : skin.idSkinFemale);
  EXPECT_EQ(showTimer.n, 1) << "closing starts the countdown";
  EXPECT_FALSE(tryMenu.gameObject()->activeSelf());
}

TEST_F(Shop, TakingTheTriedSkinForAVideoKeepsIt) {
  auto& menu = Offer<TrySkinMenu>(true);
  int id = menu.id;
  menu.PressedTakeItBtn();
  // A closed video neither gives the skin nor closes the offer, so the button can be pressed
  // again.
  AnswerVideo("0");
  EXPECT_FALSE(User().HasSkin(id));
  EXPECT_TRUE(menu.gameObject()->activeSelf());
  menu.PressedTakeItBtn();
  AnswerVideo("1");
  EXPECT_TRUE(User().HasSkin(id));
  // Unlike a paid try, the video makes the skin owned and the one in use.
  EXPECT_EQ(User().SkinUsing(), id);
  EXPECT_EQ(changeSkin.back(), (std::vector<int>{0, id}));
  EXPECT_EQ(showTimer.n, 1);
}

TEST_F(Shop, EveryWayOutOfAnOfferStartsTheCountdownOnce) {
  struct Case {
    const char* name;
    bool tryOffer;
    // Gets the fixture as well as the menu, since one of the ways out has to answer a video.
    std::function<void(Shop&, SkinOfferMenu&)> close;
  };
  std::vector<Case> cases = {
      {"try: no thanks", true, [](Shop&, SkinOfferMenu& m) { m.PressedNoThankBtn(); }},
      {"try: try", true, [](Shop&, SkinOfferMenu& m) { static_cast<TrySkinMenu&>(m).PressedTryBtn(); }},
      {"try: a video granted after no thanks", true,
       [](Shop& f, SkinOfferMenu& m) {
         // The video is requested first, the offer is closed while it runs, and the answer arrives
         // afterwards. Closing has already started the countdown, so the late grant must not start
         // it a second time.
         static_cast<TrySkinMenu&>(m).PressedTakeItBtn();
         m.PressedNoThankBtn();
         f.AnswerVideo("1");
       }},
      {"change: no thanks", false, [](Shop&, SkinOfferMenu& m) { m.PressedNoThankBtn(); }},
      {"change: take", false, [](Shop&, SkinOfferMenu& m) { static_cast<ChangeSkinMenu&>(m).PressedTakeItBtn(); }},
      {"change: try", false, [](Shop&, SkinOfferMenu& m) { static_cast<ChangeSkinMenu&>(m).PressedTryBtn(); }},
  };
  // Enough for the try at 20 coins, so that it closes the offer and does not end in the notice.
  SetCoins(100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter runs on through the whole test, so it is set back for each way out.
    showTimer.n = 0;
    SkinOfferMenu& menu = c.tryOffer ? static_cast<SkinOfferMenu&>(Offer<TrySkinMenu>(true))
                                     : static_cast<SkinOfferMenu&>(Offer<ChangeSkinMenu>(false));
    app->RunFrames(5);
    EXPECT_EQ(showTimer.n, 0) << "the countdown waits while the offer is open";
    c.close(*this, menu);
    app->RunFrames(2);
    EXPECT_EQ(showTimer.n, 1);
    EXPECT_FALSE(menu.gameObject()->activeSelf());
  }
}

TEST_F(Shop, TheTryOfferPicksSkinsNotOwnedAndTheChangeOfferOwnedOnes) {
  // With skin 0 from the start, the player now owns 0, 2, 3 and 5.
  for (int id : {2, 3, 5}) User().UnlockSkin(id);
  std::set<int> owned(User().SkinOwned().begin(), User().SkinOwned().end());
  std::set<int> tried, changed;
  // The sets are compared for equality below, so every candidate has to turn up at least once; a
  // single round yields just one pick per offer, hence the many rounds.
  for (int i = 0; i < 60; ++i) {
    auto& t = Offer<TrySkinMenu>(true);
    tried.insert(t.id);
    // Each offer is closed before the next one opens, and declining must not change which skins
    // are owned, or the expected sets would no longer fit.
    t.PressedNoThankBtn();
    auto& c = Offer<ChangeSkinMenu>(false);
    changed.insert(c.id);
    c.PressedNoThankBtn();
  }
  std::set<int> notOwned;
  for (int id = 0; id < static_cast<int>(Skins().size()); ++id)
    if (!owned.count(id)) notOwned.insert(id);
  EXPECT_EQ(tried, notOwned);
  EXPECT_EQ(changed, owned);

  // With every skin owned, the try offer has no candidate left.
  for (int id = 0; id < static_cast<int>(Skins().size()); ++id) User().UnlockSkin(id);
  showTimer.n = 0;
  // Called directly because the Offer helper expects the menu to be shown. The countdown must
  // start all the same, or the level would wait for an offer that is not there.
  Ui().ShowTrySkinMenu();
  EXPECT_FALSE(Ui().trySkinMenu->gameObject()->activeSelf()) << "nothing to offer: closed at once";
  EXPECT_EQ(showTimer.n, 1) << "and the level's countdown starts";
}

}  // namespace
}  // namespace pt::toilet
