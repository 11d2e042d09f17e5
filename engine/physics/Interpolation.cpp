/*
 * Swaps drawn poses into the Transforms for rendering and takes them out again at the end of the
 * frame. OnRender records which bodies still match their last synced version, saves the local
 * poses of those it will move, and writes the drawn ones. Restore undoes this and renews the
 * version stamps, so the next fixed step does not mistake the drawing for a move by game code.
 */
#include "engine/physics/Interpolation.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/object/App.h"
#include "engine/physics/Internal.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace pt {

using namespace physics_detail;

void PhysicsInterpolation::OnRender(App& app) {
  Restore();  // a frame that never reached OnFrameEnd
  std::vector<Rigidbody2D*> drawn;
  for (Rigidbody2D* rb : physics_.bodies_) {
    rb->drawnActive_ = false;
    // Checked for all bodies before any pose is written, because moving an outer body changes the
    // version sum of those inside it.
    bool inSync = ChainVersion(rb->transform(), nullptr) == rb->syncedVersion_;
    // Bodies without interpolation are listed too: a drawn parent changes their sum as well, and
    // Restore must renew it.
    if (inSync) inSync_.emplace_back(rb);
    if (inSync && rb->interpolation_ != RigidbodyInterpolation2D::None && rb->body_ &&
        rb->body_->GetType() != b2_staticBody && rb->body_->IsEnabled())
      drawn.push_back(rb);
  }
  if (drawn.empty()) {
    inSync_.clear();
    return;
  }
  float fraction = app.time().fixedStepFraction();
  float dt = app.time().fixedDeltaTime();
  // Outer bodies first: an inner one is placed against its parent's drawn pose.
  std::stable_sort(drawn.begin(), drawn.end(), [](auto* a, auto* b) { return a->depth_ < b->depth_; });
  for (Rigidbody2D* rb : drawn) {
    rb->DrawnPose(fraction, dt, rb->drawnPosition_, rb->drawnAngle_);
    rb->drawnActive_ = true;
    Transform* t = rb->transform();
    // Local values are saved because they do not depend on the parent, which may already stand at
    // its drawn pose.
    saved_.push_back({Ref<Transform>(t), t->localPosition(), t->localEulerAngles().z, t->hasChanged});
    SetWorldPose(*t, rb->drawnPosition_, rb->drawnAngle_ * kRad2Deg);
  }
}

void PhysicsInterpolation::OnFrameEnd(App&) { Restore(); }

void PhysicsInterpolation::Restore() {
  // Undone in reverse order, innermost first; a Transform destroyed since it was saved is skipped.
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
    Transform* t = it->transform.get();
    if (!t) continue;
    t->SetLocalPosition(it->localPosition);
    t->SetLocalRotationZ(it->localRotationZ);
    t->hasChanged = it->hasChanged;
  }
  // Writing poses raised the versions. Without new stamps the next step would teleport these
  // bodies and reset their previous pose. Bodies that game code had moved are not in the list, so
  // their change is still noticed.
  if (!saved_.empty())
    for (auto& ref : inSync_)
      if (Rigidbody2D* rb = ref.get()) rb->syncedVersion_ = ChainVersion(rb->transform(), nullptr);
  for (auto& ref : inSync_)
    if (Rigidbody2D* rb = ref.get()) rb->drawnActive_ = false;
  saved_.clear();
  inSync_.clear();
}

}  // namespace pt
