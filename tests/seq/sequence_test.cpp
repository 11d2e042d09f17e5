// Timed sequences: game time against real time, ownership, nesting.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/App.h"

namespace pt {
namespace {

struct Host : Component {};

// Logs the frame number on entry and again after the waits, so one entry means still waiting and
// two mean finished. A wait of zero or less is skipped, which lets a test pick game time or real
// time. Both pointers are used after a wait and must outlive the sequence.
Seq Count(std::vector<std::int64_t>* frames, App* app, float gameWait, float realWait) {
  frames->push_back(app->time().frameCount());
  if (gameWait > 0) co_await Wait(gameWait);
  if (realWait > 0) co_await WaitRealtime(realWait);
  frames->push_back(app->time().frameCount());
}

TEST(Sequences, RunAtOnceToFirstWaitThenResumeOnTime) {
  App app;
  std::vector<std::int64_t> frames;
  app.sequences().Start(Count(&frames, &app, 0.5f, 0));
  // Start runs the body up to its first wait before returning, so an entry exists before any frame
  // has run.
  ASSERT_EQ(frames.size(), 1u);
  app.RunFrames(29);
  EXPECT_EQ(frames.size(), 1u);
  app.RunFrames(2);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1], 29);  // 30 frames of 1/60 s make 0.5 s
}

TEST(Sequences, GameTimeStandsStillAtTimeScaleZeroRealTimeDoesNot) {
  App app;
  app.time().SetTimeScale(0);
  std::vector<std::int64_t> game, real;
  app.sequences().Start(Count(&game, &app, 0.25f, 0));
  app.sequences().Start(Count(&real, &app, 0, 0.25f));
  app.RunFrames(60);
  EXPECT_EQ(game.size(), 1u);
  EXPECT_EQ(real.size(), 2u);
  app.time().SetTimeScale(1);
  // None of the 0.25 s game wait has passed so far. It takes 15 frames of 1/60 s, and the
  // sixteenth is slack.
  app.RunFrames(16);
  EXPECT_EQ(game.size(), 2u);
}

TEST(Sequences, StopWithOwnerOnDisableAndDestroy) {
  App app;
  auto* go = app.CreateGameObject("Host");
  auto* host = go->AddComponent<Host>();
  int ticks = 0;
  // The counter is a parameter, not a capture: a coroutine keeps its parameters in its own frame,
  // while captures would stay in the lambda object.
  auto loop = [](int* t) -> Seq {
    for (;;) {
      ++*t;
      co_await NextFrame();
    }
  };
  host->StartSequence(loop(&ticks));  // runs once at once, then once a frame from the next
  app.RunFrames(3);
  EXPECT_EQ(ticks, 3);
  host->SetEnabled(false);
  app.RunFrames(3);
  EXPECT_EQ(ticks, 3);
  host->SetEnabled(true);
  // The new loop ticks once inside StartSequence, taking ticks from 3 to 4, and Destroy ends it
  // before it can tick again.
  host->StartSequence(loop(&ticks));
  app.Destroy(go);
  app.RunFrames(3);
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(app.sequences().count(), 0u);
}

Seq Inner(std::vector<int>* log, int id) {
  log->push_back(id);
  co_await Wait(0.1f);
  log->push_back(id + 1);
}

Seq Outer(std::vector<int>* log) {
  log->push_back(0);
  // Awaiting a Seq starts it at once, so 10 is logged before any frame, and the parent goes on
  // only when it has ended, so 11 comes before 1.
  co_await Inner(log, 10);
  log->push_back(1);
  co_await Inner(log, 20);
  co_await EndOfFrame();
  log->push_back(2);
}

TEST(Sequences, NestedSequencesRunInsideTheirParent) {
  App app;
  std::vector<int> log;
  auto id = app.sequences().Start(Outer(&log));
  EXPECT_EQ(log, (std::vector<int>{0, 10}));
  // The two waits of 0.1 s need about 12 frames, so the limit of 60 only stops a sequence that
  // hangs.
  app.RunUntil([&] { return !app.sequences().IsRunning(id); }, 60);
  EXPECT_EQ(log, (std::vector<int>{0, 10, 11, 1, 20, 21, 2}));
}

TEST(Sequences, WaitUntilWhileAndStopById) {
  App app;
  bool flag = false;
  int stage = 0;
  auto s = [](bool* f, int* st) -> Seq {
    co_await WaitUntil([f] { return *f; });
    *st = 1;
    co_await WaitWhile([f] { return *f; });
    *st = 2;
  };
  app.sequences().Start(s(&flag, &stage));
  app.RunFrames(5);
  EXPECT_EQ(stage, 0);
  flag = true;
  app.RunFrames(1);
  EXPECT_EQ(stage, 1);
  flag = false;
  app.RunFrames(1);
  EXPECT_EQ(stage, 2);

  // With flag false again this run sits at its first wait. Had Stop not ended it, raising flag
  // would set stage to 1.
  auto id = app.sequences().Start(s(&flag, &stage));
  app.sequences().Stop(id);
  flag = true;
  stage = 0;
  app.RunFrames(2);
  EXPECT_EQ(stage, 0);
}

TEST(Sequences, AnErrorEndsTheSequenceAndIsLogged) {
  AppConfig quiet;
  quiet.logToStderr = false;
  App app(quiet);
  auto s = []() -> Seq {
    // Waiting a frame first makes the throw happen while the app runs its frames, not inside
    // Start.
    co_await NextFrame();
    throw std::runtime_error("boom");
  };
  app.sequences().Start(s());
  app.RunFrames(3);
  EXPECT_EQ(app.sequences().count(), 0u);
  EXPECT_EQ(app.log().count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace pt
