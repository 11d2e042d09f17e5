/*
 * Turns pointer positions into a slider value and the value into anchors for the fill and the
 * handle. A press or drag is mapped into the track's local space, made a 0..1 fraction, flipped
 * for reversed directions and passed through SetValue, which clamps, redraws and then notifies.
 * The stored value may lie outside the range, so code here reads it through value(). A press on
 * the handle only records the grab offset that later drags subtract.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace pt::ui {

float Slider::Clamped(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // NaN would pass through the clamp, since its comparisons are all false.
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamped(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  float before = value();
  SetValueWithoutNotify(v);
  // Clamped values are compared, so with wholeNumbers a move from 3.2 to 3.4 stays silent.
  if (value() != before) onValueChanged.Invoke(value());
}

float Slider::normalizedValue() const {
  if (minValue == maxValue) return 0;
  return Mathf::Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(n)); }

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int a = axis();
  auto set = [a](Vec2& v, float x) { (a == 0 ? v.x : v.y) = x; };
  if (RectTransform* fill = fillRect.get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    // Reversed, the fill grows from the far end: n = 0.3 spans 0.7 to 1.
    if (reversed()) set(lo, 1 - n);
    else set(hi, n);
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    float at = reversed() ? 1 - n : n;
    set(lo, at), set(hi, at);
    handle->SetAnchors(lo, hi);
  }
}

RectTransform* Slider::Track() const {
  for (RectTransform* r : {handleRect.get(), fillRect.get()})
    if (r)
      if (auto* parent = dynamic_cast<RectTransform*>(r->parent())) return parent;
  return dynamic_cast<RectTransform*>(transform());
}

void Slider::SetFromPointer(Vec2 screen) {
  RectTransform* track = Track();
  if (!track) return;
  Rect r = track->rect();
  Vec2 p = track->worldToLocalMatrix().Apply(screen) - grabOffset_;
  float along = axis() == 0 ? (r.width > 0 ? (p.x - r.x) / r.width : 0) : (r.height > 0 ? (p.y - r.y) / r.height : 0);
  along = Mathf::Clamp01(along);
  SetNormalizedValue(reversed() ? 1 - along : along);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  grabOffset_ = {};
  // Taken by the handle: keep the finger where it took it, the value does not jump.
  RectTransform* handle = handleRect.get();
  RectTransform* track = Track();
  if (handle && track && handle->gameObject()->activeInHierarchy() && handle->ContainsWorldPoint(e.position)) {
    Vec2 c[4];
    handle->GetWorldCorners(c);
    Affine2 toTrack = track->worldToLocalMatrix();
    // Taken at 52 with the handle's centre at 50, the offset is 2; a drag to 62 then puts the
    // centre at 60.
    grabOffset_ = toTrack.Apply(e.position) - toTrack.Apply((c[0] + c[2]) * 0.5f);
    return;
  }
  SetFromPointer(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace pt::ui
