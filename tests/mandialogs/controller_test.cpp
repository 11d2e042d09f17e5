// The man game's dialog stack: the five show policies, Back on the front
// dialog only, game time held by counted requests, closing twice, dialogs
// gone with their scene, and handlers bound to their owners.

#include "tests/mandialogs/Fixture.h"

namespace pt::man::test {
namespace {

TEST_F(ManDialogs, FirstDialogFreezesTimeUntilItCloses) {
  app->time().SetTimeScale(1.5f);
  Dialog* d = Open(DialogType::pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  ASSERT_TRUE(d);
  EXPECT_EQ(scale(), 0);
  EXPECT_TRUE(dc().IsDialogShowing(DialogType::pause));
  d->Close();
  EXPECT_EQ(scale(), 1.5f) << "the scale from before the first request comes back";
  Settle();
  EXPECT_FALSE(dc().IsDialogShowing());
}

// A dialog and a hint step both hold time: closing the dialog leaves the
// game frozen while the hint still holds it; closing it twice changes nothing.
TEST_F(ManDialogs, OverlappingPausersCount) {
  int hint = 0;
  pause().Hold(&hint);
  Dialog* d = Open(DialogType::pause);
  d->Close();
  d->Close();
  EXPECT_EQ(scale(), 0) << "the hint step still holds time";
  pause().Let(&hint);
  EXPECT_EQ(scale(), 1);
  pause().Let(&hint);
  EXPECT_EQ(scale(), 1);
}

// The daily reward opens on the home screen's first frame, before anything
// ran the game: a dialog opened over it and closed first must not start time.
TEST_F(ManDialogs, DialogOverAnotherKeepsTimeFrozenUntilTheLastCloses) {
  Dialog* daily = Open(DialogType::dailyReward);
  Dialog* lottery = Open(DialogType::lottery, DialogShow::OVER_CURRENT);
  EXPECT_EQ(pause().holders(), 2u);
  lottery->Close();
  EXPECT_EQ(scale(), 0);
  daily->Close();
  EXPECT_EQ(scale(), 1);
}

TEST_F(ManDialogs, ShowPolicies) {
  Dialog* first = Open(DialogType::pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  ASSERT_TRUE(first);
  EXPECT_EQ(Open(DialogType::setting, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING), nullptr);
  EXPECT_EQ(dc().dialogs().size(), 1u);

  Dialog* stacked = Open(DialogType::setting, DialogShow::STACK);
  EXPECT_FALSE(first->gameObject()->activeSelf()) << "STACK hides the one underneath";
  EXPECT_EQ(dc().current(), stacked);

  Dialog* over = Open(DialogType::noInternet, DialogShow::OVER_CURRENT);
  EXPECT_TRUE(stacked->gameObject()->activeSelf()) << "OVER_CURRENT leaves it visible";
  EXPECT_EQ(over->canvas()->sortingOrder, stacked->canvas()->sortingOrder + DialogController::kOverCurrentStep);
  EXPECT_EQ(dc().dialogs().size(), 3u);

  over->Close();
  EXPECT_EQ(dc().current(), stacked) << "the one below comes back";
  EXPECT_EQ(dc().dialogs().size(), 2u) << "shown again, not pushed again";
  stacked->Close();
  EXPECT_EQ(dc().current(), first);
  EXPECT_TRUE(first->gameObject()->activeSelf()) << "a hidden dialog is shown again";

  Dialog* replacing = Open(DialogType::win, DialogShow::REPLACE_CURRENT);
  EXPECT_TRUE(first->closing());
  EXPECT_EQ(dc().current(), replacing);
  EXPECT_EQ(dc().dialogs().size(), 1u);
  EXPECT_EQ(replacing->canvas()->sortingOrder, first->canvas()->sortingOrder);
}

TEST_F(ManDialogs, SecondShopOverAShopOpensNothing) {
  Open(DialogType::shop);
  EXPECT_EQ(Open(DialogType::shop, DialogShow::STACK), nullptr);
  EXPECT_EQ(dc().dialogs().size(), 1u);
}

// Two dialogs of one type: Back closes the front one only, by identity.
TEST_F(ManDialogs, BackClosesOnlyTheFrontDialog) {
  Dialog* lower = Open(DialogType::noInternet);
  Dialog* upper = Open(DialogType::noInternet, DialogShow::OVER_CURRENT);
  app->Frame();
  Back();
  EXPECT_TRUE(upper->closing());
  EXPECT_FALSE(lower->closing());
  Settle();
  EXPECT_EQ(dc().current(), lower);
  Back();
  EXPECT_TRUE(lower->closing());
}

TEST_F(ManDialogs, DialogWithBackOffIgnoresIt) {
  Dialog* win = Open(DialogType::win);
  app->Frame();
  Back();
  EXPECT_FALSE(win->closing());
}

// A scene load takes the open dialogs with it: the stack forgets them and
// the next dialog opens as the first, with time running again afterwards.
TEST_F(ManDialogs, SceneLoadPrunesTheStack) {
  app->scenes().AddScene(900, "Empty", "");
  Dialog* a = Open(DialogType::pause);
  Open(DialogType::setting);
  Ref<Dialog> ra(a);
  app->scenes().LoadScene("Empty");
  app->Frame();
  EXPECT_FALSE(ra);
  EXPECT_TRUE(dc().dialogs().empty());
  EXPECT_EQ(scale(), 1) << "dialogs that went with the scene gave their pause back";
  Dialog* next = Open(DialogType::noInternet, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  ASSERT_TRUE(next) << "nothing dead stands in front";
  next->Close();
  Settle();
  EXPECT_FALSE(dc().IsDialogShowing());
}

// A screen that listened to a dialog's close and was destroyed since is not called.
TEST_F(ManDialogs, HandlersGoWithTheirOwner) {
  Dialog* d = Open(DialogType::pause);
  int calls = 0;
  GameObject* screen = app->CreateGameObject("Screen");
  Transform* owner = screen->transform();
  d->onDialogClosed.Add(owner, [&](Dialog*) { ++calls; });
  d->onDialogClosed.Add(nullptr, [&](Dialog*) { calls += 10; });
  app->DestroyImmediate(screen);
  d->Close();
  EXPECT_EQ(calls, 10);
}

TEST_F(ManDialogs, CompleteCloseAfterTheHideMotion) {
  Dialog* d = Open(DialogType::pause);
  int complete = 0;
  d->onDialogCompleteClosed.Add(nullptr, [&](Dialog*) { ++complete; });
  Settle();
  EXPECT_TRUE(d->IsIdle());
  d->Close();
  EXPECT_EQ(d->motionState(), "hide");
  EXPECT_EQ(complete, 0);
  Settle();
  EXPECT_EQ(complete, 1);
}

}  // namespace
}  // namespace pt::man::test
