#pragma once
// FollowCamera: a virtual camera that keeps a target in view and drives a
// real Camera (its `camera`, else the scene's main camera): each frame it
// works out where the view should be and puts the Camera there, with this
// follow camera's orthographic size.
//
// Where the view goes, each frame (CameraSystem runs it after every
// LateUpdate, so it sees where game code left its target):
//  1. the followed point: the target where it is drawn this frame (a target
//     on or under an interpolated Rigidbody2D is followed along its drawn,
//     interpolated pose, so the view does not judder when frames and fixed
//     steps do not line up), plus `offset`, plus the target's velocity times
//     `lookAheadTime` (the velocity smoothed over `lookAheadSmoothing`);
//  2. the dead zone: a rectangle of `deadZone` around the view's focus in
//     which the point moves without moving the view;
//  3. the world bounds: the focus is kept where the view shows nothing
//     outside `bounds` (centred on them along an axis they are smaller on);
//  4. damping: the view trails the focus with a first-order lag of
//     `damping` seconds per axis (the gap left after t seconds is
//     exp(-t / damping); 0 follows at once), solved exactly over each frame,
//     so the motion is the same at 30 and at 60 frames a second.
//
// Without a target the view stays where it is. The follow camera's own
// Transform holds the view centre (x, y; its z is left alone), so without a
// target at the start the view begins where the object was placed, and code
// that moves the object moves the view. The first frame after it is enabled
// it jumps to its target (as Snap does); afterwards a new target is reached
// smoothly. Several follow cameras may aim at one Camera: the one with the
// highest `priority` drives it (equal priorities: the one enabled last); the
// others keep tracking their targets, so switching cuts to a settled view.
#include <cstdint>
#include <optional>

#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace pt {

class Camera;
class Rigidbody2D;

class FollowCamera : public Component {
 public:
  Ref<Transform> target;          // what is followed; none: the view stays
  Ref<Camera> camera;             // the Camera driven; none: the main camera
  int priority = 0;               // the highest of those aiming at one Camera drives it
  Vec2 offset;                    // world units added to the target's position
  Vec2 damping{0.3f, 0.3f};       // seconds per axis (0: no lag)
  Vec2 deadZone;                  // width and height, world units, around the view's focus
  std::optional<Rect> bounds;     // world rectangle the view never leaves; none: unbounded
  float orthographicSize = 5;     // half the height seen, before the tall-screen rule
  bool keepWidthOnTallScreens = false;  // apply FitWidthForTallScreens to orthographicSize
  float lookAheadTime = 0;        // seconds of the target's velocity to lead by (0: off)
  float lookAheadSmoothing = 0.3f;  // time constant (s) smoothing that velocity
  bool ignoreTimeScale = false;   // damp over real time (keeps moving at time scale 0)

  // Follows `t` from now on, reaching it with the usual damping; null keeps
  // the view where it is.
  void SetTarget(Transform* t) { target = Ref<Transform>(t); }
  Transform* GetTarget() const { return target.get(); }
  // Puts the view on its target at once (level start, after a teleport),
  // bounds applied, dead zone centred, no lag left; without a target it only
  // applies the bounds. The driven Camera moves too, if this one drives it.
  void Snap();

  // The Camera this one aims at (its `camera`, else the main camera; null when none).
  Camera* aimedCamera() const;
  // Whether it drives that Camera (the highest priority of those aiming at it).
  bool isLive() const;
  // The orthographic size given to the Camera on this screen.
  float effectiveOrthographicSize() const;
  // The view centre and the world rectangle it shows (with the Camera's aspect).
  Vec2 viewCenter() const;
  Rect viewRect() const;
  // The followed point this frame: the target's drawn position plus offset
  // and look-ahead (the view centre when there is no target).
  Vec2 followedPoint() const;

  void OnEnable() override;
  void OnDisable() override;
  ~FollowCamera() override;

 private:
  friend class CameraSystem;
  // One frame of `dt` seconds; `live`: put the Camera where the view is.
  void Tick(float dt, bool live);
  void Place(Vec2 center, bool live);
  Vec2 halfExtents() const;
  Vec2 Bounded(Vec2 center) const;
  Vec2 TargetPosition() const;
  Vec2 TargetVelocity(Vec2 position, float dt);

  bool snapPending_ = true;       // the next frame jumps (the first after enabling)
  bool ticked_ = false;           // has run a frame since it was enabled
  Ref<Transform> lastTarget_;     // to notice a new target
  Vec2 focus_;                    // the dead zone's centre, in view-centre space
  Vec2 goalBefore_;               // where the lag aimed last frame
  Vec2 lastPosition_;             // the target's drawn position last frame
  Vec2 velocity_;                 // smoothed target velocity (look-ahead)
  std::uint64_t enabledOrder_ = 0;  // for ties of priority: the latest enabled wins
};

}  // namespace pt
