#pragma once
// Layout groups place their active children in a column, a row or a grid,
// with padding and spacing; a ContentSizeFitter sizes an object to what its
// layout group needs (the content of a scroll list). The interface system
// runs them before placing rectangles each frame.
#include "engine/content/Fields.h"
#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/ui/Graphic.h"

namespace pt {

class RectTransform;

namespace ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children; returns the size the group needs (canvas units).
  virtual Vec2 Arrange(bool apply) = 0;
  RectTransform* rectTransform() const;

 protected:
  std::vector<RectTransform*> LayoutChildren() const;
};

// A column (vertical) or a row. With childControl* the group sets the
// children's size on that axis (to fill the group across, or to share the
// length when childForceExpand* is set); otherwise children keep their size.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false, childControlHeight = false;
  bool childForceExpandWidth = false, childForceExpandHeight = false;
  Vec2 Arrange(bool apply) override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Cells of cellSize from the upper left, row by row.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;
  Vec2 Arrange(bool apply) override;
};

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public Component {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace ui

template <> struct EnumNames<ui::GridConstraint> {
  static constexpr std::pair<const char*, int> values[] = {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}};
};
template <> struct EnumNames<ui::FitMode> {
  static constexpr std::pair<const char*, int> values[] = {{"Unconstrained", 0}, {"PreferredSize", 1}};
};

}  // namespace pt
