/*
 * Turns pointer events into presses, clicks, value changes and scrolling. Buttons and toggles
 * check the canvas groups when the event arrives, then invoke their listeners. A scroll view works
 * in two phases: the drag handlers place the content relative to where the drag began while
 * LateUpdate samples its speed, and after the release LateUpdate carries that speed on or springs
 * the content back. Both phases measure the ends with Overshoot and write through
 * SetContentPosition, which leaves a non-scrolling axis alone.
 */
#include "engine/ui/Controls.h"

#include <cmath>

#include "engine/object/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace pt::ui {

// ---------------------------------------------------------------- Selectable

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // Starts at the control's own object. A group's flag is checked before ignoreParentGroups ends
  // the walk, so such a group can still block the control itself but shields it from groups higher
  // up.
  for (const Transform* t = transform(); t; t = t->parent()) {
    auto* g = t->gameObject()->GetComponent<CanvasGroup>();
    if (!g) continue;
    if (!g->interactable) return false;
    if (g->ignoreParentGroups) break;
  }
  return true;
}

// Decided once at the press: a control that turns non-interactable while held stays pressed until
// pointer up or OnDisable.
void Selectable::OnPointerDown(PointerEventData&) { pressed_ = IsInteractable(); }
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

// ---------------------------------------------------------------- Toggle

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

// ---------------------------------------------------------------- ScrollRect

namespace {

// A pull past the end moves less the further it goes (never past the view size).
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // In a view of 500, a pull of 100 gives (1 - 1 / 1.11) * 500, about 49.5; a pull of 1000 gives
  // only about 262.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped approach of `target` (the usual game-engine SmoothDamp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // True when the step has reached or passed the target, from either side; stopping there keeps
  // the spring from swinging back and forth.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

Vec2 ScrollRect::ScreenToLocalDelta(Vec2 d) const {
  // Scale included: a finger's screen pixels are canvas units / scale factor.
  RectTransform* v = View();
  return v ? v->worldToLocalMatrix().ApplyVector(d) : d;
}

std::pair<Vec2, Vec2> ScrollRect::ContentInView(const RectTransform& c, const RectTransform& v) {
  // The content's bottom-left and top-right corners in the viewport's space.
  Vec2 corners[4];
  c.GetWorldCorners(corners);
  Affine2 toView = v.worldToLocalMatrix();
  return {toView.Apply(corners[0]), toView.Apply(corners[2])};
}

// Returns the correction to add to `pos`, zero on an axis that is in range or does not scroll. A
// top edge 20 below the view's top gives off.y = 20. Content smaller than the view is held to its
// left and top edges.
Vec2 ScrollRect::Overshoot(Vec2 pos) const {
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v) return {};
  // The content's rectangle in the viewport's space, as if placed at `pos`.
  auto [lo, hi] = ContentInView(*c, *v);
  Vec2 shift = pos - c->anchoredPosition();
  lo += shift;
  hi += shift;
  Rect view = v->rect();
  Vec2 off;
  if (horizontal) {
    float left = view.x, right = view.x + view.width;
    if (hi.x - lo.x <= view.width || lo.x > left) off.x = left - lo.x;
    else if (hi.x < right) off.x = right - hi.x;
  }
  if (vertical) {
    float bottom = view.y, top = view.y + view.height;
    if (hi.y - lo.y <= view.height || hi.y < top) off.y = top - hi.y;
    else if (lo.y > bottom) off.y = bottom - lo.y;
  }
  return off;
}

void ScrollRect::SetContentPosition(Vec2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 cur = c->anchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  c->SetAnchoredPosition(p);
}

void ScrollRect::EnsureLayout() const {
  // Right after building a list its content has no size yet.
  if (auto* ui = app().TryService<UISystem>()) ui->UpdateLayout();
}

Vec2 ScrollRect::normalizedPosition() const {
  EnsureLayout();
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v) return {};
  auto [lo, hi] = ContentInView(*c, *v);
  Rect view = v->rect();
  auto axis = [](float viewMin, float viewSize, float lo, float hi) {
    float range = (hi - lo) - viewSize;
    // Content from -250 to 750 in a view from 0 to 500 has a range of 500 and gives 250 / 500 =
    // 0.5. Content that fits gives 0.
    return range > 0 ? (viewMin - lo) / range : 0.0f;
  };
  return {axis(view.x, view.width, lo.x, hi.x), axis(view.y, view.height, lo.y, hi.y)};
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
  EnsureLayout();
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v) return;
  Vec2 now = normalizedPosition();
  auto [lo, hi] = ContentInView(*c, *v);
  Rect view = v->rect();
  Vec2 range{std::max(0.0f, (hi.x - lo.x) - view.width), std::max(0.0f, (hi.y - lo.y) - view.height)};
  Vec2 p = c->anchoredPosition();
  // Subtracted because showing a part further right or up moves the content the other way: with a
  // range of 500, going from 0 to 1 shifts it by -500.
  p.x -= (n.x - now.x) * range.x;
  p.y -= (n.y - now.y) * range.y;
  SetContentPosition(p);
  velocity_ = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content) return;
  dragging_ = true;
  // From where the finger went down, so the content keeps under the finger.
  pointerStartLocal_ = ScreenToLocalDelta(e.pressPosition);
  contentStart_ = content->anchoredPosition();
  // Makes the first LateUpdate of this drag only record a position, so no speed is measured
  // against an earlier drag.
  havePrev_ = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content) return;
  // Worked out from the drag's start, not added up event by event, so earlier damping or clamping
  // does not accumulate.
  Vec2 pos = contentStart_ + (ScreenToLocalDelta(e.position) - pointerStartLocal_);
  Vec2 off = Overshoot(pos);
  RectTransform* v = View();
  Rect view = v ? v->rect() : Rect{};
  if (movementType == MovementType::Clamped) {
    pos += off;
  } else if (movementType == MovementType::Elastic) {
    // The pull past the end is damped rather than followed one to one.
    if (off.x != 0) pos.x += off.x - RubberDelta(off.x, view.width);
    // At 100 past the end of a view of 500, off.y is 100 and the rubber part 49.5, so 50.5 is
    // taken back.
    if (off.y != 0) pos.y += off.y - RubberDelta(off.y, view.height);
  }
  SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  float dt = app().time().unscaledDeltaTime();
  if (dt <= 0) return;
  Vec2 pos = c->anchoredPosition();
  if (dragging_) {
    // The release speed is the recent drag speed, smoothed.
    if (havePrev_ && inertia) {
      Vec2 v = (pos - prevPosition_) / dt;
      // A frame of 0.02 s blends in 20% of the new speed; from 0.1 s up the new speed replaces the
      // old.
      velocity_ = Vec2::Lerp(velocity_, v, std::min(1.0f, dt * 10));
    }
    prevPosition_ = pos;
    havePrev_ = true;
    return;
  }
  Vec2 off = Overshoot(pos);
  Vec2 next = pos;
  for (int axis = 0; axis < 2; ++axis) {
    float& p = axis == 0 ? next.x : next.y;
    float& vel = axis == 0 ? velocity_.x : velocity_.y;
    float o = axis == 0 ? off.x : off.y;
    // Each axis settles by itself. The spring starts from the release velocity, so a fling past
    // the end slows down smoothly before returning.
    if (movementType == MovementType::Elastic && o != 0) {
      p = SmoothDamp(p, p + o, vel, elasticity, dt);
      if (std::fabs(vel) < 1) vel = 0;
    } else if (inertia) {
      // The power of dt makes the decay independent of frame rate: two half-second steps keep
      // about 0.367 each, 0.135 together.
      vel *= std::pow(decelerationRate, dt);
      if (std::fabs(vel) < 1) vel = 0;
      p += vel * dt;
    } else {
      vel = 0;
    }
  }
  if (movementType == MovementType::Clamped) next += Overshoot(next);
  if (!(next == pos)) SetContentPosition(next);
}

}  // namespace pt::ui
