/*
 * Derives world values by walking the parent chain on each call, so nothing is cached and a moved
 * parent shows in its descendants at once. World setters convert through the parent into local
 * values, which are what is stored. Hierarchy edits keep parent_ in step with one ordered list:
 * the parent's children_, or the App's roots_ for a registered object without a parent. Touch
 * marks only the transform it is called on, so a descendant's version() does not tell that an
 * ancestor moved.
 */
#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/object/App.h"
#include "engine/object/GameObject.h"

namespace pt {

Affine2 Transform::localMatrix() const {
  return Affine2::TRS(localPosition_.xy(), localEuler_.z, {localScale_.x, localScale_.y});
}

Affine2 Transform::localToWorldMatrix() const {
  Affine2 m = localMatrix();
  // Each ancestor multiplies from the left, so a point goes through the local matrix first and the
  // root's last.
  for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Vec3 Transform::position() const {
  // Depth is a plain sum up the chain, untouched by scale or rotation; only x and y go through the
  // matrices. A child at local (1, 0) under a parent at (10, 0) turned 90 degrees is at (10, 1).
  float z = localPosition_.z;
  for (const Transform* p = parent_; p; p = p->parent_) z += p->localPosition_.z;
  Vec2 xy = parent_ ? parent_->localToWorldMatrix().Apply(localPosition_.xy()) : localPosition_.xy();
  return {xy, z};
}

void Transform::SetPosition(Vec3 p) {
  if (!parent_) {
    SetLocalPosition(p);
    return;
  }
  Vec2 local = parent_->worldToLocalMatrix().Apply(p.xy());
  SetLocalPosition({local, p.z - parent_->position().z});
}

float Transform::rotationZ() const {
  float r = localEuler_.z;
  for (const Transform* p = parent_; p; p = p->parent_) r += p->localEuler_.z;
  return r;
}

void Transform::SetRotationZ(float deg) {
  float parentRot = parent_ ? parent_->rotationZ() : 0.0f;
  // With the parent at 90 degrees, a world angle of 30 is stored as -60.
  SetLocalRotationZ(deg - parentRot);
}

void Transform::SetEulerAngles(Vec3 e) {
  localEuler_.x = e.x;
  localEuler_.y = e.y;
  // Comes last because its Touch also covers x and y, written directly above.
  SetRotationZ(e.z);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) {
    s.x *= p->localScale_.x;
    s.y *= p->localScale_.y;
    s.z *= p->localScale_.z;
  }
  return s;
}

Vec3 Transform::TransformPoint(Vec3 p) const {
  return {localToWorldMatrix().Apply(p.xy()), position().z + p.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 p) const {
  return {worldToLocalMatrix().Apply(p.xy()), p.z - position().z};
}

// Uses the angle alone, so position and scale have no effect and the length of d is kept.
Vec2 Transform::TransformDirection(Vec2 d) const {
  float r = rotationZ() * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {c * d.x - s * d.y, s * d.x + c * d.y};
}

Vec2 Transform::InverseTransformDirection(Vec2 d) const {
  float r = -rotationZ() * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {c * d.x - s * d.y, s * d.x + c * d.y};
}

Vec2 Transform::right() const { return TransformDirection({1, 0}); }
Vec2 Transform::up() const { return TransformDirection({0, 1}); }

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
  // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse
  // parenting an object to itself.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // A tree that is being torn down keeps its shape until it is gone: moving a
  // dying object (or under one) would hand the teardown a changed tree.
  if (gameObject()->destroyRequested() || (newParent && newParent->gameObject()->destroyRequested())) {
    app().log().Warn("'{}' is being destroyed and cannot change its parent", name());
    return;
  }
  // Refuse cycles: an object cannot become a child of its own descendant.
  if (newParent && newParent->IsChildOf(this)) {
    app().log().Error("cannot parent '{}' under its own descendant '{}'", name(), newParent->name());
    return;
  }
  // The world pose is read only when it is to be kept (a template's parts
  // keep their local pose, and skip the matrices).
  Vec3 worldPos{}, worldScale{1, 1, 1};
  float worldRot = 0;
  if (worldPositionStays) {
    worldPos = position();
    worldRot = rotationZ();
    worldScale = lossyScale();
  }

  App& a = app();
  // Unlinking must come before parent_ changes, since the old parent_ tells which list holds this
  // transform.
  if (parent_) {
    parent_->RemoveChild(this);
  } else {
    auto& roots = a.roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
  }
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  else if (gameObject()->registered_) a.roots_.push_back(this);

  if (worldPositionStays) {
    // These setters convert through parent_, so they give the right local pose only once the new
    // parent is in place.
    SetPosition(worldPos);
    SetRotationZ(worldRot);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // A parent scale near zero cannot be divided out, so the world scale is then kept as the local
    // one. Otherwise world scale 2 under a parent of 4 becomes 0.5.
    auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
    localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
  }
  // Needed even when the local pose was left alone: version() also counts hierarchy changes.
  Touch();
  a.OnParentChanged(gameObject());
}

Transform* Transform::GetChild(int i) const {
  if (i < 0 || i >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(i)];
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : gameObject()->app().rootObjects();
  auto it = std::find(list.begin(), list.end(), this);
  // An unregistered object without a parent is in no list and reports 0.
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : app().roots_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // Clamped after the erase, so size() is the last valid slot: in a list of four, 1 << 30 becomes
  // 3 and appends.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  Touch();
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "A//B/" finds the same as "A/B", and an empty path returns this
    // transform.
    if (part.empty()) continue;
    const Transform* next = nullptr;
    // The first child of that name wins; a later sibling with the same name is not tried if the
    // rest of the path fails.
    for (Transform* c : cur->children_)
      if (c->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

void Transform::DetachChildren() {
  // SetParent erases from children_, which would invalidate a loop running over it directly.
  auto copy = children_;
  for (Transform* c : copy) c->SetParent(nullptr);
}

void Transform::RemoveChild(Transform* c) {
  children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

}  // namespace pt
