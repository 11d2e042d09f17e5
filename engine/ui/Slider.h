#pragma once
// Slider: a value between minValue and maxValue set by the pointer. Pressing
// the track moves the handle there; dragging the handle moves it with the
// finger, from where the finger took it. The fill rectangle stretches from
// the start of the track to the value and the handle sits at the value (both
// by their anchors along the slider's direction, so their size and margins
// are the template's). The track is the handle's parent rectangle (else the
// fill's parent, else the slider's own rectangle).
//
//   {"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 3,
//    "direction": "LeftToRight", "fillRect": "#Fill Area/Fill", "handleRect": "#Handle Area/Handle",
//    "onValueChanged": [{"target": "#", "method": "Refresh"}]}
#include "engine/ui/Controls.h"

namespace pt {

class RectTransform;

namespace ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  // Values are rounded to whole numbers.
  bool wholeNumbers = false;
  // Called with the new value whenever it changes (not by the WithoutNotify setters).
  UIEventOf<float> onValueChanged;

  // The value kept within [minValue, maxValue] (and rounded for wholeNumbers).
  float value() const { return Clamped(value_); }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // Keeps `v` as given, to be kept in range when read: templates set the
  // value and the range in any order.
  void SetValueRaw(float v) { value_ = v; }
  // 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  void SetNormalizedValue(float n);
  // The axis the value runs along (0 horizontal, 1 vertical) and whether it runs backwards.
  int axis() const { return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom; }

  // Places the fill and the handle for the current value.
  void UpdateVisuals();

  void Start() override { UpdateVisuals(); }
  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  float Clamped(float v) const;
  RectTransform* Track() const;
  // Moves the value to where the screen point lies along the track.
  void SetFromPointer(Vec2 screen);
  float value_ = 0;
  Vec2 grabOffset_;  // from the handle's centre to where the finger took it (track space)
};

}  // namespace ui

template <> struct EnumNames<ui::SliderDirection> {
  static constexpr std::pair<const char*, int> values[] = {
      {"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}};
};

}  // namespace pt
