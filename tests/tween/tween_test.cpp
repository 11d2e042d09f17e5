/*
 * Checks the tween service by stepping a headless app in frames of 0.1 s and comparing values at
 * known times. Most tests start a tween on a fresh object, let Seconds run the frames, and read
 * the transform or component back; linear easing keeps the expected values simple fractions.
 * Others count callbacks or hold a Ref to a tween to see when the service lets it go. One test
 * skips the frames and calls Advance, Complete or Kill directly, to reach callbacks from outside a
 * frame.
 */
#include <gmock/gmock.h>

#include "Fixture.h"

namespace pt::test {
namespace {

using ::testing::ElementsAre;

// The expected values follow from the usual formulas: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625,
// its mirror at 0.75 is 1 - 0.0625 = 0.9375, and InExpo at 0.5 is 2^-5 = 0.03125.
TEST(EaseTest, KnownPoints) {
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutCubic, 0.5f, 0.5f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InSine, 0.5f, 0.29289f},
      {Ease::OutSine, 0.5f, 0.70711f},
      // The Back family overshoots by ~10% (c = 1.70158).
      {Ease::InBack, 0.5f, -0.08770f},
      {Ease::OutBack, 0.5f, 1.08770f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InExpo, 0.5f, 0.03125f},
  };
  for (auto& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease);
  // Walks the enum's name table, so an ease added there is covered too. The ends must hit 0 and 1:
  // the bare InExpo formula gives 2^-10 at 0, about 0.001, which this comparison refuses.
  for (auto& [name, value] : EnumNames<Ease>::values) {
    Ease e = static_cast<Ease>(value);
    EXPECT_FLOAT_EQ(EaseValue(e, 0), 0) << name;
    EXPECT_FLOAT_EQ(EaseValue(e, 1), 1) << name;
  }
  // OutBack passes its end and comes back: its maximum lies above 1.
  float peak = 0;
  // Samples in steps of 0.01, fine enough to catch the overshoot of about 10%; the limit of 1.09
  // leaves a little room below the true peak.
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, EaseValue(Ease::OutBack, i / 100.0f));
  EXPECT_GT(peak, 1.09f);
}

// Four tweens run at once on a parent and its child. Half way, the move from (10, 0) to (20, 10)
// stands at (15, 5), the scale from 1 to 3 at 2 and the rotation at 45.
TEST_F(TweenTest, MovesTransformsAlongEachKind) {
  auto* go = app.CreateGameObject("Box");
  auto* child = app.CreateGameObject("Child", go->transform());
  go->transform()->SetPosition({10, 0, 0});
  tweens().LocalMove(go->transform(), {20, 10, 0}, 1).SetEase(Ease::Linear);
  tweens().Scale(go->transform(), 3.0f, 1).SetEase(Ease::Linear);
  tweens().LocalRotate(go->transform(), 90, 1).SetEase(Ease::Linear);
  tweens().LocalMoveY(child->transform(), 4, 1).SetEase(Ease::Linear);
  Seconds(0.5f);
  EXPECT_NEAR(go->transform()->localPosition().x, 15, 1e-4);
  EXPECT_NEAR(go->transform()->localPosition().y, 5, 1e-4);
  EXPECT_NEAR(go->transform()->localScale().x, 2, 1e-4);
  EXPECT_NEAR(go->transform()->localRotationZ(), 45, 1e-4);
  EXPECT_NEAR(child->transform()->localPosition().y, 2, 1e-4);
  EXPECT_NEAR(child->transform()->localPosition().x, 0, 1e-4) << "a single-axis tween leaves the others";
  // Runs one frame past the end, so the finished tweens have also left the active count.
  Seconds(0.6f);
  EXPECT_EQ(go->transform()->localPosition(), (Vec3{20, 10, 0}));
  EXPECT_EQ(tweens().activeCount(), 0u);
}

// Move takes a world position: under a parent scaled by 2, world x 8 has to be stored as local x
// 4.
TEST_F(TweenTest, WorldMoveUnderAScaledParent) {
  auto* parent = app.CreateGameObject("Parent");
  parent->transform()->SetLocalScale({2, 2, 1});
  auto* go = app.CreateGameObject("Box", parent->transform());
  tweens().Move(go->transform(), {8, 0, 0}, 1).SetEase(Ease::Linear);
  Seconds(1);
  EXPECT_NEAR(go->transform()->position().x, 8, 1e-4);
  EXPECT_NEAR(go->transform()->localPosition().x, 4, 1e-4);
}

TEST_F(TweenTest, DelayHoldsTheStartAndReadsStartValuesLate) {
  auto* go = app.CreateGameObject("Box");
  tweens().LocalMoveX(go->transform(), 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Seconds(0.3f);
  // Moved by something else during the delay: the tween starts from there.
  go->transform()->SetLocalPosition({5, 0, 0});
  // The delay is used up here, but the tween has not moved the box yet, so x is still the 5 set
  // from outside.
  Seconds(0.2f);
  EXPECT_NEAR(go->transform()->localPosition().x, 5, 1e-4);
  // Half of the way from 5 to 10 is 7.5. A start value read when the tween was made would give 5
  // here.
  Seconds(0.5f);
  EXPECT_NEAR(go->transform()->localPosition().x, 7.5f, 1e-4);
}

// Two passes of one second each, sampled in both. At 1.8 s the second pass is 80% done: Restart is
// at 8 again, Yoyo runs back to 10 - 8 = 2, and Incremental goes on from 10 to 18.
TEST_F(TweenTest, LoopKinds) {
  struct Case {
    LoopType type;
    std::vector<float> expected;  // x at 0.5 s, 0.8 s, 1.5 s, 1.8 s
  } cases[] = {
      {LoopType::Restart, {5, 8, 5, 8}},
      {LoopType::Yoyo, {5, 8, 5, 2}},
      {LoopType::Incremental, {5, 8, 15, 18}},
  };
  for (auto& c : cases) {
    auto* go = app.CreateGameObject("Box");
    int steps = 0, completes = 0;
    tweens().LocalMoveX(go->transform(), 10, 1).SetEase(Ease::Linear).SetLoops(2, c.type)
        .OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    std::vector<float> seen;
    // The waits are gaps between samples; they add up to 0.5, 0.8, 1.5 and 1.8 s.
    for (float wait : {0.5f, 0.3f, 0.7f, 0.3f}) {
      Seconds(wait);
      seen.push_back(go->transform()->localPosition().x);
    }
    for (std::size_t i = 0; i < seen.size(); ++i)
      EXPECT_NEAR(seen[i], c.expected[i], 1e-3) << "loop type " << static_cast<int>(c.type) << " sample " << i;
    // Only the first pass has ended by 1.8 s; the second ends during the next wait, which also
    // brings the single completion.
    EXPECT_EQ(steps, 1);
    Seconds(0.3f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
    float end = c.type == LoopType::Yoyo ? 0.0f : c.type == LoopType::Incremental ? 20.0f : 10.0f;
    EXPECT_NEAR(go->transform()->localPosition().x, end, 1e-4);
    // Removes the box at once, so the next loop type starts with a new one.
    app.DestroyImmediate(go);
  }
}

TEST_F(TweenTest, EndlessYoyoKeepsGoingUntilKilled) {
  auto* go = app.CreateGameObject("Box");
  int steps = 0;
  // The Ref is taken from the tween's address and turns false when the service drops the tween,
  // which a plain reference could not show.
  Ref<Tween> t = &tweens().LocalMoveX(go->transform(), 1, 0.5f).SetLoops(-1, LoopType::Yoyo)
                      .OnStepComplete([&] { ++steps; });
  // Five seconds hold ten passes of 0.5 s.
  Seconds(5);
  EXPECT_EQ(steps, 10);
  EXPECT_TRUE(t);
  EXPECT_NEAR(go->transform()->localPosition().x, 0, 1e-4) << "an even number of passes ends at the start";
  t->Kill();
  Seconds(0.1f);
  EXPECT_FALSE(t);
}

TEST_F(TweenTest, KillByTargetReachesTheObjectsComponents) {
  auto* a = app.CreateGameObject("A");
  auto* b = app.CreateGameObject("B");
  bool killedCalled = false, completed = false;
  tweens().LocalMoveX(a->transform(), 10, 1).OnKill([&] { killedCalled = true; });
  tweens().Scale(a->transform(), 2.0f, 1);
  tweens().LocalMoveX(b->transform(), 10, 1).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
  Seconds(0.5f);
  EXPECT_TRUE(tweens().IsTweening(a));
  // The count covers the move and the scale of A; the tween on B has another target and must run
  // on to its end.
  EXPECT_EQ(tweens().Kill(a), 2) << "the game object matches tweens of its transform";
  EXPECT_TRUE(killedCalled);
  EXPECT_FALSE(tweens().IsTweening(a->transform()));
  // Half a second more must leave A where the kill caught it, neither back at the start nor at the
  // end.
  float frozen = a->transform()->localPosition().x;
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(a->transform()->localPosition().x, frozen);
  EXPECT_NEAR(b->transform()->localPosition().x, 10, 1e-4);
  EXPECT_TRUE(completed);

  // Killing with completion jumps to the end first.
  tweens().LocalMoveX(b->transform(), 3, 1);
  // The true asks for completion first, so x is 3 at once, without another frame.
  EXPECT_EQ(tweens().Kill(b->transform(), true), 1);
  EXPECT_FLOAT_EQ(b->transform()->localPosition().x, 3);
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
  auto* go = app.CreateGameObject("Box");
  int calls = 0;
  // All three callbacks raise one counter, so a call of any of them after the destruction would
  // show.
  Ref<Tween> t = &tweens().LocalMoveX(go->transform(), 10, 1).OnComplete([&] { ++calls; })
                      .OnKill([&] { ++calls; }).OnUpdate([&] { ++calls; });
  Seconds(0.2f);
  // Not zero by now, because the updates of the first two frames have been counted.
  int before = calls;
  app.Destroy(go);
  Seconds(2);
  EXPECT_EQ(calls, before);
  EXPECT_FALSE(t);
}

// Callbacks that destroy the target at once or kill tweens, run from the
// service's pass and from Complete/Kill called outside a frame.
TEST_F(TweenTest, CallbacksMayDestroyTheTargetAtOnceOrKillTweens) {
  // arm hangs the callbacks on a new tween, and drive then triggers them from outside a frame.
  struct Case {
    const char* name;
    std::function<void(Tween&, GameObject*, Tweens&, App&)> arm;
    std::function<void(Tween&, Tweens&)> drive;
  };
  // Builds a callback that destroys the object immediately, while the tween that calls it is still
  // running its own code.
  auto destroy = [](GameObject* go, App& a) { return [go, &a] { a.DestroyImmediate(go); }; };
  // In the first case one step of 3.5 s crosses the loop ends at 1, 2 and 3 s. The target is gone
  // after the first, so the tween must notice that before it handles the others.
  std::vector<Case> cases = {
      {"step complete destroys, a long step crosses more loops",
       [&](Tween& t, GameObject* go, Tweens&, App& a) { t.SetLoops(4).OnStepComplete(destroy(go, a)); },
       [](Tween&, Tweens& s) { s.Advance(3.5f, 3.5f); }},
      {"update destroys", [&](Tween& t, GameObject* go, Tweens&, App& a) { t.OnUpdate(destroy(go, a)); },
       [](Tween&, Tweens& s) { s.Advance(0.5f, 0.5f); }},
      {"start destroys", [&](Tween& t, GameObject* go, Tweens&, App& a) { t.OnStart(destroy(go, a)); },
       [](Tween&, Tweens& s) { s.Advance(0.5f, 0.5f); }},
      {"start destroys on Complete", [&](Tween& t, GameObject* go, Tweens&, App& a) { t.OnStart(destroy(go, a)); },
       [](Tween& t, Tweens&) { t.Complete(); }},
      {"complete kills every tween",
       [](Tween& t, GameObject*, Tweens& s, App&) { t.OnComplete([&s] { s.KillAll(); }).OnKill([&s] { s.KillAll(); }); },
       [](Tween& t, Tweens& s) { s.Complete(t.target()); }},
      {"kill destroys and kills", [&](Tween& t, GameObject* go, Tweens& s, App& a) {
         // The kill callback itself kills everything, including the tween being killed, so the
         // service has to cope with a kill inside a kill.
         t.OnKill([go, &a, &s] { a.DestroyImmediate(go); s.KillAll(); });
       },
       [](Tween& t, Tweens& s) { s.Kill(t.target(), true); }},
  };
  for (auto& k : cases) {
    SCOPED_TRACE(k.name);
    auto* go = app.CreateGameObject("Box");
    Tween& t = tweens().LocalMoveX(go->transform(), 10, 1);
    // The tween may be freed during drive, so afterwards only the Ref is asked and t is not
    // touched again.
    Ref<Tween> ref(&t);
    k.arm(t, go, tweens(), app);
    k.drive(t, tweens());
    Seconds(0.2f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(tweens().activeCount(), 0u);
    // The case that only kills leaves its box behind, while the destroying ones have removed
    // theirs, hence the test before clearing up.
    if (app.objectCount()) app.DestroyImmediate(app.rootObjects().front()->gameObject());
  }
}

TEST_F(TweenTest, RealTimeRunsUnderTimeScaleZero) {
  auto* scaled = app.CreateGameObject("Scaled");
  auto* real = app.CreateGameObject("Real");
  bool realDone = false;
  app.time().SetTimeScale(0);
  tweens().LocalMoveX(scaled->transform(), 10, 1).SetEase(Ease::Linear);
  // SetUpdate(true) puts this tween on real time. After one second it is at 10, while its twin on
  // game time has not left 0.
  tweens().LocalMoveX(real->transform(), 10, 1).SetEase(Ease::Linear).SetUpdate(true)
      .OnComplete([&] { realDone = true; });
  bool called = false;
  // The last argument puts the delayed call on real time too.
  tweens().DelayedCall(0.5f, [&] { called = true; }, true);
  Seconds(1);
  EXPECT_FLOAT_EQ(scaled->transform()->localPosition().x, 0);
  EXPECT_NEAR(real->transform()->localPosition().x, 10, 1e-4);
  EXPECT_TRUE(realDone);
  EXPECT_TRUE(called);
}

TEST_F(TweenTest, FromRelativeAndGenericValues) {
  auto* go = app.CreateGameObject("Box");
  go->transform()->SetLocalPosition({1, 0, 0});
  // Relative makes the 4 an offset: from 1 the box ends at 1 + 4 = 5.
  tweens().LocalMoveX(go->transform(), 4, 1).SetRelative().SetEase(Ease::Linear);
  Seconds(1);
  EXPECT_NEAR(go->transform()->localPosition().x, 5, 1e-4);

  // From swaps the ends: x jumps to 0 and runs back to the 5 it had, so a tenth of the way is 0.5.
  tweens().LocalMoveX(go->transform(), 0, 1).From().SetEase(Ease::Linear);
  Seconds(0.1f);
  EXPECT_NEAR(go->transform()->localPosition().x, 0.5f, 1e-4) << "starts at the given value";
  Seconds(0.9f);
  EXPECT_NEAR(go->transform()->localPosition().x, 5, 1e-4) << "ends where it was";

  Color c = Color::White();
  // The value lives in a local variable that the tween reaches only through the two functions.
  // Half way from white to all zeros each channel is 0.5.
  tweens().To<Color>([&] { return c; }, [&](const Color& v) { c = v; }, Color{0, 0, 0, 0}, 1)
      .SetEase(Ease::Linear);
  Seconds(0.5f);
  EXPECT_NEAR(c.r, 0.5f, 1e-4);
  EXPECT_NEAR(c.a, 0.5f, 1e-4);
}

// Stand-ins for interface components: an alpha behind an interface, a colour
// member, a fill amount and a label text.
struct FadingGroup : Component, Fadable {
  float a = 1;
  float alpha() const override { return a; }
  void SetAlpha(float v) override { a = v; }
};
// Has no alpha interface, so Fade has to work through the color member.
struct Tinted : Component {
  Color color = Color::White();
};
struct Meter : Component {
  float fill = 0;
  float fillAmount() const { return fill; }
  void SetFillAmount(float f) { fill = f; }
};
// Keeps each text it is given, so a number set twice would show up in the list.
struct Label : Component {
  std::vector<std::string> texts;
  void SetText(std::string s) { texts.push_back(std::move(s)); }
};

TEST_F(TweenTest, AlphaFillAndCountOnComponents) {
  auto* go = app.CreateGameObject("Panel");
  auto* group = go->AddComponent<FadingGroup>();
  auto* tinted = go->AddComponent<Tinted>();
  auto* meter = go->AddComponent<Meter>();
  auto* label = go->AddComponent<Label>();
  tweens().Fade(group, 0, 1).SetEase(Ease::Linear);
  tweens().Fade(tinted, 0.5f, 1).SetEase(Ease::Linear);
  tweens().FillAmount(meter, 1, 1).SetEase(Ease::Linear);
  tweens().Count(label, 0, 5, 1).SetEase(Ease::Linear);
  // Tinted fades from alpha 1 to 0.5, so half way it stands at 0.75, while the other two are at
  // 0.5.
  Seconds(0.5f);
  EXPECT_NEAR(group->a, 0.5f, 1e-4);
  EXPECT_NEAR(tinted->color.a, 0.75f, 1e-4);
  EXPECT_NEAR(meter->fill, 0.5f, 1e-4);
  Seconds(0.5f);
  // Ten frames pass but only six texts arrive: the label is written when the whole number changes,
  // not on each frame.
  EXPECT_THAT(label->texts, ElementsAre("0", "1", "2", "3", "4", "5")) << "each whole number once";
  EXPECT_EQ(tweens().Kill(go), 0) << "all completed";
}

TEST_F(TweenTest, PathVisitsWaypointsInOrderAtConstantSpeed) {
  auto* go = app.CreateGameObject("Walker");
  std::vector<int> reached;
  // Segment lengths 4, 2, 4: the corners are reached at 0.4 s and 0.6 s.
  auto& path = tweens().Path(go->transform(), {{4, 0, 0}, {4, 2, 0}, {0, 2, 0}}, 1);
  // Index 0 is the starting point and 1 to 3 are the given waypoints, so three waypoints give four
  // calls.
  path.OnWaypointChange([&](int i) { reached.push_back(i); });
  Seconds(0.1f);
  EXPECT_NEAR(go->transform()->position().x, 1, 1e-4);
  // The whole path is 10 long and takes 1 s. At 0.5 s the walker has gone 5: 4 along the first
  // side and 1 up the second, which is (4, 1), with one corner passed.
  Seconds(0.4f);
  EXPECT_NEAR(go->transform()->position().x, 4, 1e-4);
  EXPECT_NEAR(go->transform()->position().y, 1, 1e-4);
  EXPECT_THAT(reached, ElementsAre(0, 1));
  EXPECT_FLOAT_EQ(path.pathLength(), 10);
  Seconds(0.5f);
  EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));
  EXPECT_NEAR(go->transform()->position().x, 0, 1e-4);
  EXPECT_NEAR(go->transform()->position().y, 2, 1e-4);
}

TEST_F(TweenTest, CurvedPathPassesThroughItsWaypoints) {
  auto* go = app.CreateGameObject("Walker");
  std::vector<Vec3> seen;
  // The callback stores the position at the moment of each report, the start included, hence three
  // entries for two waypoints.
  tweens().Path(go->transform(), {{2, 2, 0}, {4, 0, 0}}, 1, PathType::CatmullRom, 20)
      .OnWaypointChange([&](int) { seen.push_back(go->transform()->position()); });
  Seconds(0.3f);
  EXPECT_GT(go->transform()->position().y, 0.5f) << "bends up towards the middle waypoint";
  Seconds(0.7f);
  // An ASSERT, because the next line reads the third entry.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[2].x, 4, 1e-3);
}

}  // namespace
}  // namespace pt::test
