#pragma once
// Pointer events of the interface: the data passed to handlers and the
// interfaces components implement to receive them. The event system sends
// each event to the first object, from the one under the pointer up through
// its parents, that has a component implementing the handler.
#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace pt {

class GameObject;

struct PointerEventData {
  int pointerId = 0;       // finger id; the mouse is 0
  Vec2 position;           // screen pixels, origin bottom left
  Vec2 delta;              // since the last event
  Vec2 pressPosition;
  Ref<GameObject> pointerEnter;    // the object under the pointer
  Ref<GameObject> pointerPress;    // the object that took the press
  Ref<GameObject> pointerDrag;     // the object being dragged
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  // Set by a handler to stop the event from going further.
  bool used = false;
};

struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };

}  // namespace pt
