// The follow camera's arithmetic: the tall-screen size rule, the frame-rate
// independent lag, the dead zone and the clamp to world bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/camera/CameraMath.h"

namespace pt::test {
namespace {

TEST(CameraMath, TallScreensKeepTheWidthOfA16By9Screen) {
  struct Case {
    const char* name;
    float width, height, size;
  } cases[] = {
      {"16:9 portrait, the reference: unchanged", 1080, 1920, 5},
      {"1080 x 2400: (2400 / 1080) / (16 / 9) = 1.25", 1080, 2400, 6.25f},
      {"1080 x 2340 (19.5:9): 1.21875", 1080, 2340, 6.09375f},
      {"1440 x 3200, same shape as 1080 x 2400", 1440, 3200, 6.25f},
      {"3:4 tablet, wider than 16:9: the designed height", 1536, 2048, 5},
      {"landscape: unchanged", 1920, 1080, 5},
      {"no screen size yet: unchanged", 0, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(FitWidthForTallScreens(5, c.width, c.height), c.size, 1e-5f);
  }
  // The point of the rule: the width seen (2 x size x aspect) stays that of 16:9.
  float reference = 2 * 5 * (1080.0f / 1920);
  for (auto [w, h] : {std::pair{1080.0f, 2400.0f}, {1440.0f, 3200.0f}, {720.0f, 1600.0f}})
    EXPECT_NEAR(2 * FitWidthForTallScreens(5, w, h) * (w / h), reference, 1e-4f);
}

// Runs FollowLag over `frames` (their lengths) with the goal at goal(t).
template <class Goal> float Follow(float start, const std::vector<double>& frames, float tau, Goal goal) {
  float x = start;
  double t = 0;
  for (double dt : frames) {
    float before = goal(t);
    t += dt;
    x = FollowLag(x, before, goal(t), tau, static_cast<float>(dt));
  }
  return x;
}

std::vector<double> Even(double seconds, int perSecond) {
  return std::vector<double>(static_cast<std::size_t>(std::lround(seconds * perSecond)), 1.0 / perSecond);
}

TEST(CameraMath, TheLagDependsOnElapsedTimeNotOnHowItIsCutIntoFrames) {
  // Alternating long and short frames (a hitch every other frame), 1.2 s in all.
  std::vector<double> uneven;
  for (int i = 0; i < 48; ++i) uneven.push_back(i % 2 ? 1.0 / 80 : 3.0 / 80);
  struct Case {
    const char* name;
    std::vector<double> frames;
  } cases[] = {
      {"one frame of 1.2 s", {1.2}},
      {"30 frames a second", Even(1.2, 30)},
      {"60 frames a second", Even(1.2, 60)},
      {"150 frames a second", Even(1.2, 150)},
      {"uneven frames", uneven},
  };
  const float tau = 0.3f;
  auto still = [](double) { return 10.0f; };
  auto moving = [](double t) { return static_cast<float>(4 * t); };  // 4 units a second
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A goal that stands still: the gap left is exp(-t / tau).
    EXPECT_NEAR(Follow(0, c.frames, tau, still), 10 * (1 - std::exp(-1.2f / tau)), 1e-4f);
    // A goal moving steadily from where the view is: the view trails it by
    // speed x tau once settled, and by speed x tau x (1 - exp(-t / tau)) before.
    float lag = 4 * 1.2f - Follow(0, c.frames, tau, moving);
    EXPECT_NEAR(lag, 4 * tau * (1 - std::exp(-1.2f / tau)), 1e-4f);
  }
}

TEST(CameraMath, TheLagNeverOvershootsAndHasItsLimits) {
  // A jump of the goal is approached from one side only, for any frame length.
  for (float dt : {0.001f, 0.016f, 0.1f, 1.0f, 30.0f}) {
    float x = FollowLag(0, 10, 10, 0.25f, dt);
    EXPECT_GT(x, 0) << dt;
    EXPECT_LE(x, 10) << dt;
  }
  // A goal that moved a long way within one frame is treated as a motion:
  // the view ends between where it was and the goal.
  float x = FollowLag(0, 0, 100, 0.25f, 1.0f / 60);
  EXPECT_GE(x, 0);
  EXPECT_LT(x, 100);
  EXPECT_EQ(FollowLag(3, 3, 8, 0, 0.016f), 8) << "no damping: the goal";
  EXPECT_EQ(FollowLag(3, 3, 8, -1, 0.016f), 8) << "a negative damping is none";
  EXPECT_EQ(FollowLag(3, 3, 8, 0.5f, 0), 3) << "no time: no motion";
  EXPECT_EQ(DampFactor(0.5f, 0), 1);
  EXPECT_EQ(DampFactor(0, 0.016f), 0);
  EXPECT_NEAR(DampFactor(0.5f, 0.5f), std::exp(-1.0f), 1e-6f);
  // Tiny frames keep their precision (computed in double, through expm1).
  EXPECT_NEAR(Follow(0, std::vector<double>(100000, 1e-5), 0.3f, [](double) { return 1.0f; }),
              1 - std::exp(-1.0f / 0.3f), 1e-3f);
}

TEST(CameraMath, TheDeadZoneMovesItsFocusOnlyWhenThePointLeavesIt) {
  struct Case {
    const char* name;
    Vec2 focus, point, size, expected;
  } cases[] = {
      {"inside: unchanged", {0, 0}, {0.9f, -1.4f}, {2, 3}, {0, 0}},
      {"on the edge: unchanged", {0, 0}, {1, 1.5f}, {2, 3}, {0, 0}},
      {"past the right edge: the edge comes to the point", {0, 0}, {3, 0}, {2, 3}, {2, 0}},
      {"below and left: both axes", {1, 1}, {-2, -4}, {2, 3}, {-1, -2.5f}},
      {"no dead zone: the point itself", {0, 0}, {3, -2}, {0, 0}, {3, -2}},
      {"a negative size is none", {0, 0}, {3, -2}, {-2, -2}, {3, -2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vec2 f = DeadZoneFocus(c.focus, c.point, c.size);
    EXPECT_NEAR(f.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(f.y, c.expected.y, 1e-6f);
  }
}

TEST(CameraMath, TheViewNeverShowsWhatLiesOutsideTheBounds) {
  const Rect world{-5, -20, 10, 30};  // x -5..5, y -20..10
  const Vec2 half{3, 5};              // a view of 6 x 10
  struct Case {
    const char* name;
    Vec2 center, half, expected;
  } cases[] = {
      {"well inside: unchanged", {1, 0}, half, {1, 0}},
      {"past the right edge: the view's right edge on the bounds'", {4.5f, 0}, half, {2, 0}},
      {"past the top-left corner", {-9, 40}, half, {-2, 5}},
      {"past the bottom", {0, -30}, half, {0, -15}},
      {"wider than the bounds: centred across, still following up and down", {4, 3}, {6, 5}, {0, 3}},
      {"exactly as wide: centred across", {4, 3}, {5, 5}, {0, 3}},
      {"larger both ways: the bounds' centre", {4, 3}, {8, 20}, {0, -5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vec2 got = ClampViewToBounds(c.center, c.half, world);
    EXPECT_NEAR(got.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(got.y, c.expected.y, 1e-5f);
  }
}

}  // namespace
}  // namespace pt::test
