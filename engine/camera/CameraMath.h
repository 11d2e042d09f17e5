#pragma once
// The arithmetic of a 2D follow camera, free of objects, so the follow camera
// and any other camera controller (a scrolling board camera) share one
// definition of each rule.
#include "engine/object/Math.h"

namespace pt {

// The aspect our layouts are drawn for: 16:9 portrait (1080 x 1920).
inline constexpr float kReferenceTallness = 16.0f / 9.0f;

// Screens taller than 16:9 see the same width as a 16:9 one: with
// r = (screenHeight / screenWidth) / (16 / 9), an orthographic size is
// multiplied by r when r > 1 (a 1080 x 2400 phone: r = 1.25) and kept
// otherwise (wider screens see the designed height). A screen without a size
// keeps the size.
float FitWidthForTallScreens(float orthographicSize, float screenWidth, float screenHeight);

// The part of a gap that is left after `dt` seconds of an exponential
// approach with time constant `tau` (seconds): exp(-dt / tau). 0 when tau is
// 0 or less (no lag), 1 when dt is 0 or less.
float DampFactor(float tau, float dt);

// One frame of a first-order lag along one axis, solved exactly for a goal
// that moved in a straight line from `goalBefore` to `goalNow` during the
// frame: the result depends only on elapsed time, never on how the time was
// cut into frames, so a target moving at a steady speed is trailed by the
// same distance (speed x tau) at 30 and at 60 frames a second. A goal that
// stands still is approached as exp(-t / tau). tau 0 or less: the goal.
float FollowLag(float current, float goalBefore, float goalNow, float tau, float dt);

// The dead zone: a rectangle of `size` (world units) centred on `focus` in
// which `point` may move freely. Returns the focus moved the least along each
// axis that keeps `point` inside it (unchanged while it is inside).
Vec2 DeadZoneFocus(Vec2 focus, Vec2 point, Vec2 size);

// The view centre nearest `center` for a view of `halfExtents` (half width,
// half height) that never shows anything outside `bounds`; along an axis on
// which the bounds are smaller than the view, the bounds' centre.
Vec2 ClampViewToBounds(Vec2 center, Vec2 halfExtents, const Rect& bounds);

}  // namespace pt
