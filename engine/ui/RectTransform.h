#pragma once
// RectTransform: the Transform of interface objects. A rectangle placed
// relative to its parent's rectangle: `anchorMin`/`anchorMax` (0..1 of the
// parent) give the anchor box, `pivot` (0..1 of this rectangle) the point that
// `anchoredPosition` places relative to the anchors, and `sizeDelta` the size
// beyond the anchor box (so with stretched anchors offsetMin/offsetMax are the
// margins). Units are canvas units (the 1080 x 1920 reference layout after
// the canvas scaler). The local position of the Transform follows these
// values; moving the Transform (a tween, an animation) moves anchoredPosition.
#include "engine/object/Transform.h"

namespace pt {

class RectTransform : public Transform {
 public:
  bool isRectTransform() const override { return true; }

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const;
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetAnchorMin(Vec2 v) { if (!(v == anchorMin_)) { anchorMin_ = v; Changed(); } }
  void SetAnchorMax(Vec2 v) { if (!(v == anchorMax_)) { anchorMax_ = v; Changed(); } }
  void SetAnchors(Vec2 min, Vec2 max) { SetAnchorMin(min); SetAnchorMax(max); }
  void SetPivot(Vec2 v) { if (!(v == pivot_)) { pivot_ = v; Changed(); } }
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v) { if (!(v == sizeDelta_)) { sizeDelta_ = v; Changed(); } }
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Sets the size along one axis, keeping the anchors (sizeDelta adjusts).
  void SetSizeWithCurrentAnchors(int axis, float size);

  // This rectangle in its own local space (origin at the pivot).
  Rect rect() const;
  Vec2 size() const { Rect r = rect(); return {r.width, r.height}; }
  // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec2 out[4]) const;
  // The axis-aligned world box around the corners.
  Rect worldRect() const;
  bool ContainsWorldPoint(Vec2 p) const;

  // Re-reads the Transform's local position and places this rectangle and
  // its descendants again (after a parent resized). The canvas does this once
  // a frame; setters do it for their subtree at once.
  void RefreshLayout();
  // A root rectangle (a canvas) with no parent rectangle: its size is given.
  void SetRootSize(Vec2 size) {
    if (hasRootSize_ && size == rootSize_) return;
    rootSize_ = size;
    hasRootSize_ = true;
    Changed();
  }
  bool isRoot() const { return hasRootSize_; }

 private:
  // The parent's rectangle in the parent's local space.
  Rect ParentRect() const;
  Vec2 AnchorReference(const Rect& parent) const;
  void SyncFromTransform() const;
  void Place();
  void Changed();

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  mutable Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};
  Vec2 rootSize_;
  bool hasRootSize_ = false;
  // What the local position was last set to, to notice outside moves.
  mutable Vec3 placedLocal_{};
  mutable Vec2 placedReference_{};
  mutable bool placed_ = false;
};

}  // namespace pt
