// Joints in the world: made once both of their bodies exist (and again after
// Box2D drops one with its body), and broken after a step that pulled them
// past their limits.
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/object/App.h"
#include "engine/physics/Internal.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace pt {

using namespace physics_detail;

b2Body* Physics2D::groundBody() {
  if (!ground_) {
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
  }
  return ground_;
}

void Physics2D::AddJoint(Joint2D* j) {
  if (std::find(joints_.begin(), joints_.end(), j) == joints_.end()) joints_.push_back(j);
  j->pending_ = true;
}

void Physics2D::RemoveJoint(Joint2D* j) {
  if (j->joint_) world_->DestroyJoint(j->joint_);
  j->joint_ = nullptr;
  j->pending_ = false;
  joints_.erase(std::remove(joints_.begin(), joints_.end(), j), joints_.end());
}

void Physics2D::JointLost(b2Joint* joint) {
  Joint2D* j = JointOf(joint);
  if (!j) return;  // one of the bodies' own freezing joints
  j->joint_ = nullptr;
  j->pending_ = true;  // made again once both bodies exist
}

void Physics2D::CreatePendingJoints() {
  for (Joint2D* j : joints_) {
    if (!j->pending_ || j->joint_) continue;
    Rigidbody2D* own = j->attachedRigidbody();
    Rigidbody2D* other = j->connectedBody.get();
    if (!own && !j->warned_) {
      app_.log().Warn("joint on '{}' waits for a Rigidbody2D on its object", j->gameObject()->path());
      j->warned_ = true;
    }
    if (!own || !own->body_) continue;
    if (j->connectedWasSet_ && !other) continue;  // its partner is gone
    if (other && !other->body_) continue;
    if (other == own) {
      app_.log().Error("joint on '{}' is connected to its own body", j->gameObject()->path());
      j->pending_ = false;
      continue;
    }
    Joint2D::Bodies b;
    b.own = own->body_;
    b.connected = other ? other->body_ : groundBody();
    b.ownAnchor = j->transform()->TransformPoint(Vec3(j->anchor)).xy();
    // A joint made again for the same bodies (one was switched off and on,
    // a shape changed) keeps what it took the first time: the connected
    // anchor, the reference angle, an auto-configured distance.
    b.configure = !(j->configured_ && (other ? j->configuredWith_.get() == other : j->configuredToWorld_));
    j->configured_ = true;
    j->configuredWith_ = other;
    j->configuredToWorld_ = other == nullptr;
    if (j->autoConfigureConnectedAnchor && b.configure) {
      b.connectedAnchor = b.ownAnchor;
      j->connectedAnchor = other ? other->transform()->InverseTransformPoint(Vec3(b.ownAnchor)).xy() : b.ownAnchor;
    } else {
      b.connectedAnchor = other ? other->transform()->TransformPoint(Vec3(j->connectedAnchor)).xy() : j->connectedAnchor;
    }
    j->joint_ = j->Create(b);
    j->pending_ = false;
    j->connectedWasSet_ = other != nullptr;
    if (j->joint_) j->joint_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(j);
  }
}

void Physics2D::BreakJoints(float dt) {
  float invDt = 1.0f / dt;
  std::vector<Ref<Joint2D>> broken;
  for (Joint2D* j : joints_) {
    if (!j->joint_) continue;
    j->lastForce_ = V(j->joint_->GetReactionForce(invDt));
    j->lastTorque_ = j->joint_->GetReactionTorque(invDt);
    if (j->lastForce_.Length() > j->breakForce || std::fabs(j->lastTorque_) > j->breakTorque)
      broken.emplace_back(j);
  }
  for (auto& ref : broken) {
    Joint2D* j = ref.get();
    if (!j || !j->joint_) continue;
    world_->DestroyJoint(j->joint_);
    j->joint_ = nullptr;
    j->pending_ = false;
    GameObject* go = j->gameObject();
    for (auto& c : Snapshot(go)) {
      if (!ref) break;
      if (c) c->OnJointBreak2D(j);
    }
    if (ref) app_.Destroy(ref.get());
  }
}

}  // namespace pt
