// The clocks as components and services read them: the fixed step's values
// inside FixedUpdate, the real frame time on the unscaled clock.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/App.h"

namespace pt {
namespace {

struct Reading {
  float deltaTime, time, fixedDeltaTime, fixedTime;
  bool operator==(const Reading&) const = default;
};
Reading Read(const Time& t) { return {t.deltaTime(), t.time(), t.fixedDeltaTime(), t.fixedTime()}; }

struct Clocked : Component {
  std::vector<Reading> fixed, update;
  void FixedUpdate() override { fixed.push_back(Read(app().time())); }
  void Update() override { update.push_back(Read(app().time())); }
};

struct StepWatcher : Service {
  std::vector<Reading> steps;
  void OnFixedStep(App& app) override { steps.push_back(Read(app.time())); }
};

TEST(Clocks, FixedUpdateAndThePhysicsStepReadTheFixedStep) {
  App app;  // frames of 1/60 s, steps of 0.02 s
  auto* c = app.CreateGameObject("C")->AddComponent<Clocked>();
  auto& service = app.AddService<StepWatcher>();
  app.RunFrames(30);
  ASSERT_EQ(c->fixed.size(), 25u);  // 0.5 s of steps
  ASSERT_EQ(service.steps.size(), 25u);
  for (std::size_t i = 0; i < c->fixed.size(); ++i) {
    const Reading& r = c->fixed[i];
    EXPECT_FLOAT_EQ(r.deltaTime, 0.02f) << i;
    EXPECT_FLOAT_EQ(r.time, r.fixedTime) << i;
    EXPECT_NEAR(r.fixedTime, 0.02 * static_cast<double>(i + 1), 1e-5) << i;
    EXPECT_EQ(service.steps[i], r) << i;
  }
  // Update, after the steps, reads the frame again.
  ASSERT_EQ(c->update.size(), 30u);
  for (std::size_t i = 0; i < c->update.size(); ++i) {
    EXPECT_FLOAT_EQ(c->update[i].deltaTime, 1.0f / 60) << i;
    EXPECT_NEAR(c->update[i].time, static_cast<double>(i + 1) / 60, 1e-5) << i;
  }
  EXPECT_FALSE(app.time().inFixedStep());
}

Seq Mark(bool* done, float gameWait, float realWait) {
  if (gameWait > 0) co_await Wait(gameWait);
  if (realWait > 0) co_await WaitRealtime(realWait);
  *done = true;
}

TEST(Clocks, ALongFrameIsCappedOnTheScaledClockOnly) {
  App app;
  app.RunFrames(1);
  bool game = false, real = false;
  app.sequences().Start(Mark(&game, 1.5f, 0));
  app.sequences().Start(Mark(&real, 0, 1.5f));
  double unscaledBefore = app.time().unscaledTimeAsDouble();
  double scaledBefore = app.time().timeAsDouble();
  app.Frame(2.0);  // a window dragged or a breakpoint: two real seconds pass
  const Time& t = app.time();
  EXPECT_FLOAT_EQ(t.deltaTime(), t.maximumDeltaTime());
  EXPECT_NEAR(t.timeAsDouble() - scaledBefore, 1.0 / 3.0, 1e-6);
  EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 2.0f);
  EXPECT_NEAR(t.unscaledTimeAsDouble() - unscaledBefore, 2.0, 1e-9);
  EXPECT_FLOAT_EQ(t.realtimeSinceStartup(), t.unscaledTime());
  app.Frame(0.001);  // waits started in a frame end in a later one
  EXPECT_TRUE(real) << "a real-time wait ends on real time";
  EXPECT_FALSE(game) << "game time moved by a third of a second only";
  // Time scale applies to the capped scaled step; a negative frame time counts as none.
  app.time().SetTimeScale(0.5f);
  app.Frame(1.0);
  EXPECT_FLOAT_EQ(app.time().deltaTime(), 0.5f / 3.0f);
  app.Frame(-1.0);
  EXPECT_FLOAT_EQ(app.time().deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(app.time().unscaledDeltaTime(), 0.0f);
}

}  // namespace
}  // namespace pt
