/*
 * Computes positions and sizes for a group's active children, in a line or a grid. Each Arrange
 * first measures the size the group needs and, when `apply` is false, returns it without touching
 * the children. Otherwise it places them in hierarchy order through PlaceChild, working in
 * distances from the group's top-left corner with y pointing down.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace pt::ui {

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  // Inactive children and those without a RectTransform take no slot and leave no gap.
  for (Transform* c : transform()->children())
    if (auto* rt = dynamic_cast<RectTransform*>(c); rt && c->gameObject()->activeSelf()) out.push_back(rt);
  return out;
}

namespace {

// 0, 0.5 or 1 for an anchor's column and row (row 0 is the top).
float AlignX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) / 2; }
// Relies on the enum's order, three per row: LowerLeft is 6, so its row is 2 and the result 1.
float AlignY(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) / 2; }

// Places a child by its top-left corner, measured from the group's top-left
// (x right, y down), at the given size.
void PlaceChild(RectTransform* c, float left, float top, Vec2 size) {
  // With both anchors on the parent's top-left corner, the size delta is the child's full size.
  // The child's earlier anchors are overwritten.
  c->SetAnchors({0, 1}, {0, 1});
  c->SetSizeDelta(size);
  Vec2 pv = c->pivot();
  // The anchored position is that of the pivot, with y up: left 10, top 20, size 100 x 40 and a
  // centred pivot give (60, -40).
  c->SetAnchoredPosition({left + pv.x * size.x, -(top + (1 - pv.y) * size.y)});
}

}  // namespace

Vec2 LinearLayoutGroup::Arrange(bool apply) {
  RectTransform* self = rectTransform();
  auto kids = LayoutChildren();
  Rect r = self ? self->rect() : Rect{};
  float innerW = r.width - padding.left - padding.right;
  float innerH = r.height - padding.top - padding.bottom;
  int n = static_cast<int>(kids.size());
  float along = vertical_ ? innerH : innerW;
  bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
  bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
  bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
  // A length of 300 with three children and spacing 15 gives (300 - 30) / 3 = 90 each.
  float share = n > 0 ? (along - spacing * static_cast<float>(n - 1)) / static_cast<float>(n) : 0;

  std::vector<Vec2> sizes;
  float used = 0, widest = 0;
  for (RectTransform* k : kids) {
    Vec2 s = k->size();
    if (vertical_) {
      if (controlAcross) s.x = innerW;
      if (controlAlong && expandAlong) s.y = share;
    } else {
      if (controlAcross) s.y = innerH;
      if (controlAlong && expandAlong) s.x = share;
    }
    sizes.push_back(s);
    used += vertical_ ? s.y : s.x;
    widest = std::max(widest, vertical_ ? s.x : s.y);
  }
  used += spacing * static_cast<float>(std::max(0, n - 1));
  // Children controlled across the group were given its inner size, so on that axis the need
  // follows the group's current size rather than their own.
  Vec2 need = vertical_ ? Vec2{widest + padding.left + padding.right, used + padding.top + padding.bottom}
                        : Vec2{used + padding.left + padding.right, widest + padding.top + padding.bottom};
  if (!apply) return need;

  // Alignment only distributes spare length; children that overflow start at the padding.
  float cursor = (vertical_ ? AlignY(childAlignment) : AlignX(childAlignment)) * std::max(0.0f, along - used);
  for (int i = 0; i < n; ++i) {
    Vec2 s = sizes[i];
    if (vertical_) {
      float x = padding.left + (innerW - s.x) * AlignX(childAlignment);
      PlaceChild(kids[i], x, padding.top + cursor, s);
      cursor += s.y + spacing;
    } else {
      float y = padding.top + (innerH - s.y) * AlignY(childAlignment);
      PlaceChild(kids[i], padding.left + cursor, y, s);
      cursor += s.x + spacing;
    }
  }
  return need;
}

Vec2 GridLayoutGroup::Arrange(bool apply) {
  RectTransform* self = rectTransform();
  auto kids = LayoutChildren();
  Rect r = self ? self->rect() : Rect{};
  int n = static_cast<int>(kids.size());
  float innerW = r.width - padding.left - padding.right;
  int cols = 1;
  switch (constraint) {
    case GridConstraint::Flexible:
      // One spacing is added because n cells have n - 1 gaps: width 430, cells of 100 and spacing
      // 10 give 440 / 110 = 4 columns.
      cols = std::max(1, static_cast<int>(std::floor((innerW + spacing.x) / std::max(1.0f, cellSize.x + spacing.x))));
      break;
    case GridConstraint::FixedColumnCount: cols = std::max(1, constraintCount); break;
    case GridConstraint::FixedRowCount:
      // Rounds up, so the row count is an upper limit: 5 children with a count of 4 give 2 columns
      // and then 3 rows.
      cols = std::max(1, (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount));
      break;
  }
  // No more columns than children, so a short row is aligned by its real width. An empty group
  // still measures one cell wide, with no rows.
  cols = std::max(1, std::min(cols, std::max(n, 1)));
  int rows = n > 0 ? (n + cols - 1) / cols : 0;
  Vec2 block{cols * cellSize.x + (cols - 1) * spacing.x, rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
  Vec2 need{block.x + padding.left + padding.right, block.y + padding.top + padding.bottom};
  if (!apply) return need;
  float innerH = r.height - padding.top - padding.bottom;
  float x0 = padding.left + std::max(0.0f, innerW - block.x) * AlignX(childAlignment);
  float y0 = padding.top + std::max(0.0f, innerH - block.y) * AlignY(childAlignment);
  for (int i = 0; i < n; ++i) {
    int c = i % cols, row = i / cols;
    PlaceChild(kids[i], x0 + c * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y), cellSize);
  }
  return need;
}

}  // namespace pt::ui
