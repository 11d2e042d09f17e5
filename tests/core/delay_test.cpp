// Delayed actions: surviving scene loads, game against real time, the wait
// object pools and their limit, the running count; groups and slot pools.
#include <gtest/gtest.h>

#include <limits>

#include "tests/core/CoreFixture.h"

namespace pt {
namespace {

using test::CoreFixture;
using H = TimedSequenceHelper;

// Starts delayed actions, groups and slot pools in a headless app and steps frames by hand to see
// when each one runs or ends. A frame lasts 1/60 s, so waits can be checked by counting frames.
// DelayInvoke borrows a wait object from pools kept per app, and the tests check that these and
// the running count return to their starting values after a normal end and after a stop. A group
// stops what was started through it, while a slot pool limits how many coroutines run at once and
// queues the rest.
TEST(DelayedActions, ADelayedActionSurvivesASceneLoad) {
  CoreFixture f;
  f.app->scenes().AddScene(0, "Empty", "Scenes/Empty");
  f.app->scenes().AddScene(1, "Other", "Scenes/Empty");
  f.app->scenes().LoadScene("Empty");
  f.app->Frame();
  double ranAt = -1;
  H::DelayInvoke(*f.app, [&] { ranAt = f.app->time().timeAsDouble(); }, 1.0f, false);
  f.app->scenes().LoadScene("Other");
  f.app->Frame();
  EXPECT_EQ(f.app->scenes().activeScene().name, "Other");
  f.app->RunFrames(120);
  ASSERT_GE(ranAt, 0);
  // One frame had passed when the delay began, so it is due at about 1 + 1/60 s. The tolerance of
  // two frames allows for the step at which a wait is noticed.
  EXPECT_NEAR(ranAt, 1.0 + 1.0 / 60.0, 2.0 / 60.0);
}

TEST(DelayedActions, RealTimeRunsUnderTimeScaleZeroGameTimeWaits) {
  CoreFixture f;
  f.app->time().SetTimeScale(0);
  bool real = false, game = false;
  H::DelayInvoke(*f.app, [&] { real = true; }, 3.0f, true);
  H::DelayInvoke(*f.app, [&] { game = true; }, 3.0f, false);
  // 175 frames are about 2.92 s, just short of 3; the next 10 bring it to about 3.08 s.
  f.app->RunFrames(175);  // 2.9 s
  EXPECT_FALSE(real);
  f.app->RunFrames(10);
  EXPECT_TRUE(real);
  // Ten more real seconds leave the game-time delay pending, because game time stands still at
  // scale 0.
  f.app->RunFrames(600);
  EXPECT_FALSE(game);
  EXPECT_EQ(H::SequenceCount(*f.app), 1);
  f.app->time().SetTimeScale(1);
  // 200 frames at normal scale are about 3.33 s, enough for the full 3 s that the game delay still
  // has to wait.
  f.app->RunFrames(200);
  EXPECT_TRUE(game);
  EXPECT_EQ(H::SequenceCount(*f.app), 0);
}

TEST(DelayedActions, ManyPendingDelaysBorrowBeyondThePoolWhichReturnsToItsSize) {
  CoreFixture f;
  EXPECT_EQ(H::PoolTotalSize(*f.app), 400);
  int ran = 0;
  for (int i = 0; i < 150; ++i) H::DelayInvoke(*f.app, [&] { ++ran; }, 0.5f, false);
  auto& state = H::StateOf(*f.app);
  // A single pool holds 100 objects, so 150 delays empty it and the other 50 get objects made for
  // them. The total then falls from 400 to 300, since borrowed objects are not counted.
  EXPECT_EQ(state.gameTime.size(), 0u);  // 100 from the pool, 50 made
  EXPECT_EQ(H::PoolTotalSize(*f.app), 300);
  EXPECT_EQ(H::SequenceCount(*f.app), 150);
  // 40 frames are about 0.67 s, past the 0.5 s delay.
  f.app->RunFrames(40);
  EXPECT_EQ(ran, 150);
  EXPECT_EQ(state.gameTime.size(), 100u);  // the extra 50 were dropped
  EXPECT_EQ(H::PoolTotalSize(*f.app), 400);
  EXPECT_EQ(H::SequenceCount(*f.app), 0);
}

TEST(DelayedActions, NextFrameUntilWhileAndNoAction) {
  CoreFixture f;
  std::vector<std::string> ran;
  bool open = false;
  H::DelayNextFrameInvoke(*f.app, [&] { ran.push_back("next frame"); });
  H::WaitUntil(*f.app, [&] { return open; }, [&] { ran.push_back("until"); });
  // Both conditions watch the same flag from opposite sides, so opening it ends both waits in the
  // same frame, in the order they were started.
  H::WaitWhile(*f.app, [&] { return !open; }, [&] { ran.push_back("while"); });
  // A null action is allowed: the wait still counts as a running sequence and ends without calling
  // anything.
  H::DelayInvoke(*f.app, nullptr, 0.1f, false);  // only the wait
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(H::SequenceCount(*f.app), 4);
  f.app->RunFrames(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"next frame"}));
  // After 12 frames, or 0.2 s, the 0.1 s wait without an action is over as well, and still only
  // one entry has been recorded.
  f.app->RunFrames(10);
  EXPECT_EQ(ran.size(), 1u);
  open = true;
  f.app->Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"next frame", "until", "while"}));
  EXPECT_EQ(H::SequenceCount(*f.app), 0);
  EXPECT_EQ(H::PoolTotalSize(*f.app), 400);
}

TEST(DelayedActions, StoppingCountsOnceAndGivesTheWaitObjectBack) {
  CoreFixture f;
  bool ran = false;
  SequenceHandle h = H::DelayInvoke(*f.app, [&] { ran = true; }, 1.0f, true);
  EXPECT_EQ(H::PoolTotalSize(*f.app), 399);
  H::StopSequence(*f.app, h);
  H::StopSequence(*f.app, h);  // a second stop must not count again
  EXPECT_EQ(H::SequenceCount(*f.app), 0);
  EXPECT_EQ(H::PoolTotalSize(*f.app), 400);
  // Two seconds, twice the delay, so an action that had survived the stop would have run by now.
  f.app->RunFrames(120);
  EXPECT_FALSE(ran);
}

TEST(DelayedActions, AGroupStopsEverythingItStarted) {
  CoreFixture f;
  auto group = H::CreateGroup(*f.app);
  int ran = 0;
  group->DelayInvoke([&] { ++ran; }, 0.2f, false);
  // The condition never comes true, so only a stop can end this one.
  SequenceHandle one = group->WaitUntil([] { return false; }, [&] { ++ran; });
  group->DelayNextFrameInvoke([&] { ++ran; });
  // Adds 100 where the group's actions add 1, so a final sum of exactly 100 shows that this one
  // ran and none of the group's did.
  H::DelayInvoke(*f.app, [&] { ran += 100; }, 0.2f, false);  // not in the group
  group->StopSequence(one);
  EXPECT_EQ(group->size(), 2u);
  group->StopAll();
  EXPECT_EQ(group->size(), 0u);
  f.app->RunFrames(30);
  EXPECT_EQ(ran, 100);
}

// A sequence that lasts `frames` frames and notes when it ends.
Seq Frames(int frames, std::vector<int>* ended, int label) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  // Reached only by running to the end: a stopped sequence leaves no label. The vector is held by
  // pointer and has to outlive the coroutine.
  ended->push_back(label);
}

TEST(SequencePools, SlotsRunAtMostPoolSizeAndTheQueueMovesUp) {
  CoreFixture f;
  auto pool = H::CreatePool(*f.app, 2, 4);
  std::vector<int> ended;
  auto a = pool->StartSequence(Frames(3, &ended, 1));
  auto b = pool->StartSequence(Frames(20, &ended, 2));
  auto c = pool->StartSequence(Frames(5, &ended, 3));
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  // Ids start at the lowest 64-bit value and count up by one. A queued sequence gets its id
  // straight away, so it can be stopped before it ever runs.
  EXPECT_EQ(a.id, kMin);
  EXPECT_EQ(b.id, kMin + 1);
  EXPECT_EQ(c.id, kMin + 2);
  EXPECT_FALSE(a.queued || b.queued);
  EXPECT_TRUE(c.queued);
  EXPECT_EQ(pool->runningCount(), 2u);
  EXPECT_EQ(pool->idleCount(), 0u);
  EXPECT_EQ(pool->queuedCount(), 1u);
  f.app->RunFrames(6);
  // The first ended; the queued one took its slot.
  EXPECT_EQ(ended, (std::vector<int>{1}));
  EXPECT_EQ(pool->queuedCount(), 0u);
  EXPECT_EQ(pool->runningCount(), 2u);
  f.app->RunFrames(30);
  // The third needs 5 frames from the moment it gets the first one's slot, about frame 4, and so
  // ends well before the second with its 20.
  EXPECT_EQ(ended, (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(pool->runningCount(), 0u);
}

TEST(SequencePools, StoppingQueuedRunningAndUnknownSequences) {
  CoreFixture f;
  auto pool = H::CreatePool(*f.app, 1, 1);
  std::vector<int> ended;
  auto running = pool->StartSequence(Frames(100, &ended, 1));
  auto queued = pool->StartSequence(Frames(1, &ended, 2));
  pool->StartSequence(Frames(1, &ended, 3));
  // Taking a queued sequence out succeeds once; after that its id is as unknown as 12345 and the
  // call returns false.
  EXPECT_TRUE(pool->StopSequence(queued.id));
  EXPECT_FALSE(pool->StopSequence(queued.id));
  EXPECT_FALSE(pool->StopSequence(12345));
  EXPECT_TRUE(pool->StopSequence(running.id));
  f.app->RunFrames(5);
  EXPECT_EQ(ended, (std::vector<int>{3}));  // 1 aborted, 2 removed

  auto again = pool->StartSequence(Frames(100, &ended, 4));
  auto waiting = pool->StartSequence(Frames(1, &ended, 5));
  // Unlike the StopSequence case above, the result is checked without running a frame: the slot
  // must be free and filled again when this call returns.
  pool->ImmediateStop(again.id);
  EXPECT_EQ(pool->queuedCount(), 0u);  // the freed slot took the waiting one at once
  f.app->RunFrames(3);
  EXPECT_EQ(ended, (std::vector<int>{3, 5}));
  (void)waiting;

  pool->StartSequence(Frames(100, &ended, 6));
  pool->StartSequence(Frames(100, &ended, 7));
  // At this point 6 holds the slot and 7 waits. Both must go, and 7 must not move up into the slot
  // that 6 leaves.
  pool->ImmediateStopAll();
  EXPECT_EQ(pool->runningCount(), 0u);
  EXPECT_EQ(pool->queuedCount(), 0u);
  f.app->RunFrames(5);
  EXPECT_EQ(ended, (std::vector<int>{3, 5}));
  // Outside the pool once every slot is busy.
  pool->StartSequence(Frames(100, &ended, 8));
  // False means that no slot was free, not that the sequence was dropped: 9 ends within 3 frames
  // while 8 still holds the only slot.
  EXPECT_FALSE(pool->TryStartInPool(Frames(1, &ended, 9)));
  f.app->RunFrames(3);
  EXPECT_EQ(ended, (std::vector<int>{3, 5, 9}));
}

TEST(SequencePools, IdsWrapFromTheTopBackToJustAboveTheLowest) {
  CoreFixture f;
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  auto pool = H::CreatePool(*f.app, 4, 4);
  pool->SeedNextId(kMax - 2);
  std::vector<int> ended;
  std::vector<std::int64_t> ids;
  for (int i = 0; i < 4; ++i) ids.push_back(pool->StartSequence(Frames(1, &ended, i)).id);
  // The top value is never handed out, and after the wrap the lowest is skipped as well, so the
  // ids go from kMax - 1 to kMin + 1. Only a new pool without a seed starts at kMin itself.
  EXPECT_EQ(ids, (std::vector<std::int64_t>{kMax - 2, kMax - 1, kMin + 1, kMin + 2}));
}

TEST(SequencePools, CustomStartAndStopOperationsAreUsed) {
  CoreFixture f;
  auto pool = H::CreatePool(*f.app, 1, 1);
  int starts = 0, stops = 0;
  // The given functions replace the pool's own way to start and stop sequences. Both just count
  // and pass the call on to the app, so the counters also show the pool's internal ticks.
  pool->Initialization(
      [&](Seq s) {
        ++starts;
        return f.app->sequences().Start(std::move(s));
      },
      [&](SequenceHandle h) {
        ++stops;
        f.app->sequences().Stop(h);
      });
  EXPECT_EQ(starts, 1);  // the slot's tick
  std::vector<int> ended;
  auto r = pool->StartSequence(Frames(100, &ended, 1));
  // With a slot free, the sequence itself is the one new start; the tick from Initialization keeps
  // running.
  EXPECT_EQ(starts, 2);
  pool->ImmediateStop(r.id);
  EXPECT_EQ(stops, 2);  // the sequence and the old tick
  EXPECT_EQ(starts, 3);  // a fresh tick
}

}  // namespace
}  // namespace pt
