/*
 * Turns the target's drawn pose into a view centre each frame and writes it to this object's
 * Transform and, when live, to the aimed Camera. Tick is the hub: it measures the point, passes it
 * through the dead zone and the bounds to get the focus, lets the centre lag behind that focus,
 * and hands the result to Place. The centre is not cached but read back from the Transform, which
 * is how a move made by other code is picked up.
 */
#include "engine/camera/FollowCamera.h"

#include <cmath>

#include "engine/camera/CameraMath.h"
#include "engine/camera/CameraSystem.h"
#include "engine/object/App.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace pt {

FollowCamera::~FollowCamera() {
  // A component that was never attached has no object, so this is checked before the App is asked
  // for.
  if (gameObject())
    if (auto* s = app().TryService<CameraSystem>()) s->Unregister(this);
}

void FollowCamera::OnEnable() {
  snapPending_ = true;
  // Cleared so that the system's pass before drawing still runs a camera enabled too late for the
  // late update; with the snap pending, that pass jumps to the target even though its dt is 0.
  ticked_ = false;
  if (auto* s = app().TryService<CameraSystem>()) {
    enabledOrder_ = s->NextEnabledOrder();
    s->Register(this);
  }
}

void FollowCamera::OnDisable() {
  if (auto* s = app().TryService<CameraSystem>()) s->Unregister(this);
}

Camera* FollowCamera::aimedCamera() const {
  if (Camera* c = camera.get()) return c;
  return Camera::main(app());
}

bool FollowCamera::isLive() const {
  auto* s = app().TryService<CameraSystem>();
  return s && isActiveAndEnabled() && s->LiveFor(aimedCamera()) == this;
}

float FollowCamera::effectiveOrthographicSize() const {
  if (!keepWidthOnTallScreens) return orthographicSize;
  Vec2 screen = {static_cast<float>(app().config().width), static_cast<float>(app().config().height)};
  if (Camera* c = aimedCamera()) screen = c->screenSize();
  return FitWidthForTallScreens(orthographicSize, screen.x, screen.y);
}

Vec2 FollowCamera::halfExtents() const {
  float size = effectiveOrthographicSize();
  float aspect = 0;
  if (Camera* c = aimedCamera()) aspect = c->aspect();
  else if (app().config().height > 0) aspect = static_cast<float>(app().config().width) / app().config().height;
  // The orthographic size is half the height: size 5 at an aspect of 0.5625 gives (2.8125, 5).
  return {size * aspect, size};
}

Vec2 FollowCamera::viewCenter() const { return transform()->position().xy(); }

Rect FollowCamera::viewRect() const {
  Vec2 c = viewCenter(), h = halfExtents();
  return {c.x - h.x, c.y - h.y, 2 * h.x, 2 * h.y};
}

Vec2 FollowCamera::Bounded(Vec2 center) const {
  return bounds ? ClampViewToBounds(center, halfExtents(), *bounds) : center;
}

// Where the target is drawn this frame. A target under an interpolated body
// (the body itself, or a child such as a look point) is drawn with the body's
// drawn pose, not the physics pose its Transform holds between draws.
Vec2 FollowCamera::TargetPosition() const {
  Transform* t = target.get();
  Vec2 at = t->position().xy();
  auto* body = t->GetComponentInParent<Rigidbody2D>();
  if (!body) return at;
  Vec2 drawn = body->drawnPosition();
  Transform* bt = body->transform();
  if (bt == t) return drawn;
  // The target's offset from the body is measured in the physics pose, then turned by how far the
  // drawn rotation is ahead of it. An arm of (1, 0) with a turn of 90 degrees becomes (0, 1),
  // added to the drawn position.
  Vec2 arm = at - bt->position().xy();
  float turn = (body->drawnRotation() - bt->rotationZ()) * kDeg2Rad;
  float c = std::cos(turn), s = std::sin(turn);
  return drawn + Vec2{c * arm.x - s * arm.y, s * arm.x + c * arm.y};
}

Vec2 FollowCamera::TargetVelocity(Vec2 position, float dt) {
  Vec2 raw = velocity_;
  if (auto* body = target->GetComponentInParent<Rigidbody2D>()) raw = body->velocity();
  else if (dt > 0) raw = (position - lastPosition_) / dt;
  // With dt 0 the factor is 1, so the old velocity comes back unchanged. With smoothing 0.3 and dt
  // 0.3 it is about 0.37, so a velocity of 0 moves to about 1.26 when the raw one is 2.
  float keep = DampFactor(lookAheadSmoothing, dt);
  return raw + (velocity_ - raw) * keep;
}

Vec2 FollowCamera::followedPoint() const {
  if (!target) return viewCenter();
  return TargetPosition() + offset + velocity_ * lookAheadTime;
}

void FollowCamera::Place(Vec2 center, bool live) {
  Transform* own = transform();
  Vec3 p = own->position();
  if (p.x != center.x || p.y != center.y) own->SetPosition({center.x, center.y, p.z});
  if (!live) return;
  Camera* cam = aimedCamera();
  if (!cam) return;
  cam->orthographicSize = effectiveOrthographicSize();
  Transform* ct = cam->transform();
  // When this component sits on the Camera's own object, the write above has already moved it.
  if (ct == own) return;
  Vec3 cp = ct->position();
  if (cp.x != center.x || cp.y != center.y) ct->SetPosition({center.x, center.y, cp.z});
}

void FollowCamera::Snap() {
  snapPending_ = true;
  Tick(0, isLive());
}

void FollowCamera::Tick(float dt, bool live) {
  ticked_ = true;
  Vec2 center = viewCenter();
  bool newTarget = target.get() != lastTarget_.get();
  lastTarget_ = target;
  if (!target) {
    // Nothing to follow: the view stays; a later target is met from here.
    focus_ = goalBefore_ = center;
    velocity_ = {};
    // The pending jump is dropped too, so a target set later is approached with damping.
    snapPending_ = false;
    Place(Bounded(center), live);
    return;
  }
  Vec2 position = TargetPosition();
  if (snapPending_ || newTarget) {
    velocity_ = {};
    // Makes the measured displacement zero, so the gap between an old target and a new one, or a
    // teleport, is not taken for speed.
    lastPosition_ = position;
  }
  velocity_ = TargetVelocity(position, dt);
  lastPosition_ = position;
  Vec2 point = position + offset + velocity_ * lookAheadTime;
  if (snapPending_) {
    snapPending_ = false;
    // Focus, previous goal and centre all coincide, so the next frame starts without any lag.
    focus_ = goalBefore_ = center = Bounded(point);
    Place(center, live);
    return;
  }
  focus_ = Bounded(DeadZoneFocus(focus_, point, deadZone));
  // A new target is a step of the goal, not a motion across this frame.
  if (newTarget) goalBefore_ = focus_;
  // A goal standing at 1 with the centre at 0, damping 0.3 and dt 0.3 leaves a gap of about 0.37,
  // so the centre moves to about 0.63.
  center.x = FollowLag(center.x, goalBefore_.x, focus_.x, damping.x, dt);
  center.y = FollowLag(center.y, goalBefore_.y, focus_.y, damping.y, dt);
  goalBefore_ = focus_;
  // The centre is clamped as well as the focus, since it may start outside the bounds, for
  // instance after code moved the object.
  Place(Bounded(center), live);
}

}  // namespace pt
