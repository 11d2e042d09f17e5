// Pointer events: the mouse and each finger become a pointer whose presses,
// moves and releases are sent to the handlers on the objects under it
// (enter/exit, down/up, click, drag).
#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace pt {

namespace {

// Calls f on each enabled component of the object that implements H, and tells whether at least
// one was called. A null object gives false.
template <class H, class F> bool ExecuteOn(GameObject* go, F f) {
  if (!go) return false;
  bool any = false;
  // The targets are held as Refs before the first call, since a handler may add, remove or destroy
  // components. One that is gone by its turn is skipped.
  std::vector<Ref<Component>> targets;
  for (auto& c : go->components())
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
  for (auto& r : targets)
    if (Component* c = r.get()) {
      f(dynamic_cast<H*>(c));
      any = true;
    }
  return any;
}

// Climbs from the start object through its parents and returns the nearest one with an enabled H.
// This lets a label inside a button pass its press on to the button.
template <class H> GameObject* HandlerObject(GameObject* start) {
  for (GameObject* go = start; go; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr)
    for (auto& c : go->components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return go;
  return nullptr;
}

std::vector<GameObject*> Chain(GameObject* go) {
  std::vector<GameObject*> out;
  for (; go; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) out.push_back(go);
  return out;
}

}  // namespace

GameObject* UISystem::HitObject(Vec2 pos) {
  Graphic* g = Raycast(pos);
  return g ? g->gameObject() : nullptr;
}

// Compares the parent chains of the old and new object and notifies just the parts that differ.
// Moving from Panel/A to Panel/B sends exit to A and enter to B, while Panel, the nearest common
// ancestor, hears nothing.
void UISystem::ProcessHover(Pointer& p, Vec2 pos) {
  PointerEventData& d = p.data;
  GameObject* hit = HitObject(pos);
  GameObject* old = d.pointerEnter.get();
  if (hit == old) return;
  auto oldChain = Chain(old), newChain = Chain(hit);
  GameObject* common = nullptr;
  for (GameObject* g : newChain)
    if (std::find(oldChain.begin(), oldChain.end(), g) != oldChain.end()) {
      common = g;
      break;
    }
  // Stored before the handlers run, so they already see the new object in the event data.
  d.pointerEnter = hit;
  std::vector<Ref<GameObject>> exits(oldChain.begin(), oldChain.end()), enters(newChain.begin(), newChain.end());
  for (auto& g : exits) {
    if (g.get() == common) break;
    ExecuteOn<IPointerExitHandler>(g.get(), [&](IPointerExitHandler* h) { h->OnPointerExit(d); });
  }
  for (auto& g : enters) {
    if (g.get() == common) break;
    ExecuteOn<IPointerEnterHandler>(g.get(), [&](IPointerEnterHandler* h) { h->OnPointerEnter(d); });
  }
}

// Starts a press by resetting the per-press state, then picks the press target and the drag target
// separately. A button inside a draggable list can thus be pressed while the list stands ready to
// be dragged.
void UISystem::ProcessPress(Pointer& p, Vec2 pos) {
  PointerEventData& d = p.data;
  d.delta = {};
  d.position = d.pressPosition = pos;
  d.dragging = false;
  d.eligibleForClick = true;
  d.used = false;
  ProcessHover(p, pos);
  // Looked up after the hover handlers have run, because they may have changed what lies under the
  // pointer.
  GameObject* hit = HitObject(pos);
  GameObject* press = HandlerObject<IPointerDownHandler>(hit);
  if (press) ExecuteOn<IPointerDownHandler>(press, [&](IPointerDownHandler* h) { h->OnPointerDown(d); });
  else press = HandlerObject<IPointerClickHandler>(hit);
  d.pointerPress = press;
  GameObject* drag = HandlerObject<IDragHandler>(hit);
  d.pointerDrag = drag;
  if (drag)
    ExecuteOn<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(d); });
  p.down = true;
}

// Without a drag target a move just updates position and delta. The threshold is measured from
// where the press began, not from the last move, so many small moves add up to a drag.
void UISystem::ProcessMove(Pointer& p, Vec2 pos) {
  PointerEventData& d = p.data;
  d.delta = pos - d.position;
  d.position = pos;
  GameObject* drag = d.pointerDrag.get();
  if (!drag) return;
  if (!d.dragging && (pos - d.pressPosition).Length() >= dragThreshold) {
    d.dragging = true;
    ExecuteOn<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(d); });
    // A press that became a drag of something else is no longer a click.
    if (GameObject* press = d.pointerPress.get(); press && press != drag)
      ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
    // When the press target is the drag object itself it is kept, so it gets its OnPointerUp at
    // release. Otherwise it has just had one and must not get a second.
    if (d.pointerPress.get() != drag) d.pointerPress = nullptr;
    d.eligibleForClick = false;
  }
  if (d.dragging) ExecuteOn<IDragHandler>(drag, [&](IDragHandler* h) { h->OnDrag(d); });
}

// Sends up, then click, then end of drag. The press and drag targets are cleared after that, so
// the handlers can still read them from the event data.
void UISystem::ProcessRelease(Pointer& p, Vec2 pos) {
  PointerEventData& d = p.data;
  d.delta = pos - d.position;
  d.position = pos;
  GameObject* press = d.pointerPress.get();
  if (press) ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
  GameObject* over = HandlerObject<IPointerClickHandler>(HitObject(pos));
  // A click needs press and release to lead to the same click handler. Pressing one child of a
  // button and releasing over another still counts, as both climb to the button.
  if (press && d.eligibleForClick && over && over == HandlerObject<IPointerClickHandler>(press)) {
    ++d.clickCount;
    ExecuteOn<IPointerClickHandler>(over, [&](IPointerClickHandler* h) { h->OnPointerClick(d); });
  }
  if (d.dragging)
    if (GameObject* drag = d.pointerDrag.get()) ExecuteOn<IEndDragHandler>(drag, [&](IEndDragHandler* h) { h->OnEndDrag(d); });
  d.dragging = false;
  d.pointerPress = nullptr;
  d.pointerDrag = nullptr;
  p.down = false;
}

void UISystem::OnFrameBegin(App& app) {
  auto* in = app.TryService<Input>();
  if (!in) return;
  // Layout is brought up to date before the first hit test of the frame.
  UpdateLayout();
  // The mouse is pointer 0 (it also drives touch 0); other fingers by id.
  Pointer& mouse = pointers_[0];
  mouse.data.pointerId = 0;
  Vec2 mp = in->mousePosition();
  // Press, move and release are tested in this order, so a button that goes down and up within one
  // frame still gives a full click. ProcessPress stores the position, which keeps the move from
  // firing in the same frame.
  if (in->GetMouseButtonDown(0)) ProcessPress(mouse, mp);
  if (mouse.down && !(mp == mouse.data.position)) ProcessMove(mouse, mp);
  if (in->GetMouseButtonUp(0) && mouse.down) ProcessRelease(mouse, mp);
  // Runs even when the mouse is still, because the UI may have moved or changed beneath it.
  ProcessHover(mouse, mp);
  for (int i = 0; i < in->touchCount(); ++i) {
    Touch t = in->GetTouch(i);
    if (t.fingerId == 0) continue;
    Pointer& p = pointers_[t.fingerId];
    p.data.pointerId = t.fingerId;
    switch (t.phase) {
      case TouchPhase::Began: ProcessPress(p, t.position); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (p.down && !(t.position == p.data.position)) ProcessMove(p, t.position);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (p.down) ProcessRelease(p, t.position);
        ProcessHover(p, {-1e9f, -1e9f});  // a lifted finger hovers nothing
        // Dropping the entry makes a later touch with the same id start from fresh pointer data.
        pointers_.erase(t.fingerId);
        break;
    }
  }
}

}  // namespace pt
