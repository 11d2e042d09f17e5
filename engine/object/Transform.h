#pragma once
// Transform: position, rotation (Euler degrees; z is the 2D angle) and scale,
// relative to the parent; ordered children. World values are derived.
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Math.h"

namespace pt {

class Transform : public Component {
 public:
  Transform() = default;

  // Local values.
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; Touch(); }
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; Touch(); }
  float localRotationZ() const { return localEuler_.z; }
  void SetLocalRotationZ(float deg) { localEuler_.z = deg; Touch(); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; Touch(); }

  // World values.
  Vec3 position() const;
  void SetPosition(Vec3 p);
  Vec3 eulerAngles() const { return {localEuler_.x, localEuler_.y, rotationZ()}; }
  void SetEulerAngles(Vec3 e);
  float rotationZ() const;
  void SetRotationZ(float deg);
  // Approximate world scale (exact without rotated non-uniform parents).
  Vec3 lossyScale() const;

  Affine2 localMatrix() const;
  Affine2 localToWorldMatrix() const;
  Affine2 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
  Vec3 TransformPoint(Vec3 p) const;
  Vec3 InverseTransformPoint(Vec3 p) const;
  Vec2 TransformDirection(Vec2 d) const;
  Vec2 InverseTransformDirection(Vec2 d) const;
  Vec2 right() const;
  Vec2 up() const;
  void Translate(Vec3 delta) { SetPosition(position() + delta); }
  void Rotate(float degreesZ) { SetLocalRotationZ(localEuler_.z + degreesZ); }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  Transform* root() const;
  // worldPositionStays keeps the world pose, as in the usual engines.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  bool IsChildOf(const Transform* other) const;
  // Finds a descendant by a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  void DetachChildren();

  // Set on any change of the local pose; cleared by whoever watches it.
  bool hasChanged = true;
  // Bumped on every change of this transform's local pose or hierarchy.
  std::uint64_t version() const { return version_; }

  // A Transform subclass (RectTransform) may take over an object's hierarchy slot.
  virtual bool isRectTransform() const { return false; }
  Transform* asTransform() override { return this; }

 protected:
  void Touch() { hasChanged = true; ++version_; }

 private:
  friend class GameObject;
  friend class App;
  void RemoveChild(Transform* c);
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint64_t version_ = 0;
};

}  // namespace pt
