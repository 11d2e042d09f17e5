// The man game's level dialogs: the lottery's fixed first spins and its
// triple offer, the daily reward's table, the settings' test mode and
// language button, the pause dialog's switches, the try-again countdown.

#include "engine/tween/Tweens.h"
#include "man/base/PrefManager.h"
#include "man/base/Util.h"
#include "man/flow/LevelManager.h"
#include "man/lang/LocalizationManager.h"
#include "tests/mandialogs/Fixture.h"

namespace pt::man::test {
namespace {

// The spin count overrides the roll for counts 0 and 1, so rolls 0 and 99 must both give segment
// 4, then 6. From count 2 the roll decides: 0 to 29 stay on segment 0, 30 is the first roll of
// segment 1, and 99 reaches segment 7.
TEST_F(ManDialogs, FirstTwoSpinsLandOnFixedSegments) {
  auto* lottery = dynamic_cast<DialogLottery*>(Open(DialogType::lottery));
  ASSERT_TRUE(lottery);
  struct Case {
    int spinCount, roll, expected;
  } cases[] = {{0, 0, 4}, {0, 99, 4}, {1, 0, 6}, {1, 99, 6}, {2, 0, 0}, {2, 29, 0}, {2, 30, 1}, {2, 99, 7}};
  for (const Case& c : cases) EXPECT_EQ(lottery->PickSegment(c.spinCount, c.roll), c.expected) << c.spinCount << " " << c.roll;
  // The angle is five full turns backwards (-1800), then four 45-degree segments, then half a
  // segment to stop in the middle: -2002.5 in all.
  EXPECT_FLOAT_EQ(lottery->SpinAngle(4), -1800 - (45 * 4 + 22.5f));
}

// Segment 4 is 500 coins: the very first spin pays them at once; a later
// spin landing there offers to triple them.
TEST_F(ManDialogs, FirstSpinPaysDirectlyLaterBigPrizesGoToTriple) {
  auto& pm = PrefManager::Instance(*app);
  auto* lottery = dynamic_cast<DialogLottery*>(Open(DialogType::lottery));
  ASSERT_EQ(lottery->values[4], 500);
  int before = pm.getCoin();
  lottery->onSpinClick();
  // The open dialog holds game time at 0, so the spin can only finish on real time.
  app->RunFrames(400);  // the 5 s spin in real time
  EXPECT_EQ(pm.getLotteryCount(), 1);
  EXPECT_EQ(pm.getCoin(), before + 500);
  EXPECT_FALSE(dc().IsDialogShowing(DialogType::lotteryTripple));

  // A count of 5 is past the fixed first spins, and calling ApplyPrize directly lands on segment 4
  // without depending on a roll.
  pm.setLotteryCount(5);
  lottery->ApplyPrize(4);
  ASSERT_TRUE(dc().IsDialogShowing(DialogType::lotteryTripple));
  auto* tripple = dynamic_cast<DialogLotteryTripple*>(dc().current());
  EXPECT_EQ(tripple->coins, 500);
  // The total of 1000 is 500 from the first spin plus 500 from one claim; a second click that paid
  // again would make it 1500.
  tripple->onClaimClick();
  tripple->onClaimClick();
  EXPECT_EQ(pm.getCoin(), before + 1000) << "claimed once";
}

TEST_F(ManDialogs, DailyRewardIsDueOnlyWhileItsTableHasADay) {
  auto& pm = PrefManager::Instance(*app);
  auto* daily = dynamic_cast<DialogDailyReward*>(Open(DialogType::dailyReward));
  ASSERT_TRUE(daily);
  int days = static_cast<int>(daily->types.size());
  EXPECT_TRUE(DialogDailyReward::isShouldShow(*app, days)) << "nothing claimed yet";
  pm.setDailyRewardClaimCount(days);
  // A last claim at time 0 is long past, so only the used-up claim count can make isShouldShow
  // false here.
  pm.setLastDailyRewardClaim(0);
  EXPECT_FALSE(DialogDailyReward::isShouldShow(*app, days)) << "the table is used up";
  daily->onClaimClick();
  EXPECT_EQ(pm.getDailyRewardClaimCount(), days) << "no claim past the table";
}

TEST_F(ManDialogs, DailyClaimPaysTodayOnce) {
  auto& pm = PrefManager::Instance(*app);
  auto* daily = dynamic_cast<DialogDailyReward*>(Open(DialogType::dailyReward));
  app->Frame();
  int before = pm.getCoin();
  daily->onClaimClick();
  daily->onClaimClick();
  // With no earlier claims the count indexes the first table entry, values[0]; the second click
  // must add neither coins nor a claim.
  EXPECT_EQ(pm.getCoin(), before + daily->values[0]);
  EXPECT_EQ(pm.getDailyRewardClaimCount(), 1);
  EXPECT_FALSE(DialogDailyReward::isShouldShow(*app, static_cast<int>(daily->types.size()))) << "not twice a day";
  // At 60 frames a second the 0.8 s wait takes 48 frames, which leaves 32 for the hide motion.
  app->RunFrames(80);
  EXPECT_FALSE(dc().IsDialogShowing()) << "it closes 0.8 s later";
}

// The test mode opens from the tenth tap on the hidden spot, and only in a
// developer's run (--developer): a player tapping there gets nothing.
TEST_F(ManDialogs, TenthHiddenTapOpensTestModeOnlyForDevelopers) {
  {
    SCOPED_TRACE("a player's run");
    auto& lm = LevelManager::Instance(*app);
    auto* s = dynamic_cast<DialogSetting*>(Open(DialogType::setting));
    int before = PrefManager::Instance(*app).getCoin();
    // Twenty taps go well past the tenth, so the coins that later taps pay in a developer's run
    // are ruled out here too.
    for (int i = 0; i < 20; ++i) s->onTestClick();
    EXPECT_FALSE(lm.openEdit);
    EXPECT_EQ(PrefManager::Instance(*app).getCoin(), before);
  }
  {
    SCOPED_TRACE("a developer's run");
    Start(true);
    // The locale from the fixture's constructor is set again after Start, and the manager and
    // dialog are looked up afresh instead of reusing those from the first block.
    SetSystemLocale(*app, ParseLocale("en_US.UTF-8"));
    auto& lm = LevelManager::Instance(*app);
    auto* s = dynamic_cast<DialogSetting*>(Open(DialogType::setting));
    int before = PrefManager::Instance(*app).getCoin();
    for (int i = 0; i < 9; ++i) s->onTestClick();
    EXPECT_FALSE(lm.openEdit);
    s->onTestClick();
    EXPECT_TRUE(lm.openEdit) << "every section and level opens";
    // The eleventh tap pays 2000 coins. As the balance was read before the first tap, this also
    // shows that the ten before it paid nothing.
    s->onTestClick();
    EXPECT_EQ(PrefManager::Instance(*app).getCoin(), before + 2000);
  }
}

TEST_F(ManDialogs, LanguageButtonRelabelsTheOpenSettings) {
  auto* s = dynamic_cast<DialogSetting*>(Open(DialogType::setting));
  app->Frame();
  ASSERT_TRUE(s->language);
  EXPECT_EQ(s->language->text, "ENGLISH");
  s->onLanguageClick();
  EXPECT_EQ(s->language->text, "PORTUGUÊS");
  // The title is a label apart from the button, so its new text shows that the whole open dialog
  // is relabelled without being reopened.
  auto* title = s->gameObject()->transform()->Find("Board/Ribbon/Title");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->gameObject()->GetComponent<ui::Label>()->text, "AJUSTES");
}

TEST_F(ManDialogs, PauseSwitchesStoreTheSettings) {
  auto& pm = PrefManager::Instance(*app);
  auto* p = dynamic_cast<DialogPause*>(Open(DialogType::pause));
  app->Frame();
  // Both switches are read before the clicks, so the checks hold whichever way they were stored.
  bool sound = pm.isSoundEnable(), music = pm.isBgMusiceEnable();
  p->onSoundClick();
  p->onMusicClick();
  EXPECT_EQ(pm.isSoundEnable(), !sound);
  EXPECT_EQ(pm.isBgMusiceEnable(), !music);
  EXPECT_EQ(p->soundImg->sprite.path, sound ? p->soundOff.path : p->soundOn.path);
}

TEST_F(ManDialogs, TryAgainCountsDownInGameTime) {
  GameObject* go = app->CreateGameObject("FailTry");
  // The object stays inactive until its label and onReset are set, so the countdown can't start
  // without them.
  go->SetActive(false);
  auto* label = go->AddComponent<ui::Label>();
  auto* f = go->AddComponent<FailToTry>();
  f->text = Ref<ui::Label>(label);
  int resets = 0;
  f->onReset = [&] { ++resets; };
  go->SetActive(true);
  app->Frame();
  EXPECT_EQ(label->text, "3");
  // No dialog holds time here, so 71 frames are about 1.2 s and the label shows 2; the next 130
  // bring it to about 3.35 s, past the end of the count.
  app->RunFrames(70);
  EXPECT_EQ(label->text, "2");
  app->RunFrames(130);
  EXPECT_EQ(resets, 1);
}

}  // namespace
}  // namespace pt::man::test

namespace pt::man::test {
namespace {

// The remote defaults: 24000 coins a day in 12 fills of 7200 s, 2000 coins a
// fill in 720 ticks of 10 s, 2.78 coins a tick.
TEST(TimeGoldBox, FillsTickByTick) {
  // Only full ticks count, and the sum is rounded: 25 s is two ticks, 2 x 2.78 = 5.56, so 6 coins.
  // With 8640 fills a day, each lasts 86400 / 8640 = 10 s, so a single tick already fills the box.
  struct Case {
    double used;
    int total, count;
    int coins, maxTime;
    bool canClaim, full;
  } cases[] = {
      {0, 24000, 12, 0, 7200, false, false},
      {9.9, 24000, 12, 0, 7200, false, false},  // nothing before the first full tick
      {10, 24000, 12, 3, 7200, true, false},
      {25, 24000, 12, 6, 7200, true, false},
      {7200, 24000, 12, 2000, 7200, true, true},
      {99999, 24000, 12, 2000, 7200, true, true},
      {-50, 24000, 12, 0, 7200, false, false},  // a clock set back pays nothing
      {10, 24000, 8640, 3, 10, true, true},     // the shortest fill: one tick
      {10, 24000, 0, 3, 86400, true, false},    // 0 fills is read as 1: no division by zero
  };
  for (const Case& c : cases) {
    // The begin time is fixed at 1000, so a used time of -50 puts the present at 950, before the
    // box began.
    TimeGold::State s = TimeGold::Compute(1000 + c.used, 1000, c.total, c.count);
    EXPECT_EQ(s.coins, c.coins) << c.used << " " << c.count;
    EXPECT_EQ(s.maxTime, c.maxTime) << c.used << " " << c.count;
    EXPECT_EQ(s.canClaim, c.canClaim) << c.used << " " << c.count;
    EXPECT_EQ(s.full, c.full) << c.used << " " << c.count;
  }
}

TEST_F(ManDialogs, TimeGoldPaysSmallAmountsAndOffersToTripleLargeOnes) {
  double now = 5000;
  // The clock must be replaced before the dialog opens, since the first showing stores the begin
  // time. The lambda captures by reference, so each later change of now moves the box's clock,
  // even while the dialog holds game time.
  app->GetService<ManClock>().now = [&] { return now; };
  Open(DialogType::win);
  app->Frame();
  auto* box = app->FindObjectOfType<TimeGold>();
  ASSERT_TRUE(box);
  auto& pm = PrefManager::Instance(*app);
  EXPECT_DOUBLE_EQ(pm.getTimeGoldBeginTime(), 5000) << "started on the first showing";
  EXPECT_EQ(box->timeTxt->text, "02:00:00");
  int before = pm.getCoin();
  // Ten ticks of 2.78 make 27.8, rounded to 28 coins, and 7200 - 100 = 7100 s are left, shown as
  // 01:58:20.
  now += 100;  // ten ticks: 28 coins
  app->Frame();
  EXPECT_EQ(box->timeTxt->text, "01:58:20");
  box->onClaimClick();
  EXPECT_EQ(pm.getCoin(), before + 28);
  EXPECT_DOUBLE_EQ(pm.getTimeGoldBeginTime(), 5100) << "the box starts again";
  // The claim moved the begin time to 5100, which is also the present, so no full tick has passed.
  box->onClaimClick();
  EXPECT_EQ(pm.getCoin(), before + 28) << "nothing in it yet";
  // The clock now reads 12300, exactly one fill after 5100. The full 2000 coins go to the triple
  // dialog, where the 28 before were paid straight out.
  now += 7200;
  app->Frame();
  EXPECT_EQ(box->timeTxt->text, "FULL");
  box->onClaimClick();
  ASSERT_TRUE(dc().IsDialogShowing(DialogType::lotteryTripple));
  EXPECT_EQ(dynamic_cast<DialogLotteryTripple*>(dc().current())->coins, 2000);
}

}  // namespace
}  // namespace pt::man::test
