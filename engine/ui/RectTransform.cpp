/*
 * Derives a rectangle from its parent's rectangle, the anchors, the pivot and a size delta, and
 * keeps the Transform's local position in step with it. The local origin is the pivot. Place
 * writes the local position and remembers it; SyncFromTransform compares against that memory to
 * pick up moves made directly on the Transform, so it has to run before Place overwrites them.
 */
#include "engine/ui/RectTransform.h"

#include "engine/object/GameObject.h"

namespace pt {

Rect RectTransform::ParentRect() const {
  auto* p = dynamic_cast<const RectTransform*>(parent());
  return p ? p->rect() : Rect{};
}

Vec2 RectTransform::AnchorReference(const Rect& pr) const {
  // The point between the anchors at the pivot's fraction: anchors 0 and 1 with pivot 0.5 give the
  // parent's middle.
  Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x, anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {pr.x + a.x * pr.width, pr.y + a.y * pr.height};
}

Rect RectTransform::rect() const {
  Vec2 size;
  if (hasRootSize_) {
    size = rootSize_;
  } else {
    Rect pr = ParentRect();
    // Anchors 0 and 1 in a parent 400 wide with a size delta of -20 give 380. Without a
    // RectTransform parent the size delta is the whole size.
    size = {(anchorMax_.x - anchorMin_.x) * pr.width + sizeDelta_.x, (anchorMax_.y - anchorMin_.y) * pr.height + sizeDelta_.y};
  }
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SyncFromTransform() const {
  // Someone moved the Transform itself: the anchored position follows.
  if (placed_ && !(localPosition() == placedLocal_)) {
    Vec3 lp = localPosition();
    // Uses the reference of the last placement, since the parent may have been resized since:
    // reference 100 and a move to 180 give 80.
    anchoredPosition_ = Vec2{lp.x, lp.y} - placedReference_;
    placedLocal_ = lp;
  }
}

Vec2 RectTransform::anchoredPosition() const {
  SyncFromTransform();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  SyncFromTransform();
  anchoredPosition_ = v;
  Place();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Vec2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y}; }

Vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vec2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
  // Moves the lower-left corner and keeps offsetMax. With pivot 0.5, size 100 and position 0,
  // going from -50 to -30 gives size 80 and position 10, so the upper edge stays at 50. Calling
  // offsetMin() also syncs before anchoredPosition_ is changed directly.
  Vec2 off = v - offsetMin();
  sizeDelta_ -= off;
  anchoredPosition_ += Vec2{off.x * (1 - pivot_.x), off.y * (1 - pivot_.y)};
  Changed();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 off = v - offsetMax();
  sizeDelta_ += off;
  anchoredPosition_ += Vec2{off.x * pivot_.x, off.y * pivot_.y};
  Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Rect pr = ParentRect();
  // Solves the size formula of rect() for the size delta, so the result holds until the parent's
  // size or the anchors change.
  if (axis == 0) sizeDelta_.x = size - (anchorMax_.x - anchorMin_.x) * pr.width;
  else sizeDelta_.y = size - (anchorMax_.y - anchorMin_.y) * pr.height;
  Changed();
}

void RectTransform::Place() {
  if (hasRootSize_) {
    // A canvas root is placed by its canvas.
    placed_ = false;
    return;
  }
  Vec2 ref = AnchorReference(ParentRect());
  Vec3 lp = localPosition();
  Vec3 want{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z};
  if (!(want == lp)) SetLocalPosition(want);
  placedLocal_ = want;
  placedReference_ = ref;
  placed_ = true;
}

void RectTransform::RefreshLayout() {
  SyncFromTransform();
  Place();
  for (Transform* c : children())
    if (auto* rt = dynamic_cast<RectTransform*>(c)) rt->RefreshLayout();
}

void RectTransform::Changed() {
  SyncFromTransform();
  Touch();
  RefreshLayout();
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
  Rect r = rect();
  Affine2 m = localToWorldMatrix();
  // ScrollRect depends on this order, taking corners 0 and 2 as bottom-left and top-right.
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.y + r.height});
  out[2] = m.Apply({r.x + r.width, r.y + r.height});
  out[3] = m.Apply({r.x + r.width, r.y});
}

Rect RectTransform::worldRect() const {
  Vec2 c[4];
  GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // All corners are needed because rotation can make any of them the extreme; the result is the
  // enclosing upright box.
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vec2 p) const {
  // In local space, so rotated rectangles test exactly.
  Vec2 l = localToWorldMatrix().Inverse().Apply(p);
  Rect r = rect();
  return r.Contains(l);
}

}  // namespace pt
