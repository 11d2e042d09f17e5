/*
 * Builds tween sequences on the fixture's headless App and steps them forward in frames of 0.1 s,
 * then compares transform values and callback logs with the timeline worked out by hand. The
 * children use linear easing, so an expected value is a plain fraction of the distance. The cases
 * cover placement, delay, looping in both directions, a target destroyed midway and a kill by id.
 */
#include <gmock/gmock.h>

#include "Fixture.h"

namespace pt::test {
namespace {

using ::testing::ElementsAre;

TEST_F(TweenTest, SequencePlacesTweensIntervalsAndCallbacks) {
  auto* go = app.CreateGameObject("Box");
  Transform* t = go->transform();
  std::vector<std::string> log;
  auto& seq = tweens().Sequence();
  // Timeline: x moves from 0 to 1 s, "moved" fires at 1 s, the interval lasts to 1.5 s, then y and
  // scale share 1.5 to 2.5 s. InsertCallback takes an absolute time, so "early" lands at 0.2 s
  // although it is added last.
  seq.Append(tweens().LocalMoveX(t, 10, 1).SetEase(Ease::Linear))
      .AppendCallback([&] { log.push_back("moved"); })
      .AppendInterval(0.5f)
      .Append(tweens().LocalMoveY(t, 4, 1).SetEase(Ease::Linear))
      .Join(tweens().Scale(t, 2.0f, 1).SetEase(Ease::Linear))
      .InsertCallback(0.2f, [&] { log.push_back("early"); });
  seq.OnComplete([&] { log.push_back("done"); });
  EXPECT_FLOAT_EQ(seq.duration(), 2.5f);
  EXPECT_EQ(tweens().activeCount(), 1u) << "the sequence owns its tweens";

  Seconds(0.5f);
  EXPECT_NEAR(t->localPosition().x, 5, 1e-4);
  EXPECT_THAT(log, ElementsAre("early"));
  Seconds(1.0f);  // 1.5 s: inside the interval
  EXPECT_NEAR(t->localPosition().x, 10, 1e-4);
  EXPECT_NEAR(t->localPosition().y, 0, 1e-4);
  EXPECT_THAT(log, ElementsAre("early", "moved"));
  Seconds(0.5f);  // 2.0 s: the joined tweens run together
  EXPECT_NEAR(t->localPosition().y, 2, 1e-4);
  EXPECT_NEAR(t->localScale().x, 1.5f, 1e-4);
  // Runs to 2.6 s, a frame beyond the 2.5 s end, so completion doesn't hinge on rounding in the
  // last frame.
  Seconds(0.6f);
  EXPECT_NEAR(t->localPosition().y, 4, 1e-4);
  EXPECT_THAT(log, ElementsAre("early", "moved", "done"));
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenTest, InsertOverlapsAndDelayedSequenceStartsLate) {
  auto* a = app.CreateGameObject("A");
  auto* b = app.CreateGameObject("B");
  auto& seq = tweens().Sequence();
  seq.Append(tweens().LocalMoveX(a->transform(), 10, 1).SetEase(Ease::Linear))
      .Insert(0.5f, tweens().LocalMoveX(b->transform(), 10, 1).SetEase(Ease::Linear));
  // The delay shifts the timeline without counting in duration(). At 1.0 s the sequence stands at
  // 0.5 s: a is halfway and b is just starting.
  seq.SetDelay(0.5f);
  EXPECT_FLOAT_EQ(seq.duration(), 1.5f);
  Seconds(1.0f);
  EXPECT_NEAR(a->transform()->localPosition().x, 5, 1e-4);
  EXPECT_NEAR(b->transform()->localPosition().x, 0, 1e-4);
  Seconds(0.5f);
  EXPECT_NEAR(a->transform()->localPosition().x, 10, 1e-4);
  EXPECT_NEAR(b->transform()->localPosition().x, 5, 1e-4);
}

TEST_F(TweenTest, RestartingSequenceReplaysChildrenAndCallbacks) {
  auto* go = app.CreateGameObject("Box");
  Transform* t = go->transform();
  int hits = 0, steps = 0;
  auto& seq = tweens().Sequence();
  seq.Append(tweens().LocalMoveX(t, 2, 0.5f).SetEase(Ease::Linear))
      .Append(tweens().LocalMoveX(t, 4, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++hits; });
  seq.SetLoops(3).OnStepComplete([&] { ++steps; });
  // A pass lasts 1 s, so this is 0.3 s into the first child again: 2 * 0.3 / 0.5 = 1.2. Without a
  // rewind x would still be near 4.
  Seconds(1.3f);  // 0.3 s into the second pass
  EXPECT_NEAR(t->localPosition().x, 1.2f, 1e-4) << "the second pass starts from the first's start";
  EXPECT_EQ(hits, 1);
  Seconds(2);
  EXPECT_EQ(hits, 3);
  EXPECT_EQ(steps, 3);
  EXPECT_NEAR(t->localPosition().x, 4, 1e-4);
}

TEST_F(TweenTest, YoyoSequencePlaysBackwards) {
  auto* go = app.CreateGameObject("Box");
  Transform* t = go->transform();
  auto& seq = tweens().Sequence();
  seq.Append(tweens().LocalMoveX(t, 2, 0.5f).SetEase(Ease::Linear))
      .Append(tweens().LocalMoveY(t, 2, 0.5f).SetEase(Ease::Linear));
  seq.SetLoops(2, LoopType::Yoyo);
  // The second pass runs from 1 s back to 0, so 1.3 s maps to 2 - 1.3 = 0.7 s. The y child is 0.2
  // s in: 2 * 0.2 / 0.5 = 0.8.
  Seconds(1.3f);  // 0.7 s on the sequence's timeline
  EXPECT_NEAR(t->localPosition().x, 2, 1e-3);
  EXPECT_NEAR(t->localPosition().y, 0.8f, 1e-3);
  // At 0.3 s the y child must be back at its start while the x child plays in reverse.
  Seconds(0.4f);  // 0.3 s
  EXPECT_NEAR(t->localPosition().y, 0, 1e-3);
  EXPECT_NEAR(t->localPosition().x, 1.2f, 1e-3);
  Seconds(0.5f);
  EXPECT_NEAR(t->localPosition().x, 0, 1e-3);
}

TEST_F(TweenTest, SequenceWithADestroyedTargetKeepsTheOthers) {
  auto* a = app.CreateGameObject("A");
  auto* b = app.CreateGameObject("B");
  bool done = false;
  auto& seq = tweens().Sequence();
  seq.Append(tweens().LocalMoveX(a->transform(), 10, 1).SetEase(Ease::Linear))
      .Join(tweens().LocalMoveX(b->transform(), 10, 1).SetEase(Ease::Linear));
  seq.OnComplete([&] { done = true; });
  Seconds(0.5f);
  // Losing one child's target must neither stop the joined tween nor hold back OnComplete.
  app.Destroy(a);
  Seconds(0.6f);
  EXPECT_NEAR(b->transform()->localPosition().x, 10, 1e-4);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, KillingASequenceFreezesItsChildren) {
  auto* go = app.CreateGameObject("Box");
  auto& seq = tweens().Sequence();
  seq.Append(tweens().LocalMoveX(go->transform(), 10, 1).SetEase(Ease::Linear)).SetId("intro");
  Seconds(0.3f);
  // The count is 1 because the id belongs to the sequence; its child isn't counted separately. x
  // stays at 10 * 0.3 = 3.
  EXPECT_EQ(tweens().KillById("intro"), 1);
  Seconds(0.5f);
  EXPECT_NEAR(go->transform()->localPosition().x, 3, 1e-4);
}

}  // namespace
}  // namespace pt::test
