#pragma once
// Interface controls: buttons, toggles, scroll views and masks.
#include <utility>
#include <functional>

#include "engine/object/Component.h"
#include "engine/ui/Events.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"

namespace pt {

class RectTransform;

namespace ui {

// Something the pointer can press. Plain: no colour transition and no
// keyboard navigation; `interactable` (and the canvas groups above) decide
// whether it reacts.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler,
                   public IPointerEnterHandler, public IPointerExitHandler {
 public:
  bool interactable = true;

  // interactable, and no canvas group above says otherwise.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  bool isHovered() const { return hovered_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnDisable() override { pressed_ = hovered_ = false; }

 private:
  bool pressed_ = false, hovered_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent onClick;
  void OnPointerClick(PointerEventData& e) override;
  // Clicks as the pointer would (tests, keyboard shortcuts).
  void Press();
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  // Shown while on (a check mark).
  Ref<Graphic> graphic;
  UIEventOf<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  // Sets the value without telling the listeners (templates use this).
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(PointerEventData& e) override;
  void Start() override { ShowGraphic(); }

 private:
  void ShowGraphic();
  bool isOn_ = false;
};

enum class MovementType { Unrestricted, Elastic, Clamped };

// Scrolls `content` inside `viewport` (its own rectangle when unset) by
// dragging, with inertia after release and an elastic pull back at the ends.
class ScrollRect : public Component, public IInitializePotentialDragHandler, public IBeginDragHandler,
                   public IDragHandler, public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  // Share of the velocity kept after one second.
  float decelerationRate = 0.135f;

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  // 0..1 along each scrolling axis (0 = left / bottom).
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
  bool dragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;

 private:
  RectTransform* View() const;
  void EnsureLayout() const;
  // How far content lies outside the allowed range (canvas units).
  Vec2 Overshoot(Vec2 contentPos) const;
  static std::pair<Vec2, Vec2> ContentInView(const RectTransform& content, const RectTransform& view);
  Vec2 ScreenToLocalDelta(Vec2 screenDelta) const;
  void SetContentPosition(Vec2 p);
  bool dragging_ = false;
  Vec2 velocity_;
  Vec2 pointerStartLocal_, contentStart_;
  Vec2 prevPosition_;
  bool havePrev_ = false;
};

// Clips the graphics below it to its rectangle, for drawing and for the pointer.
class Mask : public Component {
 public:
  bool showMaskGraphic = true;
};

}  // namespace ui

template <> struct EnumNames<ui::MovementType> {
  static constexpr std::pair<const char*, int> values[] = {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}};
};

}  // namespace pt
